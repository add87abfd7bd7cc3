/*
 * Runs a calculator window as a model: each control event is looked up, run as one operation on
 * shared state, and its outcome told to an observer and a platform. Raise is the way in; it finds
 * an action, marks the window busy and turns errors into message boxes. A panel press reads the
 * boxes, calls its solver, keeps each answer in its original form in results_ and derives the
 * shown text from that, so that a later change of language, notation or exactness can write it
 * anew. Tools choices go through SetTools, and result boxes are rewritten after it. Steps, hidden
 * flags and the last pressed panel together decide what teacher mode shows.
 */
#include "shell/frmplandrix.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "controls/controls.h"
#include "decor/zoom.h"
#include "i18n/translate.h"
#include "numtext/decimalmark.h"
#include "shell/errormessage.h"
#include "shell/texts.h"
#include "solvers/absolute.h"
#include "steps/formula.h"
#include "steps/parts.h"

namespace plandrix {
namespace {

// The language an error step's part is the line of, by its name: "arabic",
// "english", "french".
std::optional<Language> LanguageOfPart(std::string_view name) {
  constexpr std::pair<std::string_view, Language> kParts[] = {
      {"arabic", Language::Arabic}, {"english", Language::English}, {"french", Language::French}};
  // A name outside the table gives no language; RunPress then adds an empty line for that part, so
  // that the later parts keep their places.
  for (const auto& [part, language] : kParts) {
    if (name == part) return language;
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The words a result box may hold in place of a number, in each language.
struct ResultWords {
  std::string_view arabic, english, french;
};
constexpr ResultWords kResultWords[] = {
    {kEveryNumber, "every number", "tous les nombres"},
};

// Compares the whole text with the Arabic words, the form in which results are kept. A number or a
// half-line matches no row and passes through unchanged.
std::string_view ResultInLanguage(std::string_view text, Language language) {
  for (const ResultWords& words : kResultWords) {
    if (text == words.arabic)
      return InLanguage(language, words.arabic, words.english, words.french);
  }
  return text;
}

// A result as the notation writes its formula: a half-line's unknown is x
// where formulas read left to right ("x > 1.5"), س in the Mashriq's.
std::string ResultInNotation(std::string_view text, Notation notation) {
  // The letter takes more than one byte, so the scan steps over its full size on a match and
  // copies single bytes otherwise, which leaves other multi-byte characters whole. "س > 1.5"
  // becomes "x > 1.5".
  constexpr std::string_view kSin = "س";
  if (RightToLeft(notation)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // May lie past the end of the text; it is used as an index only after starts_with has matched,
    // which proves that it is at most text.size().
    const std::size_t end = i + kSin.size();
    // The letter alone, not one inside a word.
    if (text.substr(i).starts_with(kSin) && (i == 0 || text[i - 1] == ' ') &&
        (end == text.size() || text[end] == ' ')) {
      out += 'x';
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

// The window's own events; the panel table adds its presses and families.
struct frmPlandrix::EventRow {
  Control control;
  Event event;
  void (frmPlandrix::*operation)();
};

// Searched by Find for an exact control and event, and only with index 0. Menu items that carry an
// index are handled before the table is reached.
const frmPlandrix::EventRow frmPlandrix::kEventTable[] = {
    {Control::frmPlandrix, Event::Load, &frmPlandrix::StartUp},
    {Control::frmPlandrix, Event::Unload, &frmPlandrix::Closing},
    {Control::Command2, Event::Click, &frmPlandrix::ClearBoxes},
    {Control::Command3, Event::Click, &frmPlandrix::Closing},
    {Control::Command4, Event::Click, &frmPlandrix::Plot},
    {Control::mnuExit, Event::Click, &frmPlandrix::ExitNow},
    {Control::mnuAbout, Event::Click, &frmPlandrix::ShowAbout},
    {Control::mnuMarks, Event::Click, &frmPlandrix::ToggleMarks},
    {Control::mnuTrace, Event::Click, &frmPlandrix::ToggleTracing},
    {Control::mnuTeacher, Event::Click, &frmPlandrix::ToggleTeacher},
    {Control::mnuExact, Event::Click, &frmPlandrix::ToggleExact},
    {Control::Timer3, Event::Tick, &frmPlandrix::BannerStepA},
    {Control::Timer4, Event::Tick, &frmPlandrix::BannerStepB},
};

// The vectors get one entry for each id here, so that the accessors can index them without a
// check. Captions other than Label6's start empty, until a timer sets them.
frmPlandrix::frmPlandrix(Platform& platform)
    : platform_(platform),
      boxes_(static_cast<std::size_t>(kBoxCount)),
      captions_(static_cast<std::size_t>(kLabelCount)),
      shown_captions_(static_cast<std::size_t>(kLabelCount)),
      results_(static_cast<std::size_t>(kBoxCount)),
      hidden_(static_cast<std::size_t>(kBoxCount)) {
  captions_[Index(Label::Label6)] = kLabel6Design;
  shown_captions_[Index(Label::Label6)] = Translate(kLabel6Design, tools_.language);
}

// Maps an event to an action without running it. The range tests here are what let the Choose
// operations and RevealSteps cast their index straight to an enum. An index out of range falls
// through to an empty action, which Raise reports as no such event.
frmPlandrix::Action frmPlandrix::Find(Control control, Event event, int index) {
  if (event == Event::Click && control == Control::mnuFunc) return {.family = FamilyAt(index)};
  if (event == Event::Click && control == Control::mnuDigits && index >= 0 && index <= 2) {
    return {.choose = &frmPlandrix::ChooseDigits, .index = index};
  }
  if (event == Event::Click && control == Control::mnuWidth && index >= 1 && index <= 3) {
    return {.choose = &frmPlandrix::ChooseWidth, .index = index};
  }
  if (event == Event::Click && control == Control::mnuTheme && index >= 0 && index <= 1) {
    return {.choose = &frmPlandrix::ChooseTheme, .index = index};
  }
  if (event == Event::Click && control == Control::mnuLanguage && index >= 0 &&
      index < kLanguageCount) {
    return {.choose = &frmPlandrix::ChooseLanguage, .index = index};
  }
  if (event == Event::Click && control == Control::mnuNotation && index >= 0 &&
      index < kNotationCount) {
    return {.choose = &frmPlandrix::ChooseNotation, .index = index};
  }
  // One index more than there are languages is accepted: kLanguageCount itself stands for no
  // second line.
  if (event == Event::Click && control == Control::mnuSecond && index >= 0 &&
      index <= kLanguageCount) {
    return {.choose = &frmPlandrix::ChooseSecond, .index = index};
  }
  if (event == Event::Click && control == Control::mnuReveal && index >= 0 && index <= 2) {
    return {.choose = &frmPlandrix::RevealSteps, .index = index};
  }
  if (index != 0) return {};
  for (const EventRow& row : kEventTable) {
    if (row.control == control && row.event == event) return {.own = row.operation};
  }
  // A control that is no panel's button gives an empty press, which Raise tells by its null
  // press.press.
  if (event == Event::Click) return {.press = PressOf(control)};
  return {};
}

// The last branch dereferences the press's panel, so an action must have passed Raise's test for
// an empty one before it comes here.
void frmPlandrix::Run(const Action& action) {
  if (action.own) {
    (this->*action.own)();
  } else if (action.choose) {
    (this->*action.choose)(action.index);
  } else if (action.family) {
    ChooseFamily(*action.family);
  } else {
    RunPress(action.press);
  }
}

bool frmPlandrix::Raise(Control control, Event event, int index) {
  // Looked up before the state is tested, so that an unknown event returns false even in a closed
  // window, while a known one that is ignored returns true.
  const Action action = Find(control, event, index);
  if (!action.own && !action.family && !action.choose && !action.press.press) return false;
  if (state_ == State::Closed) return true;
  // A tick only turns the captions, so it may run inside a waiting
  // operation; anything else would start a second operation inside the first.
  if (event != Event::Tick && (busy_ || state_ == State::Closing)) return true;
  // Puts back the former value instead of clearing the flag: a tick that runs inside a waiting
  // operation must leave busy_ true for the outer one. It also writes to the window after the
  // operation returns, so the window must outlive a CloseWindow or ExitProgram that returns.
  struct Busy {
    bool& flag;
    const bool before;
    ~Busy() { flag = before; }
  } busy{busy_, busy_};
  busy_ = true;
  // The handlers run with busy_ still set, so that a click arriving while their message box is
  // open starts nothing.
  try {
    Run(action);
  } catch (const RunError& e) {
    ShowError(e);
  } catch (const std::exception& e) {
    std::string lines = UnexpectedErrorLine(e.what(), tools_.language);
    if (tools_.second && *tools_.second != tools_.language) {
      lines.append("\n").append(UnexpectedErrorLine(e.what(), *tools_.second));
    }
    platform_.ShowMessage(lines);
  }
  return true;
}

// The observer is not told, since the text came from the front end.
bool frmPlandrix::SetText(Box box, std::string_view text) {
  if (busy_ || state_ != State::Open) return false;
  boxes_[static_cast<std::size_t>(Index(box))] = text;
  // Typed text is no longer a press's answer. With its forms dropped, RewriteResults passes the
  // box by and does not overwrite what the user typed.
  results_[static_cast<std::size_t>(Index(box))] = {};
  return true;
}

// Writes with empty forms, so that the box no longer counts as a result.
void frmPlandrix::Write(Box box, std::string text) { Write(box, std::move(text), {}); }

void frmPlandrix::Write(Box box, std::string text, Result result) {
  boxes_[static_cast<std::size_t>(Index(box))] = std::move(text);
  results_[static_cast<std::size_t>(Index(box))] = std::move(result);
  if (observer_) observer_->BoxChanged(box);
}

// Keeps the design's text beside the translation, because ChooseLanguage translates from the
// former each time.
void frmPlandrix::SetCaption(Label label, std::string_view text) {
  const auto at = static_cast<std::size_t>(Index(label));
  captions_[at] = text;
  shown_captions_[at] = Translate(text, tools_.language);
  if (observer_) observer_->CaptionChanged(label);
}

// Takes over a press's steps and restarts the reveal. RunPress must have set pressed_ first, as
// HideUnrevealed goes by it, and the hidden flags are settled before the observer is told, so that
// a front end reading them back sees the new state.
void frmPlandrix::SetSteps(Steps steps) {
  steps_ = std::move(steps);
  steps_.eastern_digits = WritesEastern(tools_.digits, steps_.eastern_digits);
  // A failed press's steps show whole: the error is what the press said.
  const bool failed = !steps_.list.empty() && steps_.list.back().kind == StepKind::Error;
  // One is stored even for an empty list; StepsShown caps it at the list's size.
  shown_ = failed ? steps_.list.size() : 1;
  HideUnrevealed();
  if (observer_) observer_->StepsChanged();
  if (teacher_ && observer_) observer_->TeacherChanged();
}

void frmPlandrix::ShowError(const RunError& error) {
  platform_.ShowError(error.kind(),
                      ErrorLines(error, tools_.language, tools_.second, tools_.notation));
  if (const std::optional<Box> box = error.box(); box && observer_) observer_->ErrorDismissed(*box);
}

// With no rectangles to draw, the platform is not called.
void frmPlandrix::Zoom(ZoomDirection direction, int steps) {
  auto rects = ZoomRectangles(direction, platform_.WindowRect(), steps);
  if (!rects.empty()) platform_.DrawOnScreen(direction, rects);
}

// The graph is set up and announced before the zoom and the two messages, so that it is ready
// while they hold up the operation.
void frmPlandrix::StartUp() {
  SetUpGraph(canvas_, tools_.notation);
  curve_kind_ = CurveKind::Inert;
  if (observer_) observer_->PlotChanged();
  Zoom(ZoomDirection::In, 1000);
  platform_.Beep();
  platform_.ShowMessage(Translate(kStartupMessage1, tools_.language));
  platform_.ShowMessage(Translate(kStartupMessage2, tools_.language));
}

void frmPlandrix::Closing() {
  // Marked before the zoom, so that a second close during it starts nothing,
  // even on a platform whose drawing returns before the zoom is over.
  state_ = State::Closing;
  Zoom(ZoomDirection::Out, 2000);
  platform_.Beep();
  // Set before CloseWindow, so that an event the platform raises from inside that call, ticks
  // included, finds the window closed and does nothing.
  state_ = State::Closed;
  platform_.CloseWindow();
}

void frmPlandrix::ExitNow() {
  state_ = State::Closed;
  platform_.ExitProgram();
}

// Only the numbered boxes' texts and forms go; the steps, the answers kept for the copy and the
// plotted curve stay.
void frmPlandrix::ClearBoxes() {
  for (int n = 1; n <= kNumberedBoxes; ++n) Write(TextBox(n), {});
}

// Reads the panel's input boxes, runs its solver and writes the answers to the other boxes in
// panel order. The steps live outside the try block and are filled by reference, so that those
// recorded before a failure can still be shown.
void frmPlandrix::RunPress(const PanelPress& press) {
  const Panel& panel = *press.panel;
  Steps steps;
  // Emptied before anything can fail, so that the copy after a failed press does not give an
  // earlier press's answers.
  answers_.clear();
  try {
    std::vector<Box> read;
    for (const Role& role : panel.boxes) {
      if (role.use == Use::Input) read.push_back(role.box);
    }
    const std::vector<std::string> texts = ReadableBoxes(read);
    InputRoom room;
    const Inputs inputs = InputsOf(panel, texts, room);
    // Decided once from the inputs and stored with each result, so that a later rewrite keeps the
    // digits of this press.
    const bool eastern = WritesEastern(tools_.digits, TypedInEasternDigits(inputs));
    Answer answer = press.press->operation(inputs, steps);
    // Tested before a box is touched: a wrong count leaves the earlier results standing, and the
    // error goes on to Raise as an unexpected one.
    if (answer.size() != ResultCount(panel)) {
      throw std::logic_error("a press answered " + std::to_string(answer.size()) + " texts for " +
                             std::to_string(ResultCount(panel)) + " result boxes");
    }
    // In teacher mode the answer is hidden before it is written, so that it
    // never shows before its last step.
    pressed_ = &panel;
    for (const Role& role : panel.boxes) {
      if (role.use != Use::Input)
        hidden_[static_cast<std::size_t>(Index(role.box))] = teacher_ ? 1 : 0;
    }
    // Counts only the boxes that are not inputs. For a panel of input, input, result, result, the
    // third box takes answer 0 and the fourth answer 1.
    std::size_t text = 0;
    for (const Role& role : panel.boxes) {
      if (role.use == Use::Input) continue;
      // Stored before WriteResult, which builds the box's text from this entry.
      results_[static_cast<std::size_t>(Index(role.box))] = {answer[text], answer.Exact(text),
                                                             eastern};
      answers_.push_back({answer[text], answer.Exact(text)});
      ++text;
      WriteResult(role.box);
    }
  } catch (const RunError& e) {
    // The message box's own lines, so that the steps end as the press did:
    // each of the error step's parts is the line of the language it names.
    std::vector<std::string> lines;
    for (const Part& part : PartsOf(StepKind::Error).parts) {
      if (part.name.empty()) break;
      const std::optional<Language> language = LanguageOfPart(part.name);
      lines.push_back(language ? DescribeError(e, *language, tools_.notation) : std::string());
    }
    steps.Add(StepKind::Error, std::move(lines));
    pressed_ = nullptr;  // it wrote no answer to hide
    // The steps are published before the message box opens, so that they can be read while it
    // waits. The error ends here and does not reach Raise's handlers.
    SetSteps(std::move(steps));
    ShowError(e);
    return;
  } catch (...) {
    // Keeps the steps made so far, then lets Raise show the fault.
    SetSteps(std::move(steps));
    throw;
  }
  SetSteps(std::move(steps));
}

void frmPlandrix::Plot() {
  struct Notify {
    frmPlandrix& w;
    ~Notify() {
      if (w.observer_) w.observer_->PlotChanged();
    }
  } notify{*this};  // the plot is cleared even when the press fails
  // Dropped before the boxes are read, so that a refused text leaves no plotted curve, and with it
  // no table, trace or labels.
  plotted_.reset();
  std::vector<Box> read;
  // A kind without a family reads no boxes.
  if (const Family* family = FamilyOf(curve_kind_)) {
    for (const Coefficient& c : family->coefficients) read.push_back(c.box);
  }
  const std::vector<std::string> texts = ReadableBoxes(read);
  // An empty result leaves plotted_ unset. The family is dereferenced without a test below, which
  // relies on coefficients coming back only for a kind that has one.
  if (const std::optional<Coefficients> k = PlotFamily(curve_kind_, texts, canvas_, &marks_)) {
    const Family& family = *FamilyOf(curve_kind_);
    plotted_ = Plotted{curve_kind_, *k, ReadExactCoefficients(family, texts, *k),
                       TypedInEastern(family, texts)};
  }
}

// Works on a copy, so the boxes keep what the user typed. The first unreadable text in the order
// of read ends the whole reading.
std::vector<std::string> frmPlandrix::ReadableBoxes(std::span<const Box> read) const {
  std::vector<std::string> texts = boxes_;
  for (const Box box : read) {
    std::string& text = texts[static_cast<std::size_t>(Index(box))];
    // Caught by reference and thrown again with a bare throw, so that the box noted on the error
    // travels with it to the message.
    try {
      text = ReadableText(text, tools_.notation);
    } catch (RunError& e) {
      e.AtBox(box);
      throw;
    }
  }
  return texts;
}

std::string frmPlandrix::Written(std::string_view text, bool eastern) const {
  return InNotation(WriteDigits(text, eastern), tools_.notation);
}

// Empties the graph and remembers the kind; no curve is drawn until Plot runs.
void frmPlandrix::ChooseFamily(const Family& family) {
  canvas_.ClearPlot();
  marks_.clear();
  plotted_.reset();
  curve_kind_ = family.kind;
  if (observer_) observer_->PlotChanged();
}

bool frmPlandrix::PlotWritesEastern() const {
  return WritesEastern(tools_.digits, plotted_ && plotted_->typed_eastern);
}

std::vector<ValueRow> frmPlandrix::ValuesTable(double step) const {
  if (!plotted_) return {};
  // The qualified name is needed, because inside the class the member of the same name hides the
  // free function.
  std::vector<ValueRow> rows =
      plandrix::ValuesTable(plotted_->kind, plotted_->exact, step, PlotWritesEastern());
  for (ValueRow& row : rows) {
    row.x = InNotation(row.x, tools_.notation);
    // A row that carries a reason has no value at that x, so the language's word for undefined
    // takes the cell.
    row.value = row.reason ? std::string(UndefinedValue(tools_.language))
                           : InNotation(row.value, tools_.notation);
  }
  return rows;
}

// The position is traced with the floating-point coefficients; TraceLabel writes the point from
// the exact ones.
std::optional<Traced> frmPlandrix::TraceAt(double x, double snap) const {
  if (!plotted_) return std::nullopt;
  return Trace(plotted_->kind, plotted_->coefficients, marks_, x, snap);
}

std::string frmPlandrix::TraceLabel(const Traced& point) const {
  if (!plotted_) return {};
  return InNotation(TraceText(plotted_->kind, plotted_->exact, point, PlotWritesEastern()),
                    tools_.notation);
}

std::string frmPlandrix::MarkLabel(const Mark& mark) const {
  if (!plotted_) return {};
  return InNotation(MarkText(plotted_->kind, plotted_->exact, mark, PlotWritesEastern()),
                    tools_.notation);
}

void frmPlandrix::SetTools(Tools tools) {
  // Compared before tools_ is overwritten, as the old notation is needed to tell whether the
  // direction of the sheet turns.
  const bool mirrored = RightToLeft(tools.notation) != RightToLeft(tools_.notation);
  tools_ = tools;
  // A mirrored sheet has its graph on the other side, positive x still to
  // the right: the same points under another mapping.
  if (mirrored) canvas_.SetScale(GraphScale(tools_.notation));
  if (observer_) observer_->ToolsChanged();
  if (mirrored && observer_) observer_->PlotChanged();
}

// Like the other Tools operations, changes a copy and hands it over whole, so that SetTools alone
// handles the mirroring and the notices.
void frmPlandrix::ChooseDigits(int style) {
  Tools tools = tools_;
  tools.digits = static_cast<DigitStyle>(style);
  SetTools(tools);
}

void frmPlandrix::ChooseWidth(int width) {
  Tools tools = tools_;
  tools.curve_width = width;
  SetTools(tools);
}

void frmPlandrix::ToggleMarks() {
  Tools tools = tools_;
  tools.marks = !tools.marks;
  SetTools(tools);
}

void frmPlandrix::ToggleTracing() {
  Tools tools = tools_;
  tools.tracing = !tools.tracing;
  SetTools(tools);
}

void frmPlandrix::ChooseTheme(int theme) {
  Tools tools = tools_;
  tools.theme = static_cast<Theme>(theme);
  SetTools(tools);
}

void frmPlandrix::ChooseLanguage(int language) {
  const Language before = tools_.language;
  Tools tools = tools_;
  tools.language = static_cast<Language>(language);
  tools.notation = DefaultNotation(tools.language);
  // Arabic keeps the English line under its own, as the steps always had it.
  tools.second =
      tools.language == Language::Arabic ? std::optional(Language::English) : std::nullopt;
  SetTools(tools);
  // Comes after SetTools, since the rewriting reads the language and notation from tools_.
  RewriteResults();
  // Choosing the current language again still resets the notation and second line above; only the
  // captions need no new translation.
  if (tools_.language == before) return;
  for (int i = 0; i < kLabelCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    shown_captions_[at] = Translate(captions_[at], tools_.language);
    if (observer_) observer_->CaptionChanged(static_cast<Label>(i));
  }
}

void frmPlandrix::ChooseSecond(int language) {
  Tools tools = tools_;
  tools.second =
      language == kLanguageCount ? std::nullopt : std::optional(static_cast<Language>(language));
  SetTools(tools);
}

// Only boxes holding a press's answer are rewritten. Typed text stays as it is and is read in the
// new notation at the next press.
void frmPlandrix::ChooseNotation(int notation) {
  Tools tools = tools_;
  tools.notation = static_cast<Notation>(notation);
  SetTools(tools);
  RewriteResults();
}

std::size_t frmPlandrix::StepsShown() const {
  return teacher_ ? std::min(shown_, steps_.list.size()) : steps_.list.size();
}

std::string_view frmPlandrix::ShownText(Box box) const {
  if (Hidden(box)) return "?";
  return Text(box);
}

// With five steps, the last press's answer stays hidden while four show, appears with the fifth
// and hides again if the teacher goes back. An empty list counts as answered. Panels are matched
// by address, so pressed_ must point at an entry of Panels().
void frmPlandrix::HideUnrevealed() {
  const bool answered = StepsShown() >= steps_.list.size();
  for (const Panel& panel : Panels()) {
    for (const Role& role : panel.boxes) {
      if (role.use == Use::Input) continue;
      // Outside the mode nothing is hidden. In it the last press's answer
      // shows with its last step; the others stay as the mode left them.
      std::uint8_t& hidden = hidden_[static_cast<std::size_t>(Index(role.box))];
      if (!teacher_) {
        hidden = false;
      } else if (&panel == pressed_) {
        hidden = !answered;
      }
    }
  }
}

// Turning the mode on hides the results of all panels, then HideUnrevealed uncovers the last
// press's if it has a single step. Turning it off uncovers everything.
void frmPlandrix::ToggleTeacher() {
  teacher_ = !teacher_;
  shown_ = steps_.list.empty() ? 0 : 1;
  for (const Panel& panel : Panels()) {
    for (const Role& role : panel.boxes) {
      if (role.use != Use::Input)
        hidden_[static_cast<std::size_t>(Index(role.box))] = teacher_ ? 1 : 0;
    }
  }
  HideUnrevealed();
  if (observer_) observer_->TeacherChanged();
}

void frmPlandrix::RevealSteps(int how) {
  if (!teacher_ || steps_.list.empty()) return;
  const std::size_t all = steps_.list.size();
  switch (static_cast<Reveal>(how)) {
    case Reveal::Next:
      shown_ = std::min(shown_ + 1, all);
      break;
    case Reveal::Back:
      // Raising the count to at least 2 before subtracting gives 4 to 3, 2 to 1 and 1 to 1, and
      // keeps the unsigned value from wrapping.
      shown_ = std::max<std::size_t>(shown_, 2) - 1;  // the first step stays
      break;
    case Reveal::All:
      shown_ = all;
      break;
  }
  HideUnrevealed();
  if (observer_) observer_->TeacherChanged();
}

void frmPlandrix::ToggleExact() {
  Tools tools = tools_;
  tools.exact = !tools.exact;
  SetTools(tools);
  RewriteResults();
}

// An empty stored text marks a box that was typed into, cleared or never answered, and it is left
// alone.
void frmPlandrix::RewriteResults() {
  for (int i = 0; i < kBoxCount; ++i) {
    if (!results_[static_cast<std::size_t>(i)].text.empty()) WriteResult(static_cast<Box>(i));
  }
}

void frmPlandrix::WriteResult(Box box) {
  // A copy, because Write moves the forms back into the same entry.
  Result result = results_[static_cast<std::size_t>(Index(box))];
  std::string text = tools_.exact ? ShownExact(box) : std::string();
  if (text.empty()) {
    // Always starts from the stored Arabic form, since ResultInLanguage recognises only that; a
    // text already turned into English could not be turned into French. Words come first, then the
    // unknown's letter, then digits and notation. It also serves when the exact form is wanted but
    // there is none to show.
    text =
        Written(ResultInNotation(ResultInLanguage(result.text, tools_.language), tools_.notation),
                result.eastern);
  }
  // The forms are the box's before the front end is told of its text.
  Write(box, std::move(text), std::move(result));
}

std::string frmPlandrix::ShownExact(Box box) const {
  const Result& result = results_[static_cast<std::size_t>(Index(box))];
  // A half-line ("x > 3/2") or every number is no number: the box's own
  // words say it.
  if (result.exact.empty() || result.exact.front() == 'x' || result.exact == "all") return {};
  return Written(ShownExactForm(result.exact), result.eastern);
}

// Built from the answers as the press gave them, so clearing or editing the boxes afterwards does
// not change what is copied.
std::string frmPlandrix::CopiedResults() const {
  return ResultsText(steps_, answers_, StepsLines());
}

void frmPlandrix::ShowAbout() { platform_.ShowMessage(Translate(kAboutMessage, tools_.language)); }

// Turns the first four captions; BannerStepB turns the fifth, and both advance the same
// banner_count_. At a count equal to the threshold neither text is set and the caption stays: with
// a threshold of 40, 39 sets the first text and 41 the second.
void frmPlandrix::BannerStepA() {
  for (int i = 0; i < 4; ++i) {
    const BannerCaptions& c = kBannerCaptions[i];
    if (banner_count_ < c.threshold) SetCaption(c.label, c.first);
    if (banner_count_ > c.threshold) SetCaption(c.label, c.second);
  }
  banner_count_ += 1;
  // After 80 the count goes back to 1, so 0 occurs only before the first tick.
  if (banner_count_ > 80) banner_count_ = 1;
}

void frmPlandrix::BannerStepB() {
  const BannerCaptions& c = kBannerCaptions[4];
  if (banner_count_ < c.threshold) SetCaption(c.label, c.first);
  if (banner_count_ > c.threshold) SetCaption(c.label, c.second);
  banner_count_ += 1;
  // Wraps later than BannerStepA. A count above 80 lasts only until that step's next tick, which
  // brings it back to 1.
  if (banner_count_ > 100) banner_count_ = 1;
}

}  // namespace plandrix
