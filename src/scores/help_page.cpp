/*
 * Steps through a fixed set of pictures, with the number of the current page as the shared state.
 * The arrow operations change that number and the arrows' visibility, and Update turns it into a
 * picture and a caption on the next frame. Load must run before Start, the arrows or Update, which
 * use the objects it finds without a null test. Hiding the page leaves the number alone, so it
 * reopens where it was left.
 */
#include "scores/help_page.h"

#include "contracts/settings_keys.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "scores/help_texts.h"

namespace spellspin::scores {

namespace {
// Written out whole, so every picture's id can be found where it is named.
constexpr std::array<const char*, 8> kPagePictures{"helpPage1", "helpPage2", "helpPage3", "helpPage4",
                                                   "helpPage5", "helpPage6", "helpPage7", "helpPage8"};
}  // namespace

HelpPage::HelpPage(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The built-in picture id is set before the field is bound, so it stands unless the field
        // "page1" to "page8" is given another value.
        pages_[i] = kPagePictures[i];
        fields().Add("page" + std::to_string(i + 1), &pages_[i]);
    }
    fields().Add("pageImg", &pageImg);
    fields().Add("leftArrow", &leftArrow);
    fields().Add("rightArrow", &rightArrow);
    fields().Add("pageNum", &pageNum);
    AddOperation("RightArrow", [this] { RightArrow(); });
    AddOperation("LeftArrow", [this] { LeftArrow(); });
    AddOperation("ShowHelp", [this] { ShowHelp(); });
    AddOperation("HideHelp", [this] { HideHelp(); });
    AddOperation("Back", [this] { HideHelp(); });
}

void HelpPage::Load() {
    pageImg = &Require("pageImg");
    leftArrow = &Require("leftArrow");
    rightArrow = &Require("rightArrow");
    // Captions and titles come from Find and may be null, so ShowTexts and Update test them before
    // use.
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i] = screen().Find("pageText" + std::to_string(i + 1));
    }
    title_ = screen().Find("helpTitleText");
    showMeHow_ = screen().Find("showMeHowText");
}

// The language is read again at each opening, so a changed setting shows the next time the page
// opens. The words are written before the page becomes active.
void HelpPage::ShowHelp() {
    ShowTexts();
    object().SetActive(true);
}

void HelpPage::ShowTexts() {
    const HelpTexts& texts = HelpTextsFor(store().GetInt(contracts::keys::kLang));
    const auto show = [](platform::UiObject* label, std::string_view words) {
        if (label != nullptr) {
            platform::SetText(*label, words);
        }
    };
    show(title_, texts.title);
    show(showMeHow_, texts.showMeHow);
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        show(captions_[i], texts.captions[i]);
    }
}

void HelpPage::Start() { leftArrow->SetActive(false); }

void HelpPage::Update() {
    // pageNum is also a bound field, so its range is tested before it serves as an index. Outside
    // 0 to 7 the old picture stays and no caption matches.
    if (pageImg->image && pageNum >= 0 && pageNum <= kLastPage) {
        pageImg->image->sprite = pages_[static_cast<std::size_t>(pageNum)];
    }
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        if (captions_[i] != nullptr) {
            captions_[i]->SetActive(static_cast<int32_t>(i) == pageNum);
        }
    }
}

// The guards stop at the last page, not one past it: the arrow is hidden
// there anyway, and a press that reached it must not show a ninth page.
void HelpPage::RightArrow() {
    if (pageNum < kLastPage) {
        ++pageNum;
        // From page 6 a press gives 7, which hides the right arrow; from 0 it gives 1, and the
        // left arrow comes back.
        rightArrow->SetActive(pageNum != kLastPage);
        leftArrow->SetActive(true);
    }
}

void HelpPage::LeftArrow() {
    if (pageNum >= 1) {
        --pageNum;
        leftArrow->SetActive(pageNum != 0);
        rightArrow->SetActive(true);
    }
}

}  // namespace spellspin::scores
