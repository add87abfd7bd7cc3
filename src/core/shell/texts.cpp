/*
 * Defines the window's fixed wording as constants that live as long as the program, so a view of
 * one can be kept freely. Most are wrapped in QT_TRANSLATE_NOOP, which only marks a literal for
 * the translation tools under the context "Window" and leaves it unchanged; a translated text
 * therefore needs a lookup where it is used. The header must stay included here: its extern
 * declarations give these const objects external linkage.
 */
#include "shell/texts.h"

#include "controls/controls.h"
#include "i18n/translate.h"

namespace plandrix {

const std::string_view kStartupMessage1 =
    QT_TRANSLATE_NOOP("Window", "السلام عليكم ورحمة الله وبركاتة *** الأستاذ / Zelvanu ***");
const std::string_view kStartupMessage2 =
    QT_TRANSLATE_NOOP("Window", "لاتنسونا بالدعاء لى ولكم ربنا تقبل منا *** الأستاذ / Zelvanu ***");

// The pieces join into one literal with nothing put between them, so the blank at the end of a
// piece is what separates two words. The whole text is also the key of its translation: after a
// change to even one character, an existing translation no longer matches.
const std::string_view kAboutMessage = QT_TRANSLATE_NOOP(
    "Window",
    "الأستاذ / Zelvanu ** لرسم أى دالة إملأ الخانات الفارغة مع عدم ترك مكان فارغ أى نضع مكان "
    "الخانات الغير مستخدمة صفر  مهم جدا فتح الدوال أولا ثم تختار الدالة تربيعيه وتشمل تكعيبية "
    "وخطيه وثابتة والكسرية أو مقياس وتشمل كسرية مقياس ثم إضغط على رسم الداله ولا تنسى الدعاء لى  "
    "جزاكم الله خيرا الفائدة من التحويل من عشرى لأعتيادى هى إذاكانت مجموعة الحل قيمة عشريه يمكنك "
    "تحديدها ووضعها فى العدد ثم الضغط على التحويل لأعتيادى ( النتيجة على الشكل 1/2 3 ) أى ثلاثة "
    "ونصف ) البرنامج غير مقيد بالمرحلة الثانوية فقط ولكن حاول أن تكتشف كل مافيه وخصوصا الرسم "
    "البيانى   ( *klotvin*egypt* qorvelt)");

const std::string_view kLabel6Design =
    QT_TRANSLATE_NOOP("Window", "لرسم الدوال التربيعية ، التكعيبية، الكسرية");

// Arabic and English share one literal here, so a translation replaces both halves together.
const std::string_view kStepsMenuItem = QT_TRANSLATE_NOOP("Window", "خطوات الحل (Solution steps)");
const std::string_view kStepsTitle = QT_TRANSLATE_NOOP("Window", "خطوات الحل — Solution steps");
const std::string_view kNoStepsArabic =
    QT_TRANSLATE_NOOP("Window", "لا خطوات بعد: اكتب المعاملات واضغط زر الحل أو التحويل.");
// Not marked for translation, unlike its Arabic partner: the English wording is a text of its own,
// and a change of meaning in one has to be made in the other by hand.
const std::string_view kNoStepsEnglish =
    "No steps yet: type the coefficients and press a solve or convert button.";
const std::string_view kCopyStepsCaption = QT_TRANSLATE_NOOP("Window", "نسخ — Copy");
const std::string_view kCloseStepsCaption = QT_TRANSLATE_NOOP("Window", "إغلاق — Close");
const std::string_view kHelpMenuItem = QT_TRANSLATE_NOOP("Window", "طريقة الاستخدام (How to use)");
const std::string_view kHelpTitle = QT_TRANSLATE_NOOP("Window", "طريقة الاستخدام — How to use");
const std::string_view kHelpListTip =
    QT_TRANSLATE_NOOP("Window", "انقر لقراءة القائمة كاملة — Click to read the whole list");
const std::string_view kOkCaption = QT_TRANSLATE_NOOP("Window", "موافق");

// The header declares this array with five elements, so adding or removing a row here needs the
// same change there. The threshold belongs to the row: the last one turns at 50, the others at 40.
const BannerCaptions kBannerCaptions[] = {
    {Label::Label4, 40, QT_TRANSLATE_NOOP("Window", "مع تحيات الأستاذ / Zelvanu مدرس الرياضيات"),
     ""},
    {Label::Label6, 40, QT_TRANSLATE_NOOP("Window", "لرسم الدوال كثيرات الحدود والكسرية والمقياس"),
     "**qorvelt**KLOTVIN**EGYPT** "},
    {Label::Label16, 40, QT_TRANSLATE_NOOP("Window", "حل المعادلات الأسية و اللوغاريتمية"),
     QT_TRANSLATE_NOOP("Window", "لاتنسى : ذكر الله والدعاء عسى الله يتقبل")},
    {Label::Label25, 40, QT_TRANSLATE_NOOP("Window", "حل معادلات المقياس من الدرجة الأولى"),
     QT_TRANSLATE_NOOP("Window", "لا إله إلا الله محمد رسول الله")},
    {Label::Label5, 50, QT_TRANSLATE_NOOP("Window", "لسهولة عمل المسائل للمدرسين"),
     QT_TRANSLATE_NOOP("Window", "ولتـأ كيد الحلول للطلبة*المرحلة الثانوية ")},
};

// The left arrow goes forward and the right arrow back, following the right-to-left reading of
// Arabic; the English hint names the same keys for the same moves.
const std::string_view kRevealHintArabic =
    QT_TRANSLATE_NOOP("Window", "المسافة أو ← للخطوة التالية، → للسابقة، End لكل الخطوات");
const std::string_view kRevealHintEnglish =
    "Space or ← shows the next step, → the one before, End all of them";
// %1 takes the step reached and %2 the total, as in "step 2 of 5". A translation may reorder the
// two markers but must keep both.
const std::string_view kRevealCountArabic =
    QT_TRANSLATE_NOOP("Window", "وضع المعلم: الخطوة %1 من %2");
const std::string_view kRevealCountEnglish = "Teacher mode: step %1 of %2";
const std::string_view kRevealNextCaption =
    QT_TRANSLATE_NOOP("Window", "الخطوة التالية — Next step");
const std::string_view kRevealBackCaption =
    QT_TRANSLATE_NOOP("Window", "الخطوة السابقة — Previous step");
const std::string_view kRevealAllCaption = QT_TRANSLATE_NOOP("Window", "كل الخطوات — All steps");

}  // namespace plandrix
