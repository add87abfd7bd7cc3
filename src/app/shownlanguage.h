#pragma once

#include <QString>
#include <Qt>
#include <string_view>

#include "i18n/language.h"

namespace plandrix::app {

// The interface's language as the window last chose it: the language of
// the dialogs and message boxes the front end makes itself.
Language ShownLanguage();
// Makes language the interface's: the application's direction (right to
// left for Arabic, so that menus, dialogs and message boxes read as it
// reads) and the translations of the front end's own texts.
void ShowLanguage(Language language);
// Right to left for Arabic, left to right otherwise.
Qt::LayoutDirection DirectionOf(Language language);

// A text of the core's tables (its Arabic source) in the shown language.
QString Tr(std::string_view source);
// A text the core holds in Arabic and in English: in Arabic the Arabic, in
// English the English, in French the Arabic's translation.
QString InShown(std::string_view arabic, std::string_view english);
// The same, but in Arabic both, joined by a dash, as the Arabic windows
// always named them.
QString PairShown(std::string_view arabic, std::string_view english);

}  // namespace plandrix::app
