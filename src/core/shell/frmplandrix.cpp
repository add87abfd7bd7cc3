#include "shell/frmplandrix.h"

#include <exception>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "decor/zoom.h"
#include "panels/lookup.h"
#include "shell/errormessage.h"
#include "shell/texts.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"

namespace plandrix {

// The window's own events; the panel table adds its presses and families.
struct frmPlandrix::EventRow {
  Control control;
  Event event;
  void (frmPlandrix::*operation)();
};

const frmPlandrix::EventRow frmPlandrix::kEventTable[] = {
    {Control::frmPlandrix, Event::Load, &frmPlandrix::StartUp},
    {Control::frmPlandrix, Event::Unload, &frmPlandrix::Closing},
    {Control::Command1, Event::Click, &frmPlandrix::SolveAbsolute},
    {Control::Command2, Event::Click, &frmPlandrix::ClearBoxes},
    {Control::Command3, Event::Click, &frmPlandrix::Closing},
    {Control::Command4, Event::Click, &frmPlandrix::Plot},
    {Control::Command5, Event::Click, &frmPlandrix::SolveExponentialPanel},
    {Control::Command6, Event::Click, &frmPlandrix::SolveLogarithmicPanel},
    {Control::cmdDecimal, Event::Click, &frmPlandrix::DecimalToFraction},
    {Control::cmdFraction, Event::Click, &frmPlandrix::FractionToDecimal},
    {Control::mnuExit, Event::Click, &frmPlandrix::ExitNow},
    {Control::mnuAbout, Event::Click, &frmPlandrix::ShowAbout},
    {Control::Timer3, Event::Tick, &frmPlandrix::BannerStepA},
    {Control::Timer4, Event::Tick, &frmPlandrix::BannerStepB},
};

frmPlandrix::frmPlandrix(Platform& platform) : platform_(platform) {
  captions_[Index(Label::Label6)] = kLabel6Design;
}

frmPlandrix::Action frmPlandrix::Find(Control control, Event event, int index) {
  if (control == Control::mnuFunc) {
    return {.family = event == Event::Click ? FamilyAt(index) : nullptr};
  }
  for (const EventRow& row : kEventTable) {
    if (row.control == control && row.event == event && index == 0) return {row.operation};
  }
  return {};
}

bool frmPlandrix::Raise(Control control, Event event, int index) {
  const Action action = Find(control, event, index);
  if (!action.own && !action.family) return false;
  if (state_ == State::Closed) return true;
  // A tick only turns the captions, so it may run inside a waiting
  // operation; anything else would start a second operation inside the first.
  if (event != Event::Tick && (busy_ || state_ == State::Closing)) return true;
  struct Busy {
    bool& flag;
    const bool before;
    ~Busy() { flag = before; }
  } busy{busy_, busy_};
  busy_ = true;
  try {
    if (action.own) {
      (this->*action.own)();
    } else {
      ChooseFamily(*action.family);
    }
  } catch (const RunError& e) {
    platform_.ShowError(e.kind(), DescribeError(e));
    if (auto box = FindBox(e.box()); box && observer_) observer_->ErrorDismissed(*box);
  } catch (const std::exception& e) {
    platform_.ShowMessage(std::string("خطأ غير متوقع\nUnexpected error: ") + e.what());
  }
  return true;
}

bool frmPlandrix::SetText(Box box, std::string_view text) {
  if (busy_ || state_ != State::Open) return false;
  boxes_[static_cast<std::size_t>(Index(box))] = text;
  return true;
}

void frmPlandrix::Write(Box box, std::string text) {
  boxes_[static_cast<std::size_t>(Index(box))] = std::move(text);
  if (observer_) observer_->BoxChanged(box);
}

void frmPlandrix::SetCaption(Label label, std::string_view text) {
  captions_[static_cast<std::size_t>(Index(label))] = text;
  if (observer_) observer_->CaptionChanged(label);
}

void frmPlandrix::SetSteps(Steps steps) {
  steps_ = std::move(steps);
  if (observer_) observer_->StepsChanged();
}

void frmPlandrix::Explain(const std::function<void(Steps&)>& press) {
  Steps steps;
  try {
    press(steps);
  } catch (const RunError& e) {
    // The message box's own lines, so that the steps end as the press did.
    const std::string message = DescribeError(e);
    const std::size_t line = message.find('\n');
    steps.Add(StepKind::Error, {message.substr(0, line),
                                line == std::string::npos ? message : message.substr(line + 1)});
    SetSteps(std::move(steps));
    throw;
  } catch (...) {
    SetSteps(std::move(steps));
    throw;
  }
  SetSteps(std::move(steps));
}

void frmPlandrix::Zoom(ZoomDirection direction, int steps) {
  auto rects = ZoomRectangles(direction, platform_.WindowRect(), steps);
  if (!rects.empty()) platform_.DrawOnScreen(direction, rects);
}

void frmPlandrix::StartUp() {
  SetUpGraph(canvas_);
  curve_kind_ = CurveKind::Inert;
  if (observer_) observer_->PlotChanged();
  Zoom(ZoomDirection::In, 1000);
  platform_.Beep();
  platform_.ShowMessage(kStartupMessage1);
  platform_.ShowMessage(kStartupMessage2);
}

void frmPlandrix::Closing() {
  // Marked before the zoom, so that a second close during it starts nothing,
  // even on a platform whose drawing returns before the zoom is over.
  state_ = State::Closing;
  Zoom(ZoomDirection::Out, 2000);
  platform_.Beep();
  state_ = State::Closed;
  platform_.CloseWindow();
}

void frmPlandrix::ExitNow() {
  state_ = State::Closed;
  platform_.ExitProgram();
}

void frmPlandrix::ClearBoxes() {
  for (int n = 1; n <= kNumberedBoxes; ++n) Write(TextBox(n), {});
}

void frmPlandrix::SolveAbsolute() {
  Explain([this](Steps& steps) {
    AbsoluteSolution s = SolveAbsoluteValue(
        {Text(TextBox(1)), Text(TextBox(2)), Text(TextBox(3)), Text(TextBox(4)), Text(TextBox(5))},
        steps);
    first_numerator_ = s.n1;
    first_denominator_ = s.d1;
    Write(TextBox(6), std::move(s.text6));
    Write(TextBox(7), std::move(s.text7));
  });
}

void frmPlandrix::SolveExponentialPanel() {
  Explain([this](Steps& steps) {
    ExponentialSolution s = SolveExponential(
        {Text(TextBox(20)), Text(TextBox(21)), Text(TextBox(22)), Text(TextBox(23)),
         Text(TextBox(24)), Text(TextBox(25)), Text(TextBox(26)), Text(TextBox(27))},
        steps);
    Write(TextBox(28), std::move(s.text28));
  });
}

void frmPlandrix::SolveLogarithmicPanel() {
  Explain([this](Steps& steps) {
    LogarithmicSolution s = SolveLogarithmic(
        {Text(TextBox(29)), Text(TextBox(30)), Text(TextBox(31)), Text(TextBox(32)),
         Text(TextBox(33)), Text(TextBox(34)), Text(TextBox(35)), Text(TextBox(36))},
        steps);
    Write(TextBox(28), std::move(s.text28));
    Write(TextBox(37), std::move(s.text37));
  });
}

void frmPlandrix::DecimalToFraction() {
  Explain([this](Steps& steps) {
    Write(Box::txtBottom, ConvertDecimalToFraction(Text(Box::txtTop), steps));
  });
}

void frmPlandrix::FractionToDecimal() {
  // The converter trims the blanks around the text itself.
  Explain([this](Steps& steps) {
    Write(Box::txtBottom, ConvertFractionToDecimal(Text(Box::txtTop), steps));
  });
}

void frmPlandrix::Plot() {
  struct Notify {
    frmPlandrix& w;
    ~Notify() {
      if (w.observer_) w.observer_->PlotChanged();
    }
  } notify{*this};  // the plot is cleared even when the press fails
  PlotFamily(curve_kind_, boxes_, canvas_);
}

void frmPlandrix::ChooseFamily(const Family& family) {
  canvas_.ClearPlot();
  curve_kind_ = family.kind;
  if (observer_) observer_->PlotChanged();
}

void frmPlandrix::ShowAbout() { platform_.ShowMessage(kAboutMessage); }

void frmPlandrix::BannerStepA() {
  for (int i = 0; i < 4; ++i) {
    const BannerCaptions& c = kBannerCaptions[i];
    if (banner_count_ < c.threshold) SetCaption(c.label, c.first);
    if (banner_count_ > c.threshold) SetCaption(c.label, c.second);
  }
  banner_count_ += 1;
  if (banner_count_ > 80) banner_count_ = 1;
}

void frmPlandrix::BannerStepB() {
  const BannerCaptions& c = kBannerCaptions[4];
  if (banner_count_ < c.threshold) SetCaption(c.label, c.first);
  if (banner_count_ > c.threshold) SetCaption(c.label, c.second);
  banner_count_ += 1;
  if (banner_count_ > 100) banner_count_ = 1;
}

}  // namespace plandrix
