/*
 * Gives the Arabic wording of the error messages as constant data. The templates stand in kRows,
 * one for each message id, and kArabicMessages joins them with the short words that go around
 * them; kRows is in the unnamed namespace, so the table is the way to it. The strings are stored
 * in reading order while formulas and Latin names run left to right inside them, so an editor may
 * show the parts of a line in another order than they are stored.
 */
#include "messages/table.h"

// The Arabic messages (messages/message.h says how they read).
namespace plandrix {
namespace {

// A name in braces marks the place of a value, and the unknown is written {x} here, where the
// English rows have a plain x. Blank lines part the messages on typed numbers, on logarithms and
// the quadratic, and on the equation with powers on both sides. For NegativeDiscriminant, A = 1, B
// = 2 and C = 3 give 4 − 12 = −8 as {d}. Literals side by side are one string, so the blank that
// ends the first piece keeps the words apart.
constexpr MessageRow kRows[] = {
    {MessageId::EmptyBox, "الخانة فارغة"},
    {MessageId::NotANumber, "\"{text}\" ليس عددًا"},
    {MessageId::NumberTooLarge, "العدد أكبر من أكبر عدد تتسع له الخانة (نحو 1.8E+308)"},
    {MessageId::NumberTooSmall, "العدد أصغر من أن يُحسب به (أقرب إلى الصفر من نحو 2.2E-308)"},
    {MessageId::NotADecimal, "\"{text}\" ليس عددًا عشريًا"},
    {MessageId::TooManyDigits, "بسط هذا الكسر أو مقامه يزيد على 38 رقمًا"},
    {MessageId::CommaRefused, "الفاصلة العشرية في هذا الترميز نقطة: اكتب 2.5 لا 2,5"},
    {MessageId::TooLarge, "{what} أكبر مما تتسع له الأعداد"},
    {MessageId::TooCloseToZero, "{what} أقرب إلى 0 مما تتسع له الأعداد"},
    {MessageId::BeyondABox, "{what} خارج مدى الأعداد التي تتسع لها الخانة"},
    {MessageId::NotAFraction, "\"{text}\" ليس كسرًا ولا عددًا كسريًا"},
    {MessageId::ValueTooLarge, "القيمة أكبر من حدود الأعداد"},
    {MessageId::ZeroDenominator, "المقام يساوي صفرًا"},

    {MessageId::BadLogBase,
     "الأساس {base} يساوي {value}، وأساس اللوغاريتم يجب أن يكون أكبر من 0 ولا يساوي 1"},
    {MessageId::OtherSecondBase,
     "الأساس n يساوي {n} والأساس m يساوي {m}: هذه اللوحة تحتاج أن يكون للوغاريتمين المجموعين "
     "أساس واحد؛ اترك n فارغة أو اكتب فيها m"},
    {MessageId::ZNotPositive, "z تساوي {z}، وليست أكبر من 0، فلا معنى للوغاريتم log_k(z)"},
    {MessageId::NoXInArguments, "a1 و a2 تساويان 0، فلا يوجد {x} في أي من الوسيطين"},
    {MessageId::ConstantArgumentNotPositive,
     "{name} تساوي {value}، وليست أكبر من 0، فلا معنى للوغاريتم log_m({name})"},
    {MessageId::PowerTooLarge, "m^(ln z ÷ ln k) أكبر مما تتسع له الأعداد"},
    {MessageId::PowerTooSmall, "m^(ln z ÷ ln k) أصغر من أن تحسب بدقة"},
    {MessageId::NegativeDiscriminant,
     "المميز D = B² − 4·A·C يساوي {d}، وهو أقل من 0، فلا جذور حقيقية للمعادلة"},

    {MessageId::BothFactorsZero,
     "المعاملان s و w يساويان 0، فالطرفان صفر لكل {x} يكونان عنده معرّفين: كل {x} كهذا حل "
     "للمعادلة، فلا يوجد حل وحيد"},
    {MessageId::LeftFactorZero,
     "المعامل s يساوي 0، فيكون p^(q·{x} + r)·s صفرًا لكل {x} ولا لوغاريتم له"},
    {MessageId::RightFactorZero,
     "المعامل w يساوي 0، فيكون t^(u·{x} + v)·w صفرًا لكل {x} ولا لوغاريتم له"},
    {MessageId::ZeroBaseNegativeExponent,
     "{base} تساوي 0 و {exponent} سالبة، فالقوة {base}^{exponent} غير معرّفة"},
    {MessageId::RightSlopePowerZero, "t^u تساوي 0، فلا تمكن القسمة p^q ÷ t^u"},
    {MessageId::LeftSlopePowerZero,
     "p^q تساوي 0 (الأساس p صفر)، فيكون p^(q·{x} + r)·s صفرًا حيثما كان q·{x} + r أكبر من 0، ولا "
     "لوغاريتم للقسمة p^q ÷ t^u"},
    {MessageId::LeftConstantPowerZero, "p^r تساوي 0، فلا تمكن القسمة t^v·w ÷ (s·p^r)"},
    {MessageId::RightConstantPowerZero,
     "t^v تساوي 0 (الأساس t صفر)، فيكون t^(u·{x} + v)·w صفرًا لكل {x} ولا لوغاريتم له"},
    {MessageId::ConstantExponentNotWhole,
     "{base} سالبة والأس {coefficient}·{x} + {constant} يساوي {value} لكل {x}، وليس عددًا صحيحًا، "
     "فالقوة غير معرّفة لكل {x}"},
    {MessageId::SameSizeSameSign,
     "يختفي حد {x} (ln|p^q ÷ t^u| = 0) وللطرفين إشارة واحدة لكل {x}، فلا يوجد حل وحيد: كل {x} حل "
     "للمعادلة"},
    {MessageId::SameSizeOppositeSigns,
     "للطرفين القيمة المطلقة نفسها لكل {x}، لكن إشارتيهما مختلفتان حيثما كانا معرّفين، فلا يوجد "
     "{x} يحقق المعادلة"},
    {MessageId::SameSizeManyRoots,
     "للطرفين القيمة المطلقة نفسها لكل {x}، وقوة الأساس السالب حقيقية فقط عند أس صحيح: يتساوى "
     "الطرفان عند {x} = {roots}، فللمعادلة حلول كثيرة لا حل واحد"},
    {MessageId::XTermsCancelEveryX,
     "يختفي حد {x} (ln(p^q ÷ t^u) = 0)، فلا يوجد حل وحيد: كل {x} حل للمعادلة"},
    {MessageId::XTermsCancelNoX,
     "يختفي حد {x} (ln(p^q ÷ t^u) = 0)، فلا يوجد حل وحيد: لا يوجد {x} يحققها"},
    {MessageId::SizesCancelNoX,
     "يختفي حد {x} (ln|p^q ÷ t^u| = 0)، فلا يوجد حل وحيد: لا يوجد {x} يحققها"},
    {MessageId::OppositeFactors,
     "t^v·w ÷ (s·p^r) تساوي {value}، وليست أكبر من 0، فلا لوغاريتم لها (إشارتا الطرفين مختلفتان "
     "لكل {x})"},
    {MessageId::OppositeFactorsNoValue,
     "t^v·w ÷ (s·p^r) ليست أكبر من 0، فلا لوغاريتم لها (إشارتا الطرفين مختلفتان لكل {x})"},
    {MessageId::ExponentNotWholeAtRoot,
     "{base} سالبة، وعند {x} = {root} لا يكون الأس {coefficient}·{x} + {constant} عددًا صحيحًا، "
     "فالقوة غير معرّفة هناك: لا حل حقيقي للمعادلة"},
    {MessageId::OppositeSignsAtRoot,
     "عند {x} = {root}، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي "
     "للمعادلة"},
};
// Checked while compiling, which needs kRows to be constexpr: a new message id must get its row
// here, at its place in the order, before the build passes.
static_assert(EveryMessageInOrder(kRows), "every message has its Arabic row, in order");

}  // namespace

// The pieces carry their own blanks and punctuation, so a change to one shows in the finished
// sentence. A pair of boxes has its own word, since Arabic has a dual beside its singular and
// plural. between and last are the same because Arabic repeats its "and" before each further item
// of a list. The entries of kinds go by position, in the same order as the English ones.
const MessageTable kArabicMessages{
    kRows,
    {.error = "خطأ: ",
     .kinds = {"ليس عددًا", "قسمة على صفر", "تجاوز الحد", "قيمة غير مسموح بها"},
     .one_box = "الخانة ",
     .two_boxes = "الخانتان ",
     .boxes = "الخانات ",
     .between = " و ",
     .last = " و ",
     .of = " في ",
     .name_comma = "، ",
     .colon = ": ",
     .unexpected = "خطأ غير متوقع"}};

}  // namespace plandrix
