#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ids.h"
#include "i18n/language.h"
#include "numtext/digits.h"
#include "panels/lookup.h"
#include "plot/canvas.h"
#include "plot/plotter.h"
#include "plot/values.h"
#include "shell/platform.h"
#include "steps/format.h"
#include "steps/step.h"

namespace plandrix {

enum class Event : unsigned char { Load, Unload, Click, Tick };

// Told of every change the model makes, so that a front end can show it. The
// model never reads anything back from it.
class ModelObserver {
 public:
  virtual ~ModelObserver() = default;
  virtual void BoxChanged(Box) {}
  virtual void CaptionChanged(Label) {}
  virtual void PlotChanged() {}
  // The steps of the last solving or converting press changed.
  virtual void StepsChanged() {}
  // A press failed on the text of this box, and the message that names it
  // has been dismissed: the box is where the user mends it.
  virtual void ErrorDismissed(Box) {}
  // A choice of the Tools menu changed (Tools).
  virtual void ToolsChanged() {}
  // Teacher mode turned on or off, or it showed more or fewer steps: which
  // result boxes are hidden and how many steps show may have changed.
  virtual void TeacherChanged() {}
};

// The sheet's colours: the dark design, or the white board for projectors
// and paper. The layout holds each one's palette.
enum class Theme : unsigned char { Dark, Light };

// What a reveal does in teacher mode, by mnuReveal's index.
enum class Reveal : unsigned char { Next, Back, All };

// The choices of the Tools menu, and the View menu's colours. The front end
// keeps them between runs and raises them again at start-up; the driver
// starts with these.
struct Tools {
  DigitStyle digits = DigitStyle::Western;
  bool marks = true;    // the roots, intercept and poles drawn on the graph
  bool tracing = true;  // a dot and its (x, y) follow the pointer over the curve
  int curve_width = 1;  // in design pixels, 1 to 3
  Theme theme = Theme::Dark;
  bool exact = false;  // the result boxes show their exact forms
  // The interface's language, and how formulas and numbers are written;
  // choosing a language brings its schools' notation with it.
  Language language = Language::Arabic;
  Notation notation = Notation::Mashriq;
  // The steps' second line, under each of the interface's, or none.
  std::optional<Language> second = Language::English;
};

// The curve the last plot press drew, as its formula and boxes gave it.
struct Plotted {
  CurveKind kind = CurveKind::Unset;
  Coefficients coefficients;
  exactvalue::ExactCoefficients exact;  // as the rationals the boxes wrote
  bool typed_eastern = false;           // its boxes held Eastern Arabic digits
};

// The main window as a model: all of its state, its event table, and the
// start-up, closing and exit sequences. It reaches the outside world only
// through the Platform it is given.
class frmPlandrix {
 public:
  // A result box's two forms, kept so that Tools can show either.
  struct Result {
    std::string text, exact;
    bool eastern = false;
  };
  explicit frmPlandrix(Platform& platform);
  frmPlandrix(const frmPlandrix&) = delete;
  frmPlandrix& operator=(const frmPlandrix&) = delete;

  void SetObserver(ModelObserver* observer) { observer_ = observer; }

  // Delivers an event of a control (mnuFunc with its item's index). Returns
  // false, doing nothing, when the control has no such event. An error that
  // escapes the operation is shown in a message box; the window goes on.
  // One operation runs at a time: an event that arrives while another waits
  // (in a message box, or while the zoom is drawn) is ignored, except the
  // timer ticks, which go on turning the captions.
  bool Raise(Control control, Event event, int index = 0);

  // The user typed into a box. Refused, returning false, while an operation
  // is in progress or once the window is closing: the front end then shows
  // the box's text again.
  bool SetText(Box box, std::string_view text);

