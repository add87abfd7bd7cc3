// plandrix-reference-sample: prints what the core makes of a fixed sample of
// the reference checks' random inputs: number texts, each solver's boxes and
// steps, both conversions and a plot of each family. Built for the desktop
// and for the browser, the two outputs must be the same, byte for byte.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "shell/frmplandrix.h"
#include "steps/format.h"
#include "support/fakeplatform.h"
#include "support/randomsets.h"

namespace plandrix {
namespace {

constexpr int kNumbers = 50'000;
constexpr int kSolverSets = 600;
constexpr int kConversions = 600;
constexpr int kPlots = 60;
constexpr int kTables = 60;

std::string Hex(std::uint64_t bits) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(bits));
  return buf;
}

// The bits themselves: printf's %a writes subnormals differently in each C library.
std::string Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return Hex(bits);
}

void Numbers(std::ostream& out) {
  out << "# numbers: ToText, Normalize, ValOf of all 17 digits\n";
  std::mt19937_64 rng(16180339);
  for (int i = 0; i < kNumbers; ++i) {
    const double x = RandomDouble(rng, i % 4);
    const Checked normalized = TryNormalize(x);
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.17G", x);
    out << ToText(x) << ' ' << (normalized.ok() ? Bits(normalized.value()) : "overflow") << ' '
        << Bits(ValOf(digits)) << '\n';
  }
}

class Sample {
 public:
  explicit Sample(std::ostream& out) : out_(out) {
    window_.Raise(Control::frmPlandrix, Event::Load);
  }

  // Types texts into boxes first, first + 1, ..., presses button and prints
  // the result boxes and the steps in both languages.
  void Press(Control button, Box first, const std::vector<std::string>& texts,
             std::initializer_list<Box> results) {
    out_ << ControlName(button);
    Type(first, texts);
    const int errors = platform_.errors;
    window_.Raise(button, Event::Click);
    if (platform_.errors != errors) out_ << " error";
    out_ << '\n';
    for (Box box : results) out_ << BoxName(box) << '=' << window_.Text(box) << '\n';
    for (Language language : {Language::English, Language::Arabic}) {
      for (const FormattedStep& step : FormatEachStep(window_.steps(), language)) {
        out_ << "step: " << KindName(step.kind) << ": " << step.text << '\n';
      }
    }
  }

  // Plots family (its menu index) with texts in boxes first ... and prints the
  // number of points and runs, and a hash of every point's bits.
  void Plot(int family, Box first, const std::vector<std::string>& texts) {
    window_.Raise(Control::mnuFunc, Event::Click, family);
    out_ << "plot " << family;
    Type(first, texts);
    window_.Raise(Control::Command4, Event::Click);
    const Canvas& canvas = window_.canvas();
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const UserPoint& p : canvas.points()) {
      unsigned char bytes[sizeof p];
      std::memcpy(bytes, &p, sizeof p);
      for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211u;
    }
    out_ << "\npoints=" << canvas.points().size() << " runs=" << canvas.run_count()
         << " hash=" << Hex(hash) << '\n';
    // The marks to the bit: refined to the last bit of x, they differ first
    // where the builds' arithmetic does.
    for (const Mark& mark : window_.marks()) {
      out_ << MarkKindName(mark.kind) << ' ' << Bits(mark.x) << ' ' << Bits(mark.y) << '\n';
    }
    Values();
  }

  // The values table in quarters, the intercept's label and the trace's at a
  // few points: each number the true value, which no maths library decides.
  void Values() {
    for (const ValueRow& row : window_.ValuesTable(0.25)) {
      out_ << "table: " << row.x << ' ' << row.value << '\n';
    }
    for (const Mark& mark : window_.marks()) {
      if (mark.kind == MarkKind::Intercept)
        out_ << "intercept: " << window_.MarkLabel(mark) << '\n';
    }
    for (double x : {-7.77, -2.5, 0.37, 3.01, 6.66}) {
      if (const std::optional<Traced> point = window_.TraceAt(x, 0)) {
        out_ << "trace: " << window_.TraceLabel(*point) << '\n';
      }
    }
  }

 private:
  // Types and prints texts, an empty one as "-".
  void Type(Box first, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      window_.SetText(static_cast<Box>(Index(first) + static_cast<int>(i)), texts[i]);
      out_ << ' ' << (texts[i].empty() ? "-" : texts[i]);
    }
  }

  std::ostream& out_;
  FakePlatform platform_;
  frmPlandrix window_{platform_};
};

