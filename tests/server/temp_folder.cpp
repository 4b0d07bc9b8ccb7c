/*
 * Makes a uniquely named folder under the system's temporary directory on construction and removes
 * it with its contents on destruction.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace spellspin::server::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spellspin-server-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Collects the error so that a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace spellspin::server::testing
