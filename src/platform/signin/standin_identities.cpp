/*
 * Fills the identities from three build macros, whose order must match the struct's fields.
 */
#include "platform/signin/standin_identities.h"

namespace spellspin::platform {

StandInIdentities ConfiguredIdentities() {
    return StandInIdentities{SPELLSPIN_STANDIN_FACEBOOK_ID, SPELLSPIN_STANDIN_FACEBOOK_NAME,
                             SPELLSPIN_STANDIN_APPLE_TOKEN};
}

}  // namespace spellspin::platform
