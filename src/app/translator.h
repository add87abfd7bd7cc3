#pragma once

#include "i18n/language.h"

namespace plandrix::app {

// Makes language the one tr() and QCoreApplication::translate answer in, in
// place of the one installed before: the program's plandrix_XX.qm (Arabic,
// the sources' own language, has none) and Qt's own qtbase_XX.qm, for the
// toolkit's dialogs, where the system has it. Returns false when the
// program's file for English or French cannot be found.
bool InstallTranslator(Language language);

}  // namespace plandrix::app
