#pragma once

#include <QMainWindow>
#include <QTimer>

#include "app/filecommands.h"
#include "shell/frmplandrix.h"

class QMenu;

namespace plandrix {
struct MenuItemSpec;
}

namespace plandrix::app {

class HelpDialog;
class MenuStyle;
class Sheet;
class StepsDialog;
class ValuesDialog;

// The program's one window: the menus and the design sheet, wired to the
// window model. Every click, typed text, menu item and timer tick goes to the
// model; every change the model reports is shown here. Nothing is computed
// in the window itself.
class MainWindow : public QMainWindow, public ModelObserver {
 public:
  explicit MainWindow(frmPlandrix& model, QWidget* parent = nullptr);
  ~MainWindow() override;

  Sheet* sheet() const { return sheet_; }
  // Timer3 and Timer4, ticking every second.
  void StartTimers();
  // Puts the caret where the window's first control is.
  void FocusFirst();

  void BoxChanged(Box box) override;
  void CaptionChanged(Label label) override;
  void PlotChanged() override;
  void StepsChanged() override;
  void ErrorDismissed(Box box) override;
  void ToolsChanged() override;
  void TeacherChanged() override;

  // The steps of the last press, in their own window (made on first use).
  StepsDialog* OpenSteps();
  // The values table of the last plot, in its own window (made on first use).
  ValuesDialog* OpenValues();
  // The help list whole, in its own window (made on first use).
  HelpDialog* OpenHelp();

  // The Tools menu's choices as the last run left them, and from now on
  // kept for the next (QSettings).
  void KeepToolsBetweenRuns();
  FileCommands& file_commands() { return file_commands_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void AddMenuItem(QMenu* menu, const MenuItemSpec& item);
  // The graph in words, as the sheet's accessible description.
  void DescribeGraph();
  // The marks and the trace as the model has them, with its labels.
  void ShowMarks();
  void ShowTrace();
  // The steps window, if open, with as many steps as the model shows.
  void ShowSteps();
  void WireControls();
  void Raise(Control control, Event event, int index = 0);
  // Ctrl+C where no box takes it: the graph, when it is under the pointer or
  // was clicked last.
  void CopyGraphIfThere();

  frmPlandrix& model_;
  Sheet* sheet_;
  MenuStyle* menu_style_ = nullptr;  // the menus' and their submenus'
  StepsDialog* steps_ = nullptr;
  ValuesDialog* values_ = nullptr;
  HelpDialog* help_ = nullptr;
  bool keep_tools_ = false;
  FileCommands file_commands_;
  QTimer timer3_;
  QTimer timer4_;
};

QIcon WindowIconImage();

}  // namespace plandrix::app
