#pragma once

#include <cstddef>

namespace spellspin::server {

// Raises the process's open-file limit to the most the system allows it;
// the limit now in force.
std::size_t RaiseOpenFileLimit();

// The connections a server can keep open within `openFiles`: what its
// request threads, database connections, listening socket and log need is
// set aside first. At most kMostConnections, since every open connection
// also costs memory; at least one.
constexpr unsigned kMostConnections = 32768;
unsigned ConnectionsWithin(std::size_t openFiles, unsigned threads);

}  // namespace spellspin::server
