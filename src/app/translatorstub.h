#pragma once

#include "i18n/language.h"

namespace plandrix::app {

// Puts the front end's own texts (its tr() ones) into language: the
// translations of the .ts files, or none for Arabic, their source.
void InstallTranslator(Language language);

}  // namespace plandrix::app