// The first sets of each solver's reference check, which seeds a fresh
// engine for each panel.
void Solvers(Sample& sample) {
  std::mt19937 rng(kSolverSeed);
  for (int i = 0; i < kSolverSets; ++i) {
    sample.Press(Control::Command1, TextBox(1), Texts(Draw(rng, kAbsoluteRanges)),
                 {TextBox(6), TextBox(7)});
  }
  rng.seed(kSolverSeed);
  for (int i = 0; i < kSolverSets; ++i) {
    sample.Press(Control::Command5, TextBox(20), Texts(Draw(rng, kExponentialRanges)),
                 {TextBox(28)});
  }
  rng.seed(kSolverSeed);
  for (int i = 0; i < kSolverSets; ++i) {
    std::vector<std::string> texts = Texts(Draw(rng, kLogarithmicRanges));
    texts[kSecondBase] = "";
    sample.Press(Control::Command6, TextBox(29), texts, {TextBox(28), TextBox(37)});
  }
}

// Exponential equations whose roots are ratios of logarithms, with decimal
// bases and factors and exponents that make the sides tiny or huge, where a
// libm's last bit would show in rounded digits; and the equations whose
// bases are powers of one number or negative with coefficients that are not
// whole.
void Exponentials(Sample& sample) {
  const std::vector<std::string> fixed[] = {
      {"10", "-6", "0", "7", "8", "-7", "7", "7"},
      {"2", "1", "0", "1", "8", "0", "1", "1"},
      {"-2", "0.5", "0", "1", "2", "0", "1", "-1"},
      {"-8", "1.5", "0.5", "-1", "-2", "0", "1", "0.5"},
      {"-2", "1.5", "0", "1", "8", "1", "0", "1"},
      {"5", "-3", "1", "-2", "-1", "1.5", "3", "10"},
      {"7", "3", "-1", "0.5", "343", "1", "-3", "2882400.5"},
      {"-8", "1.5", "0", "1", "-2", "4.5", "0", "1"},
      {"10", "1", "400", "1", "2", "0", "1", "1"},
  };
  for (const std::vector<std::string>& texts : fixed) {
    sample.Press(Control::Command5, TextBox(20), texts, {TextBox(28)});
  }
  std::mt19937 rng(3141);
  const char* const bases[] = {"0.5", "1.5", "2.5", "0.3", "7", "10", "1.1", "-2", "-0.5", "12"};
  const char* const factors[] = {"1", "-1", "0.7", "3", "1E+20", "2.5E-30", "-0.2", "9"};
  for (int i = 0; i < kSolverSets; ++i) {
    const std::vector<int> k =
        Draw(rng, {{0, 9}, {-40, 40}, {-9, 9}, {0, 7}, {0, 9}, {-40, 40}, {-9, 9}, {0, 7}});
    auto tenth = [](int n) { return ToText(n / 10.0); };
    sample.Press(Control::Command5, TextBox(20),
                 {bases[k[0]], tenth(k[1]), std::to_string(k[2]), factors[k[3]], bases[k[4]],
                  tenth(k[5]), std::to_string(k[6]), factors[k[7]]},
                 {TextBox(28)});
  }
}

