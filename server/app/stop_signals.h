#pragma once

namespace spellspin::server {

// SIGINT and SIGTERM are blocked in every thread (call this before starting
// any) and taken by WaitForStopSignal, so the server stops in an orderly way
// from the main thread. SIGPIPE is ignored: a client that hangs up is not a
// reason to end.
void BlockStopSignals();
int WaitForStopSignal();

}  // namespace spellspin::server
