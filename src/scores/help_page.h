#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {

// Eight help pictures browsed with two arrows; the arrow that would leave
// the range is hidden on the first and the last page.
class HelpPage final : public platform::Behaviour {
public:
    HelpPage(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "HelpPage";

    void Load() override;
    void Start() override;
    // Shows the picture of the current page, and its caption alone among
    // the captions "pageText1" to "pageText8" the screen has.
    void Update() override;

    void RightArrow();
    void LeftArrow();
    // The help page's way in (a control of another page), in the menu
    // language, and out.
    void ShowHelp();
    void HideHelp() { object().SetActive(false); }

private:
    static constexpr int32_t kLastPage = 7;

    std::array<std::string, kLastPage + 1> pages_;
    // Writes the page's words in the stored menu language.
    void ShowTexts();

    std::array<platform::UiObject*, kLastPage + 1> captions_{};
    platform::UiObject* title_ = nullptr;
    platform::UiObject* showMeHow_ = nullptr;
    platform::UiObject* pageImg = nullptr;
    platform::UiObject* leftArrow = nullptr;
    platform::UiObject* rightArrow = nullptr;
    int32_t pageNum = 0;
};

}  // namespace spellspin::scores
