/*
 * Holds the core's control table, menus, window title and help lines against expected values
 * written out by hand. The layout tests walk Controls() or look up one entry through Get, then
 * compare geometry, colours, fonts, captions, focus, stacking and tick marks. Some tests check
 * sampled rows in full, while others check a rule over the whole table, so a new control can fail
 * a rule without appearing in a sample. Tests share no mutable state and can run in any order; one
 * of them builds a window on FakePlatform and clicks through the Tools menu.
 */
#include "layout/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "controls/controls.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"

namespace plandrix {
namespace {

// Takes a colour as 0xRRGGBB and lets the casts keep the low byte after each shift: 0xC0C000 gives
// 0xC0, 0xC0, 0x00. The casts are also needed because braces refuse to narrow a 32-bit value to a
// byte.
constexpr Rgb Hex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

// A negative index means the control belongs to no array, so the name stands alone: "Line1", but
// "Label1(0)" for an array element. The result labels failures and also serves as the key of the
// map in the design area test, so changing its format breaks the keys there.
std::string Id(std::string_view name, int index) {
  std::string id(name);
  if (index >= 0) id.append("(").append(std::to_string(index)).append(")");
  return id;
}
std::string Id(const ControlSpec& c) { return Id(c.name, c.index); }

// Looks for the lead bytes of U+0600 to U+06FF in UTF-8: 0xD8 starts at U+0600 and 0xDB ends at
// U+06FF. Continuation bytes run from 0x80 to 0xBF and so cannot match. The cast matters where
// char is signed, since such a byte would be negative and fail the lower bound. One Arabic letter
// is enough, so a mixed text counts as Arabic.
bool HasArabic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD8 && byte <= 0xDB;
  });
}

// Returns a reference into the table itself, so Controls() has to give the same lasting storage on
// each call; begin and end come from separate calls here. An index of -1 finds a control outside
// any array, and an array element needs its own index: Get("Lin1") would fail where Get("Lin1", 0)
// succeeds.
const ControlSpec& Get(std::string_view name, int index = -1) {
  const auto c = std::find_if(Controls().begin(), Controls().end(), [&](const ControlSpec& spec) {
    return spec.name == name && spec.index == index;
  });
  if (c == Controls().end()) {
    ADD_FAILURE() << Id(name, index) << " is missing";
    // The failure is already recorded, so the caller goes on with a default entry and may report
    // further mismatches after it. The entry is static because the returned reference must outlive
    // the call.
    static const ControlSpec kNone;
    return kNone;
  }
  return *c;
}

// Ignores the index, so an array counts once per element. A result of 1 therefore shows both that
// the name exists and that it is not an array of several controls.
int CountNamed(std::string_view name) {
  return static_cast<int>(std::count_if(Controls().begin(), Controls().end(),
                                        [&](const ControlSpec& c) { return c.name == name; }));
}

TEST(LayoutTable, EveryControlIsListedOnce) {
  std::set<std::pair<std::string_view, int>> seen;
  for (const ControlSpec& c : Controls()) {
    // The insert reports false when the name and index are already present. The pair is the key
    // because array elements share a name: Label1(0) and Label1(1) are different controls.
    EXPECT_TRUE(seen.insert({c.name, c.index}).second) << Id(c) << " is listed twice";
  }
}

// The indexes have gaps: Label1 has no 11 or 12, Label2 no 10 and Label3 no 5. An index is thus an
// identity and not a position, and a loop from 0 to the count would miss elements and look up
// absent ones.
TEST(LayoutTable, ControlArraysHaveTheirIndexes) {
  const std::map<std::string_view, std::set<int>> arrays = {
      {"Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}},
      {"Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
      {"Label3", {0, 1, 2, 3, 4, 6, 7}},
      {"Lin1", {0, 1, 2, 3}},
  };
  std::map<std::string_view, std::set<int>> found;
  for (const ControlSpec& c : Controls()) {
    if (c.index >= 0) found[c.name].insert(c.index);
  }
  // Comparing whole maps fails for a missing index, an extra one, or a fifth array that is not
  // listed. A repeated index would vanish in the set, which is why the duplicate check above is
  // separate.
  EXPECT_EQ(found, arrays);
}

// Relies on the values of Box running from 0 to kBoxCount - 1 without gaps, since each number is
// cast straight to a Box.
TEST(LayoutTable, EveryBoxIsListedOnceWithItsRoleInBothLanguages) {
  for (int i = 0; i < kBoxCount; ++i) {
    std::string_view name = BoxName(static_cast<Box>(i));
    SCOPED_TRACE(name);
    EXPECT_EQ(CountNamed(name), 1);
    const ControlSpec& c = Get(name);
    EXPECT_EQ(c.kind, ControlKind::TextBox);
    EXPECT_TRUE(c.caption.empty());
    EXPECT_TRUE(HasArabic(c.role_arabic)) << c.role_arabic;
    EXPECT_FALSE(c.role_english.empty());
    EXPECT_FALSE(HasArabic(c.role_english)) << c.role_english;
  }
  // With one control found for each Box name, an equal total means that no text box exists in the
  // table without a Box value of its own.
  EXPECT_EQ(std::count_if(Controls().begin(), Controls().end(),
                          [](const ControlSpec& c) { return c.kind == ControlKind::TextBox; }),
            kBoxCount);
}

// Blanks in these captions are part of the expected text: Command1 has two between its words,
// Command5 and Command6 have one, and both conversion captions begin with one.
TEST(LayoutTable, ButtonsCarryTheirCaptionsAndRoles) {
  const std::pair<std::string_view, std::string_view> buttons[] = {
      {"Command1", "مجموعة  الحل"},
      {"Command2", "مسح"},
      {"Command3", "خروج"},
      {"Command4", "رسم الدالة"},
      {"Command5", "مجموعة الحل"},
      {"Command6", "مجموعة الحل"},
      {"cmdDecimal", " من عشرى لاعتيادى Decimal to Fraction"},
      {"cmdFraction", " من أعتيادى لعشرى Fraction to Decimal"},
  };
  for (const auto& [name, caption] : buttons) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CountNamed(name), 1);
    const ControlSpec& c = Get(name);
    EXPECT_EQ(c.kind, ControlKind::Button);
    EXPECT_EQ(c.caption, caption);
    EXPECT_TRUE(HasArabic(c.role_arabic)) << c.role_arabic;
    EXPECT_FALSE(c.role_english.empty());
    EXPECT_FALSE(HasArabic(c.role_english)) << c.role_english;
  }
  // Catches a button added to the table but not to the list above, which the loop alone would pass
  // over.
  EXPECT_EQ(std::count_if(Controls().begin(), Controls().end(),
                          [](const ControlSpec& c) { return c.kind == ControlKind::Button; }),
            std::size(buttons));
}