// Fractions p/q with q up to 100 and p below 10·q, as the conversion checks
// take them: the decimal ToText shows, and the mixed number.
void Conversions(Sample& sample) {
  std::mt19937 rng(1618);
  for (int i = 0; i < kConversions; ++i) {
    const int q = Between(rng, 1, 100);
    const int p = Between(rng, 0, 10 * q - 1);
    const std::string sign = rng() % 4 == 0 ? "-" : "";
    sample.Press(Control::cmdDecimal, Box::txtTop, {sign + ToText(static_cast<double>(p) / q)},
                 {Box::txtBottom});
    const std::string fraction = std::to_string(p % q).append("/").append(std::to_string(q));
    const std::string mixed =
        p >= q ? std::to_string(p / q).append(" ").append(fraction) : fraction;
    sample.Press(Control::cmdFraction, Box::txtTop, {sign + mixed}, {Box::txtBottom});
  }
}

// Each family: a, b, c, d, e from -3 to 3 and a power n from a short list,
// halves and negatives included, in the family's boxes.
void Plots(Sample& sample) {
  std::mt19937 rng(2718);
  const char* const powers[] = {"-2", "-1", "0.5", "1", "2", "3"};
  const Ranges five(5, {-3, 3});
  for (int i = 0; i < kPlots; ++i) {
    std::vector<std::string> k = Texts(Draw(rng, five));
    const std::string n = powers[rng() % 6];
    // a, b, c, d, e, n in Text8 ... Text13 and Text14 ... Text19
    sample.Plot(1, TextBox(8), {k[0], k[1], k[2], k[3], k[4], n});
    sample.Plot(5, TextBox(14), {k[0], k[1], k[2], k[3], k[4], n});
    sample.Plot(12, TextBox(1), k);
  }
  // Curves whose marks lie where a last bit decides them: a root in a
  // stretch that rounds to 0, poles beside a sample or beyond an overflow, a
  // root one double from a gap's edge, an underflow.
  const std::vector<std::string> kQuadratic[] = {
      {"-2", "-2", "0.7", "0", "3", "-1"},  {"-2", "0.5", "0.7", "0", "3", "-1"},
      {"0.5", "3", "0", "0", "-2", "-1.5"}, {"0.25", "0.5", "0", "1", "0", "1.5"},
      {"1", "1", "0", "0", "0", "-1000"},   {"1", "3", "-0.1", "0", "0", "3"},
      {"1", "1", "0", "0", "0", "100"},     {"1", "1", "-3.3", "0", "0", "2"},
      {"1", "0.5", "0", "0", "0", "-1.5"},  {"1", "3", "-6.00000000000269", "0", "0", "-1"},
  };
  for (const auto& k : kQuadratic) sample.Plot(1, TextBox(8), k);
  for (const char* c : {"5", "6", "7"}) sample.Plot(5, TextBox(14), {"1", "1", c, "0", "0", "-1"});
}

// Coefficients with a decimal or two and powers that are not whole, whose
// values the table computes to a chosen precision.
void Tables(Sample& sample) {
  std::mt19937 rng(1414);
  const char* const powers[] = {"0.5", "1.5", "-0.5", "2.5", "0.333", "-2"};
  // One draw after the other: the operands of + may be evaluated in either order.
  const auto decimal = [&rng] {
    const int whole = Between(rng, -3, 3);
    const int hundredths = Between(rng, 0, 99);
    return std::to_string(whole) + "." + std::to_string(hundredths);
  };
  for (int i = 0; i < kTables; ++i) {
    std::vector<std::string> k;
    for (int j = 0; j < 5; ++j) k.push_back(decimal());
    const std::string n = powers[rng() % 6];
    sample.Plot(1, TextBox(8), {k[0], k[1], k[2], k[3], k[4], n});
    sample.Plot(5, TextBox(14), {k[0], k[1], k[2], k[3], k[4], n});
    sample.Plot(12, TextBox(1), k);
  }
}

}  // namespace
}  // namespace plandrix

int main() {
  using namespace plandrix;
  std::ios::sync_with_stdio(false);
  Numbers(std::cout);
  Sample sample(std::cout);
  Solvers(sample);
  Exponentials(sample);
  Conversions(sample);
  Plots(sample);
  Tables(sample);
  return 0;
}
