#pragma once

#include <string_view>

#include "controls/ids.h"

namespace plandrix {

// The window's fixed texts, exactly as the users know them (blanks included).
extern const std::string_view kStartupMessage1;
extern const std::string_view kStartupMessage2;
extern const std::string_view kAboutMessage;
extern const std::string_view kLabel6Design;

// The solution steps' menu item and window, beyond the designed texts: each
// names itself in Arabic, then in English.
extern const std::string_view kStepsMenuItem;
extern const std::string_view kStepsTitle;
extern const std::string_view kNoStepsArabic;
extern const std::string_view kNoStepsEnglish;
extern const std::string_view kCopyStepsCaption;
extern const std::string_view kCloseStepsCaption;
// Teacher mode's line under the steps: the keys that show more of them.
extern const std::string_view kRevealHintArabic;
extern const std::string_view kRevealHintEnglish;
// How many of the steps show: %1 of %2.
extern const std::string_view kRevealCountArabic;
extern const std::string_view kRevealCountEnglish;
// The help list in a window of its own, read at any size of the sheet.
extern const std::string_view kHelpMenuItem;
extern const std::string_view kHelpTitle;
// The sheet's help list says that a click opens it whole.
extern const std::string_view kHelpListTip;
// The message boxes' one button.
extern const std::string_view kOkCaption;
// Its buttons under the steps on a page, for a screen with no keys (a
// tablet, a phone): what Space, the arrows and End do.
extern const std::string_view kRevealNextCaption;
extern const std::string_view kRevealBackCaption;
extern const std::string_view kRevealAllCaption;

// A banner label's two captions: the first while the counter is below the
// threshold, the second while it is above it.
struct BannerCaptions {
  Label label;
  int threshold;
  std::string_view first;
  std::string_view second;
};
// Label4, Label6, Label16 and Label25 (stepped by Timer3), then Label5 (Timer4).
extern const BannerCaptions kBannerCaptions[5];

}  // namespace plandrix
