#pragma once

#include <stdexcept>
#include <string>

namespace spellspin::platform {

// A screen that cannot be built: its message names the layout file, the
// object and the reason.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace spellspin::platform
