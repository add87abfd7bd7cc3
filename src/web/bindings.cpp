// The window model for a web page, through embind: a Window owns a
// frmPlandrix and sends what the model asks of the world (messages, beeps,
// the zoom, closing) and every change it makes to JavaScript callbacks given
// at construction. docs/web.md lists the calls; types/bindings.d.ts types
// them for the page.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "i18n/translate.h"
#include "math/mathml.h"
#include "numtext/digits.h"
#include "plot/labelplace.h"
#include "panels/lookup.h"
#include "shell/frmplandrix.h"
#include "shell/graphtext.h"
#include "shell/texts.h"
#include "steps/format.h"
#include "steps/wrapping.h"

namespace plandrix::web {
namespace {

using emscripten::val;

// The page's callbacks, each optional: showMessage(text), showError(kind,
// text), beep(), windowRect() -> {left, top, right, bottom},
// drawOnScreen(direction, rects), closeWindow(), exitProgram(),
// boxChanged(name), captionChanged(name), plotChanged(), stepsChanged(),
// toolsChanged(), teacherChanged(),
// errorDismissed(name). A page cannot wait in a message box, so
// errorDismissed follows showError at once: the page returns the caret to
// the box when its own dialog closes.
class Callbacks : public Platform, public ModelObserver {
 public:
  explicit Callbacks(val callbacks) : callbacks_(std::move(callbacks)) {}

  void ShowMessage(std::string_view text) override { Call("showMessage", std::string(text)); }
  void ShowError(ErrorKind kind, std::string_view text) override {
    Call("showError", kind, std::string(text));
  }
  void Beep() override { Call("beep"); }
  ScreenRect WindowRect() override {
    if (!Has("windowRect")) return {};
    const val r = callbacks_.call<val>("windowRect");
    return {r["left"].as<int>(), r["top"].as<int>(), r["right"].as<int>(), r["bottom"].as<int>()};
  }
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override {
    if (!Has("drawOnScreen")) return;
    val list = val::array();
    for (const ScreenRect& r : rects) {
      val o = val::object();
      o.set("left", r.left);
      o.set("top", r.top);
      o.set("right", r.right);
      o.set("bottom", r.bottom);
      list.call<void>("push", o);
    }
    Call("drawOnScreen", std::string(ZoomLetter(direction)), list);
  }
  void CloseWindow() override { Call("closeWindow"); }
  void ExitProgram() override { Call("exitProgram"); }

  void BoxChanged(Box box) override { Call("boxChanged", std::string(BoxName(box))); }
  void CaptionChanged(Label label) override {
    Call("captionChanged", std::string(LabelName(label)));
  }
  void PlotChanged() override { Call("plotChanged"); }
  void StepsChanged() override { Call("stepsChanged"); }
  void ToolsChanged() override { Call("toolsChanged"); }
  void TeacherChanged() override { Call("teacherChanged"); }
  void ErrorDismissed(Box box) override { Call("errorDismissed", std::string(BoxName(box))); }

 private:
  bool Has(const char* name) const { return !callbacks_[name].isUndefined(); }
  template <class... Args>
  void Call(const char* name, Args&&... args) {
    if (Has(name)) callbacks_.call<void>(name, std::forward<Args>(args)...);
  }

  val callbacks_;
};

template <std::size_t N>
val Names(const std::array<std::string_view, N>& names) {
  val list = val::array();
  for (std::string_view name : names) list.call<void>("push", std::string(name));
  return list;
}

PixelBox ToBox(const val& o) {
  return {o["left"].as<double>(), o["top"].as<double>(), o["width"].as<double>(),
          o["height"].as<double>()};
}
val FromBox(const PixelBox& box) {
  val o = val::object();
  o.set("left", box.left);
  o.set("top", box.top);
  o.set("width", box.width);
  o.set("height", box.height);
  return o;
}

// In design pixels, as the desktop's graph: the dot's radius and the gap to
// its label.
constexpr double kDotRadius = 3;
constexpr double kLabelGap = 3;

static_assert(sizeof(UserPoint) == 2 * sizeof(float), "points are read as x, y pairs of floats");

// Reads return undefined for a name the window does not have. plotPoints is a
// view into the module's memory, good until the next call into it.
class Window {
 public:
  explicit Window(val callbacks) : callbacks_(std::move(callbacks)), window_(callbacks_) {
    window_.SetObserver(&callbacks_);
  }