  const std::string& Text(Box box) const { return boxes_[static_cast<std::size_t>(Index(box))]; }
  // A result box's exact form in ASCII ("-2/3", "(-1 + sqrt(13))/2"), as the
  // press that wrote the box gave it; empty when the box holds no number or
  // was written otherwise.
  const std::string& Exact(Box box) const {
    return results_[static_cast<std::size_t>(Index(box))].exact;
  }
  // The exact form as the sheet shows it (√, ·, Arabic logarithms), in the
  // digits the box is written in; empty as Exact is, and for an answer that
  // is no number (a half-line, every number).
  std::string ShownExact(Box box) const;
  // A banner's caption in the interface's language.
  const std::string& Caption(Label label) const {
    return shown_captions_[static_cast<std::size_t>(Index(label))];
  }
  CurveKind curve_kind() const { return curve_kind_; }
  double BannerCount() const { return banner_count_; }
  const Canvas& canvas() const { return canvas_; }
  // The curve of the last plot press and its marks in increasing x; none
  // after a press that drew nothing, or once a family is chosen again.
  const std::optional<Plotted>& plotted() const { return plotted_; }
  const Marks& marks() const { return marks_; }
  const Tools& tools() const { return tools_; }
  // Whether what is written about the plotted curve (its table, its marks'
  // and the trace's labels) is in Eastern Arabic digits.
  bool PlotWritesEastern() const;
  // The values table of the plotted curve, x from -8 to 8 in steps of step;
  // empty when nothing is plotted.
  std::vector<ValueRow> ValuesTable(double step) const;
  // The trace for the pointer at x, snapping to a mark within snap (both in
  // user units), and its label.
  std::optional<Traced> TraceAt(double x, double snap) const;
  std::string TraceLabel(const Traced& point) const;
  std::string MarkLabel(const Mark& mark) const;
  // How the last press of Command1, Command5, Command6, cmdDecimal or
  // cmdFraction reached its answer; a failed press's steps end with its error.
  const Steps& steps() const { return steps_; }
  // How the steps are written in language (the interface's or the second
  // line's): the Tools' notation (see LineWriting), and the digits of the
  // last press.
  Writing StepsWriting(Language language) const {
    return LineWriting(language, tools_.language, tools_.notation, steps_.eastern_digits);
  }
  // The steps' lines: the interface's language, then the second line's.
  std::vector<Writing> StepsLines() const {
    return StepLines(tools_.language, tools_.notation, tools_.second, steps_.eastern_digits);
  }
  // Teacher mode: the result boxes stay hidden and the steps show one at a
  // time until the teacher reveals them; the answer shows with the last step.
  bool teacher() const { return teacher_; }
  // How many of steps() show now: all of them outside teacher mode.
  std::size_t StepsShown() const;
  // Whether a result box is hidden (teacher mode, its answer not revealed).
  bool Hidden(Box box) const { return hidden_[static_cast<std::size_t>(Index(box))] != 0; }
  // What a box shows: its text, or "?" while it is hidden.
  std::string_view ShownText(Box box) const;
  // What the results copy gives: the last press's equation, its results and
  // its answers' exact forms.
  std::string CopiedResults() const;
  // False once the window has closed or the program has been ended.
  bool running() const { return state_ != State::Closed; }
  // An operation is in progress (it may be waiting for the user).
  bool busy() const { return busy_; }

 private:
  struct EventRow;
  static const EventRow kEventTable[];
  // What an event runs: one of the window's own operations, or what a row
  // of the panel table gives: a family to choose, or a panel's press.
  struct Action {
    void (frmPlandrix::*own)() = nullptr;
    const Family* family = nullptr;
    PanelPress press = {};
    void (frmPlandrix::*choose)(int) = nullptr;  // a Tools item with its index
    int index = 0;
  };
  static Action Find(Control control, Event event, int index);
  void Run(const Action& action);

  // The box's text, and the forms it keeps when it is a press's result.
  void Write(Box box, std::string text);
  void Write(Box box, std::string text, Result result);
  void SetCaption(Label label, std::string_view text);
  void SetSteps(Steps steps);
  // The message box for an error that ended an operation, then the box it
  // names for the front end.
  void ShowError(const RunError& error);
  // The boxes' texts as a press reads them in the Tools' notation: the boxes
  // of read, in the order given (the order the press reads them, so that a
  // refusal names the first), as ReadableText gives them; the others as typed.
  std::vector<std::string> ReadableBoxes(std::span<const Box> read) const;
  // A number text the model writes (a result, a table's cell, a label), in
  // the digits eastern asks for and the Tools' notation.
  std::string Written(std::string_view text, bool eastern) const;
  void Zoom(ZoomDirection direction, int steps);

  void StartUp();
  void Closing();
  void ExitNow();
  void ClearBoxes();
  // A panel's solving or converting button: its results, and its steps
  // whether it succeeds or fails.
  void RunPress(const PanelPress& press);
  void Plot();
  void ChooseFamily(const Family& family);
  void ShowAbout();
  void ChooseDigits(int style);
  void ChooseWidth(int width);
  void ToggleMarks();
  void ToggleTracing();
  void ToggleExact();
  // A press's result box: its 15 digits or its exact form, as Tools chooses.
  void WriteResult(Box box);
  void SetTools(Tools tools);
  void ChooseTheme(int theme);
  void ChooseLanguage(int language);
  void ChooseNotation(int notation);
  void ChooseSecond(int language);
  // Writes again the result boxes that hold a press's answer, after a choice
  // that changes how it is shown.
  void RewriteResults();
  void ToggleTeacher();
  void RevealSteps(int how);
  // Hides the results of the last press until its last step shows.
  void HideUnrevealed();
  void BannerStepA();
  void BannerStepB();

  enum class State : unsigned char { Open, Closing, Closed };

  Platform& platform_;
  ModelObserver* observer_ = nullptr;
  State state_ = State::Open;
  bool busy_ = false;

  // One entry per id; sized at construction, so that a new box rebuilds
  // only the files that name boxes.
  std::vector<std::string> boxes_;
  std::vector<std::string> captions_;        // as the design writes them: Arabic
  std::vector<std::string> shown_captions_;  // in the interface's language
  std::vector<Result> results_;
  CurveKind curve_kind_ = CurveKind::Unset;
  double banner_count_ = 0;
  Canvas canvas_;
  std::optional<Plotted> plotted_;
  Marks marks_;
  Tools tools_;
  Steps steps_;
  bool teacher_ = false;
  std::size_t shown_ = 0;             // steps shown in teacher mode
  const Panel* pressed_ = nullptr;    // the panel of the last solving or converting press
  std::vector<std::uint8_t> hidden_;  // one a box: its answer kept behind "?"
  std::vector<ExactAnswer> answers_;  // the last press's, for the copy
};

}  // namespace plandrix
