#pragma once

#include <string>
#include <string_view>

#include "platform/time/scheduler.h"

namespace spellspin::platform::testing {

// Stands for the behaviour that sends a request.
struct RequestOwner final : OperationTarget {
    bool RunOperation(std::string_view) override { return false; }
    std::string DescribeTarget() const override { return "request owner"; }
};

}  // namespace spellspin::platform::testing
