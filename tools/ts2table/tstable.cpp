/*
 * Turns Qt Linguist XML into C++ source text. ReadCatalogue parses one file into a Catalogue;
 * MergeCatalogues folds several into sorted rows and WriteTable prints those, while Problems works
 * from a single catalogue. The reading helpers share one QXmlStreamReader, and each leaves it at
 * the end of the element it was given, so that its caller's loop goes on to the next sibling.
 * Malformed XML just ends those loops and is raised by ReadCatalogue at the end, whereas a missing
 * part throws at once through Fail.
 */
#include "tstable.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace plandrix::ts {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& why) {
  throw TsError((path + QStringLiteral(": ") + why).toStdString());
}

// The line is the one the reader has reached. For a message that lacks a part, that is its closing
// tag.
QString Where(const QString& path, const QXmlStreamReader& xml) {
  return path + QLatin1Char(':') + QString::number(xml.lineNumber());
}

// lupdate writes the target language as "fr" or "fr_FR".
QString LanguageOf(const QString& attribute) {
  // "fr_FR" gives "fr", but "fr-FR" has no underscore, stays whole and gives the empty string,
  // which ReadCatalogue refuses.
  const QString code = attribute.section(QLatin1Char('_'), 0, 0);
  return code == QLatin1String("en") || code == QLatin1String("fr") ? code : QString();
}

State StateOf(const QXmlStreamReader& xml) {
  const QStringView type = xml.attributes().value(QLatin1String("type"));
  if (type == QLatin1String("unfinished")) return State::Unfinished;
  if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
    return State::Vanished;
  // A missing type attribute means finished, and so does a value not tested above.
  return State::Finished;
}

// Reads the <translation> element the reader stands on; plural forms are
// left to Qt's translator, the table holds none.
void ReadTranslation(QXmlStreamReader& xml, Message& message) {
  // Set before the early return, so that Problems can report an unfinished plural as well.
  message.state = StateOf(xml);
  if (message.plural) {
    xml.skipCurrentElement();
    return;
  }
  message.translation = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}

Message ReadMessage(QXmlStreamReader& xml, const QString& path, const QString& context) {
  Message message;
  message.context = context;
  // Must be read before the loop moves the reader off <message>; ReadTranslation depends on it.
  message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
  bool has_source = false;
  bool has_translation = false;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      // A child element inside the text raises an XML error, so the file fails rather than losing
      // part of a text.
      message.source = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
      has_source = true;
    } else if (xml.name() == QLatin1String("translation")) {
      ReadTranslation(xml, message);
      has_translation = true;
    } else {
      xml.skipCurrentElement();  // comments, locations, extra data
    }
  }
  // Broken XML also ends the loop early. Returning the partial message lets ReadCatalogue report
  // the real error instead of a missing element.
  if (xml.hasError()) return message;
  if (!has_source) Fail(Where(path, xml), QStringLiteral("a message without a <source>"));
  if (!has_translation)
    Fail(Where(path, xml),
         QStringLiteral("the message \"%1\" has no <translation>").arg(message.source));
  return message;
}

void ReadContext(QXmlStreamReader& xml, const QString& path, Catalogue& catalogue) {
  QString name;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("name")) {
      name = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    } else if (xml.name() == QLatin1String("message")) {
      // The name applies to the messages that follow it; one placed before <name> gets an empty
      // context.
      catalogue.messages.push_back(ReadMessage(xml, path, name));
    } else {
      xml.skipCurrentElement();
    }
  }
}

// Escapes what a string literal cannot hold as it is. Octal escapes take
// at most three digits, so a digit after one stays a digit.
void AppendLiteral(QByteArray& out, const QByteArray& text) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters. Unsigned, they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      out += '\\';
      // Three digits are written even for small values: a newline, 10, becomes \012, and 0x7f
      // becomes \177.
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

