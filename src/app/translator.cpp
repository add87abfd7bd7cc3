#include "app/translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "app/style.h"

namespace plandrix::app {
namespace {

QPointer<QTranslator> program_translator;
QPointer<QTranslator> toolkit_translator;

// Installed, the files lie beside the program's folder; run from the build,
// in the build's own.
QStringList ProgramFolders() {
  return {QDir(QCoreApplication::applicationDirPath())
              .filePath(QStringLiteral(PLANDRIX_INSTALLED_TRANSLATIONS)),
          QStringLiteral(PLANDRIX_BUILT_TRANSLATIONS)};
}

// A translator holding name (e.g. "plandrix_fr") from the first folder that
// has it, or null.
QTranslator* Load(const QString& name, const QStringList& folders) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : folders) {
    if (translator->load(name, folder)) {
      QCoreApplication::installTranslator(translator);
      return translator;
    }
  }
  delete translator;
  return nullptr;
}

}  // namespace

bool InstallTranslator(Language language) {
  delete program_translator;  // a translator leaves the application as it goes
  delete toolkit_translator;
  const QString code = Q(LanguageCode(language));
  toolkit_translator =
      Load(QStringLiteral("qtbase_") + code, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  if (language == Language::Arabic) return true;
  program_translator = Load(QStringLiteral("plandrix_") + code, ProgramFolders());
  return program_translator != nullptr;
}

}  // namespace plandrix::app
