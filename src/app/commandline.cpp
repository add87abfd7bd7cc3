/*
 * Declares each option once, then uses the one parser twice. Answer parses the raw arguments
 * first, while no application object exists, to serve the help and version and to pick a display
 * platform. Read parses again what the application left over; that result replaces the earlier one
 * and is what the header's getters report. Read also runs ExportFault, which checks how the export
 * options combine and stores the scale, so the getters hold checked values only after Read has
 * returned true.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/export.h"

namespace plandrix::app {
namespace {

// The exported sheet's size against the design's: a quarter of it is still
// legible, and eight times is a poster (6,336 by 4,432 pixels).
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;

}  // namespace

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Show the program's version.")),
      measure_startup_(QStringLiteral("measure-startup"),
                       QStringLiteral("End at the first painted window, with no animation or "
                                      "greetings.")),
      script_(QStringLiteral("script"),
              QStringLiteral("Run the commands in <file> in the window, with no display needed, "
                             "then end."),
              QStringLiteral("file")),
      export_(QStringLiteral("export"),
              QStringLiteral("With --script: write the sheet to <out> when the script ends, as "
                             "PNG, SVG or PDF by its extension."),
              QStringLiteral("out")),
      graph_(QStringLiteral("graph"),
             QStringLiteral("With --export: write the graph alone, with its function above it.")),
      scale_option_(QStringLiteral("scale"),
                    QStringLiteral("With --export: the size against the design sheet, from 0.25 "
                                   "to 8 (2 unless given)."),
                    QStringLiteral("k")) {
  parser_.setApplicationDescription(QStringLiteral(
      "A teaching aid for secondary-school mathematics, for Arabic-speaking teachers and\n"
      "pupils: plots functions, solves absolute-value, exponential and logarithmic\n"
      "equations, and converts decimals to fractions and back, showing the steps."));
  // Set before addOption below, because the parser keeps its own copy of the option and a flag set
  // afterwards would not reach it.
  measure_startup_.setFlags(QCommandLineOption::HiddenFromHelp);
  parser_.addOption(help_);
  parser_.addOption(version_);
  parser_.addOption(measure_startup_);
  parser_.addOption(script_);
  parser_.addOption(export_);
  parser_.addOption(graph_);
  parser_.addOption(scale_option_);
}

std::optional<int> CommandLine::Answer(int argc, char* argv[]) {
  // Gathered by hand, since QCoreApplication::arguments() needs an application object. The
  // program's name stays first, where parse expects it and skips it.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The toolkit's own options are not known yet and fail the parse; what
  // was asked for is still seen.
  parser_.parse(arguments);
  // Help wins when both help and version are asked for.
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
  // A script needs no screen: with none named the window is made offscreen.
  if (parser_.isSet(script_) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    // In time for the GUI application, which reads this variable as it is constructed; a -platform
    // argument still overrides it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return std::nullopt;
}

// Stops at the first fault found, and each fault falls through to the hint at the end. ExportFault
// is asked last, as it relies on a successful parse.
bool CommandLine::Read(const QStringList& arguments) {
  if (!parser_.parse(arguments)) {
    std::fprintf(stderr, "%s\n", qPrintable(parser_.errorText()));
  } else if (!parser_.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "Unexpected argument '%s'.\n",
                 qPrintable(parser_.positionalArguments().constFirst()));
  } else if (const QString fault = ExportFault(); !fault.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(fault));
  } else {
    return true;
  }
  std::fprintf(stderr, "Try '%s --help'.\n", qPrintable(arguments.value(0)));
  return false;
}

QString CommandLine::ExportFault() {
  const bool exporting = parser_.isSet(export_);
  if (exporting && !parser_.isSet(script_)) return QStringLiteral("--export needs --script.");
  if (!exporting && (parser_.isSet(graph_) || parser_.isSet(scale_option_))) {
    return QStringLiteral("--graph and --scale need --export.");
  }
  if (exporting && !FormatOf(export_path())) {
    return QStringLiteral("Cannot export to '%1': its extension must be .png, .svg or .pdf.")
        .arg(export_path());
  }
  if (parser_.isSet(scale_option_)) {
    bool number = false;
    const double k = parser_.value(scale_option_).toDouble(&number);
    if (!number || !(k >= kSmallestScale && k <= kLargestScale)) {
      return QStringLiteral("Bad --scale '%1': give a number from 0.25 to 8.")
          .arg(parser_.value(scale_option_));
    }
    // Reached only by a valid number; without --scale the default of 2 stands.
    scale_ = k;
  }
  return {};
}

}  // namespace plandrix::app
