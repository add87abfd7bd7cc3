/*
 * Holds the Arabic wording of the solution steps as two constant tables, whole sentences picked by
 * step kind and condition, and short phrases that those sentences name in braces. Nothing is
 * computed here: the renderer that is handed kArabicSentences with a step picks the row, fills the
 * braces from the step's parts or from the phrases, and treats the bracketed stretches as
 * formulas. The wording therefore hangs on part names, on the number tested by IfWhich and on
 * which parts are empty, all of them set where the step is built, so a change there has to be
 * matched here. The tables are constexpr and keep no state between steps.
 */
#include "steps/template.h"

// The Arabic sentences of the steps (steps/template.h says how they read).
// Their formulas are written right to left as the sheet writes them, x as س.
namespace plandrix {
namespace {

// Rows of one kind run from the narrowest condition down to a kAlways row, which works only if the
// first row that fits is used. LinearEquation shows why: with an empty root, the rows for 1, 3 and
// 4 must stand before the bare empty-root row, or it would report no solution even where every x
// solves 0·x = 0. A step that has a root passes those four and is written with ≈ for 5 and with =
// otherwise. Each kind listed ends in kAlways, so a new conditional row belongs above that one.
constexpr Template kSentences[] = {
    {StepKind::Equation, kAlways, "المعادلة: [{equation}]"},

    {StepKind::Cases, IfSame("{case1}", "{inner} > 0"),
     "[{inner} = 0] عند [x = {x0}]، فنفصل حالتين: الحالة الأولى [{case1}]، والحالة الثانية "
     "[{case2}]"},
    {StepKind::Cases, kAlways,
     "[{inner} = 0] عند [x = {x0}]، فنفصل حالتين: الحالة الأولى [{case1}] وفيها [{inner} > 0]، "
     "والحالة الثانية [{case2}] وفيها [{inner} ≤ 0]"},
    {StepKind::ConstantInner, IfWhich(1),
     "[b = 0]، فلا [x] داخل المقياس: [{condition}] لكل [x]، فلا تنطبق إلا {case}، وحلها في الخانة "
     "العليا"},
    {StepKind::ConstantInner, kAlways,
     "[b = 0]، فلا [x] داخل المقياس: [{condition}] لكل [x]، فلا تنطبق إلا {case}، وحلها في الخانة "
     "السفلى"},
    {StepKind::CaseEquation, IfSame("{linear}", "{equation}"),
     "في {case}، [{condition}]: [{equation}]، إذن [x = {division} = {root}]"},
    {StepKind::CaseEquation, kAlways,
     "في {case}، [{condition}]: [{equation}]، أي [{linear}]، إذن [x = {division} = {root}]"},
    {StepKind::CaseCancels, IfKept(),
     "في {case}، [{condition}]: [{equation}]؛ يختفي حد [x]: [0 = 0]، فكل [x] في هذه الجهة حل"},
    {StepKind::CaseCancels, kAlways,
     "في {case}، [{condition}]: [{equation}]؛ يختفي حد [x]: [0 = {constant}] غير صحيح، فلا حل في "
     "هذه الجهة"},
    {StepKind::CaseRoot, IfKept(), "[x = {root}] مقبول: {case} تتطلب [{condition}]، و [{at}] صحيح"},
    {StepKind::CaseRoot, kAlways,
     "[x = {root}] مرفوض: {case} تتطلب [{condition}]، لكن [{at}] غير صحيح"},

    {StepKind::TakeLogarithms, IfWhich(1),
     "أحد الأساسين سالب، فبأخذ اللوغاريتم الطبيعي للقيمة المطلقة لكل من الطرفين وجمع حدود [x]: "
     "[x·ln|p^q ÷ t^u| = ln|t^v·(w ÷ s) ÷ p^r|]، وهنا "
     "[x·ln|{pq} ÷ {tu:operand}| = ln|{tv}·{ws:operand} ÷ {pr:operand}|]"},
    {StepKind::TakeLogarithms, kAlways,
     "بأخذ اللوغاريتم الطبيعي للطرفين وجمع حدود [x]: [x·ln(p^q ÷ t^u) = ln(t^v·(w ÷ s) ÷ p^r)]، "
     "وهنا [x·ln({pq} ÷ {tu:operand}) = ln({tv}·{ws:operand} ÷ {pr:operand})]"},
    {StepKind::LinearEquation, IfWhich(1, IfSame("{root}", "")),
     "[ln(p^q ÷ t^u) = 0]: يختفي حد [x] ويبقى [0·x = {l2}]، ويحققها كل [x]، فلا حل وحيد"},
    {StepKind::LinearEquation, IfWhich(3, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]: يختفي حد [x] ويبقى [0·x = {l2}]: للطرفين القيمة المطلقة نفسها لكل [x]، "
     "فإشارتاهما تحددان أين يتساويان"},
    {StepKind::LinearEquation, IfWhich(4, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]: يختفي حد [x] ويبقى [0·x = {l2}]، ولا يحققها أي [x]، فلا حل"},
    {StepKind::LinearEquation, IfSame("{root}", ""),
     "[ln(p^q ÷ t^u) = 0]: يختفي حد [x] ويبقى [0·x = {l2}]، ولا يحققها أي [x]، فلا حل"},
    {StepKind::LinearEquation, IfWhich(5),
     "[{l1}·x = {l2}]، إذن [x = {l2} ÷ {divisor} ≈ {root}] مقرّبًا إلى [15] رقمًا معنويًا"},
    {StepKind::LinearEquation, kAlways, "[{l1}·x = {l2}]، إذن [x = {l2} ÷ {divisor} = {root}]"},
    {StepKind::RealRoot, IfWhich(1), "[x = {root}] مقبول: عنده{powers}، والطرفان كلاهما موجبان"},
    {StepKind::RealRoot, kAlways, "[x = {root}] مقبول: عنده{powers}، والطرفان كلاهما سالبان"},

    {StepKind::Domain, kAlways,
     "اللوغاريتمات معرّفة فقط حيث [{first} > 0] و [{second} > 0]؛ والأساسان [m = {m}] و "
     "[k = {k}] أكبر من [0] ولا يساويان [1]، و [z = {z}] أكبر من [0]"},
    {StepKind::CombineLogs, kAlways,
     "مجموع لوغاريتمين لأساس واحد هو لوغاريتم حاصل ضرب الوسيطين: [{joined}]، إذن [{product}]"},
    {StepKind::Quadratic, kAlways,
     "بفك الأقواس: [{equation}]، حيث [A = {a}] و [B = {b}] و [C = {c}]؛ والمميز "
     "[D = B² − 4·A·C = {d}]"},
    {StepKind::QuadraticRoots, kAlways,
     "[x = (−B ± √D) ÷ (2·A) = ({minus_b} ± {sqrt_d}) ÷ {two_a:operand}]: [{root1}] أو "
     "[{root2}]"},
    {StepKind::DomainRoot, IfKept(),
     "[x = {root}] مقبول: عنده [{first} = {value1}] و [{second} = {value2}] كلاهما أكبر من [0]"},
    {StepKind::DomainRoot, IfWhich(3),
     "[x = {root}] مرفوض: عنده [{first} = {value1}] و [{second} = {value2}] ليسا أكبر من [0]، "
     "فلا يوجد أي من اللوغاريتمين"},
    {StepKind::DomainRoot, IfWhich(1),
     "[x = {root}] مرفوض: عنده [{first} = {value1}] ليس أكبر من [0]، فلا لوغاريتم له"},
    {StepKind::DomainRoot, kAlways,
     "[x = {root}] مرفوض: عنده [{second} = {value2}] ليس أكبر من [0]، فلا لوغاريتم له"},

    {StepKind::Check, kAlways,
     "التحقق عند [x = {root}]: الطرف الأول [{side1} = {value1}]، والطرف الثاني "
     "[{side2} = {value2}]"},
    {StepKind::RecurringRoot, kAlways,
     "[{decimal}] هو العدد العشري الدوري [{bar}] مقرّبًا إلى [15] رقمًا، وقيمته بالضبط "
     "[{fraction}]"},
    {StepKind::SolutionSet, IfWhich(kEveryX), "مجموعة الحل: كل الأعداد"},
    {StepKind::SolutionSet, IfSame("{pieces:set}", ""), "مجموعة الحل خالية"},
    {StepKind::SolutionSet, kAlways, "مجموعة الحل: [{pieces:set}]"},

    {StepKind::RecurringGroup, IfSame("{prefix}", ""),
     "بعد الفاصلة [{digits}]: تتكرر المجموعة [{group}]"},
    {StepKind::RecurringGroup, kAlways,
     "بعد الفاصلة [{digits}]: تتكرر المجموعة [{group}] بعد [{prefix}]"},
    {StepKind::ExactDecimal, IfSame("{digits}", ""), "لا أرقام بعد الفاصلة"},
    {StepKind::ExactDecimal, kAlways,
     "بعد الفاصلة [{digits}]: لا تتكرر أي مجموعة، فالعدد العشري منتهٍ"},
    {StepKind::RemoveGroup, kAlways,
     "نسمّي [x = {bar}]: بطرح [{subtraction}] تختفي الأرقام المتكررة، إذن [{equation}] و "
     "[x = {fraction}]"},
    {StepKind::ExactFraction, kAlways, "في صورة كسر: [{decimal} = {fraction}]"},
    {StepKind::Reduce, IfSame("{gcd}", "1"),
     "القاسم المشترك الأكبر للعددين [{numerator}] و [{denominator}] هو [1]: الكسر "
     "[{numerator}/{denominator}] في أبسط صورة"},
    {StepKind::Reduce, kAlways,
     "القاسم المشترك الأكبر للعددين [{numerator}] و [{denominator}] هو [{gcd}]: "
     "[{numerator}/{denominator} = {reduced}]"},

    {StepKind::WholePart, IfSame("{whole}", "0"), "لا يوجد جزء صحيح"},
    {StepKind::WholePart, kAlways, "الجزء الصحيح [{whole}]"},
    {StepKind::SignRule, kAlways,
     "إشارة السالب للعدد الكسري كله: "
     "[{whole} {numerator}/{denominator} = -({magnitude} + {numerator}/{denominator})]"},
    {StepKind::Improper, kAlways,
     "في كسر واحد: [{magnitude} + {numerator}/{denominator} = "
     "({magnitude}·{denominator:operand} + {numerator:operand})/{denominator:operand} = "
     "{improper}/{denominator:operand}]"},
    {StepKind::Division, kAlways, "بالقسمة: [{numerator} ÷ {denominator:operand} = {quotient}]"},

    {StepKind::NothingToConvert, IfWhich(1),
     "لا توجد علامة الكسر [/] في {text:typed}، فلا كسر يُحوَّل"},
    {StepKind::NothingToConvert, kAlways, "لا أرقام بعد فاصلة عشرية في {text:typed}، فلا شيء يُحوَّل"},
    // Each side as its box shows it.
    {StepKind::Converted, kAlways, "إذن {text:typed}[ = ]{result:typed}"},

    {StepKind::Error, kAlways, "{arabic}"},
};

// The ordinals for the two cases are separate words in Arabic, so the number picks a row: 1 gives
// the first case and any other value the second. For powers, an empty base text means that side
// has nothing to explain. With base1 empty and base2 = -2, the joined text is -2, so the first row
// fails, the second fits and only power2 is written. The nonempty rows start with a space because
// the sentence puts {powers} straight after its word; with the empty row the comma then follows
// that word directly.
constexpr Phrase kPhrases[] = {
    {"case", IfWhich(1), "الحالة الأولى"},
    {"case", kAlways, "الحالة الثانية"},
    // The sides whose bases are negative.
    {"powers", IfSame("{base1}{base2}", ""), ""},
    {"powers", IfSame("{base1}", ""), " {power2}"},
    {"powers", IfSame("{base2}", ""), " {power1}"},
    {"powers", kAlways, " {power1} و {power2}"},
    {"power1", kAlways,
     "أس قوة [{base1:operand}] في الطرف الأول هو العدد الصحيح [{exponent1 = whole1}]"},
    {"power2", kAlways,
     "أس قوة [{base2:operand}] في الطرف الثاني هو العدد الصحيح [{exponent2 = whole2}]"},
};

}  // namespace

// Joins the two tables into the one object that other code can name; the arrays stay in the
// unnamed namespace, which is why the English sentences can use the same array names without a
// clash. A const object at namespace scope has internal linkage unless it was first declared
// extern, so linking from elsewhere depends on a declaration reaching this point through the
// include. The sentence table goes first and the phrases second, and both arrays last as long as
// the program, so the object may refer to them at any time.
const SentenceTable kArabicSentences{kSentences, kPhrases};

}  // namespace plandrix
