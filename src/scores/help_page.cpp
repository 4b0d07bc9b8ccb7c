#include "scores/help_page.h"

#include "platform/screens/screen.h"

namespace spellspin::scores {

HelpPage::HelpPage(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = "helpPage" + std::to_string(i + 1);
        fields().Add("page" + std::to_string(i + 1), &pages_[i]);
    }
    fields().Add("pageImg", &pageImg);
    fields().Add("leftArrow", &leftArrow);
    fields().Add("rightArrow", &rightArrow);
    fields().Add("pageNum", &pageNum);
    AddOperation("RightArrow", [this] { RightArrow(); });
    AddOperation("LeftArrow", [this] { LeftArrow(); });
}

void HelpPage::Load() {
    pageImg = &Require("pageImg");
    leftArrow = &Require("leftArrow");
    rightArrow = &Require("rightArrow");
}

void HelpPage::Start() { leftArrow->SetActive(false); }

void HelpPage::Update() {
    if (pageImg->image && pageNum >= 0 && pageNum <= kLastPage) {
        pageImg->image->sprite = pages_[static_cast<std::size_t>(pageNum)];
    }
}

// The guards stop at the last page, not one past it: the arrow is hidden
// there anyway, and a press that reached it must not show a ninth page.
void HelpPage::RightArrow() {
    if (pageNum < kLastPage) {
        ++pageNum;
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
