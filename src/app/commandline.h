#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

#include "i18n/language.h"
#include "shell/frmplandrix.h"
#include "worksheet/worksheet.h"

namespace plandrix::app {

// The program's options: --help and --version; --script FILE with --export
// OUT, --graph and --scale K, which run a script in the window and write
// what it shows to a file; and --measure-startup (left out of the help) for
// timing the start-up; --lang and --notation, for the window, a script and
// a worksheet.
class CommandLine {
 public:
  CommandLine();

  // Reads the command line before the application object exists, so that
  // nothing here needs a display or loads a platform plugin: answers --help
  // or --version on standard output and gives the exit status 0; tells
  // standard error of an option or argument it does not know, or of a wrong
  // use of the script's options, and gives 2; nothing when the program is
  // to go on. The toolkit's own options (-platform, -style, ...) are left
  // for the application object. With --script and no display named, it
  // chooses the offscreen platform.
  std::optional<int> Answer(int argc, char* argv[]);
  // Whether the window has a display to open on: a platform that needs none
  // (offscreen, ...), or the X or Wayland display its platform needs.
  bool HasDisplay() const;
  // Tells standard error that there is no display, and what to do.
  void TellNoDisplay() const;

  bool measure_startup() const { return parser_.isSet(measure_startup_); }
  // The script to run instead of opening the window; empty for none.
  QString script() const { return parser_.value(script_); }
  // Where to write what it shows, the graph alone or the sheet, at what
  // scale of the design sheet.
  QString export_path() const { return parser_.value(export_); }
  bool graph() const { return parser_.isSet(graph_); }
  double scale() const { return scale_; }
  // The colours of what is written, as --theme names them; none when not given.
  std::optional<Theme> theme() const { return theme_; }
  // The interface's language and the notation for this run, as --lang and
  // --notation name them, over what the last run kept; none when not given.
  std::optional<Language> language() const { return language_; }
  std::optional<Notation> notation() const { return notation_; }
  // --worksheet KIND --count N --seed S [--level L] --export OUT.pdf: a
  // worksheet written with no window; none when not asked for.
  struct WorksheetAsked {
    WorksheetKind kind;
    int count;
    std::uint64_t seed;
    WorksheetLevel level;
  };
  const std::optional<WorksheetAsked>& worksheet() const { return worksheet_; }

 private:
  // What is wrong with --script, --export, --graph and --scale; empty when
  // nothing is. Reads the scale.
  QString ExportFault();
  // What is wrong with --worksheet and its options; empty when nothing is.
  QString WorksheetFault();
  // What is wrong with --lang and --notation; empty when nothing is. Reads them.
  QString LanguageFault();

  // Reads the program's own arguments (the toolkit's taken out); false,
  // having told standard error, for anything it does not know.
  bool Read(const QStringList& arguments);

  QCommandLineParser parser_;
  // The program as it was called, and the platform -platform names (empty
  // for none).
  QString program_;
  QString platform_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption measure_startup_;
  QCommandLineOption script_;
  QCommandLineOption export_;
  QCommandLineOption graph_;
  QCommandLineOption scale_option_;
  QCommandLineOption theme_option_;
  QCommandLineOption worksheet_option_;
  QCommandLineOption count_option_;
  QCommandLineOption seed_option_;
  QCommandLineOption level_option_;
  QCommandLineOption lang_option_;
  QCommandLineOption notation_option_;
  std::optional<WorksheetAsked> worksheet_;
  double scale_ = 2;
  std::optional<Theme> theme_;
  std::optional<Language> language_;
  std::optional<Notation> notation_;
};

}  // namespace plandrix::app
