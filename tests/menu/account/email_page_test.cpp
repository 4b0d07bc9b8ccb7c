/*
 * Drives the app with script lines to check what the email login page draws in its two text
 * fields. The text is read from the current draw list, so the test sees what is displayed and not
 * what the field stores.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/script/script_driver.h"
#include "platform/draw/draw_list.h"
#include "platform/engine.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "platform/screens/screen_manager.h"

namespace spellspin::menu {
namespace {

class EmailPageTest : public ::testing::Test {
protected:
    void Run(std::string_view line) {
        const app::ScriptDriver::Outcome outcome = driver.Run(line);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(outcome.error) << line << ": " << *outcome.error;
    }

    // What the field shows on screen this frame.
    std::string Shown(std::string_view name) {
        platform::Engine& engine = driver.engine();
        platform::UiObject* field = platform::FindIncludingInactive(engine.screens().current()->root(), name);
        const platform::draw::DrawList& list = engine.CurrentDrawList();
        const platform::draw::Item* item = field != nullptr ? list.Find(*field) : nullptr;
        if (item == nullptr || !item->input) {
            // ASSERT macros need a void function, so this one records the failure and returns an
            // empty text.
            ADD_FAILURE() << name << " is not drawn as an input field";
            return {};
        }
        return list.inputs[*item->input].shown;
    }

    app::ScriptDriver driver{app::DriverOptions{}};
};

TEST_F(EmailPageTest, ThePasswordShowsAsOneDotACharacterAndTheAddressAsTyped) {
    Run("set-int firstrun 1");
    Run("open MainMenu");
    Run("call showEmailLogin");
    EXPECT_EQ(Shown("emailPasswordText"), "password");  // the placeholder
    Run("type emailText \"zoë@b.org\"");
    // Five characters but six bytes, as "ä" takes two in UTF-8. Five dots show that characters are
    // counted, the space among them.
    Run("type emailPasswordText \"pä ss\"");
    EXPECT_EQ(Shown("emailText"), "zoë@b.org");
    EXPECT_EQ(Shown("emailPasswordText"), "•••••");
}

}  // namespace
}  // namespace spellspin::menu
