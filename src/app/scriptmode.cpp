/*
 * Runs the program's two command line modes and turns each outcome into an exit status, with
 * failures told on standard error. The script mode builds a platform, a model and a window, drives
 * them with the script's commands, then paints the model's final state if an export path was
 * given. The worksheet mode needs none of these: it fills a WorksheetSheet and writes it as a PDF.
 */
#include "app/scriptmode.h"

#include <fstream>
#include <iostream>

#include "app/commandline.h"
#include "app/export.h"
#include "app/mainwindow.h"
#include "app/picture.h"
#include "app/qtplatform.h"
#include "app/worksheetpdf.h"
#include "controls/controls.h"
#include "numtext/quote.h"
#include "script/interpreter.h"

namespace plandrix::app {

int RunScriptMode(const CommandLine& command_line) {
  const std::string source = command_line.script().toStdString();
  std::optional<std::ifstream> in = OpenScript(source);
  if (!in) {
    std::cerr << "plandrix: cannot read '" << QuotedText(source) << "'\n";
    return 2;
  }
  QtPlatform platform;
  // Set before the model exists, so an error raised as early as Load is kept rather than shown in
  // a box that would wait for a click.
  platform.CollectErrors();
  frmPlandrix model(platform);
  MainWindow window(model);
  platform.SetWindow(&window);
  model.Raise(Control::frmPlandrix, Event::Load);
  // The command line's language and notation, before the script's first
  // command; its own may change them again.
  if (const std::optional<Language> language = command_line.language()) {
    model.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(*language));
  }
  if (const std::optional<Notation> notation = command_line.notation()) {
    model.Raise(Control::mnuNotation, Event::Click, static_cast<int>(*notation));
  }

  ScriptInterpreter script(model, std::cout);
  // The platform only stores an error, so this turns a stored one into a ScriptError. TakeError
  // empties the store, so each error is reported once.
  const auto failed = [&platform] {
    if (auto error = platform.TakeError()) throw ScriptError{OneLine(*error)};
  };
  if (auto failure = RunScript(script, *in, failed)) {
    // Flushed first, so the script's own output comes before the failure.
    std::cout.flush();
    std::cerr << "plandrix: " << source << ':' << failure->line << ": " << failure->message << '\n';
    return 2;
  }
  const QString out = command_line.export_path();
  if (out.isEmpty()) return 0;
  // Paper takes the white board unless told otherwise; a picture is as the window is.
  const FileFormat format = *FormatOf(out);
  // With no theme asked for, a PDF gets Light, while other formats pass nothing on and Picture
  // takes the model's theme.
  const std::optional<Theme> theme = command_line.theme()        ? command_line.theme()
                                     : format == FileFormat::Pdf ? std::optional(Theme::Light)
                                                                 : std::nullopt;
  Picture picture(model, command_line.graph() ? PictureKind::Graph : PictureKind::Sheet,
                  command_line.scale(), theme);
  if (auto error = WritePicture(picture, out, format)) {
    std::cerr << "plandrix: " << OneLine(error->toStdString()) << '\n';
    return 2;
  }
  return 0;
}

int RunWorksheetMode(const CommandLine& command_line) {
  // Call only when the command line holds a worksheet request.
  const CommandLine::WorksheetAsked& asked = *command_line.worksheet();
  WorksheetSheet sheet{asked.kind, asked.level, asked.seed, {}};
  // As the window would choose them: the language's own notation, and under
  // Arabic the English line.
  sheet.language = command_line.language().value_or(Language::Arabic);
  sheet.notation = command_line.notation().value_or(DefaultNotation(sheet.language));
  sheet.second =
      sheet.language == Language::Arabic ? std::optional(Language::English) : std::nullopt;
  // The exercises are made before the PDF is begun, so a WorksheetError returns 2 with nothing
  // written.
  try {
    sheet.exercises = MakeWorksheet(asked.kind, asked.count, asked.seed, asked.level);
  } catch (const WorksheetError& e) {
    std::cerr << "plandrix: " << e.message << '\n';
    return 2;
  }
  if (auto error = WriteWorksheetPdf(sheet, command_line.export_path())) {
    std::cerr << "plandrix: " << OneLine(error->toStdString()) << '\n';
    return 2;
  }
  return 0;
}

}  // namespace plandrix::app
