#pragma once

// Reads Qt Linguist's .ts files and writes the core's table of translations
// from them, so that the window model (which has no Qt) shows the same
// translations as the Qt window's .qm files.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace plandrix::ts {

// A file that cannot be read, is not a .ts file, or that translates one text
// two ways: what() names the file and the text.
class TsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class State { Finished, Unfinished, Vanished };

struct Message {
  QString context;
  QString source;
  QString translation;  // empty for plural forms
  State state = State::Finished;
  bool plural = false;
};

struct Catalogue {
  QString path;
  QString language;  // "en" or "fr"
  std::vector<Message> messages;
};

// One row of the table: UTF-8, as the core holds texts.
struct Row {
  QByteArray source;
  QByteArray english;
  QByteArray french;
};

// Throws TsError on a malformed file or a language other than English or
// French.
Catalogue ReadCatalogue(const QString& path);

// Every finished translation of every catalogue, sorted by source as bytes
// (the order std::string_view compares in). Throws TsError when one
// language translates a source two different ways.
std::vector<Row> MergeCatalogues(const std::vector<Catalogue>& catalogues);

// The C++ file that defines Translations() over rows.
QByteArray WriteTable(const std::vector<Row>& rows);

// What keeps a catalogue from being complete, one line for each message:
// unfinished, empty or vanished, with its source text. shown_as names the
// file in those lines.
QStringList Problems(const Catalogue& catalogue, const QString& shown_as);

}  // namespace plandrix::ts
