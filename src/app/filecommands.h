#pragma once

#include <QString>

#include "app/picture.h"
#include "layout/layout.h"
#include "shell/frmplandrix.h"

class QWidget;

namespace plandrix::app {

// What the File menu does beside exit: the sheet and the graph leave the
// window as files, on paper or on the clipboard. Pictures are drawn afresh
// from what the model holds, at twice the design size.
class FileCommands {
 public:
  FileCommands(const frmPlandrix& model, QWidget& window) : model_(model), window_(window) {}

  // Each does nothing while the model waits (in a message box, or while the
  // zoom is drawn) or once it has closed, as the model's own events do.
  void Run(FrontCommand command);
  // The graph as a picture, for pasting into a document.
  void CopyGraph();

 private:
  // Asks where, then saves the picture there in the format its name says.
  void Save(PictureKind kind);
  // The sheet's page in the print preview, which prints it.
  void Print();
  // The last press's equation and results, in Arabic and English.
  void CopyResults();
  bool Idle() const;
  void Tell(const QString& text) const;

  const frmPlandrix& model_;
  QWidget& window_;
};

// The scale of a picture against the design sheet: sharp on paper.
inline constexpr double kPictureScale = 2;

}  // namespace plandrix::app
