#include "messages/table.h"

// The Arabic messages (messages/message.h says how they read).
namespace plandrix {
namespace {

constexpr MessageRow kRows[] = {
    {MessageId::EmptyBox, "الخانة فارغة"},
    {MessageId::NotANumber, "\"{text}\" ليس عددًا"},
    {MessageId::NumberTooLarge, "العدد أكبر من أكبر عدد تتسع له الخانة (نحو 1.8E+308)"},
    {MessageId::NumberTooSmall, "العدد أصغر من أن يُحسب به (أقرب إلى الصفر من نحو 2.2E-308)"},
    {MessageId::NotADecimal, "\"{text}\" ليس عددًا عشريًا"},
    {MessageId::TooManyDigits, "بسط هذا الكسر أو مقامه يزيد على 38 رقمًا"},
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
    {MessageId::NoXInArguments, "a1 و a2 تساويان 0، فلا يوجد س في أي من الوسيطين"},
    {MessageId::ConstantArgumentNotPositive,
     "{name} تساوي {value}، وليست أكبر من 0، فلا معنى للوغاريتم log_m({name})"},
    {MessageId::PowerTooLarge, "m^(ln z ÷ ln k) أكبر مما تتسع له الأعداد"},
    {MessageId::PowerTooSmall, "m^(ln z ÷ ln k) أصغر من أن تحسب بدقة"},
    {MessageId::NegativeDiscriminant,
     "المميز D = B² − 4·A·C يساوي {d}، وهو أقل من 0، فلا جذور حقيقية للمعادلة"},

    {MessageId::BothFactorsZero,
     "المعاملان s و w يساويان 0، فالطرفان صفر لكل س يكونان عنده معرّفين: كل س كهذا حل "
     "للمعادلة، فلا يوجد حل وحيد"},
    {MessageId::LeftFactorZero,
     "المعامل s يساوي 0، فيكون p^(q·س + r)·s صفرًا لكل س ولا لوغاريتم له"},
    {MessageId::RightFactorZero,
     "المعامل w يساوي 0، فيكون t^(u·س + v)·w صفرًا لكل س ولا لوغاريتم له"},
    {MessageId::ZeroBaseNegativeExponent,
     "{base} تساوي 0 و {exponent} سالبة، فالقوة {base}^{exponent} غير معرّفة"},
    {MessageId::RightSlopePowerZero, "t^u تساوي 0، فلا تمكن القسمة p^q ÷ t^u"},
    {MessageId::LeftSlopePowerZero,
     "p^q تساوي 0 (الأساس p صفر)، فيكون p^(q·س + r)·s صفرًا حيثما كان q·س + r أكبر من 0، ولا "
     "لوغاريتم للقسمة p^q ÷ t^u"},
    {MessageId::LeftConstantPowerZero, "p^r تساوي 0، فلا تمكن القسمة t^v·w ÷ (s·p^r)"},
    {MessageId::RightConstantPowerZero,
     "t^v تساوي 0 (الأساس t صفر)، فيكون t^(u·س + v)·w صفرًا لكل س ولا لوغاريتم له"},
    {MessageId::ConstantExponentNotWhole,
     "{base} سالبة والأس {coefficient}·س + {constant} يساوي {value} لكل س، وليس عددًا صحيحًا، "
     "فالقوة غير معرّفة لكل س"},
    {MessageId::SameSizeSameSign,
     "يختفي حد س (ln|p^q ÷ t^u| = 0) وللطرفين إشارة واحدة لكل س، فلا يوجد حل وحيد: كل س حل "
     "للمعادلة"},
    {MessageId::SameSizeOppositeSigns,
     "للطرفين القيمة المطلقة نفسها لكل س، لكن إشارتيهما مختلفتان حيثما كانا معرّفين، فلا يوجد "
     "س يحقق المعادلة"},
    {MessageId::SameSizeManyRoots,
     "للطرفين القيمة المطلقة نفسها لكل س، وقوة الأساس السالب حقيقية فقط عند أس صحيح: يتساوى "
     "الطرفان عند س = {roots}، فللمعادلة حلول كثيرة لا حل واحد"},
    {MessageId::XTermsCancelEveryX,
     "يختفي حد س (ln(p^q ÷ t^u) = 0)، فلا يوجد حل وحيد: كل س حل للمعادلة"},
    {MessageId::XTermsCancelNoX,
     "يختفي حد س (ln(p^q ÷ t^u) = 0)، فلا يوجد حل وحيد: لا يوجد س يحققها"},
    {MessageId::SizesCancelNoX,
     "يختفي حد س (ln|p^q ÷ t^u| = 0)، فلا يوجد حل وحيد: لا يوجد س يحققها"},
    {MessageId::OppositeFactors,
     "t^v·w ÷ (s·p^r) تساوي {value}، وليست أكبر من 0، فلا لوغاريتم لها (إشارتا الطرفين مختلفتان "
     "لكل س)"},
    {MessageId::OppositeFactorsNoValue,
     "t^v·w ÷ (s·p^r) ليست أكبر من 0، فلا لوغاريتم لها (إشارتا الطرفين مختلفتان لكل س)"},
    {MessageId::ExponentNotWholeAtRoot,
     "{base} سالبة، وعند س = {root} لا يكون الأس {coefficient}·س + {constant} عددًا صحيحًا، "
     "فالقوة غير معرّفة هناك: لا حل حقيقي للمعادلة"},
    {MessageId::OppositeSignsAtRoot,
     "عند س = {root}، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة"},
};
static_assert(EveryMessageInOrder(kRows), "every message has its Arabic row, in order");

}  // namespace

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