  bool raise(const std::string& name, Event event, int index) {
    const auto control = FindControl(name);
    return control && window_.Raise(*control, event, index);
  }
  // False when the box is unknown or the model refuses the text (while an
  // operation waits, or once closing): the page then shows the model's text.
  bool setText(const std::string& name, const std::string& text) {
    const auto box = FindBox(name);
    return box && window_.SetText(*box, text);
  }
  val text(const std::string& name) const {
    const auto box = FindBox(name);
    return box ? val(window_.Text(*box)) : val::undefined();
  }
  val caption(const std::string& name) const {
    const auto label = FindLabel(name);
    return label ? val(window_.Caption(*label)) : val::undefined();
  }
  std::string curveKind() const { return std::string(CurveKindName(window_.curve_kind())); }
  double bannerCount() const { return window_.BannerCount(); }
  bool running() const { return window_.running(); }

  // Every plotted point as x, y pairs in one Float32Array, in drawing order.
  val plotPoints() const {
    const auto& points = window_.canvas().points();
    return val(emscripten::typed_memory_view(points.size() * 2,
                                             reinterpret_cast<const float*>(points.data())));
  }
  // Where each run of plotPoints begins, in points (not floats): a
  // Uint32Array of its own, since the runs are few.
  val plotRunStarts() const {
    const Canvas& canvas = window_.canvas();
    std::vector<std::uint32_t> starts;
    for (std::size_t i = 0; i < canvas.run_count(); ++i) {
      starts.push_back(static_cast<std::uint32_t>(canvas.run(i).data() - canvas.points().data()));
    }
    return val::global("Uint32Array")
        .new_(emscripten::typed_memory_view(starts.size(), starts.data()));
  }
  // Where each plotted point lands on a graph of width x height pixels, as
  // column, row pairs in drawing order: the mapping of the desktop's painter.
  // A view into the module's memory, like plotPoints.
  val plotPixels(double width, double height) {
    const Canvas& canvas = window_.canvas();
    pixels_.clear();
    pixels_.reserve(canvas.points().size() * 2);
    for (const UserPoint& p : canvas.points()) {
      const PixelPoint at = canvas.ToPixel(p, width, height);
      pixels_.push_back(static_cast<float>(at.column));
      pixels_.push_back(static_cast<float>(at.row));
    }
    return val(emscripten::typed_memory_view(pixels_.size(), pixels_.data()));
  }
  // One user point's place on such a graph: {column, row}.
  val toPixel(double x, double y, double width, double height) const {
    const PixelPoint at =
        window_.canvas().ToPixel({static_cast<float>(x), static_cast<float>(y)}, width, height);
    val o = val::object();
    o.set("column", at.column);
    o.set("row", at.row);
    return o;
  }
  // The axis lines in user units: {x: {x1, y1, x2, y2}, y: {...}}.
  val axes() const {
    const auto line = [](const UserLine& l) {
      val o = val::object();
      o.set("x1", l.from.x);
      o.set("y1", l.from.y);
      o.set("x2", l.to.x);
      o.set("y2", l.to.y);
      return o;
    };
    val o = val::object();
    o.set("x", line(window_.canvas().x_axis()));
    o.set("y", line(window_.canvas().y_axis()));
    return o;
  }

  // The marks of the last plot press in increasing x, [{kind: "root" |
  // "intercept" | "pole", x, y, visible, label}]: x and y in user units,
  // visible where the graph draws it, label as the graph writes it.
  val plotMarks() const {
    val list = val::array();
    for (const Mark& mark : window_.marks()) {
      val o = val::object();
      o.set("kind", std::string(MarkKindName(mark.kind)));
      o.set("x", mark.x);
      o.set("y", mark.y);
      o.set("visible", Visible(mark, window_.canvas().scale()));
      o.set("label", window_.MarkLabel(mark));
      list.call<void>("push", o);
    }
    return list;
  }
  // Its values table, x from -8 to 8 in steps of 1, [{x, y, why}]: the texts
  // as the program writes them; where the function is undefined y says so
  // and why says the reason in the interface's language, then in the steps'
  // second line's when there is one.
  val valuesTable() const {
    val list = val::array();
    for (const ValueRow& row : window_.ValuesTable(1)) {
      val o = val::object();
      o.set("x", row.x);
      o.set("y", row.value);
      if (row.reason) {
        const Tools& tools = window_.tools();
        std::string why(WhyUndefined(*row.reason, tools.language));
        if (tools.second && *tools.second != tools.language) {
          why.append("\n").append(WhyUndefined(*row.reason, *tools.second));
        }
        o.set("why", why);
      }
      list.call<void>("push", o);
    }
    return list;
  }

