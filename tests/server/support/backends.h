#pragma once

#include <gtest/gtest.h>

#include <string>

namespace spellspin::server::testing {

// The database a test runs on; the tests of the store and of the running
// server are written once and run on each.
enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace spellspin::server::testing

#define SPELLSPIN_ON_EVERY_BACKEND(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                              \
                             ::testing::Values(::spellspin::server::testing::Backend::Sqlite,             \
                                               ::spellspin::server::testing::Backend::Postgres),          \
                             ::spellspin::server::testing::BackendName)
