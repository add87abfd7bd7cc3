#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/quote.h"
#include "panels/lookup.h"
#include "plot/canvas.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "support/raised.h"
#include "support/solved.h"

// The panel table over itself: a row that lacks a piece fails here, naming
// the panel and the piece.
namespace plandrix {
namespace {

// Looks for the UTF-8 lead bytes 0xD8 to 0xDB, which begin the two-byte forms of U+0600 to U+06FF.
// Continuation bytes lie in 0x80 to 0xBF, so they can't match by accident. An empty text gives
// false.
bool HasArabic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, a byte such as 0xD8 is negative and would fail both comparisons
    // without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD8 && byte <= 0xDB;
  });
}

// An empty Arabic text already fails HasArabic, but an empty English one would pass the "no
// Arabic" check, so it needs a check of its own.
void ExpectBothLanguages(const Words& words, const std::string& what) {
  EXPECT_TRUE(HasArabic(words.arabic)) << what << " says in Arabic \"" << words.arabic << '"';
  EXPECT_FALSE(words.english.empty()) << what << " says nothing in English";
  EXPECT_FALSE(HasArabic(words.english)) << what << " says in English \"" << words.english << '"';
}

std::string NameOf(const Panel& panel) { return std::string(panel.name.english); }

TEST(PanelTable, EveryRoleAndButtonHasItsWords) {
  for (const Panel& panel : Panels()) {
    ExpectBothLanguages(panel.name, "the panel " + NameOf(panel));
    for (const Role& role : panel.boxes) {
      // The words of a shared box are checked when the loop reaches its owner's row, where its use
      // is Result.
      if (role.use == Use::Shared) continue;
      const std::string what = NameOf(panel) + "'s " + std::string(BoxName(role.box));
      EXPECT_FALSE(role.symbol.empty()) << what << " has no letter for the error messages";
      ExpectBothLanguages(role.says, what);
    }
    for (const Press& press : panel.presses) {
      const std::string what = NameOf(panel) + "'s " + std::string(ControlName(press.button));
      ExpectBothLanguages(press.says, what);
      EXPECT_NE(press.operation, nullptr) << what << " runs nothing";
    }
  }
}

// A shared box is written by a second panel; its role is its owner's.
TEST(PanelTable, ASharedBoxBelongsToAnotherPanel) {
  // Gathers every shared role in table order. The comparison at the end therefore also fails if
  // Text28 is shared by a second panel, since it would then be listed twice.
  std::vector<Box> shared;
  for (const Panel& panel : Panels()) {
    for (const Role& role : panel.boxes) {
      if (role.use != Use::Shared) continue;
      shared.push_back(role.box);
      const Panel* owner = OwnerOf(role.box).panel;
      // Must stop the test here, because the role of the same owner is dereferenced below.
      ASSERT_NE(owner, nullptr) << BoxName(role.box);
      EXPECT_NE(owner, &panel) << BoxName(role.box) << " is shared with its own panel";
      EXPECT_EQ(OwnerOf(role.box).role->use, Use::Result) << BoxName(role.box);
    }
  }
  EXPECT_EQ(shared, std::vector<Box>{Box::Text28});
}