  // The Tools menu's choices as the model holds them: {digits (0 Western, 1
  // as typed, 2 Eastern), marks, tracing, curveWidth (1 to 3 design pixels),
  // language and notation (their indexes, as mnuLanguage and mnuNotation
  // take them), second (the steps' second line's language, or
  // kLanguageCount for none, as mnuSecond takes it)}.
  val tools() const {
    const Tools& t = window_.tools();
    val o = val::object();
    o.set("digits", static_cast<int>(t.digits));
    o.set("marks", t.marks);
    o.set("tracing", t.tracing);
    o.set("curveWidth", t.curve_width);
    o.set("language", static_cast<int>(t.language));
    o.set("notation", static_cast<int>(t.notation));
    o.set("second", t.second ? static_cast<int>(*t.second) : kLanguageCount);
    return o;
  }
  // The interface language of a browser's language tag ("fr-FR"), as mnuLanguage's index.
  static int languageOfLocale(const std::string& locale) {
    return static_cast<int>(LanguageOfLocale(locale));
  }
  // The trace for the pointer at x, snapping to a root or the intercept
  // within snap (user units): {x, y, label}, or undefined where the curve has
  // no point, nothing is plotted or tracing is off.
  val traceAt(double x, double snap) const {
    if (!window_.tools().tracing) return val::undefined();
    const auto point = window_.TraceAt(x, snap);
    if (!point) return val::undefined();
    val o = val::object();
    o.set("x", point->x);
    o.set("y", point->y);
    o.set("label", window_.TraceLabel(*point));
    return o;
  }
  // The graph said in words, for a screen reader: {first, second}, in the
  // interface's language and in the second language ("" when none), and
  // {arabic, english}.
  val graphDescription() const {
    const Tools& tools = window_.tools();
    const bool second = tools.second && *tools.second != tools.language;
    val o = val::object();
    o.set("first", DescribeGraph(window_, tools.language));
    o.set("second", second ? DescribeGraph(window_, *tools.second) : std::string());
    o.set("arabic", DescribeGraph(window_, Language::Arabic));
    o.set("english", DescribeGraph(window_, Language::English));
    return o;
  }

  // The button that Enter presses in this box, for the text it holds now.
  val panelButton(const std::string& name) const {
    const auto box = FindBox(name);
    const auto button = box ? EnterButton(*box, window_.Text(*box)) : std::nullopt;
    return button ? val(std::string(ControlName(*button))) : val::undefined();
  }

  // The last press's steps: [{kind, status, lines, arabic, english, englishWrapped}],
  // kind as the driver prints it ("equation", "root", ...); lines are the
  // steps window's, in the model's StepsLines: [{language, rtl, text,
  // wrapped}], language "ar", "en" or "fr", rtl whether its words read right
  // to left, wrapped as the window shows it: breaking between words, never
  // in a formula. arabic and english are the Arabic and English sentences as
  // their own schools write them.
  val steps() const {
    const std::vector<Writing> writings = window_.StepsLines();
    std::vector<std::vector<FormattedStep>> lines;
    for (const Writing& writing : writings)
      lines.push_back(FormatEachStep(window_.steps(), writing));
    const auto arabic = FormatEachStep(window_.steps(), Language::Arabic);
    const auto english = FormatEachStep(window_.steps(), Language::English);
    val list = val::array();
    for (std::size_t i = 0; i < arabic.size(); ++i) {
      val step = val::object();
      step.set("kind", std::string(KindName(arabic[i].kind)));
      step.set("status", arabic[i].status);
      val shown = val::array();
      for (std::size_t line = 0; line < writings.size(); ++line) {
        const std::string& text = lines[line][i].text;
        val one = val::object();
        one.set("language", std::string(LanguageCode(writings[line].language)));
        one.set("rtl", WordsRightToLeft(writings[line]));
        one.set("text", text);
        one.set("wrapped", WordsRightToLeft(writings[line]) ? text : KeepFormulasWhole(text));
        shown.call<void>("push", one);
      }
      step.set("lines", shown);
      step.set("arabic", arabic[i].text);
      step.set("english", english[i].text);
      step.set("englishWrapped", KeepFormulasWhole(english[i].text));
      list.call<void>("push", step);
    }
    return list;
  }

