#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace plandrix::app {

// The program's options: --help and --version; --script FILE with --export
// OUT, --graph and --scale K, which run a script in the window and write
// what it shows to a file; and --measure-startup (left out of the help) for
// timing the start-up.
class CommandLine {
 public:
  CommandLine();

  // Answers --help or --version on standard output and gives the exit
  // status; nothing otherwise. Called before the application object exists,
  // so that it needs no display and loads no platform plugin. With --script
  // and no display named, it chooses the offscreen platform.
  std::optional<int> Answer(int argc, char* argv[]);
  // Reads the arguments that the application left after taking its own
  // (-platform, -style, ...). False, having told standard error, for
  // anything else it does not know.
  bool Read(const QStringList& arguments);

  bool measure_startup() const { return parser_.isSet(measure_startup_); }
  // The script to run instead of opening the window; empty for none.
  QString script() const { return parser_.value(script_); }
  // Where to write what it shows, the graph alone or the sheet, at what
  // scale of the design sheet.
  QString export_path() const { return parser_.value(export_); }
  bool graph() const { return parser_.isSet(graph_); }
  double scale() const { return scale_; }

 private:
  // What is wrong with --script, --export, --graph and --scale; empty when
  // nothing is. Reads the scale.
  QString ExportFault();

  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption measure_startup_;
  QCommandLineOption script_;
  QCommandLineOption export_;
  QCommandLineOption graph_;
  QCommandLineOption scale_option_;
  double scale_ = 2;
};

}  // namespace plandrix::app
