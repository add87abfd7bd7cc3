// plandrix-ts2table OUTPUT.cpp FILE.ts...
//   writes the core's table of translations from the .ts files;
// plandrix-ts2table --check SHOWN_AS FILE.ts
//   lists the messages of FILE.ts that are unfinished, empty or vanished,
//   naming the file SHOWN_AS, and fails when there is one.

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "tstable.h"

namespace {

void Say(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

int Check(const QString& shown_as, const QString& path) {
  const QStringList problems = plandrix::ts::Problems(plandrix::ts::ReadCatalogue(path), shown_as);
  for (const QString& problem : problems) Say(problem);
  return problems.isEmpty() ? 0 : 1;
}

int Write(const QString& output, const QStringList& inputs) {
  std::vector<plandrix::ts::Catalogue> catalogues;
  for (const QString& input : inputs) catalogues.push_back(plandrix::ts::ReadCatalogue(input));
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(plandrix::ts::WriteTable(plandrix::ts::MergeCatalogues(catalogues))) < 0 ||
      !file.commit()) {
    Say(output + QStringLiteral(": ") + file.errorString());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  try {
    if (args.size() == 3 && args[0] == QLatin1String("--check")) return Check(args[1], args[2]);
    if (args.size() >= 1 && !args[0].startsWith(QLatin1String("--"))) {
      return Write(args[0], args.mid(1));
    }
  } catch (const plandrix::ts::TsError& error) {
    Say(QString::fromStdString(error.what()));
    return 1;
  }
  Say(QStringLiteral("usage: plandrix-ts2table OUTPUT.cpp FILE.ts... | --check SHOWN_AS FILE.ts"));
  return 2;
}