  // The last press's steps as HTML, each formula a MathML element (right to
  // left in the Mashriq's notation): [{lines, arabic, english}], in the order
  // of steps(); lines [{language, rtl, html}] as steps()' lines.
  val stepsMathml() const {
    const Steps& steps = window_.steps();
    const std::vector<Writing> writings = window_.StepsLines();
    val list = val::array();
    for (const Step& step : steps.list) {
      val html = val::object();
      val shown = val::array();
      for (const Writing& writing : writings) {
        val one = val::object();
        one.set("language", std::string(LanguageCode(writing.language)));
        one.set("rtl", WordsRightToLeft(writing));
        one.set("html", StepHtml(step, writing));
        shown.call<void>("push", one);
      }
      html.set("lines", shown);
      html.set("arabic", StepHtml(step, OwnWriting(Language::Arabic, steps.eastern_digits)));
      html.set("english", StepHtml(step, OwnWriting(Language::English, false)));
      list.call<void>("push", html);
    }
    return list;
  }

  // The steps as plain text, for copying: each of the steps' lines in turn;
  // in teacher mode only those the class has seen, as the desktop copies them.
  std::string stepsText() const {
    Steps shown = window_.steps();
    shown.list.resize(window_.StepsShown());
    std::string text;
    for (const Writing& writing : window_.StepsLines()) {
      if (!text.empty()) text += '\n';
      text += FormatSteps(shown, writing);
    }
    return text;
  }

  // The designer names of every box and of the labels whose captions change.
  static val boxNames() { return Names(kBoxNames); }
  static val labelNames() { return Names(kLabelNames); }

  // The sheet's colours as the View menu chose them: 0 dark, 1 the white board.
  int theme() const { return static_cast<int>(window_.tools().theme); }
  bool teacher() const { return window_.teacher(); }
  // What a box shows: its text, or "?" while teacher mode hides its answer.
  val shownText(const std::string& name) const {
    const auto box = FindBox(name);
    return box ? val(std::string(window_.ShownText(*box))) : val::undefined();
  }
  bool hidden(const std::string& name) const {
    const auto box = FindBox(name);
    return box && window_.Hidden(*box);
  }
  // Teacher mode's steps: {shown, total, lines, arabic, english}, the lines
  // that say which step of how many shows: lines [{language, rtl, text}] in
  // the steps' lines' languages, arabic and english (the Arabic in the
  // steps' digits); undefined outside the mode.
  val teaching() const {
    if (!window_.teacher()) return val::undefined();
    const std::size_t shown = window_.StepsShown(), total = window_.steps().list.size();
    const bool eastern = window_.steps().eastern_digits;
    val o = val::object();
    o.set("shown", static_cast<double>(shown));
    o.set("total", static_cast<double>(total));
    val lines = val::array();
    for (const Writing& writing : window_.StepsLines()) {
      val one = val::object();
      one.set("language", std::string(LanguageCode(writing.language)));
      one.set("rtl", WordsRightToLeft(writing));
      // Eastern digits are the Arabic line's only, as in the steps.
      one.set("text", Count(Translate(kRevealCountArabic, writing.language), shown, total,
                            writing.language == Language::Arabic && eastern));
      lines.call<void>("push", one);
    }
    o.set("lines", lines);
    o.set("arabic", Count(kRevealCountArabic, shown, total, eastern));
    o.set("english", Count(kRevealCountEnglish, shown, total, false));
    return o;
  }

  // Where the marks' labels stand on a graph of width x height pixels at
  // scale (pixels per design pixel), as the desktop places them: sizes[i]
  // {width, height} is plotMarks()[i]'s label's, covers the boxes
  // {left, top, width, height} drawn over the graph (the tick labels). One box
  // for each mark, empty for a pole or one off the graph.
  val placeMarkLabels(double width, double height, double scale, val sizes, val covers) const {
    std::vector<LabelSize> each;
    const auto count = sizes["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
      each.push_back({sizes[i]["width"].as<double>(), sizes[i]["height"].as<double>()});
    }
    std::vector<PixelBox> in_the_way;
    const auto cover_count = covers["length"].as<std::size_t>();
    for (std::size_t i = 0; i < cover_count; ++i) in_the_way.push_back(ToBox(covers[i]));
    // A mark without a size is given none, rather than read past the list.
    std::vector<Mark> marks = window_.marks();
    each.resize(marks.size());
    const std::vector<PixelBox> boxes =
        PlaceMarkLabels(window_.canvas(), Frame(width, height, scale, in_the_way), marks, each);
    val list = val::array();
    for (const PixelBox& box : boxes) list.call<void>("push", FromBox(box));
    return list;
  }
  // The trace's label box of labelWidth x labelHeight beside its point (x, y)
  // in user units, inside the graph.
  val placeTraceLabel(double x, double y, double width, double height, double scale,
                      double labelWidth, double labelHeight) const {
    const Canvas& canvas = window_.canvas();
    const PixelPoint dot =
        canvas.ToPixel({static_cast<float>(x), static_cast<float>(y)}, width, height);
    return FromBox(
        PlaceLabel(canvas, Frame(width, height, scale, {}), dot, labelWidth, labelHeight, {}));
  }

