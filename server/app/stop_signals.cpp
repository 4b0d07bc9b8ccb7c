/*
 * Keeps SIGINT and SIGTERM from interrupting the process, so that one thread can wait for them
 * like any other event.
 */
#include "server/app/stop_signals.h"

#include <pthread.h>
#include <signal.h>

namespace spellspin::server {

namespace {

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void BlockStopSignals() {
    const sigset_t signals = StopSignals();
    // New threads inherit this mask, which is why it must be set before they start.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

int WaitForStopSignal() {
    const sigset_t signals = StopSignals();
    int received = 0;
    // sigwait returns an error number rather than a signal when it fails, so the wait is repeated.
    while (sigwait(&signals, &received) != 0) {
    }
    return received;
}

}  // namespace spellspin::server
