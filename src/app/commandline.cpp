/*
 * Reads the command line before an application object exists and decides whether the program goes
 * on. Answer passes over the toolkit's options, remembering a named platform, and gives the rest
 * to the parser; help and version are answered before faults are looked for. Read then runs the
 * language, worksheet and export checks in turn, and these store the values that the getters
 * return, so the getters are to be used after Answer has returned nothing. Last, the platform is
 * settled: a script or worksheet can fall back to offscreen, while a window with no display ends
 * the run.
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
// By these figures scale 1 is 792 by 554 pixels, and the 2 used when none is given makes 1,584 by
// 1,108. The help text and the --scale message spell out both limits, so they change together.
constexpr double kLargestScale = 8;

// The options the toolkit's application object takes for itself, and
// whether each takes a value; each may be given with one dash or two, and
// its value after a blank or an '='.
struct ToolkitOption {
  const char* name;
  bool value;
};
// A toolkit option absent from this table reaches the program's own parser, which refuses it. The
// flag matters as much: an option wrongly marked as taking a value would swallow the argument
// after it.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},
};

// The toolkit's option that argument is, or nothing; value is set to the
// option's value when it is given after an '='.
const ToolkitOption* ToolkitOptionOf(const QString& argument, QString& value, bool& inline_value) {
  if (!argument.startsWith(QLatin1Char('-'))) return nullptr;
  QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  inline_value = equals >= 0;
  // The first '=' splits, so '--platform=offscreen:a=b' gives 'platform' and 'offscreen:a=b'. Both
  // outputs are written before the name is looked up, so they mean nothing when the result is
  // null.
  if (inline_value) {
    value = name.mid(equals + 1);
    name.truncate(equals);
  }
  // The whole name has to match: '--platforms' stays with the program's own parser.
  for (const ToolkitOption& option : kToolkitOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

// Told when there is no display for the window, as the way to go on.
constexpr const char* kNoDisplay =
    "plandrix: there is no display to open the window on. Start Plandrix from a desktop\n"
    "session, or run a script with no window: %1 --script FILE [--export OUT]\n"
    "(see %1 --help).\n";

}  // namespace

// An option built with a value name, such as 'file', takes a value; the others are flags read with
// isSet. Help and version are ordinary options here, because parse() acts on nothing by itself and
// Answer does the printing.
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
                    QStringLiteral("k")),
      theme_option_(QStringLiteral("theme"),
                    QStringLiteral("With --export: the colours, light (the white board) or dark "
                                   "(the sheet); a PDF is light unless given, a picture as the "
                                   "window is."),
                    QStringLiteral("light|dark")),
      worksheet_option_(QStringLiteral("worksheet"),
                        QStringLiteral("Write a worksheet of <kind> (absolute, exponential, "
                                       "logarithmic, decimal, fraction) with its answer key to "
                                       "--export OUT.pdf, with no window."),
                        QStringLiteral("kind")),
      count_option_(QStringLiteral("count"),
                    QStringLiteral("With --worksheet: how many exercises, 1 to 30."),
                    QStringLiteral("n")),
      seed_option_(QStringLiteral("seed"),
                   QStringLiteral("With --worksheet: the number that makes the same sheet again."),
                   QStringLiteral("s")),
      level_option_(QStringLiteral("level"),
                    QStringLiteral("With --worksheet: whole, fractions or rejected (whole unless "
                                   "given)."),
                    QStringLiteral("level")),
      lang_option_(QStringLiteral("lang"),
                   QStringLiteral("The interface's language for this run: ar (Arabic), en "
                                  "(English) or fr (French); the last one chosen unless given "
                                  "(a worksheet: Arabic, with English under it)."),
                   QStringLiteral("ar|en|fr")),
      notation_option_(QStringLiteral("notation"),
                       QStringLiteral("How formulas and numbers are written for this run: "
                                      "mashriq, international or maghreb; the language's "
                                      "unless given."),
                       QStringLiteral("name")) {
  parser_.setApplicationDescription(QStringLiteral(
      "A teaching aid for secondary-school mathematics, for Arabic-speaking teachers and\n"
      "pupils: plots functions, solves absolute-value, exponential and logarithmic\n"
      "equations, and converts decimals to fractions and back, showing the steps."));
  // Set before addOption, since the parser keeps its own copy of the option and a later change
  // would not reach it.
  measure_startup_.setFlags(QCommandLineOption::HiddenFromHelp);
  parser_.addOption(help_);
  parser_.addOption(version_);
  parser_.addOption(measure_startup_);
  parser_.addOption(script_);
  parser_.addOption(export_);
  parser_.addOption(graph_);
  parser_.addOption(scale_option_);
  parser_.addOption(theme_option_);
  parser_.addOption(worksheet_option_);
  parser_.addOption(count_option_);
  parser_.addOption(seed_option_);
  parser_.addOption(level_option_);
  parser_.addOption(lang_option_);
  parser_.addOption(notation_option_);
}

// Returns an exit status when the run is over and nothing when it goes on. The order counts: help
// wins over version, and both win over a fault elsewhere on the line, so '--help --scale 99'
// prints the help and gives 0.
std::optional<int> CommandLine::Answer(int argc, char* argv[]) {
  QStringList own;
  program_ = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QStringLiteral("plandrix");
  for (int i = 0; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    QString value;
    bool inline_value = false;
    // The first argument is the program's name, which parse() expects at the head of the list, so
    // it is kept without being looked up.
    const ToolkitOption* toolkit = i > 0 ? ToolkitOptionOf(argument, value, inline_value) : nullptr;
    if (!toolkit) {
      own << argument;
      continue;
    }
    // A value after a blank is taken out with its option: '-platform offscreen --script a' leaves
    // '--script a' for the parser. As the last argument, the option has no value and value stays
    // empty.
    if (toolkit->value && !inline_value && i + 1 < argc) value = QString::fromLocal8Bit(argv[++i]);
    // A later -platform replaces an earlier one. Other toolkit options are dropped here but stay
    // in argv.
    if (QLatin1String(toolkit->name) == QLatin1String("platform")) platform_ = value;
  }
  // What was asked for is seen even beside an option that is not known.
  parser_.parse(own);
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
  if (!Read(own)) return 2;
  // A script needs no screen: with none named the window is made offscreen.
  if (parser_.isSet(script_) && platform_.isEmpty() && !HasDisplay()) {
    // The toolkit reads this variable when the application object is built, so it has to be set by
    // now. It also replaces a value such as 'xcb' when DISPLAY is empty; a platform named with
    // -platform is left as it is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (worksheet_) {
    // Paper only: no window, so no display.
    if (platform_.isEmpty() && !HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::nullopt;
  }
  // Only a run that opens a window for the user depends on a display from here on.
  if (parser_.isSet(script_) || HasDisplay()) return std::nullopt;
  TellNoDisplay();
  // Status 1 means a missing display, 2 a wrong command line.
  return 1;
}

// One arg() call fills both places of %1 with the program's name, which Answer stores first.
void CommandLine::TellNoDisplay() const {
  std::fputs(qPrintable(QString::fromUtf8(kNoDisplay).arg(program_)), stderr);
}

bool CommandLine::HasDisplay() const {
  // The command line outranks the environment, as the fallback to offscreen in Answer relies on.
  const QString platforms =
      platform_.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform_;
  const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platforms.isEmpty()) return x || wayland;
  // A list of platforms is tried in order; each may carry options after ':'.
  for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Only the name before the ':' counts. With 'wayland;xcb' and DISPLAY alone set, the first
    // entry is passed over and the second gives true.
    const QString name = entry.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("xcb")) {
      if (x) return true;
    } else if (name.startsWith(QLatin1String("wayland"))) {
      // The prefix also takes in variants such as 'wayland-egl'.
      if (wayland) return true;
    } else {
      return true;  // offscreen, minimal, vnc, a frame buffer: no display server
    }
  }
  // Each platform listed needs a display that is not there.
  return false;
}

// The chain stops at the first fault, so one message is printed, followed by the hint. Each check
// returns an empty string for no fault and stores what it read on the way, which makes the calls
// more than tests.
bool CommandLine::Read(const QStringList& arguments) {
  // The same arguments were parsed in Answer with the result ignored; here a failure counts.
  if (!parser_.parse(arguments)) {
    std::fprintf(stderr, "%s\n", qPrintable(parser_.errorText()));
  } else if (!parser_.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "Unexpected argument '%s'.\n",
                 qPrintable(parser_.positionalArguments().constFirst()));
  } else if (const QString language = LanguageFault(); !language.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(language));
  } else if (const QString asked = WorksheetFault(); !asked.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(asked));
  } else if (const QString fault = ExportFault(); !fault.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(fault));
  } else {
    return true;
  }
  // value(0) gives an empty string for an empty list, where indexing would be out of range.
  std::fprintf(stderr, "Try '%s --help'.\n", qPrintable(arguments.value(0)));
  return false;
}

QString CommandLine::LanguageFault() {
  if (parser_.isSet(lang_option_)) {
    const QString code = parser_.value(lang_option_);
    // An unknown code leaves language_ empty, which is what the next line tests. Without --lang it
    // is empty too, but that is no fault.
    language_ = LanguageFromCode(code.toStdString());
    if (!language_) return QStringLiteral("Bad --lang '%1': give ar, en or fr.").arg(code);
  }
  if (parser_.isSet(notation_option_)) {
    const QString name = parser_.value(notation_option_);
    notation_ = NotationFromName(name.toStdString());
    if (!notation_) {
      return QStringLiteral("Bad --notation '%1': give mashriq, international or maghreb.")
          .arg(name);
    }
  }
  return {};
}

// Checks the options in a fixed order and fills worksheet_ only at the end, so a worksheet_ that
// holds something has passed every check. Answer tests it to choose the run without a window.
QString CommandLine::WorksheetFault() {
  if (!parser_.isSet(worksheet_option_)) {
    // These three mean nothing alone, so they are refused rather than ignored.
    if (parser_.isSet(count_option_) || parser_.isSet(seed_option_) ||
        parser_.isSet(level_option_)) {
      return QStringLiteral("--count, --seed and --level need --worksheet.");
    }
    return {};
  }
  if (parser_.isSet(script_)) return QStringLiteral("--worksheet and --script go apart.");
  if (parser_.isSet(graph_) || parser_.isSet(scale_option_) || parser_.isSet(theme_option_)) {
    return QStringLiteral(
        "--graph, --scale and --theme are for a script's export, not a "
        "worksheet (always on white A4).");
  }
  const std::string kind_name = parser_.value(worksheet_option_).toStdString();
  const std::optional<WorksheetKind> kind = FindWorksheetKind(kind_name);
  if (!kind) {
    return QStringLiteral(
               "Bad --worksheet '%1': give absolute, exponential, logarithmic, "
               "decimal or fraction.")
        .arg(parser_.value(worksheet_option_));
  }
  bool number = false;
  const int count = parser_.value(count_option_).toInt(&number);
  // The count has no default: left out, it is refused like 'ten' or 0. The limit tested is
  // kMostExercises, while the message and the help name 30 in words, so they change together.
  if (!parser_.isSet(count_option_) || !number || count < 1 || count > kMostExercises) {
    return QStringLiteral("Bad --count '%1': give a whole number from 1 to 30.")
        .arg(parser_.value(count_option_));
  }
  // The conversion overwrites number, so the count's result does not carry over. A seed is
  // required as well, and 0 is a valid one.
  const qulonglong seed = parser_.value(seed_option_).toULongLong(&number);
  if (!parser_.isSet(seed_option_) || !number) {
    return QStringLiteral("Bad --seed '%1': give a whole number, 0 or more.")
        .arg(parser_.value(seed_option_));
  }
  // Only the level may be left out; the default goes through the same lookup as a given name.
  const std::string level_name =
      parser_.isSet(level_option_) ? parser_.value(level_option_).toStdString() : "whole";
  const std::optional<WorksheetLevel> level = FindWorksheetLevel(level_name);
  if (!level) {
    return QStringLiteral("Bad --level '%1': give whole, fractions or rejected.")
        .arg(parser_.value(level_option_));
  }
  if (!parser_.isSet(export_)) return QStringLiteral("--worksheet needs --export OUT.pdf.");
  // An unknown extension gives no format, which also differs from Pdf, so this one test refuses
  // both 'a.png' and 'a.xyz'.
  if (FormatOf(export_path()) != FileFormat::Pdf) {
    return QStringLiteral("Cannot write a worksheet to '%1': its extension must be .pdf.")
        .arg(export_path());
  }
  worksheet_ = WorksheetAsked{*kind, count, seed, *level};
  return {};
}

// Checks the options of a script's export and stores theme_ and scale_. Options that lack their
// partner are refused first, so the values below are read only for a real export.
QString CommandLine::ExportFault() {
  const bool exporting = parser_.isSet(export_);
  if (parser_.isSet(worksheet_option_)) return {};  // WorksheetFault has read them
  if (exporting && !parser_.isSet(script_)) {
    return QStringLiteral("--export needs --script or --worksheet.");
  }
  if (!exporting &&
      (parser_.isSet(graph_) || parser_.isSet(scale_option_) || parser_.isSet(theme_option_))) {
    return QStringLiteral("--graph, --scale and --theme need --export.");
  }
  // Without --theme, theme_ stays empty rather than taking a default, so that the caller can
  // choose by the kind of file.
  if (parser_.isSet(theme_option_)) {
    const QString name = parser_.value(theme_option_);
    if (name == QLatin1String("light")) {
      theme_ = Theme::Light;
    } else if (name == QLatin1String("dark")) {
      theme_ = Theme::Dark;
    } else {
      return QStringLiteral("Bad --theme '%1': give light or dark.").arg(name);
    }
  }
  if (exporting && !FormatOf(export_path())) {
    return QStringLiteral("Cannot export to '%1': its extension must be .png, .svg or .pdf.")
        .arg(export_path());
  }
  if (parser_.isSet(scale_option_)) {
    bool number = false;
    const double k = parser_.value(scale_option_).toDouble(&number);
    // Written as a negated range so that NaN, which fails both comparisons, is refused; 0.25 and 8
    // themselves pass.
    if (!number || !(k >= kSmallestScale && k <= kLargestScale)) {
      return QStringLiteral("Bad --scale '%1': give a number from 0.25 to 8.")
          .arg(parser_.value(scale_option_));
    }
    scale_ = k;
  }
  return {};
}

}  // namespace plandrix::app
