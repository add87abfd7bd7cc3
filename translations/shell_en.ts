<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>Window</name>
    <message>
        <source>السلام عليكم ورحمة الله وبركاتة *** الأستاذ / Zelvanu ***</source>
        <translation>Peace be upon you, and the mercy and blessings of God *** Teacher / Zelvanu ***</translation>
    </message>
    <message>
        <source>لاتنسونا بالدعاء لى ولكم ربنا تقبل منا *** الأستاذ / Zelvanu ***</source>
        <translation>Remember us in your prayers, for me and for you; our Lord, accept it from us *** Teacher / Zelvanu ***</translation>
    </message>
    <message>
        <source>الأستاذ / Zelvanu ** لرسم أى دالة إملأ الخانات الفارغة مع عدم ترك مكان فارغ أى نضع مكان الخانات الغير مستخدمة صفر  مهم جدا فتح الدوال أولا ثم تختار الدالة تربيعيه وتشمل تكعيبية وخطيه وثابتة والكسرية أو مقياس وتشمل كسرية مقياس ثم إضغط على رسم الداله ولا تنسى الدعاء لى  جزاكم الله خيرا الفائدة من التحويل من عشرى لأعتيادى هى إذاكانت مجموعة الحل قيمة عشريه يمكنك تحديدها ووضعها فى العدد ثم الضغط على التحويل لأعتيادى ( النتيجة على الشكل 1/2 3 ) أى ثلاثة ونصف ) البرنامج غير مقيد بالمرحلة الثانوية فقط ولكن حاول أن تكتشف كل مافيه وخصوصا الرسم البيانى   ( *klotvin*egypt* qorvelt)</source>
        <translation>Teacher / Zelvanu ** To plot any function, fill in the empty boxes and leave none empty: put zero in the boxes you do not use. Very important: open the functions first, then choose the function: quadratic (which includes cubic, linear and constant), rational, or absolute value (which includes rational absolute value), then press the plot button. Do not forget to pray for me. May God reward you. Converting a decimal to a fraction helps when the solution set is a decimal value: select it, put it in the number box and press convert to fraction (the result has the form 3 1/2, that is three and a half). The program is not only for secondary school: try to discover everything in it, above all the graph. ( *klotvin*egypt* qorvelt)</translation>
    </message>
    <message>
        <source>خطوات الحل (Solution steps)</source>
        <translation>Solution steps</translation>
    </message>
    <message>
        <source>خطوات الحل — Solution steps</source>
        <translation>Solution steps</translation>
    </message>
    <message>
        <source>لا خطوات بعد: اكتب المعاملات واضغط زر الحل أو التحويل.</source>
        <translation>No steps yet: type the coefficients and press a solve or convert button.</translation>
    </message>
    <message>
        <source>نسخ — Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>إغلاق — Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>طريقة الاستخدام (How to use)</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>طريقة الاستخدام — How to use</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>انقر لقراءة القائمة كاملة — Click to read the whole list</source>
        <translation>Click to read the whole list</translation>
    </message>
    <message>
        <source>موافق</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>مع تحيات الأستاذ / Zelvanu مدرس الرياضيات</source>
        <translation>With the compliments of Zelvanu, mathematics teacher</translation>
    </message>
    <message>
        <source>لرسم الدوال كثيرات الحدود والكسرية والمقياس</source>
        <translation>To plot polynomial, rational and absolute-value functions</translation>
    </message>
    <message>
        <source>حل المعادلات الأسية و اللوغاريتمية</source>
        <translation>Solving exponential and logarithmic equations</translation>
    </message>
    <message>
        <source>لاتنسى : ذكر الله والدعاء عسى الله يتقبل</source>
        <translation>Do not forget: remember God and pray, may God accept</translation>
    </message>
    <message>
        <source>حل معادلات المقياس من الدرجة الأولى</source>
        <translation>Solving first-degree absolute-value equations</translation>
    </message>
    <message>
        <source>لا إله إلا الله محمد رسول الله</source>
        <translation>There is no god but God, Muhammad is the messenger of God</translation>
    </message>
    <message>
        <source>لسهولة عمل المسائل للمدرسين</source>
        <translation>To make setting problems easy for teachers</translation>
    </message>
    <message>
        <source>ولتـأ كيد الحلول للطلبة*المرحلة الثانوية </source>
        <translation>and to check the solutions for students*secondary school </translation>
    </message>
    <message>
        <source>المسافة أو ← للخطوة التالية، → للسابقة، End لكل الخطوات</source>
        <translation>Space or ← shows the next step, → the one before, End all of them</translation>
    </message>
    <message>
        <source>وضع المعلم: الخطوة %1 من %2</source>
        <translation>Teacher mode: step %1 of %2</translation>
    </message>
    <message>
        <source>الخطوة التالية — Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>الخطوة السابقة — Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>كل الخطوات — All steps</source>
        <translation>All steps</translation>
    </message>
    <message>
        <source>لرسم الدوال التربيعية ، التكعيبية، الكسرية</source>
        <translation>To plot quadratic, cubic and rational functions</translation>
    </message>
</context>
</TS>
