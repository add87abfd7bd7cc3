/*
 * Carries out the file commands: saving the sheet or the graph, printing the sheet, and copying
 * the results or the graph. Run and CopyGraph are the ways in and test Idle first; the private
 * methods behind Run rely on that test and do not repeat it. Each picture is built anew from the
 * model for the one command, so no drawing is kept between calls. Where a command cannot go on or
 * a write fails, Tell shows the reason over the window.
 */
#include "app/filecommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "app/export.h"
#include "app/qtplatform.h"
#include "app/savedialog.h"
#include "app/style.h"
#include "steps/format.h"

namespace plandrix::app {

bool FileCommands::Idle() const { return model_.running() && !model_.busy(); }

void FileCommands::Run(FrontCommand command) {
  if (!Idle()) return;
  switch (command) {
    case FrontCommand::SaveSheet:
      Save(PictureKind::Sheet);
      break;
    case FrontCommand::SaveGraph:
      Save(PictureKind::Graph);
      break;
    case FrontCommand::Print:
      Print();
      break;
    case FrontCommand::CopyResults:
      CopyResults();
      break;
    case FrontCommand::ValuesTable:
    case FrontCommand::Worksheet:
      break;  // not a file's: the main window opens their own windows
  }
}

void FileCommands::Tell(const QString& text) const { ShowMessageBox(&window_, true, text); }

void FileCommands::Save(PictureKind kind) {
  const bool sheet = kind == PictureKind::Sheet;
  const QString path = AskSavePath(
      &window_,
      sheet ? QCoreApplication::translate("FileCommands", "حفظ صورة اللوحة — Save the sheet")
            : QCoreApplication::translate("FileCommands", "حفظ الرسم البياني — Save the graph"),
      sheet ? QStringLiteral("plandrix") : QStringLiteral("plandrix-graph"),
      {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")});
  // With no path there is nothing to write, so the command ends without a message.
  if (path.isEmpty()) return;
  // The name alone decides the format: graph.SVG gives Svg, since case is ignored, while graph.jpg
  // or a name without an extension gives nothing and is refused before any picture is made.
  const std::optional<FileFormat> format = FormatOf(path);
  if (!format) {
    Tell(QCoreApplication::translate(
             "FileCommands",
             "لا يمكن الحفظ بهذا الامتداد: اختر png أو svg أو pdf\n"
             "Cannot save as '%1': choose a name ending in .png, .svg or .pdf.")
             .arg(path));
    return;
  }
  // Paper takes the white board; a picture is as the window shows it.
  Picture picture(model_, kind, kPictureScale,
                  *format == FileFormat::Pdf ? std::optional(Theme::Light) : std::nullopt);
  // The returned text already names the file and the cause in both languages, so it is shown as it
  // stands.
  if (std::optional<QString> error = WritePicture(picture, path, *format)) Tell(*error);
}

void FileCommands::Print() {
  // Paper takes the white board; the preview's tool bar can choose the dark sheet.
  Theme theme = Theme::Light;
  // Both functions hold theme by reference. That holds good because the preview runs to its end
  // inside this call, while the local variable still lives.
  PrintWithPreview(
      &window_, QPageLayout::Landscape,
      [this, &theme](QPrinter& printer) {
        QPainter painter(&printer);
        // Made again for each paint request: PaintPage changes the picture's scale to fit the
        // page, and theme may have changed since the last request.
        Picture picture(model_, PictureKind::Sheet, kPictureScale, theme);
        PaintPage(painter, picture);
      },
      [&theme](QPrintPreviewDialog& preview) {
        auto* bar = preview.findChild<QToolBar*>();
        // Without a tool bar the preview still prints, on the white board only.
        if (!bar) return;
        QAction* dark =
            bar->addAction(QCoreApplication::translate("FileCommands", "سبورة سوداء / Dark sheet"));
        dark->setObjectName(QStringLiteral("printDarkSheet"));
        dark->setCheckable(true);
        QObject::connect(dark, &QAction::toggled, &preview, [&theme, &preview](bool on) {
          theme = on ? Theme::Dark : Theme::Light;
          // Makes the preview ask for its pages again, which runs the paint function with the new
          // theme; otherwise the old pages would stay on show.
          if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->updatePreview();
        });
      });
}

void FileCommands::CopyResults() {
  const std::string text = model_.CopiedResults();
  if (text.empty()) {
    Tell(QCoreApplication::translate(
        "FileCommands",
        "لا نتائج بعد: اكتب المعاملات واضغط زر الحل أو التحويل.\n"
        "No results yet: type the coefficients and press a solve or convert button."));
    return;
  }
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(Q(text));
}

void FileCommands::CopyGraph() {
  if (!Idle()) return;
  Picture picture(model_, PictureKind::Graph, kPictureScale);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture.Image());
}

}  // namespace plandrix::app
