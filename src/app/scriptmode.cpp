#include "app/scriptmode.h"

#include <fstream>
#include <iostream>

#include "app/commandline.h"
#include "app/export.h"
#include "app/mainwindow.h"
#include "app/picture.h"
#include "app/qtplatform.h"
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
  platform.CollectErrors();
  frmPlandrix model(platform);
  MainWindow window(model);
  platform.SetWindow(&window);
  model.Raise(Control::frmPlandrix, Event::Load);

  ScriptInterpreter script(model, std::cout);
  const auto failed = [&platform] {
    if (auto error = platform.TakeError()) throw ScriptError{OneLine(*error)};
  };
  if (auto failure = RunScript(script, *in, failed)) {
    std::cout.flush();
    std::cerr << "plandrix: " << source << ':' << failure->line << ": " << failure->message << '\n';
    return 2;
  }
  const QString out = command_line.export_path();
  if (out.isEmpty()) return 0;
  Picture picture(model, command_line.graph() ? PictureKind::Graph : PictureKind::Sheet,
                  command_line.scale());
  if (auto error = WritePicture(picture, out, *FormatOf(out))) {
    std::cerr << "plandrix: " << OneLine(error->toStdString()) << '\n';
    return 2;
  }
  return 0;
}

}  // namespace plandrix::app
