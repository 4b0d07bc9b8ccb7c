/*
 * Holds back the two screens named in Check until the page reports its later files ready, asking
 * afresh each time; other screens open at once.
 */
#include "platform/backends/web/later_files_gate.h"

#include <emscripten.h>

namespace spellspin::platform::web {

namespace {

EM_JS(int, spellspin_later_state, (), { return SpellSpinLater.laterState(); });

}  // namespace

ScreenGate::State LaterFilesGate::Check(std::string_view screen) {
    if (screen != "Game" && screen != "GameOver") {
        return State::kOpen;
    }
    switch (spellspin_later_state()) {
        case 0:
            return State::kOpen;
        case 1:
            return State::kWaiting;
        // Any state besides 0 and 1 refuses.
        default:
            return State::kRefused;
    }
}

}  // namespace spellspin::platform::web
