/*
 * Holds the interface language in one variable that ShowLanguage sets and the text functions read
 * per call, so strings fetched earlier keep their old language.
 */
#include "app/shownlanguage.h"

#include <QGuiApplication>

#include "app/style.h"
#include "app/translator.h"
#include "i18n/translate.h"

namespace plandrix::app {
namespace {

Language shown = Language::Arabic;

}  // namespace

Language ShownLanguage() { return shown; }

Qt::LayoutDirection DirectionOf(Language language) {
  return language == Language::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

void ShowLanguage(Language language) {
  // Set before the two calls below, so that a change handler they trigger already gets the new
  // language from Tr.
  shown = language;
  InstallTranslator(language);
  QGuiApplication::setLayoutDirection(DirectionOf(language));
}

QString Tr(std::string_view source) { return Q(Translate(source, shown)); }

QString InShown(std::string_view arabic, std::string_view english) {
  return Q(TranslatePair(arabic, english, shown));
}

QString PairShown(std::string_view arabic, std::string_view english) {
  // French takes the path below too, so it gets one text without the dash.
  if (shown == Language::Arabic) return Q(arabic) + QStringLiteral(" — ") + Q(english);
  return InShown(arabic, english);
}

}  // namespace plandrix::app
