#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "shell/frmplandrix.h"
#include "steps/step.h"

class QTextBrowser;

class QIODevice;

namespace plandrix::app {

// How the last solving or converting press reached its answer: a window of
// its own beside the sheet, right to left, each step in Arabic with the
// English below it, kept roots in green and rejected ones in red with their
// reason. It follows every press while it is open.
class StepsDialog : public QDialog {
 public:
  // Opens at a size of its own in proportion to the screen, or at the size
  // it last had, which it remembers.
  explicit StepsDialog(QWidget* parent);
  ~StepsDialog() override;

  // The steps, each in each of lines (the model's StepsLines); in teacher
  // mode only the first shown of them, with the keys that show more.
  void Show(const Steps& steps, const std::vector<Writing>& lines,
            std::optional<std::size_t> shown = std::nullopt);
  // The language of the line under each of the window's own (no steps yet,
  // teacher mode's count), or none; it applies from the next Show.
  void SetSecondLine(std::optional<Language> second) { second_ = second; }
  // What Space, the arrows and End ask for in teacher mode.
  void SetRevealer(std::function<void(Reveal)> reveal) { reveal_ = std::move(reveal); }
  // The steps as plain text, each line's language in turn, as the copy
  // button puts them on the clipboard.
  QString PlainText() const { return plain_; }
  void CopyToClipboard() const;
  // The steps as a PDF, where the user chooses; and on paper, after a preview.
  void SavePdf();
  void Print();
  // Writes the steps as a PDF to path; what went wrong, or nothing.
  std::optional<QString> WritePdf(const QString& path) const;
  // Writes the steps as a PDF to out.
  bool WritePdfTo(QIODevice& out) const;

 protected:
  void hideEvent(QHideEvent* event) override;
  // The reveal keys, before the view scrolls with them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The languages of the window's own lines: the interface's, then the
  // second line's when it is another.
  std::vector<Language> Lines() const;
  QSize OpeningSize() const;
  void SaveSize() const;

  QTextBrowser* view_;
  QString plain_;
  bool teaching_ = false;
  std::optional<Language> second_ = Language::English;
  std::function<void(Reveal)> reveal_;
};

}  // namespace plandrix::app
