#include "app/translatorstub.h"

namespace plandrix::app {

// Until the built translations are installed the front end's texts stay in
// their Arabic source.
void InstallTranslator(Language) {}

}  // namespace plandrix::app