// Two things are checked together: the focus numbers form an unbroken run from 0, and the names
// come out in this order. The order does not follow the digits in the names, for example Text7
// down to Text1, and Text17 after Text19, so it cannot be derived by sorting names.
TEST(LayoutTable, FocusWalksInTheDesignedOrder) {
  const std::vector<std::string_view> expected = {
      "txtBottom", "cmdFraction", "txtTop",   "cmdDecimal", "Command3", "Command2", "Command1",
      "Text7",     "Text6",       "Text5",    "Text4",      "Text3",    "Text2",    "Text1",
      "Command4",  "Text8",       "Text9",    "Text10",     "Text11",   "Text12",   "Text13",
      "Text14",    "Text15",      "Text16",   "Text18",     "Text19",   "Text17",   "List1",
      "Text20",    "Text21",      "Text22",   "Text23",     "Text24",   "Text25",   "Text26",
      "Text27",    "Text28",      "Command5", "Text29",     "Text30",   "Text31",   "Text32",
      "Text33",    "Text34",      "Text35",   "Text36",     "Text37",   "Command6"};
  // Holds pointers to the table's own entries, so sorting here leaves the table's stacking order
  // untouched.
  std::vector<const ControlSpec*> stops;
  for (const ControlSpec& c : Controls()) {
    bool takes_focus = c.kind == ControlKind::TextBox || c.kind == ControlKind::Button ||
                       c.kind == ControlKind::List;
    if (takes_focus) {
      stops.push_back(&c);
    } else {
      // Labels and lines carry -1, which keeps them out of the numbering; a 0 here would look like
      // the first stop.
      EXPECT_EQ(c.focus, -1) << Id(c);
    }
  }
  std::sort(stops.begin(), stops.end(),
            [](const ControlSpec* a, const ControlSpec* b) { return a->focus < b->focus; });
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // Position and number must agree, which exposes gaps and duplicates alike. If two controls
    // both had 5, the second would sit at position 6 and fail; if 5 were unused, the control
    // numbered 6 would sit at position 5 and fail.
    EXPECT_EQ(stops[i]->focus, static_cast<int>(i)) << Id(*stops[i]);
    names.push_back(stops[i]->name);
  }
  EXPECT_EQ(names, expected);
}

// The table's order is also its stacking order from the bottom up, so an entry's place in it
// matters. The size assertion comes first because entries 0 and 1 are read directly.
TEST(LayoutTable, StackingPutsAxesLowestAndControlsHighest) {
  auto controls = Controls();
  ASSERT_GE(controls.size(), 3u);
  EXPECT_EQ(controls[0].name, "Line1");
  EXPECT_EQ(controls[1].name, "Line2");
  for (std::size_t i = 1; i < controls.size(); ++i) {
    // Equal layers pass, so entries may be reordered within a layer, but one moved in front of a
    // lower layer fails here.
    EXPECT_LE(controls[i - 1].layer, controls[i].layer) << Id(controls[i]) << " lies too low";
  }
  for (const ControlSpec& c : controls) {
    Layer want = Layer::Controls;
    if (c.name == "Line1" || c.name == "Line2") {
      want = Layer::AxisLines;
    } else if (c.name == "Label13") {
      // This label spans 120 to 4575 across and 5280 to 8535 down, and so encloses boxes such as
      // Text25 at 1800, 5520. It needs a layer beneath the other labels as well as the boxes. The
      // names are tested before the kind because this control is itself a Label, and the axes are
      // Lines.
      want = Layer::Background;
    } else if (c.kind == ControlKind::Label || c.kind == ControlKind::Line) {
      want = Layer::Labels;
    }
    EXPECT_EQ(c.layer, want) << Id(c);
  }
}

// One expected table entry. For a line, the back and align columns are fillers that the test does
// not compare; for other kinds, line_width is not compared and keeps its default. An index of -1
// means no array, as in Get.
struct DesignRow {
  std::string_view name;
  int index;
  ControlKind kind;
  int left, top, width, height;  // a line's x1, y1, x2, y2
  std::uint32_t fore, back;
  std::string_view family;
  double points;
  bool bold;
  Align align;
  int line_width = 1;
};

constexpr ControlKind kBox = ControlKind::TextBox;
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kLine = ControlKind::Line;
constexpr Align kL = Align::Left, kC = Align::Centre, kR = Align::Right;

