#pragma once

#include <string>

namespace spellspin::platform {

// Who the local stand-ins sign in as when no outcome is scripted: set for
// the build (SPELLSPIN_STANDIN_FACEBOOK_ID, SPELLSPIN_STANDIN_FACEBOOK_NAME,
// SPELLSPIN_STANDIN_APPLE_TOKEN), since the real services are not here.
struct StandInIdentities {
    std::string facebookId;
    std::string facebookFirstName;
    std::string appleToken;
};

StandInIdentities ConfiguredIdentities();

}  // namespace spellspin::platform
