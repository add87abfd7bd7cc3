#include "app/commandline.h"

#include <QCoreApplication>
#include <cstdio>

namespace plandrix::app {

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Show the program's version.")),
      measure_startup_(QStringLiteral("measure-startup"),
                       QStringLiteral("End at the first painted window, with no animation or "
                                      "greetings.")) {
  parser_.setApplicationDescription(QStringLiteral(
      "A teaching aid for secondary-school mathematics, for Arabic-speaking teachers and\n"
      "pupils: plots functions, solves absolute-value, exponential and logarithmic\n"
      "equations, and converts decimals to fractions and back, showing the steps."));
  measure_startup_.setFlags(QCommandLineOption::HiddenFromHelp);
  parser_.addOption(help_);
  parser_.addOption(version_);
  parser_.addOption(measure_startup_);
}

std::optional<int> CommandLine::Answer(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The toolkit's own options are not known yet and fail the parse; what
  // was asked for is still seen.
  parser_.parse(arguments);
  if (parser_.isSet(help_)) {
    // A core application loads no platform plugin; the help names the
    // program as it was called.
    QCoreApplication core(argc, argv);
    std::fputs(qPrintable(parser_.helpText()), stdout);
    return 0;
  }
  if (parser_.isSet(version_)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

bool CommandLine::Read(const QStringList& arguments) {
  if (!parser_.parse(arguments)) {
    std::fprintf(stderr, "%s\n", qPrintable(parser_.errorText()));
  } else if (!parser_.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "Unexpected argument '%s'.\n",
                 qPrintable(parser_.positionalArguments().constFirst()));
  } else {
    return true;
  }
  std::fprintf(stderr, "Try '%s --help'.\n", qPrintable(arguments.value(0)));
  return false;
}

}  // namespace plandrix::app