// Each panel's tab stops are its own boxes and its buttons, once each; the
// window's tab order is built from them.
TEST(PanelTable, EachPanelsTabStopsAreItsOwnBoxesAndButtons) {
  // Kept across all panels, so a button that is a stop in two of them fails at its second insert.
  std::set<Control> buttons_with_a_stop;
  for (const Panel& panel : Panels()) {
    SCOPED_TRACE(NameOf(panel));
    // A multiset, so a box listed twice counts 2 and fails the check for exactly 1 below; a plain
    // set would hide the repeat.
    std::multiset<Box> stops;
    for (const Stop& stop : panel.focus) {
      // Exactly one of the two must be set: both or neither makes the values equal. The button is
      // dereferenced below without another test, so this has to end the test.
      ASSERT_NE(stop.box.has_value(), stop.button.has_value());
      if (stop.box) {
        stops.insert(*stop.box);
        EXPECT_EQ(OwnerOf(*stop.box).panel, &panel) << BoxName(*stop.box) << " is another's";
        continue;
      }
      // The panel's main button is held apart from its presses, so both places are searched.
      const bool its_own = *stop.button == panel.button ||
                           std::any_of(panel.presses.begin(), panel.presses.end(),
                                       [&](const Press& p) { return p.button == *stop.button; });
      EXPECT_TRUE(its_own) << ControlName(*stop.button) << " is not this panel's button";
      EXPECT_TRUE(buttons_with_a_stop.insert(*stop.button).second) << ControlName(*stop.button);
    }
    for (const Role& role : panel.boxes) {
      if (role.use == Use::Shared) continue;
      EXPECT_EQ(stops.count(role.box), 1u) << BoxName(role.box) << " is not a stop, or twice";
    }
  }
  // Repeats were caught while inserting; this pass finds the buttons that no panel gave a stop,
  // which can be known only once all panels have been walked.
  for (const Panel& panel : Panels()) {
    EXPECT_EQ(buttons_with_a_stop.count(panel.button), 1u) << ControlName(panel.button);
    for (const Press& press : panel.presses) {
      EXPECT_EQ(buttons_with_a_stop.count(press.button), 1u) << ControlName(press.button);
    }
  }
}

// Every button a panel names is one the window runs an operation for.
TEST(PanelTable, EveryPanelButtonRunsAnOperation) {
  for (const Panel& panel : Panels()) {
    std::vector<Control> buttons{panel.button};
    for (const Press& press : panel.presses) buttons.push_back(press.button);
    for (Control button : buttons) {
      // A new platform and window for each button, so that the message count covers one Load and
      // one click and no text from an earlier click is left in the boxes.
      FakePlatform platform;
      frmPlandrix window(platform);
      window.Raise(Control::frmPlandrix, Event::Load);
      EXPECT_TRUE(window.Raise(button, Event::Click))
          << NameOf(panel) << ": " << ControlName(button);
      EXPECT_EQ(platform.messages, 2)
          << NameOf(panel) << ": " << ControlName(button) << " went wrong";
    }
  }
}

