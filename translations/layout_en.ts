<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>Help</name>
    <message>
        <source> qorveltأقرأ قبل الآستخدام **الأستاذ / Zelvanu</source>
        <translation> qorvelt Read before use ** Mr / Zelvanu</translation>
    </message>
    <message>
        <source>لحل معادلة المقياس نملأ الفراغات جميعا</source>
        <translation>To solve the absolute-value equation, fill in every box</translation>
    </message>
    <message>
        <source>فمثلا </source>
        <translation>For example</translation>
    </message>
    <message>
        <source>مقياس | 2س - 3 | =5 ثم نضغط على مجموعة الحل</source>
        <translation>the absolute value |2x - 3| = 5, then press Solve</translation>
    </message>
    <message>
        <source>نضع فى الخانات الفارغة بالترتيب من اليمين لليسار</source>
        <translation>Type in the empty boxes in order from right to left</translation>
    </message>
    <message>
        <source>ولرسم الدوال نفعل كما سبق</source>
        <translation>To plot the functions, do the same</translation>
    </message>
    <message>
        <source>فمثلا</source>
        <translation>For example</translation>
    </message>
    <message>
        <source>نختار من أعلى  الدوال</source>
        <translation>choose Functions at the top</translation>
    </message>
    <message>
        <source>ونضغط على تربيعية</source>
        <translation>and click quadratic</translation>
    </message>
    <message>
        <source>وندخل القيم 1 ، 1 ، -3 ، والأس 3 ، 0 ، 0 ،</source>
        <translation>and type the values 1, 1, -3, the exponent 3, 0, 0</translation>
    </message>
    <message>
        <source>وكذلك فى الكسرية الأس دائما ( -1) ثم</source>
        <translation>Likewise in the rational one the exponent is always (-1), then</translation>
    </message>
    <message>
        <source>أضط على مفتاح رسم الدالة أسفل</source>
        <translation>press the Plot button below</translation>
    </message>
    <message>
        <source>وبنفس الطريقة كسرية المقياس </source>
        <translation>The rational absolute value the same way</translation>
    </message>
    <message>
        <source>نختار من القائمة الأعلى وندخل البيانات</source>
        <translation>choose it from the menu at the top and type the data</translation>
    </message>
    <message>
        <source>تستطيع رسم دوال كثيرة</source>
        <translation>You can plot many functions</translation>
    </message>
    <message>
        <source>كما يمكنك حل المقياس بيانيا</source>
        <translation>You can also solve the absolute value graphically</translation>
    </message>
    <message>
        <source>بعد الحل الجبرىللمعادلة</source>
        <translation>after solving the equation algebraically</translation>
    </message>
    <message>
        <source>أختار من أعلى الدوال</source>
        <translation>Choose Functions at the top</translation>
    </message>
    <message>
        <source>حل معادلات المقياس </source>
        <translation>absolute-value equations</translation>
    </message>
    <message>
        <source>وإضغط على رسم الدالة</source>
        <translation>and press Plot</translation>
    </message>
    <message>
        <source>مع تحيات الأستاذ / Zelvanu     مدرس الرياضيات</source>
        <translation>With the compliments of Mr Zelvanu     mathematics teacher</translation>
    </message>
    <message>
        <source>نضع فى الخانات الفارغة بالترتيب من اليسار لليمين</source>
        <translation>Type in the empty boxes in order from left to right</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>حفظ صورة اللوحة…</source>
        <translation>Save the sheet as a picture…</translation>
    </message>
    <message>
        <source>حفظ الرسم البياني…</source>
        <translation>Save the graph…</translation>
    </message>
    <message>
        <source>طباعة…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>نسخ النتائج</source>
        <translation>Copy the results</translation>
    </message>
    <message>
        <source>ورقة تمارين / Worksheet…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>الأرقام (Digits)</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>سُمك المنحنى (Curve width)</source>
        <translation>Curve width</translation>
    </message>
    <message>
        <source>الترميز (Notation)</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>سطر ثانٍ في الخطوات (Steps&apos; second line)</source>
        <translation>Steps&apos; second line</translation>
    </message>
    <message>
        <source>جدول القيم (Table of values)</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>الجذور والمقاطع والمقاربات (Roots, intercept, asymptotes)</source>
        <translation>Roots, intercept, asymptotes</translation>
    </message>
    <message>
        <source>تتبع المنحنى (Trace the curve)</source>
        <translation>Trace the curve</translation>
    </message>
    <message>
        <source>الإجابة الدقيقة (Exact answers)</source>
        <translation>Exact answers</translation>
    </message>
    <message>
        <source>أرقام غربية 0123 (Western digits)</source>
        <translation>Western digits 0123</translation>
    </message>
    <message>
        <source>كما كُتبت في الخانات (As typed)</source>
        <translation>As typed</translation>
    </message>
    <message>
        <source>أرقام عربية ٠١٢٣ (Eastern Arabic digits)</source>
        <translation>Eastern Arabic digits ٠١٢٣</translation>
    </message>
    <message>
        <source>رفيع 1 (Thin)</source>
        <translation>Thin 1</translation>
    </message>
    <message>
        <source>متوسط 2 (Medium)</source>
        <translation>Medium 2</translation>
    </message>
    <message>
        <source>عريض 3 (Wide)</source>
        <translation>Wide 3</translation>
    </message>
    <message>
        <source>المشرق: س، لو، 2.5 (Mashriq)</source>
        <translation>Mashriq: س, لو, 2.5</translation>
    </message>
    <message>
        <source>دولي: x، log، 2.5 (International)</source>
        <translation>International: x, log, 2.5</translation>
    </message>
    <message>
        <source>المغرب: x، log، 2,5 (Maghreb)</source>
        <translation>Maghreb: x, log, 2,5</translation>
    </message>
    <message>
        <source>بلا سطر ثانٍ (None)</source>
        <translation>None</translation>
    </message>
    <message>
        <source>الألوان / Colours</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>اللغة / Language / Langue</source>
        <translation>Language / Langue / اللغة</translation>
    </message>
    <message>
        <source>سبورة سوداء / Dark sheet</source>
        <translation>Dark sheet</translation>
    </message>
    <message>
        <source>سبورة بيضاء / Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>وضع المعلم / Teacher mode</source>
        <translation>Teacher mode</translation>
    </message>
    <message>
        <source>&amp;السلام عليكم جميعا ورحمة اللة وبركاتة</source>
        <translation>&amp;Peace be upon you all, and God&apos;s mercy and blessings</translation>
    </message>
    <message>
        <source>&amp;ملف</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>الدوال</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>أدوات</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>عرض</source>
        <translation>View</translation>
    </message>
    <message>
        <source>&amp;مساعدة</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>f(x)=تربيعية</source>
        <translation>f(x)=quadratic</translation>
    </message>
    <message>
        <source>f(x)=كسرية مقياس</source>
        <translation>f(x)=rational absolute value</translation>
    </message>
    <message>
        <source>f(x)=حل معادلات المقياس</source>
        <translation>f(x)=absolute-value equations</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>أ، المعامل أمام المقياس</source>
        <translation>a, the factor in front of the absolute value</translation>
    </message>
    <message>
        <source>ب، معامل س داخل المقياس</source>
        <translation>b, the coefficient of x inside the absolute value</translation>
    </message>
    <message>
        <source>ج، الحد الثابت داخل المقياس</source>
        <translation>c, the constant inside the absolute value</translation>
    </message>
    <message>
        <source>د، معامل س في الطرف الأيسر</source>
        <translation>d, the coefficient of x on the right side</translation>
    </message>
    <message>
        <source>هـ، الحد الثابت في الطرف الأيسر</source>
        <translation>e, the constant on the right side</translation>
    </message>
    <message>
        <source>الجذر في حالة ب·س + ج ≥ 0</source>
        <translation>the root of the case b·x + c ≥ 0</translation>
    </message>
    <message>
        <source>الجذر في حالة ب·س + ج &lt; 0</source>
        <translation>the root of the case b·x + c &lt; 0</translation>
    </message>
    <message>
        <source>حل معادلة المقياس</source>
        <translation>solve the absolute-value equation</translation>
    </message>
    <message>
        <source>المعامل أمام القوس في الدالة التربيعية</source>
        <translation>quadratic family: the factor in front of the bracket</translation>
    </message>
    <message>
        <source>معامل س داخل القوس في الدالة التربيعية</source>
        <translation>quadratic family: the coefficient of x inside the bracket</translation>
    </message>
    <message>
        <source>الحد الثابت داخل القوس في الدالة التربيعية</source>
        <translation>quadratic family: the constant inside the bracket</translation>
    </message>
    <message>
        <source>معامل س في الحد الخطي المضاف في الدالة التربيعية</source>
        <translation>quadratic family: the coefficient of x in the added linear term</translation>
    </message>
    <message>
        <source>الحد الثابت المضاف في الدالة التربيعية</source>
        <translation>quadratic family: the added constant</translation>
    </message>
    <message>
        <source>أس القوس في الدالة التربيعية</source>
        <translation>quadratic family: the exponent of the bracket</translation>
    </message>
    <message>
        <source>المعامل أمام المقياس في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the factor in front of the absolute value</translation>
    </message>
    <message>
        <source>معامل س داخل المقياس في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the coefficient of x inside the absolute value</translation>
    </message>
    <message>
        <source>الحد الثابت داخل المقياس في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the constant inside the absolute value</translation>
    </message>
    <message>
        <source>معامل س في الحد الخطي المضاف في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the coefficient of x in the added linear term</translation>
    </message>
    <message>
        <source>الحد الثابت المضاف في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the added constant</translation>
    </message>
    <message>
        <source>الأس داخل المقياس في دالة المقياس الكسرية</source>
        <translation>rational absolute-value family: the exponent inside the absolute value</translation>
    </message>
    <message>
        <source>أساس القوة في الطرف الأيمن</source>
        <translation>p, the base on the left side</translation>
    </message>
    <message>
        <source>معامل س في أس الطرف الأيمن</source>
        <translation>q, the coefficient of x in the left exponent</translation>
    </message>
    <message>
        <source>الحد الثابت في أس الطرف الأيمن</source>
        <translation>r, the constant of the left exponent</translation>
    </message>
    <message>
        <source>المعامل المضروب في الطرف الأيمن</source>
        <translation>s, the factor on the left side</translation>
    </message>
    <message>
        <source>أساس القوة في الطرف الأيسر</source>
        <translation>t, the base on the right side</translation>
    </message>
    <message>
        <source>معامل س في أس الطرف الأيسر</source>
        <translation>u, the coefficient of x in the right exponent</translation>
    </message>
    <message>
        <source>الحد الثابت في أس الطرف الأيسر</source>
        <translation>v, the constant of the right exponent</translation>
    </message>
    <message>
        <source>المعامل المضروب في الطرف الأيسر</source>
        <translation>w, the factor on the right side</translation>
    </message>
    <message>
        <source>جذر المعادلة الأسية، والجذر الأول للمعادلة اللوغاريتمية</source>
        <translation>the root of the exponential equation, and the first root of the logarithmic equation</translation>
    </message>
    <message>
        <source>حل المعادلة الأسية</source>
        <translation>solve the exponential equation</translation>
    </message>
    <message>
        <source>معامل س في مقدار اللوغاريتم الأول</source>
        <translation>a1, the coefficient of x in the first logarithm&apos;s argument</translation>
    </message>
    <message>
        <source>الحد الثابت في مقدار اللوغاريتم الأول</source>
        <translation>b1, the constant of the first argument</translation>
    </message>
    <message>
        <source>معامل س في مقدار اللوغاريتم الثاني</source>
        <translation>a2, the coefficient of x in the second logarithm&apos;s argument</translation>
    </message>
    <message>
        <source>الحد الثابت في مقدار اللوغاريتم الثاني</source>
        <translation>b2, the constant of the second argument</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم الأول، ويؤخذ أساسا للوغاريتمين في الطرف الأيمن</source>
        <translation>m, the base of the first logarithm, taken for both logarithms on the left side</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم الثاني: اتركه فارغًا أو اكتب فيه m نفسه</source>
        <translation>n, the base of the second logarithm: leave it empty or type m again</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم في الطرف الأيسر</source>
        <translation>k, the base of the logarithm on the right side</translation>
    </message>
    <message>
        <source>مقدار اللوغاريتم في الطرف الأيسر</source>
        <translation>z, the argument of the logarithm on the right side</translation>
    </message>
    <message>
        <source>الجذر الثاني للمعادلة اللوغاريتمية</source>
        <translation>the second root of the logarithmic equation</translation>
    </message>
    <message>
        <source>حل المعادلة اللوغاريتمية</source>
        <translation>solve the logarithmic equation</translation>
    </message>
    <message>
        <source>العدد المراد تحويله</source>
        <translation>the number to convert</translation>
    </message>
    <message>
        <source>نتيجة التحويل</source>
        <translation>the result of the conversion</translation>
    </message>
    <message>
        <source>تحويل الكسر العشري إلى كسر اعتيادي</source>
        <translation>convert the decimal to a fraction</translation>
    </message>
    <message>
        <source>تحويل الكسر الاعتيادي إلى كسر عشري</source>
        <translation>convert the fraction to a decimal</translation>
    </message>
    <message>
        <source>لوحة التحويل</source>
        <translation>the conversion panel</translation>
    </message>
    <message>
        <source>معادلة المقياس</source>
        <translation>the absolute-value equation</translation>
    </message>
    <message>
        <source>الدالة التربيعية</source>
        <translation>the quadratic function</translation>
    </message>
    <message>
        <source>دالة كسرية مقياس</source>
        <translation>the rational absolute-value function</translation>
    </message>
    <message>
        <source>المعادلة الأسية</source>
        <translation>the exponential equation</translation>
    </message>
    <message>
        <source>المعادلة اللوغاريتمية</source>
        <translation>the logarithmic equation</translation>
    </message>
    <message>
        <source>«العدد»</source>
        <translation>“number”</translation>
    </message>
    <message>
        <source>«التحويل»</source>
        <translation>“conversion”</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>العد د</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>التحويل</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>مجموعة  الحل</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>مسح كل خانات المعادلات والدوال</source>
        <translation>clear the boxes of the equations and functions</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>إغلاق النافذة وإنهاء البرنامج</source>
        <translation>close the window and end the program</translation>
    </message>
    <message>
        <source>رسم الدالة</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>رسم الدالة المختارة من القائمة</source>
        <translation>plot the function chosen from the menu</translation>
    </message>
    <message>
        <source>مجموعة الحل</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source> من أعتيادى لعشرى Fraction to Decimal</source>
        <translation>Fraction to Decimal</translation>
    </message>
    <message>
        <source> من عشرى لاعتيادى Decimal to Fraction</source>
        <translation>Decimal to Fraction</translation>
    </message>
    <message>
        <source>قائمة إرشادات الاستخدام</source>
        <translation>the help list</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>الأستاذ/ Zelvanu</source>
        <translation>Mr Zelvanu</translation>
    </message>
    <message>
        <source>مدرس الرياضيات</source>
        <translation>mathematics teacher</translation>
    </message>
    <message>
        <source>رسم الدوال  وحل معادلات المقياس  جبريا وبيانيا</source>
        <translation>Plotting functions and solving absolute-value equations algebraically and graphically</translation>
    </message>
</context>
</TS>
