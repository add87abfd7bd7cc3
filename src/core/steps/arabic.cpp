#include <string>
#include <utility>

#include "steps/format.h"
#include "steps/formula.h"
#include "steps/isolator.h"

namespace plandrix {
namespace {

std::string CaseName(int number) { return number == 1 ? "الحالة الأولى" : "الحالة الثانية"; }

}  // namespace

std::string ArabicSentence(const Step& step, bool eastern_digits) {
  const std::vector<std::string>& p = step.parts;
  auto at = [&p](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
  const Isolator f(eastern_digits);
  switch (step.kind) {
    case StepKind::Equation:
      return "المعادلة: " + f(at(0));
    case StepKind::Cases: {
      std::string text = f(at(0) + " = 0") + " عند " + f("x = " + at(1)) +
                         "، فنفصل حالتين: الحالة الأولى " + f(at(2));
      if (at(2) == at(0) + " > 0") return text + "، والحالة الثانية " + f(at(3));
      return text + " وفيها " + f(at(0) + " > 0") + "، والحالة الثانية " + f(at(3)) + " وفيها " +
             f(at(0) + " ≤ 0");
    }
    case StepKind::ConstantInner:
      return f("b = 0") + "، فلا س داخل المقياس: " + f(at(0)) + " لكل س، فلا تنطبق إلا " +
             CaseName(step.which) + "، وحلها في الخانة " + (step.which == 1 ? "العليا" : "السفلى");
    case StepKind::CaseEquation: {
      std::string text = "في " + CaseName(step.which) + "، " + f(at(0)) + ": " + f(at(1));
      if (at(2) != at(1)) text += "، أي " + f(at(2));
      return text + "، إذن " + f("x = " + at(3) + " = " + at(4));
    }
    case StepKind::CaseCancels: {
      const std::string text =
          "في " + CaseName(step.which) + "، " + f(at(0)) + ": " + f(at(1)) + "؛ يختفي حد س: ";
      if (step.verdict == Verdict::Kept) return text + f("0 = 0") + "، فكل س في هذه الجهة حل";
      return text + f("0 = " + at(2)) + " غير صحيح، فلا حل في هذه الجهة";
    }
    case StepKind::CaseRoot:
      if (step.verdict == Verdict::Kept) {
        return f("x = " + at(0)) + " مقبول: " + CaseName(step.which) + " تتطلب " + f(at(1)) +
               "، و " + f(at(2)) + " صحيح";
      }
      return f("x = " + at(0)) + " مرفوض: " + CaseName(step.which) + " تتطلب " + f(at(1)) +
             "، لكن " + f(at(2)) + " غير صحيح";
    case StepKind::TakeLogarithms: {
      const bool sizes = step.which == 1;
      const std::string open = sizes ? "|" : "(";
      const std::string close = sizes ? "|" : ")";
      return std::string(sizes ? "أحد الأساسين سالب، فبأخذ اللوغاريتم الطبيعي للقيمة المطلقة "
                                 "لكل من الطرفين وجمع حدود س: "
                               : "بأخذ اللوغاريتم الطبيعي للطرفين وجمع حدود س: ") +
             f("x·ln" + open + "p^q ÷ t^u" + close + " = ln" + open + "t^v·(w ÷ s) ÷ p^r" + close) +
             "، وهنا " +
             f("x·ln" + open + at(0) + " ÷ " + Operand(at(1)) + close + " = ln" + open + at(2) +
               "·" + Operand(at(3)) + " ÷ " + Operand(at(4)) + close);
    }
    case StepKind::LinearEquation:
      if (at(2).empty()) {
        const std::string text = f(step.which > 2 ? "ln|p^q ÷ t^u| = 0" : "ln(p^q ÷ t^u) = 0") +
                                 ": يختفي حد س ويبقى " + f("0·x = " + at(1));
        if (step.which == 1) return text + "، ويحققها كل س، فلا حل وحيد";
        if (step.which == 3) {
          return text + ": للطرفين القيمة المطلقة نفسها لكل س، فإشارتاهما تحددان أين يتساويان";
        }
        return text + "، ولا يحققها أي س، فلا حل";
      }
      return f(Polynomial({{at(0), "x"}}) + " = " + at(1)) + "، إذن " +
             f("x = " + at(1) + " ÷ " + Operand(at(0)) + " = " + at(2));
    case StepKind::RealRoot: {
      std::string text = f("x = " + at(0)) + " مقبول: عنده";
      const char* joint = "";
      for (std::size_t side = 0; side < 2; ++side) {
        const std::size_t i = 1 + 3 * side;
        if (at(i).empty()) continue;
        text += std::string(std::exchange(joint, " و")) + " أس قوة " + f(Operand(at(i))) +
                " في الطرف " + (side == 0 ? "الأول" : "الثاني") + " هو العدد الصحيح " +
                f(Evaluated(at(i + 1), at(i + 2)));
      }
      return text + "، والطرفان كلاهما " + (step.which == 1 ? "موجبان" : "سالبان");
    }
    case StepKind::Domain:
      return "اللوغاريتمات معرّفة فقط حيث " + f(at(0) + " > 0") + " و " + f(at(1) + " > 0") +
             "؛ والأساسان " + f("m = " + at(2)) + " و " + f("k = " + at(3)) + " أكبر من " + f("0") +
             " ولا يساويان " + f("1") + "، و " + f("z = " + at(4)) + " أكبر من " + f("0");
    case StepKind::CombineLogs:
      return "مجموع لوغاريتمين لأساس واحد هو لوغاريتم حاصل ضرب الوسيطين: " + f(at(0)) + "، إذن " +
             f(at(1));
    case StepKind::Quadratic:
      return "بفك الأقواس: " + f(at(0)) + "، حيث " + f("A = " + at(1)) + " و " + f("B = " + at(2)) +
             " و " + f("C = " + at(3)) + "؛ والمميز " + f("D = B² − 4·A·C = " + at(4));
    case StepKind::QuadraticRoots:
      return f("x = (−B ± √D) ÷ (2·A) = (" + at(0) + " ± " + at(1) + ") ÷ " + Operand(at(2))) +
             ": " + f(at(3)) + " أو " + f(at(4));
    case StepKind::DomainRoot: {
      const std::string first = f(at(1) + " = " + at(2));
      const std::string second = f(at(3) + " = " + at(4));
      if (step.verdict == Verdict::Kept) {
        return f("x = " + at(0)) + " مقبول: عنده " + first + " و " + second + " كلاهما أكبر من " +
               f("0");
      }
      if (step.which == 3) {
        return f("x = " + at(0)) + " مرفوض: عنده " + first + " و " + second + " ليسا أكبر من " +
               f("0") + "، فلا يوجد أي من اللوغاريتمين";
      }
      return f("x = " + at(0)) + " مرفوض: عنده " + (step.which == 1 ? first : second) +
             " ليس أكبر من " + f("0") + "، فلا لوغاريتم له";
    }
    case StepKind::Check:
      return "التحقق عند " + f("x = " + at(0)) + ": الطرف الأول " + f(at(1) + " = " + at(2)) +
             "، والطرف الثاني " + f(at(3) + " = " + at(4));
    case StepKind::RecurringRoot:
      return f(at(0)) + " هو العدد العشري الدوري " + f(at(1)) + " مقرّبًا إلى " + f("15") +
             " رقمًا، وقيمته بالضبط " + f(at(2));
    case StepKind::RecurringGroup:
      return "بعد الفاصلة " + f(at(0)) + ": تتكرر المجموعة " + f(at(2)) +
             (at(1).empty() ? "" : " بعد " + f(at(1)));
    case StepKind::ExactDecimal:
      if (at(0).empty()) return "لا أرقام بعد الفاصلة";
      return "بعد الفاصلة " + f(at(0)) + ": لا تتكرر أي مجموعة، فالعدد العشري منتهٍ";
    case StepKind::RemoveGroup:
      return "نسمّي " + f("x = " + at(0)) + ": بطرح " + f(at(1)) + " تختفي الأرقام المتكررة، إذن " +
             f(at(2)) + " و " + f("x = " + at(3));
    case StepKind::ExactFraction:
      return "في صورة كسر: " + f(at(0) + " = " + at(1));
    case StepKind::Reduce:
      if (at(2) == "1") {
        return "القاسم المشترك الأكبر للعددين " + f(at(0)) + " و " + f(at(1)) + " هو " + f("1") +
               ": الكسر " + f(at(0) + "/" + at(1)) + " في أبسط صورة";
      }
      return "القاسم المشترك الأكبر للعددين " + f(at(0)) + " و " + f(at(1)) + " هو " + f(at(2)) +
             ": " + f(at(0) + "/" + at(1) + " = " + at(3));
    case StepKind::WholePart:
      return at(0) == "0" ? "لا يوجد جزء صحيح" : "الجزء الصحيح " + f(at(0));
    case StepKind::SignRule:
      return "إشارة السالب للعدد الكسري كله: " + f(at(0) + " " + at(2) + "/" + at(3) + " = -(" +
                                                   at(1) + " + " + at(2) + "/" + at(3) + ")");
    case StepKind::Improper:
      return "في كسر واحد: " +
             f(at(0) + " + " + at(1) + "/" + at(2) + " = (" + at(0) + "·" + Operand(at(2)) + " + " +
               Operand(at(1)) + ")/" + Operand(at(2)) + " = " + at(3) + "/" + Operand(at(2)));
    case StepKind::Division:
      return "بالقسمة: " + f(at(0) + " ÷ " + Operand(at(1)) + " = " + at(2));
    case StepKind::NothingToConvert:
      if (step.which == 1) {
        return "لا توجد علامة الكسر " + f("/") + " في " + f.Typed(at(0)) + "، فلا كسر يُحوَّل";
      }
      return "لا أرقام بعد فاصلة عشرية في " + f.Typed(at(0)) + "، فلا شيء يُحوَّل";
    case StepKind::Converted:
      // Each side as its box shows it.
      return "إذن " + f.Typed(at(0)) + f(" = ") + f.Typed(at(1));
    case StepKind::SolutionSet:
      if (step.which == kEveryX) return "مجموعة الحل: كل الأعداد";
      if (p.empty()) return "مجموعة الحل خالية";
      return "مجموعة الحل: " + f(SolutionUnion(p, static_cast<std::size_t>(step.which)));
    case StepKind::Error:
      return at(0);
  }
  return {};
}

}  // namespace plandrix