// A set that each panel's button solves or converts, in the order of its
// input boxes: the operation must take as many boxes as the panel lists and
// answer one text for each of its result boxes.
const std::map<PanelId, Typed> kExamples = {
    {PanelId::Conversion, {"0.75"}},
    {PanelId::Absolute, {"1", "2", "-3", "0", "5"}},
    {PanelId::Exponential, {"2", "1", "0", "1", "8", "0", "1", "1"}},
    {PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"}},
};

TEST(PanelTable, EachOperationTakesItsPanelsInputsAndFillsItsResults) {
  for (const Panel& panel : Panels()) {
    if (panel.presses.empty()) continue;
    SCOPED_TRACE(NameOf(panel));
    const auto example = kExamples.find(panel.id);
    ASSERT_NE(example, kExamples.end()) << "no example for this panel";
    // The Absolute example has five texts, for instance, so that panel must list exactly five
    // input boxes.
    EXPECT_EQ(example->second.size(), InputCount(panel));
    for (const Press& press : panel.presses) {
      // Fresh for each press, or the steps of one button would let a silent second button pass.
      Steps steps;
      const Answer answer = PressButton(press.button, example->second, steps);
      EXPECT_EQ(answer.size(), ResultCount(panel)) << ControlName(press.button);
      EXPECT_FALSE(steps.list.empty()) << ControlName(press.button) << " explained nothing";
    }
  }
}

// The marks a pasted number brings along, which every box drops.
constexpr std::string_view kMarks[] = {"\u200E", "\u200F", "\u061C", "\u2066", "\u2067", "\u2068",
                                       "\u2069", "\u200B", "\u200C", "\u200D", "\uFEFF"};

// The answer's texts, or the error it raised, for a comparison that prints.
std::string AnswerOf(Control button, const Typed& texts) {
  try {
    Steps steps;
    const Answer answer = PressButton(button, texts, steps);
    std::string shown;
    for (std::size_t i = 0; i < answer.size(); ++i) shown += "[" + answer[i] + "]";
    return shown;
  } catch (const RunError& e) {
    return "raised " + std::string(KindName(e.kind())) + ": " + e.detail(Language::English);
  }
}

TEST(EveryBox, DropsTheMarksAroundAndInsideItsNumber) {
  for (const Panel& panel : Panels()) {
    for (const Press& press : panel.presses) {
      SCOPED_TRACE(NameOf(panel) + "'s " + std::string(ControlName(press.button)));
      const Typed& example = kExamples.at(panel.id);
      const std::string want = AnswerOf(press.button, example);
      for (std::size_t i = 0; i < example.size(); ++i) {
        if (example[i].empty()) continue;
        for (std::string_view mark : kMarks) {
          const std::string text(example[i]);
          const std::string marked[] = {
              std::string(text).insert(0, mark), std::string(text).append(mark),
              std::string(text).insert(1, mark),
              std::string(text).insert(0, mark).append(mark).append(mark)};
          for (const std::string& typed : marked) {
            Typed with_mark = example;
            with_mark[i] = typed;
            EXPECT_EQ(AnswerOf(press.button, with_mark), want)
                << "box " << i + 1 << " holding " << QuotedText(typed);
          }
        }
      }
    }
  }
}

// A typed number that the doubles would keep only as 0 or a subnormal is
// refused, naming its box; a typed 0 is read.
TEST(EveryBox, RefusesANumberTooSmallToComputeWith) {
  for (const Panel& panel : Panels()) {
    // The decimal's converter reads its digits exactly, never as a double,
    // and the fraction's reads a number only in a fraction (below).
    if (panel.id == PanelId::Conversion) continue;
    for (const Press& press : panel.presses) {
      SCOPED_TRACE(NameOf(panel) + "'s " + std::string(ControlName(press.button)));
      Typed typed = kExamples.at(panel.id);
      std::size_t i = 0;
      for (const Role& role : panel.boxes) {
        if (role.use != Use::Input) continue;
        const std::string_view kept = typed[i];
        for (const char* tiny : {"1e-400", "1e-320", "-2.2E-308"}) {
          typed[i] = tiny;
          ExpectRaised(RaisedBy([&] {
                         Steps steps;
                         PressButton(press.button, typed, steps);
                       }),
                       ErrorKind::Overflow, BoxName(role.box), "too small to compute with");
        }
        typed[i] = kept;
        ++i;
      }
    }
  }
  // The fraction's parts are read as the boxes are.
  for (const char* fraction : {"1e-320/4", "1/1e-400", "1e-400 1/2", "-1 1e-310/2"}) {
    SCOPED_TRACE(fraction);
    ExpectRaised(RaisedBy([&] {
                   Steps steps;
                   PressButton(Control::cmdFraction, {fraction}, steps);
                 }),
                 ErrorKind::Overflow, "txtTop", "too small to compute with");
  }
  EXPECT_EQ(AnswerOf(Control::cmdFraction, {"0.000/4"}), "[0]");
  EXPECT_EQ(AnswerOf(Control::Command1, {"1", "2", "-3", "0.000", "5"}), "[4][-1]");
}

// Out of line: GCC 12 warns falsely (-Wrestrict) on the assignment inlined.
[[gnu::noinline]] void Put(std::array<std::string, kBoxCount>& boxes, Box box,
                           std::string_view text) {
  boxes[static_cast<std::size_t>(Index(box))] = text;
}

// The plot button reads its family's boxes the same way.
TEST(EveryFamily, RefusesABoxTooSmallToComputeWith) {
  for (const Family& family : Families()) {
    SCOPED_TRACE(CurveKindName(family.kind));
    for (const Coefficient& tiny : family.coefficients) {
      std::array<std::string, kBoxCount> boxes;
      for (const Coefficient& c : family.coefficients) Put(boxes, c.box, "1");
      Canvas canvas;
      ASSERT_TRUE(PlotFamily(family.kind, boxes, canvas)) << "the plain family";
      Put(boxes, tiny.box, "\u200F1e-400");
      ExpectRaised(RaisedBy([&] { PlotFamily(family.kind, boxes, canvas); }), ErrorKind::Overflow,
                   BoxName(tiny.box), "too small to compute with");
      Put(boxes, tiny.box, "\u200F1");
      EXPECT_TRUE(PlotFamily(family.kind, boxes, canvas)) << BoxName(tiny.box);
    }
  }
}

// Pointers to members can be compared for equality but not ordered or switched on, hence the plain
// search. A member missing from the list gives "?", which then fails the comparison with the box's
// symbol.
std::string_view Letter(double Coefficients::*part) {
  const std::pair<double Coefficients::*, std::string_view> letters[] = {
      {&Coefficients::a, "a"}, {&Coefficients::b, "b"}, {&Coefficients::c, "c"},
      {&Coefficients::d, "d"}, {&Coefficients::e, "e"}, {&Coefficients::n, "n"}};
  for (const auto& [p, letter] : letters) {
    if (p == part) return letter;
  }
  return "?";
}

// Every family has its menu item, and reads each coefficient from the box
// its panel gives that letter, once.
TEST(PanelTable, EveryFamilyHasItsMenuItemAndItsPanelsBoxes) {
  std::set<int> indexes;
  std::set<CurveKind> kinds;
  for (const Family& row : Families()) {
    SCOPED_TRACE(CurveKindName(row.kind));
    const Family* family = &row;
    EXPECT_TRUE(kinds.insert(row.kind).second) << "a kind with two rows";
    EXPECT_EQ(FamilyOf(row.kind), family);
    EXPECT_EQ(FamilyAt(family->menu_index), family);
    EXPECT_TRUE(indexes.insert(family->menu_index).second) << "a menu index of two families";
    EXPECT_TRUE(HasArabic(family->caption)) << family->caption;
    EXPECT_FALSE(family->keys.empty());
    std::set<std::string_view> letters;
    for (const Coefficient& c : family->coefficients) {
      const Owner owner = OwnerOf(c.box);
      ASSERT_NE(owner.role, nullptr) << BoxName(c.box);
      EXPECT_EQ(owner.role->use, Use::Input) << BoxName(c.box);
      EXPECT_EQ(owner.role->symbol, Letter(c.part)) << BoxName(c.box);
      EXPECT_TRUE(letters.insert(Letter(c.part)).second) << BoxName(c.box) << " read twice";
    }
  }
  // Every kind but the two that draw nothing is a family's.
  for (int i = 0; i < kCurveKindCount; ++i) {
    const CurveKind kind = static_cast<CurveKind>(i);
    const bool draws = kind != CurveKind::Unset && kind != CurveKind::Inert;
    EXPECT_EQ(FamilyOf(kind) != nullptr, draws) << CurveKindName(kind);
  }
}

// The designed families keep their menu items: index, caption and keys.
TEST(PanelTable, TheDesignedFamiliesKeepTheirMenuItems) {
  struct Item {
    CurveKind kind;
    int menu_index;
    std::string_view caption, keys;
  };
  const Item kDesigned[] = {
      {CurveKind::PowerOfLinear, 1, "f(x)=تربيعية", "Ctrl+1"},
      {CurveKind::AbsolutePower, 5, "f(x)=كسرية مقياس", "Ctrl+2"},
      {CurveKind::AbsoluteEquation, 12, "f(x)=حل معادلات المقياس", "Ctrl+3"},
  };
  for (const Item& item : kDesigned) {
    SCOPED_TRACE(CurveKindName(item.kind));
    const Family* family = FamilyOf(item.kind);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->menu_index, item.menu_index);
    EXPECT_EQ(family->caption, item.caption);
    EXPECT_EQ(family->keys, item.keys);
  }
}

}  // namespace
}  // namespace plandrix