// A sample of the table, not a full copy. A line row gives end points, so Lin1(2) from 9960, 2400
// to 9960, 3000 is a vertical bar 600 long, not a box 9960 wide. Coordinates may be negative:
// Label17 starts at -360.
const DesignRow kDesign[] = {
    // Graph area.
    {"Line1", -1, kLine, 960, 2520, 3960, 2520, 0xC0C000, 0, "Arial", 9, true, kL, 2},
    {"Line2", -1, kLine, 2280, 840, 2280, 3480, 0xC0C000, 0, "Arial", 9, true, kL, 2},
    {"Label19", -1, kLabel, 600, 2640, 135, 255, 0xC0C000, 0, "Arial", 11.25, true, kL},
    {"Label20", -1, kLabel, 4320, 2640, 135, 255, 0xC0C000, 0, "Arial", 11.25, true, kL},
    {"Label17", -1, kLabel, 2160, -360, 135, 255, 0xC0C000, 0, "Arial", 11.25, true, kL},
    {"Label46", -1, kLabel, 2280, 4200, 135, 255, 0xC0C000, 0, "Arial", 11.25, true, kL},
    {"Label51", -1, kLabel, 2160, 4320, 135, 255, 0xC0C000, 0, "Arial", 11.25, true, kL},
    // Banners and the help list.
    {"Label4", -1, kLabel, 4320, 120, 7935, 495, 0x00FF00, 0, "Arial", 20.25, true, kC},
    {"Label6", -1, kLabel, 5040, 1440, 6735, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Label25", -1, kLabel, 5640, 4320, 5895, 375, 0x80FFFF, 0, "Arial", 18, true, kC},
    {"Label16", -1, kLabel, 120, 4920, 5055, 495, 0xC000C0, 0, "Arial", 18, true, kC},
    {"Label5", -1, kLabel, 6720, 6600, 5055, 495, 0xFF8080, 0, "Arial", 15.75, true, kC},
    {"List1", -1, ControlKind::List, 4800, 960, 6975, 390, 0x004000, 0xFFC0FF, "Arial", 14.25, true,
     kR},
    // Quadratic family.
    {"Label10", -1, kLabel, 10320, 3840, 1695, 495, 0x00FF00, 0, "Arial", 15.75, true, kL},
    {"Text8", -1, kBox, 10080, 3840, 495, 375, 0, 0xFFE0C0, "Arial", 14.25, true, kR},
    {"Label7", -1, kLabel, 9600, 3480, 375, 1215, 0x00FF00, 0, "Arial", 36, true, kL},
    {"Label1", 0, kLabel, 8280, 3840, 495, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Label2", 2, kLabel, 7920, 3840, 375, 255, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Label8", -1, kLabel, 6960, 3480, 375, 975, 0x00FF00, 0, "Arial", 36, true, kL},
    {"Text13", -1, kBox, 6600, 3240, 495, 375, 0, 0xFFE0C0, "Arial", 14.25, true, kR},
    {"Label2", 3, kLabel, 6480, 3840, 375, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Label1", 5, kLabel, 5400, 3840, 615, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text12", -1, kBox, 4680, 3840, 495, 375, 0, 0xFFE0C0, "Arial", 14.25, true, kR},
    // Rational absolute-value family.
    {"Text14", -1, kBox, 10080, 2520, 495, 405, 0, 0xFFC0C0, "Arial", 14.25, true, kR},
    {"Lin1", 2, kLine, 9960, 2400, 9960, 3000, 0x00FF00, 0, "Arial", 9, true, kL, 4},
    {"Lin1", 3, kLine, 7680, 2400, 7680, 3000, 0x00FF00, 0, "Arial", 9, true, kL, 4},
    {"Text19", -1, kBox, 7320, 1920, 375, 375, 0, 0xFFC0C0, "Arial", 14.25, true, kR},
    {"Label2", 6, kLabel, 7200, 2520, 375, 255, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text18", -1, kBox, 5280, 2520, 495, 375, 0, 0xFFC0C0, "Arial", 14.25, true, kR},
    // Absolute-value equation.
    {"Text1", -1, kBox, 11040, 4800, 495, 375, 0, 0xC0FFFF, "Arial", 14.25, true, kR},
    {"Lin1", 0, kLine, 10800, 4680, 10800, 5280, 0x00FF00, 0, "Arial", 9, true, kL, 4},
    {"Lin1", 1, kLine, 8280, 4680, 8280, 5280, 0x00FF00, 0, "Arial", 9, true, kL, 4},
    {"Label3", 0, kLabel, 7800, 4800, 375, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text5", -1, kBox, 5640, 4800, 495, 375, 0, 0xC0FFFF, "Arial", 14.25, true, kR},
    {"Text6", -1, kBox, 6480, 5400, 1815, 375, 0, 0xFFFFC0, "Arial", 14.25, true, kR},
    {"Label1", 3, kLabel, 8880, 6120, 495, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text7", -1, kBox, 6480, 6120, 1815, 375, 0, 0xFFFFC0, "Arial", 14.25, true, kR},
    {"Command1", -1, kButton, 9480, 5760, 1455, 495, 0, 0x804000, "Arial", 12, true, kC},
    {"Command2", -1, kButton, 5520, 5400, 855, 375, 0, 0x804000, "Arial", 12, true, kC},
    {"Command4", -1, kButton, 5520, 6600, 1095, 375, 0, 0xC04000, "Arial", 14.25, true, kC},
    // Exponential equation.
    {"Text20", -1, kBox, 4800, 5880, 495, 375, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Text21", -1, kBox, 4680, 5520, 495, 330, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Label1", 8, kLabel, 4200, 5520, 615, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Label14", -1, kLabel, 3360, 5880, 495, 375, 0x00FF00, 0, "Arial", 20.25, true, kC},
    {"Text25", -1, kBox, 1800, 5520, 495, 375, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Label2", 9, kLabel, 1200, 5520, 255, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text28", -1, kBox, 120, 6360, 2055, 375, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Command5", -1, kButton, 4080, 6480, 1215, 375, 0, 0x804000, "Arial", 12, true, kC},
    {"Lin19", -1, kLine, 5400, 5400, 5400, 6960, 0x800080, 0, "Arial", 9, true, kL, 9},
    {"Label13", -1, kLabel, 120, 5280, 4455, 3255, 0, 0, "Arial", 9, true, kL},
    // Logarithmic equation.
    {"Label26", -1, kLabel, 6720, 7440, 375, 495, 0x00C000, 0, "Arial", 20.25, true, kR},
    {"Text33", -1, kBox, 6600, 7920, 375, 330, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Label27", -1, kLabel, 6600, 7320, 135, 1215, 0x00FF00, 0, "Arial", 24, true, kL},
    {"Text29", -1, kBox, 6240, 7440, 375, 375, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Label30", -1, kLabel, 5040, 7320, 375, 855, 0x00FF00, 0, "Arial", 24, true, kL},
    {"Label33", -1, kLabel, 4320, 7440, 375, 495, 0x00C000, 0, "Arial", 20.25, true, kR},
    {"Label1", 14, kLabel, 3360, 7440, 615, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Text36", -1, kBox, 1440, 7440, 495, 330, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Text37", -1, kBox, 120, 6840, 2055, 375, 0xC00000, 0xC0FFC0, "Arial", 14.25, true, kR},
    {"Label3", 7, kLabel, 2160, 6840, 375, 375, 0x00FF00, 0, "Arial", 15.75, true, kC},
    {"Command6", -1, kButton, 120, 7560, 1215, 495, 0, 0x804000, "Arial", 12, true, kC},
    {"Lin20", -1, kLine, 7440, 7200, 7440, 8280, 0x800080, 0, "Arial", 9, true, kL, 9},
    // Conversion panel.
    {"txtTop", -1, kBox, 9480, 7200, 1650, 435, 0, 0xFFFFC0, "Arial", 14.25, true, kR},
    {"Label9", -1, kLabel, 11040, 7320, 855, 255, 0x00FF00, 0, "Arial", 12, true, kR},
    {"txtBottom", -1, kBox, 9480, 7800, 1650, 450, 0, 0xFFFFC0, "Arial", 14.25, true, kR},
    {"cmdFraction", -1, kButton, 7560, 7200, 1650, 495, 0, 0x804000, "MS Sans Serif", 8.25, false,
     kC},
    {"cmdDecimal", -1, kButton, 7560, 7800, 1650, 495, 0, 0x804000, "MS Sans Serif", 8.25, false,
     kC},
};

// The trace names the row, as the expectations inside would otherwise all report the same source
// lines. Exact equality on font sizes works because quarters such as 8.25 and 15.75 have exact
// binary forms; a size like 14.3 would depend on both sides rounding alike.
TEST(LayoutTable, SampleControlsHaveTheirDesign) {
  for (const DesignRow& row : kDesign) {
    SCOPED_TRACE(Id(row.name, row.index));
    const ControlSpec& c = Get(row.name, row.index);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(c.left, row.left);
    EXPECT_EQ(c.top, row.top);
    EXPECT_EQ(c.width, row.width);
    EXPECT_EQ(c.height, row.height);
    EXPECT_EQ(c.fore, Hex(row.fore));
    EXPECT_EQ(c.font.family, row.family);
    EXPECT_EQ(c.font.points, row.points);
    EXPECT_EQ(c.font.bold, row.bold);
    // A line has a thickness, while background and alignment have meaning only for the other
    // kinds.
    if (row.kind == kLine) {
      EXPECT_EQ(c.line_width, row.line_width);
    } else {
      EXPECT_EQ(c.back, Hex(row.back));
      EXPECT_EQ(c.align, row.align);
    }
  }
}

// The box colours tell the panels apart.
TEST(LayoutTable, BoxesShareTheirPanelStyle) {
  // One colour pair and the boxes that wear it. Alignment and font are the same for all the
  // panels, so they are checked in the loop and not listed here.
  struct Panel {
    std::uint32_t back, fore;
    std::vector<std::string_view> boxes;
  };
  const Panel panels[] = {
      {0xFFE0C0, 0, {"Text8", "Text9", "Text10", "Text11", "Text12", "Text13"}},
      {0xFFC0C0, 0, {"Text14", "Text15", "Text16", "Text17", "Text18", "Text19"}},
      {0xC0FFFF, 0, {"Text1", "Text2", "Text3", "Text4", "Text5"}},
      {0xFFFFC0, 0, {"Text6", "Text7", "txtTop", "txtBottom"}},
      {0xC0FFC0,
       0xC00000,
       {"Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28",
        "Text29", "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36", "Text37"}},
  };
  int seen = 0;
  for (const Panel& panel : panels) {
    for (std::string_view name : panel.boxes) {
      SCOPED_TRACE(name);
      const ControlSpec& c = Get(name);
      EXPECT_EQ(c.back, Hex(panel.back));
      EXPECT_EQ(c.fore, Hex(panel.fore));
      EXPECT_EQ(c.align, Align::Right);
      EXPECT_EQ(c.font.family, "Arial");
      EXPECT_EQ(c.font.points, 14.25);
      EXPECT_TRUE(c.font.bold);
      ++seen;
    }
  }
  // The lists hold 6 + 6 + 5 + 4 + 18 = 39 names. A box added to Box without a place in one of
  // these panels makes the totals differ, so the new box has to be assigned a colour here.
  EXPECT_EQ(seen, kBoxCount);
}

// A box whose position is only given by its left edge takes its row's top and
// its panel's size.
TEST(LayoutTable, RowsGiveTheirTopsAndSizes) {
  // Boxes that share a top, width and height. Text14 is left out of the 2520 row because its
  // height is 405 and not 375, and Text13 and Text19 because they stand higher than their
  // neighbours; kDesign gives those three in full.
  struct Row {
    int top, width, height;
    std::vector<std::string_view> boxes;
  };
  const Row rows[] = {
      {3840, 495, 375, {"Text8", "Text9", "Text10", "Text11", "Text12"}},
      {2520, 495, 375, {"Text15", "Text16", "Text17", "Text18"}},
      {4800, 495, 375, {"Text1", "Text2", "Text3", "Text4", "Text5"}},
      {5880, 495, 375, {"Text20", "Text23", "Text24", "Text27"}},
      {5520, 495, 330, {"Text21", "Text22"}},
      {5520, 495, 375, {"Text25", "Text26"}},
      {7440, 375, 375, {"Text29", "Text30", "Text31", "Text32"}},
      {7920, 375, 330, {"Text33", "Text34", "Text35"}},
  };
  for (const Row& row : rows) {
    for (std::string_view name : row.boxes) {
      SCOPED_TRACE(name);
      const ControlSpec& c = Get(name);
      EXPECT_EQ(c.top, row.top);
      EXPECT_EQ(c.width, row.width);
      EXPECT_EQ(c.height, row.height);
    }
  }
}

// Each formula is written right to left, so its boxes in formula order stand
// further and further left; exponents stand above their row, bases below.
TEST(LayoutTable, FormulasReadRightToLeft) {
  // Each inner list follows the formula's reading order, not the box numbers: Text13 comes after
  // Text10, and Text19 after Text16. The logarithm's bases form a list of their own, since they
  // stand on a separate row at 7920 below the boxes at 7440.
  const std::vector<std::vector<std::string_view>> formulas = {
      {"Text8", "Text9", "Text10", "Text13", "Text11", "Text12"},
      {"Text14", "Text15", "Text16", "Text19", "Text17", "Text18"},
      {"Text1", "Text2", "Text3", "Text4", "Text5"},
      {"Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27"},
      {"Text29", "Text30", "Text31", "Text32", "Text36"},
      {"Text33", "Text34", "Text35"},
  };
  for (const auto& formula : formulas) {
    // Starts at 1 so that each box has a predecessor. The comparison is strict, so two boxes with
    // the same left edge fail; widths are not considered, and an overlap would pass.
    for (std::size_t i = 1; i < formula.size(); ++i) {
      EXPECT_GT(Get(formula[i - 1]).left, Get(formula[i]).left)
          << formula[i - 1] << " should stand right of " << formula[i];
    }
  }
  // Tops grow downwards, so the higher box has the smaller number: Text13 at 3240 stands above
  // Text8 at 3840. Only the tops are compared, not whether the pair lines up sideways.
  const std::pair<std::string_view, std::string_view> above[] = {
      {"Text13", "Text8"},  {"Text19", "Text14"}, {"Text21", "Text20"},
      {"Text22", "Text23"}, {"Text25", "Text24"}, {"Text26", "Text27"},
      {"Text29", "Text33"}, {"Text31", "Text34"}, {"Text36", "Text35"},
  };
  for (const auto& [high, low] : above) {
    EXPECT_LT(Get(high).top, Get(low).top) << high << " should stand above " << low;
  }
  // The bars enclose b x + c: Text2 and Text3 between them, Text1 and Text4 outside.
  EXPECT_GT(Get("Text1").left, Get("Lin1", 0).left);
  // A box's right edge is its left plus its width. A bar's left is its x1, and as both bars are
  // vertical that one number places them: Lin1(0) stands at 10800 and Lin1(1) at 8280.
  EXPECT_LT(Get("Text2").left + Get("Text2").width, Get("Lin1", 0).left);
  EXPECT_GT(Get("Text3").left, Get("Lin1", 1).left);
  EXPECT_LT(Get("Text4").left + Get("Text4").width, Get("Lin1", 1).left);
}

// Looks names up without their index, so an element added to one of these arrays must follow the
// style too. The blanks on both sides of the letter in Label1 are part of its caption.
TEST(LayoutTable, SymbolLabelsShareTheirStyle) {
  const std::map<std::string_view, std::string_view> symbols = {
      {"Label1", " س "}, {"Label2", "+"}, {"Label3", "="}};
  for (const ControlSpec& c : Controls()) {
    auto it = symbols.find(c.name);
    if (it == symbols.end()) continue;
    SCOPED_TRACE(Id(c));
    EXPECT_EQ(c.caption, it->second);
    EXPECT_EQ(c.fore, Hex(0x00FF00));
    EXPECT_EQ(c.back, Hex(0x000000));
    EXPECT_EQ(c.font.family, "Arial");
    EXPECT_EQ(c.font.points, 15.75);
    EXPECT_TRUE(c.font.bold);
    EXPECT_EQ(c.align, Align::Centre);
  }
}

// Captions are compared byte for byte, including blanks within a word, as in Label9, and the empty
// captions of Label4, Label5, Label16 and Label25. An empty expectation means that the table
// itself holds no text for that control.
TEST(LayoutTable, CaptionsAreExact) {
  const std::tuple<std::string_view, int, std::string_view> captions[] = {
      {"Label10", -1, "د ( س) = 3"},
      {"Label12", -1, "د ( س) = 3"},
      {"Label6", -1, "لرسم الدوال التربيعية ، التكعيبية، الكسرية"},
      {"Label4", -1, ""},
      {"Label5", -1, ""},
      {"Label16", -1, ""},
      {"Label25", -1, ""},
      {"Label7", -1, ")"},
      {"Label8", -1, "("},
      {"Label27", -1, ")"},
      {"Label30", -1, "("},
      {"Label34", -1, ")"},
      {"Label35", -1, "("},
      {"Label14", -1, "×"},
      {"Label15", -1, "×"},
      {"Label26", -1, "لو"},
      {"Label33", -1, "لو"},
      {"Label36", -1, "لو"},
      {"Label9", -1, "العد د"},
      {"Label11", -1, "التحويل"},
      {"Label13", -1, "Label13"},
      {"Label19", -1, "-"},
      {"Label49", -1, "6"},
      {"Label38", -1, "1"},
      {"Label21", -1, "1"},
      {"Label20", -1, "+"},
      {"Label41", -1, "4"},
      {"Label48", -1, "1"},
      {"Label17", -1, "+"},
      {"Label51", -1, "-"},
      {"Label1", 15, " س "},
  };
  for (const auto& [name, index, caption] : captions) {
    EXPECT_EQ(Get(name, index).caption, caption) << Id(name, index);
  }
  // Black on black: the caption is there but never seen.
  EXPECT_EQ(Get("Label13").fore, Get("Label13").back);
}

// Reading direction is separate from alignment: the text boxes are aligned right, yet have
// right_to_left off. Symbols, brackets and digits also have it off, while the Arabic captions
// sampled here and the help list have it on.
TEST(LayoutTable, ArabicReadsRightToLeftAndNumbersLeftToRight) {
  const std::tuple<std::string_view, int, bool> rows[] = {
      {"Label4", -1, true},  {"Label5", -1, true},   {"Label6", -1, true},
      {"Label16", -1, true}, {"Label25", -1, true},  {"List1", -1, true},
      {"Label10", -1, true}, {"Label1", 4, true},    {"Label26", -1, true},
      {"Label9", -1, true},  {"Label11", -1, true},  {"Label2", 0, false},
      {"Label7", -1, false}, {"Label14", -1, false}, {"Label38", -1, false},
      {"Label13", -1, false}};
  for (const auto& [name, index, rtl] : rows) {
    EXPECT_EQ(Get(name, index).right_to_left, rtl) << Id(name, index);
  }
  for (const ControlSpec& c : Controls()) {
    if (c.kind == ControlKind::TextBox) {
      EXPECT_FALSE(c.right_to_left) << Id(c);
    }
  }
}

// Each edge is its own bit, so one number can hold several: past the top and the right is 2 + 4 =
// 6. The enum is unscoped so that its values combine with an unsigned without casts.
enum Edge : unsigned { kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8 };

// Touching an edge still counts as inside, because the comparisons are strict. Label4 ends at 4320
// + 7935 = 12255, past kDesignWidth, and gives kRightEdge. Label17 runs from -360 to -105 and
// gives only kTopEdge, although no part of it is inside.
unsigned EdgesOutside(int left, int top, int right, int bottom) {
  unsigned edges = 0;
  if (left < 0) edges |= kLeftEdge;
  if (top < 0) edges |= kTopEdge;
  if (right > kDesignWidth) edges |= kRightEdge;
  if (bottom > kDesignHeight) edges |= kBottomEdge;
  return edges;
}

TEST(LayoutTable, ControlsLieInsideTheDesignAreaExceptTheseLabels) {
  // As designed, these labels reach past the client area.
  const std::map<std::string, unsigned> beyond = {
      {"Label17", kTopEdge},    {"Label4", kRightEdge},   {"Label10", kRightEdge},
      {"Label12", kRightEdge},  {"Label9", kRightEdge},   {"Label11", kRightEdge},
      {"Label13", kBottomEdge}, {"Label27", kBottomEdge}, {"Label34", kBottomEdge},
  };
  // Holds only the controls that reach outside. The comparison of the maps therefore fails both
  // when another control strays and when a listed label comes to fit or crosses a different edge.
  std::map<std::string, unsigned> found;
  for (const ControlSpec& c : Controls()) {
    unsigned edges = 0;
    if (c.kind == ControlKind::Line) {
      // For a line, width and height hold the second end point, so adding them to left and top
      // would be meaningless. The minimum and maximum allow the ends to be given in either order.
      edges = EdgesOutside(std::min(c.left, c.width), std::min(c.top, c.height),
                           std::max(c.left, c.width), std::max(c.top, c.height));
    } else {
      // Sizes are checked only for controls that have one. A line may be flat: Line1 has 2520 for
      // both of its y values.
      EXPECT_GT(c.width, 0) << Id(c);
      EXPECT_GT(c.height, 0) << Id(c);
      edges = EdgesOutside(c.left, c.top, c.left + c.width, c.top + c.height);
    }
    if (edges != 0) found[Id(c)] = edges;
  }
  EXPECT_EQ(found, beyond);
  // Designed wholly above the client area; the window stands it, like every
  // tick label, on the unit it marks.
  EXPECT_LE(Get("Label17").top + Get("Label17").height, 0);
}

// Each tick label marks one unit, as its caption says: the numbers 1 to 6
// (x) and 1 to 4 (y) on both sides of the origin, and "+" and "-" one unit
// beyond them.
TEST(LayoutTable, TickLabelsMarkTheUnitsTheirCaptionsName) {
  // Keyed by axis and signed unit, so 3 and -3 on one axis are two marks although both captions
  // read "3".
  std::set<std::pair<Axis, int>> marked;
  for (const ControlSpec& c : Controls()) {
    if (c.tick_axis == Axis::None) continue;
    EXPECT_TRUE(marked.insert({c.tick_axis, c.tick_unit}).second) << Id(c) << " marks a unit twice";
    const int last = c.tick_axis == Axis::X ? 6 : 4;
    const int size = std::abs(c.tick_unit);
    // A size up to last shows its number without a sign, and the one beyond shows only the sign.
    // On X, 5 gives "5" and -7 gives "-"; on Y, where last is 4, 5 already gives "+". The next
    // check refuses 0, the origin, and anything beyond last + 1.
    const std::string want = size <= last ? std::to_string(size) : c.tick_unit > 0 ? "+" : "-";
    EXPECT_TRUE(size >= 1 && size <= last + 1) << Id(c) << " at " << c.tick_unit;
    EXPECT_EQ(c.caption, want) << Id(c) << " at " << c.tick_unit;
  }
  // Each side has 7 units on X and 5 on Y, so 24 in all. As the units are distinct and within
  // range, reaching this count proves that none is left unmarked.
  EXPECT_EQ(marked.size(), 2u * (7 + 5));
}

// Blank runs, in order, of the title: they push its parts apart on the title bar.
std::vector<int> BlankRuns(std::string_view text) {
  // Gives the length of each stretch of blanks, so "  a b" gives 2, 1 and an empty text gives
  // nothing. Testing single bytes works on UTF-8, because the bytes of a multi-byte letter are
  // never equal to a blank.
  std::vector<int> runs;
  int run = 0;
  for (char c : text) {
    if (c == ' ') {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run is stored when the next other character arrives, so one at the very end has to be stored
  // here. Without this line the title's last 6 blanks would be lost.
  if (run > 0) runs.push_back(run);
  return runs;
}

TEST(WindowTexts, CaptionKeepsEveryBlank) {
  std::string caption = WindowCaption();
  EXPECT_EQ(caption, std::string(41, ' ') + "الأستاذ/ Zelvanu" + std::string(4, ' ') +
                         "مدرس الرياضيات" + std::string(17, ' ') +
                         "رسم الدوال  وحل معادلات المقياس  جبريا وبيانيا" + std::string(6, ' '));
  // Single blanks between words count as runs too, hence the 1s among the wide gaps. The two 2s
  // are the double blanks inside the last part of the title.
  EXPECT_EQ(BlankRuns(caption), (std::vector<int>{41, 1, 4, 1, 17, 1, 2, 1, 1, 2, 1, 6}));
}

// Every choice of the Tools menu is the window model's, so that each front
// end shows the same; only the values table's window is the front end's own.
TEST(WindowTexts, ToolsMenuChoicesAreTheModels) {
  // The platform is declared first because the window is built on it and must be destroyed before
  // it. The Load event is raised before any click. One window serves the whole loop, so each click
  // starts from the state that the earlier ones left.
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  for (const MenuSpec& menu : Menus()) {
    if (menu.name != "mnuTools") continue;
    for (const MenuItemSpec& item : menu.items) {
      SCOPED_TRACE(MenuItemName(item));
      EXPECT_EQ(item.kind == ItemKind::Choice, !item.group.empty());
      // An item's action is either a Control of the window or a FrontCommand. A null pointer means
      // it is not a Control, and the item must then be the values table, a plain command that
      // changes no tool setting.
      const Control* control = std::get_if<Control>(&item.does);
      if (!control) {
        EXPECT_EQ(std::get<FrontCommand>(item.does), FrontCommand::ValuesTable);
        EXPECT_EQ(item.kind, ItemKind::Command);
        continue;
      }
      // This has to be a copy while the later one is a reference. If both referred to the window's
      // tools, the click would change both and the toggles would seem to do nothing.
      const Tools before = window.tools();
      // Items outside an array have index -1, which is raised to 0 for the event. The assertion
      // ends the test when the window does not handle the click, since the comparisons below would
      // mean nothing.
      ASSERT_TRUE(window.Raise(*control, Event::Click, std::max(0, item.index)));
      const Tools& after = window.tools();
      switch (*control) {
        case Control::mnuMarks:
          EXPECT_NE(after.marks, before.marks);
          break;
        case Control::mnuTrace:
          EXPECT_NE(after.tracing, before.tracing);
          break;
        case Control::mnuExact:
          EXPECT_NE(after.exact, before.exact);
          break;
        case Control::mnuDigits:
          EXPECT_EQ(static_cast<int>(after.digits), item.index);
          break;
        case Control::mnuWidth:
          // The index is the width itself, which is why the width items start at 1 and not 0.
          EXPECT_EQ(after.curve_width, item.index);
          break;
        case Control::mnuNotation:
          EXPECT_EQ(static_cast<int>(after.notation), item.index);
          // Notation and language are separate settings, so choosing a notation must leave the
          // language as it was.
          EXPECT_EQ(after.language, before.language);
          break;
        case Control::mnuSecond:
          // An empty second language stands for the menu's last entry, "None". Its index equals
          // kLanguageCount: the languages take 0 to 2 and "None" takes 3.
          EXPECT_EQ(after.second ? static_cast<int>(*after.second) : kLanguageCount, item.index);
          break;
        default:
          // A control added to the Tools menu fails here until it has a case above that says what
          // its click changes.
          ADD_FAILURE() << "not a choice of the Tools menu";
      }
    }
  }
}

TEST(WindowTexts, MenusWithTheirItemsAndAccessKeys) {
  struct Item {
    std::string_view name;
    int index;
    std::string_view caption;
  };
  struct Menu {
    std::string_view name, caption;
    std::vector<Item> items;
  };
  // The function menu lists the panel table's families, in its order (their
  // designed items are the panel table's test).
  std::vector<Item> functions;
  // The expected function items come from Families() itself, so this checks that the menu agrees
  // with that table, not that the table's captions are right.
  for (const Family& family : Families()) {
    functions.push_back({"mnuFunc", family.menu_index, family.caption});
  }
  const std::vector<Menu> expected = {
      {"mnuFile",
       "&ملف",
       {{"mnuSaveSheet", -1, "حفظ صورة اللوحة…"},
        {"mnuSaveGraph", -1, "حفظ الرسم البياني…"},
        {"mnuPrint", -1, "طباعة…"},
        {"mnuCopyResults", -1, "نسخ النتائج"},
        {"mnuWorksheet", -1, "ورقة تمارين / Worksheet…"},
        {"mnuExit", -1, "خروج"}}},
      {"mnuPlandrix", "الدوال", functions},
      {"mnuTools",
       "أدوات",
       {{"mnuValues", -1, "جدول القيم (Table of values)"},
        {"mnuMarks", -1, "الجذور والمقاطع والمقاربات (Roots, intercept, asymptotes)"},
        {"mnuTrace", -1, "تتبع المنحنى (Trace the curve)"},
        {"mnuExact", -1, "الإجابة الدقيقة (Exact answers)"},
        {"mnuDigits", 0, "أرقام غربية 0123 (Western digits)"},
        {"mnuDigits", 1, "كما كُتبت في الخانات (As typed)"},
        {"mnuDigits", 2, "أرقام عربية ٠١٢٣ (Eastern Arabic digits)"},
        {"mnuWidth", 1, "رفيع 1 (Thin)"},
        {"mnuWidth", 2, "متوسط 2 (Medium)"},
        {"mnuWidth", 3, "عريض 3 (Wide)"},
        {"mnuNotation", 0, "المشرق: س، لو، 2.5 (Mashriq)"},
        {"mnuNotation", 1, "دولي: x، log، 2.5 (International)"},
        {"mnuNotation", 2, "المغرب: x، log، 2,5 (Maghreb)"},
        {"mnuSecond", 0, "العربية"},
        {"mnuSecond", 1, "English"},
        {"mnuSecond", 2, "Français"},
        {"mnuSecond", 3, "بلا سطر ثانٍ (None)"}}},
      {"mnuView",
       "عرض",
       {{"mnuTheme", 0, "سبورة سوداء / Dark sheet"},
        {"mnuTheme", 1, "سبورة بيضاء / Whiteboard"},
        {"mnuTeacher", -1, "وضع المعلم / Teacher mode"},
        {"mnuLanguage", 0, "العربية"},
        {"mnuLanguage", 1, "English"},
        {"mnuLanguage", 2, "Français"}}},
      {"mnuHelp", "&مساعدة", {{"mnuAbout", -1, "&السلام عليكم جميعا ورحمة اللة وبركاتة"}}},
  };
  auto menus = Menus();
  ASSERT_EQ(menus.size(), expected.size());
  for (std::size_t m = 0; m < expected.size(); ++m) {
    SCOPED_TRACE(expected[m].name);
    EXPECT_EQ(menus[m].name, expected[m].name);
    EXPECT_EQ(menus[m].caption, expected[m].caption);
    // Sizes are asserted before the items are indexed, as a shorter menu would otherwise be read
    // past its end. The item index is compared as well, because items of one group share a name
    // and differ only by it.
    ASSERT_EQ(menus[m].items.size(), expected[m].items.size());
    for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
      EXPECT_EQ(MenuItemName(menus[m].items[i]), expected[m].items[i].name);
      EXPECT_EQ(menus[m].items[i].index, expected[m].items[i].index);
      EXPECT_EQ(menus[m].items[i].caption, expected[m].items[i].caption);
    }
  }
  // The access keys: the first letters of "ملف", "مساعدة" and the greeting.
  EXPECT_EQ(menus[0].caption.find('&'), 0u);
  // The function menu has no access key, so no "&" may appear in its caption.
  EXPECT_EQ(menus[1].caption.find('&'), std::string_view::npos);
  EXPECT_EQ(menus[4].caption.find('&'), 0u);
  EXPECT_EQ(menus[4].items[0].caption.find('&'), 0u);
}

TEST(WindowTexts, HelpListLines) {
  auto lines = HelpLines();
  ASSERT_EQ(lines.size(), 23u);
  const std::pair<std::size_t, std::string_view> samples[] = {
      {0, " qorveltأقرأ قبل الآستخدام **الأستاذ / Zelvanu"},
      {2, "فمثلا "},
      {3, "مقياس | 2س - 3 | =5 ثم نضغط على مجموعة الحل"},
      {5, "1 ، 2 ، -3، 0 ، 5، "},
      {7, "فمثلا"},
      {9, "نختار من أعلى  الدوال"},
      {12, "وكذلك فى الكسرية الأس دائما ( -1) ثم"},
      {14, "وبنفس الطريقة كسرية المقياس "},
      {20, "حل معادلات المقياس "},
      {22, "مع تحيات الأستاذ / Zelvanu     مدرس الرياضيات"},
  };
  for (const auto& [i, text] : samples) EXPECT_EQ(lines[i], text) << "line " << i;
}

}  // namespace
}  // namespace plandrix