 private:
  // The graph's frame as the desktop's: labels within the axes' reach from
  // (-8, 6) to (8, -8), clear of the dot.
  LabelFrame Frame(double width, double height, double scale,
                   std::span<const PixelBox> covers) const {
    const Canvas& canvas = window_.canvas();
    const PixelPoint a = canvas.ToPixel({-8, 6}, width, height);
    const PixelPoint b = canvas.ToPixel({8, -8}, width, height);
    const PixelBox area{std::min(a.column, b.column), std::min(a.row, b.row),
                        std::abs(b.column - a.column), std::abs(b.row - a.row)};
    return {width, height, area, (kDotRadius + kLabelGap) * scale, covers};
  }

  // "%1 of %2" with the two numbers written in the digits asked for.
  static std::string Count(std::string_view text, std::size_t shown, std::size_t total,
                           bool eastern) {
    std::string line(text);
    const auto put = [&](std::string_view mark, std::size_t n) {
      if (const auto at = line.find(mark); at != std::string::npos) {
        line.replace(at, mark.size(), WriteDigits(std::to_string(n), eastern));
      }
    };
    put("%1", shown);
    put("%2", total);
    return line;
  }

  Callbacks callbacks_;
  frmPlandrix window_;
  std::vector<float> pixels_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(plandrix) {
  using emscripten::enum_;
  enum_<Event>("Event")
      .value("Load", Event::Load)
      .value("Unload", Event::Unload)
      .value("Click", Event::Click)
      .value("Tick", Event::Tick);
  enum_<ErrorKind>("ErrorKind")
      .value("NotANumber", ErrorKind::NotANumber)
      .value("DivisionByZero", ErrorKind::DivisionByZero)
      .value("Overflow", ErrorKind::Overflow)
      .value("InvalidArgument", ErrorKind::InvalidArgument);
  enum_<StepStatus>("StepStatus")
      .value("Plain", StepStatus::Plain)
      .value("Kept", StepStatus::Kept)
      .value("Rejected", StepStatus::Rejected)
      .value("Error", StepStatus::Error);

  emscripten::class_<Window>("Window")
      .constructor<val>()
      .function("raise", &Window::raise)
      .function("setText", &Window::setText)
      .function("text", &Window::text)
      .function("caption", &Window::caption)
      .function("curveKind", &Window::curveKind)
      .function("bannerCount", &Window::bannerCount)
      .function("running", &Window::running)
      .function("plotPoints", &Window::plotPoints)
      .function("plotRunStarts", &Window::plotRunStarts)
      .function("plotPixels", &Window::plotPixels)
      .function("toPixel", &Window::toPixel)
      .function("axes", &Window::axes)
      .function("plotMarks", &Window::plotMarks)
      .function("valuesTable", &Window::valuesTable)
      .function("tools", &Window::tools)
      .function("traceAt", &Window::traceAt)
      .function("graphDescription", &Window::graphDescription)
      .function("panelButton", &Window::panelButton)
      .function("steps", &Window::steps)
      .function("stepsMathml", &Window::stepsMathml)
      .function("stepsText", &Window::stepsText)
      .class_function("boxNames", &Window::boxNames)
      .class_function("labelNames", &Window::labelNames)
      .class_function("languageOfLocale", &Window::languageOfLocale)
      .function("theme", &Window::theme)
      .function("teacher", &Window::teacher)
      .function("shownText", &Window::shownText)
      .function("hidden", &Window::hidden)
      .function("teaching", &Window::teaching)
      .function("placeMarkLabels", &Window::placeMarkLabels)
      .function("placeTraceLabel", &Window::placeTraceLabel);
}

}  // namespace plandrix::web
