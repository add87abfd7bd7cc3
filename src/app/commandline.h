#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace plandrix::app {

// The program's options: --help and --version, and --measure-startup (left
// out of the help) for timing the start-up.
class CommandLine {
 public:
  CommandLine();

  // Answers --help or --version on standard output and gives the exit
  // status; nothing otherwise. Called before the application object exists,
  // so that it needs no display and loads no platform plugin.
  std::optional<int> Answer(int argc, char* argv[]);
  // Reads the arguments that the application left after taking its own
  // (-platform, -style, ...). False, having told standard error, for
  // anything else it does not know.
  bool Read(const QStringList& arguments);

  bool measure_startup() const { return parser_.isSet(measure_startup_); }

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption measure_startup_;
};

}  // namespace plandrix::app