Catalogue ReadCatalogue(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
  QXmlStreamReader xml(&file);
  Catalogue catalogue;
  catalogue.path = path;
  if (!xml.readNextStartElement()) {
    Fail(path, xml.hasError() ? xml.errorString() : QStringLiteral("no XML element"));
  }
  if (xml.name() != QLatin1String("TS")) {
    Fail(Where(path, xml), QStringLiteral("not a .ts file: its root is <%1>").arg(xml.name()));
  }
  const QString attribute = xml.attributes().value(QLatin1String("language")).toString();
  catalogue.language = LanguageOf(attribute);
  if (catalogue.language.isEmpty()) {
    Fail(Where(path, xml),
         QStringLiteral("the language \"%1\" is neither English (en) nor French (fr)")
             .arg(attribute));
  }
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("context")) {
      ReadContext(xml, path, catalogue);
    } else {
      xml.skipCurrentElement();
    }
  }
  if (!xml.hasError()) {
    // Anything after the root element must still be well formed.
    while (!xml.atEnd()) xml.readNext();
  }
  // The reader keeps its first error, so this one test covers the nested readers too.
  if (xml.hasError()) Fail(Where(path, xml), xml.errorString());
  return catalogue;
}

std::vector<Row> MergeCatalogues(const std::vector<Catalogue>& catalogues) {
  struct Given {
    QString text;
    QString path;
  };
  struct Entry {
    Given english;
    Given french;
  };
  std::map<QByteArray, Entry> entries;  // QByteArray orders as memcmp does
  for (const Catalogue& catalogue : catalogues) {
    const bool english = catalogue.language == QLatin1String("en");
    for (const Message& m : catalogue.messages) {
      // Skipping before the map is touched means a source with no usable translation gets no row.
      if (m.plural || m.state != State::Finished || m.translation.isEmpty()) continue;
      Given& given =
          english ? entries[m.source.toUtf8()].english : entries[m.source.toUtf8()].french;
      // An empty path marks a slot not yet filled. Context is not part of the key, so one source
      // in two contexts must have the same translation: "Ouvrir" twice is accepted, "Ouvrir" and
      // "Ouvert" throw.
      if (given.path.isEmpty()) {
        given = {m.translation, catalogue.path};
      } else if (given.text != m.translation) {
        throw TsError(QStringLiteral("\"%1\" is translated two ways: \"%2\" in %3 and \"%4\" in %5")
                          .arg(m.source, given.text, given.path, m.translation, catalogue.path)
                          .toStdString());
      }
    }
  }
  std::vector<Row> rows;
  rows.reserve(entries.size());
  for (const auto& [source, entry] : entries) {
    // A language without a translation leaves its field empty.
    rows.push_back({source, entry.english.text.toUtf8(), entry.french.text.toUtf8()});
  }
  return rows;
}

QByteArray WriteTable(const std::vector<Row>& rows) {
  QByteArray out =
      "// Written by plandrix-ts2table from translations/*.ts at build time.\n"
      "#include \"i18n/translate.h\"\n\nnamespace plandrix {\n";
  // C++ has no zero-length arrays, so an empty table needs its own form.
  if (rows.empty()) {
    out += "\nstd::span<const Translation> Translations() { return {}; }\n";
  } else {
    out += "namespace {\n\nconstexpr Translation kTable[] = {\n";
    for (const Row& row : rows) {
      out += "    {";
      AppendLiteral(out, row.source);
      out += ",\n     ";
      AppendLiteral(out, row.english);
      out += ",\n     ";
      AppendLiteral(out, row.french);
      out += "},\n";
    }
    out += "};\n\n}  // namespace\n\n";
    out += "std::span<const Translation> Translations() { return kTable; }\n";
  }
  out += "\n}  // namespace plandrix\n";
  return out;
}

QStringList Problems(const Catalogue& catalogue, const QString& shown_as) {
  QStringList problems;
  for (const Message& m : catalogue.messages) {
    QString what;
    // State is tested before emptiness, so a message gives at most one line: a vanished one with
    // no text is reported as vanished.
    if (m.state == State::Vanished) {
      what = QStringLiteral("vanished from the sources");
    } else if (m.state == State::Unfinished) {
      what = QStringLiteral("unfinished");
    } else if (!m.plural && m.translation.isEmpty()) {
      what = QStringLiteral("empty");
    } else {
      continue;
    }
    // One arg call fills all the places together, so a "%1" within a source text is not itself
    // replaced.
    problems << QStringLiteral("%1: %2 (%3): \"%4\"").arg(shown_as, what, m.context, m.source);
  }
  return problems;
}

}  // namespace plandrix::ts
