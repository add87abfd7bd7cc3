<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>Help</name>
    <message>
        <source> qorveltأقرأ قبل الآستخدام **الأستاذ / Zelvanu</source>
        <translation> qorvelt À lire avant l’utilisation ** M. / Zelvanu</translation>
    </message>
    <message>
        <source>لحل معادلة المقياس نملأ الفراغات جميعا</source>
        <translation>Pour résoudre l’équation à valeur absolue, on remplit toutes les cases</translation>
    </message>
    <message>
        <source>فمثلا </source>
        <translation>Par exemple</translation>
    </message>
    <message>
        <source>مقياس | 2س - 3 | =5 ثم نضغط على مجموعة الحل</source>
        <translation>la valeur absolue |2x - 3| = 5, puis on appuie sur Résoudre</translation>
    </message>
    <message>
        <source>نضع فى الخانات الفارغة بالترتيب من اليمين لليسار</source>
        <translation>On écrit dans les cases vides, dans l’ordre, de droite à gauche</translation>
    </message>
    <message>
        <source>ولرسم الدوال نفعل كما سبق</source>
        <translation>Pour tracer les fonctions, on fait de même</translation>
    </message>
    <message>
        <source>فمثلا</source>
        <translation>Par exemple</translation>
    </message>
    <message>
        <source>نختار من أعلى  الدوال</source>
        <translation>on choisit Fonctions en haut</translation>
    </message>
    <message>
        <source>ونضغط على تربيعية</source>
        <translation>et on clique sur quadratique</translation>
    </message>
    <message>
        <source>وندخل القيم 1 ، 1 ، -3 ، والأس 3 ، 0 ، 0 ،</source>
        <translation>et on entre les valeurs 1&#xa0;; 1&#xa0;; -3&#xa0;; l’exposant 3&#xa0;; 0&#xa0;; 0</translation>
    </message>
    <message>
        <source>وكذلك فى الكسرية الأس دائما ( -1) ثم</source>
        <translation>De même, dans la rationnelle, l’exposant est toujours (-1), puis</translation>
    </message>
    <message>
        <source>أضط على مفتاح رسم الدالة أسفل</source>
        <translation>on appuie sur le bouton Tracer en bas</translation>
    </message>
    <message>
        <source>وبنفس الطريقة كسرية المقياس </source>
        <translation>De la même façon, la valeur absolue rationnelle</translation>
    </message>
    <message>
        <source>نختار من القائمة الأعلى وندخل البيانات</source>
        <translation>on la choisit dans le menu du haut et on entre les données</translation>
    </message>
    <message>
        <source>تستطيع رسم دوال كثيرة</source>
        <translation>Vous pouvez tracer de nombreuses fonctions</translation>
    </message>
    <message>
        <source>كما يمكنك حل المقياس بيانيا</source>
        <translation>Vous pouvez aussi résoudre la valeur absolue graphiquement</translation>
    </message>
    <message>
        <source>بعد الحل الجبرىللمعادلة</source>
        <translation>après avoir résolu l’équation algébriquement</translation>
    </message>
    <message>
        <source>أختار من أعلى الدوال</source>
        <translation>Choisissez Fonctions en haut</translation>
    </message>
    <message>
        <source>حل معادلات المقياس </source>
        <translation>équations à valeur absolue</translation>
    </message>
    <message>
        <source>وإضغط على رسم الدالة</source>
        <translation>et appuyez sur Tracer</translation>
    </message>
    <message>
        <source>مع تحيات الأستاذ / Zelvanu     مدرس الرياضيات</source>
        <translation>Avec les salutations de M. Zelvanu     professeur de mathématiques</translation>
    </message>
    <message>
        <source>نضع فى الخانات الفارغة بالترتيب من اليسار لليمين</source>
        <translation>On écrit dans les cases vides, dans l’ordre, de gauche à droite</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>حفظ صورة اللوحة…</source>
        <translation>Enregistrer la feuille en image…</translation>
    </message>
    <message>
        <source>حفظ الرسم البياني…</source>
        <translation>Enregistrer le graphique…</translation>
    </message>
    <message>
        <source>طباعة…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>نسخ النتائج</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>ورقة تمارين / Worksheet…</source>
        <translation>Feuille d’exercices…</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>الأرقام (Digits)</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>سُمك المنحنى (Curve width)</source>
        <translation>Épaisseur de la courbe</translation>
    </message>
    <message>
        <source>الترميز (Notation)</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>سطر ثانٍ في الخطوات (Steps&apos; second line)</source>
        <translation>Seconde ligne des étapes</translation>
    </message>
    <message>
        <source>جدول القيم (Table of values)</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>الجذور والمقاطع والمقاربات (Roots, intercept, asymptotes)</source>
        <translation>Racines, ordonnée à l’origine, asymptotes</translation>
    </message>
    <message>
        <source>تتبع المنحنى (Trace the curve)</source>
        <translation>Suivre la courbe</translation>
    </message>
    <message>
        <source>الإجابة الدقيقة (Exact answers)</source>
        <translation>Valeurs exactes</translation>
    </message>
    <message>
        <source>أرقام غربية 0123 (Western digits)</source>
        <translation>Chiffres occidentaux 0123</translation>
    </message>
    <message>
        <source>كما كُتبت في الخانات (As typed)</source>
        <translation>Comme saisis</translation>
    </message>
    <message>
        <source>أرقام عربية ٠١٢٣ (Eastern Arabic digits)</source>
        <translation>Chiffres arabes orientaux ٠١٢٣</translation>
    </message>
    <message>
        <source>رفيع 1 (Thin)</source>
        <translation>Fine 1</translation>
    </message>
    <message>
        <source>متوسط 2 (Medium)</source>
        <translation>Moyenne 2</translation>
    </message>
    <message>
        <source>عريض 3 (Wide)</source>
        <translation>Épaisse 3</translation>
    </message>
    <message>
        <source>المشرق: س، لو، 2.5 (Mashriq)</source>
        <translation>Machrek&#xa0;: س, لو, 2.5</translation>
    </message>
    <message>
        <source>دولي: x، log، 2.5 (International)</source>
        <translation>International&#xa0;: x, log, 2.5</translation>
    </message>
    <message>
        <source>المغرب: x، log، 2,5 (Maghreb)</source>
        <translation>Maghreb&#xa0;: x, log, 2,5</translation>
    </message>
    <message>
        <source>بلا سطر ثانٍ (None)</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>الألوان / Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>اللغة / Language / Langue</source>
        <translation>Langue / Language / اللغة</translation>
    </message>
    <message>
        <source>سبورة سوداء / Dark sheet</source>
        <translation>Tableau noir</translation>
    </message>
    <message>
        <source>سبورة بيضاء / Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>وضع المعلم / Teacher mode</source>
        <translation>Mode enseignant</translation>
    </message>
    <message>
        <source>&amp;السلام عليكم جميعا ورحمة اللة وبركاتة</source>
        <translation>&amp;Que la paix, la miséricorde de Dieu et Ses bénédictions soient sur vous tous</translation>
    </message>
    <message>
        <source>&amp;ملف</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>الدوال</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>أدوات</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>عرض</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;مساعدة</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>f(x)=تربيعية</source>
        <translation>f(x)=quadratique</translation>
    </message>
    <message>
        <source>f(x)=كسرية مقياس</source>
        <translation>f(x)=valeur absolue rationnelle</translation>
    </message>
    <message>
        <source>f(x)=حل معادلات المقياس</source>
        <translation>f(x)=équations à valeur absolue</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>أ، المعامل أمام المقياس</source>
        <translation>a, le facteur devant la valeur absolue</translation>
    </message>
    <message>
        <source>ب، معامل س داخل المقياس</source>
        <translation>b, le coefficient de x dans la valeur absolue</translation>
    </message>
    <message>
        <source>ج، الحد الثابت داخل المقياس</source>
        <translation>c, la constante dans la valeur absolue</translation>
    </message>
    <message>
        <source>د، معامل س في الطرف الأيسر</source>
        <translation>d, le coefficient de x du membre de droite</translation>
    </message>
    <message>
        <source>هـ، الحد الثابت في الطرف الأيسر</source>
        <translation>e, la constante du membre de droite</translation>
    </message>
    <message>
        <source>الجذر في حالة ب·س + ج ≥ 0</source>
        <translation>la racine du cas b·x + c ≥ 0</translation>
    </message>
    <message>
        <source>الجذر في حالة ب·س + ج &lt; 0</source>
        <translation>la racine du cas b·x + c &lt; 0</translation>
    </message>
    <message>
        <source>حل معادلة المقياس</source>
        <translation>résoudre l’équation à valeur absolue</translation>
    </message>
    <message>
        <source>المعامل أمام القوس في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: le facteur devant la parenthèse</translation>
    </message>
    <message>
        <source>معامل س داخل القوس في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: le coefficient de x dans la parenthèse</translation>
    </message>
    <message>
        <source>الحد الثابت داخل القوس في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: la constante dans la parenthèse</translation>
    </message>
    <message>
        <source>معامل س في الحد الخطي المضاف في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: le coefficient de x du terme linéaire ajouté</translation>
    </message>
    <message>
        <source>الحد الثابت المضاف في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: la constante ajoutée</translation>
    </message>
    <message>
        <source>أس القوس في الدالة التربيعية</source>
        <translation>fonction quadratique&#xa0;: l’exposant de la parenthèse</translation>
    </message>
    <message>
        <source>المعامل أمام المقياس في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: le facteur devant la valeur absolue</translation>
    </message>
    <message>
        <source>معامل س داخل المقياس في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: le coefficient de x dans la valeur absolue</translation>
    </message>
    <message>
        <source>الحد الثابت داخل المقياس في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: la constante dans la valeur absolue</translation>
    </message>
    <message>
        <source>معامل س في الحد الخطي المضاف في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: le coefficient de x du terme linéaire ajouté</translation>
    </message>
    <message>
        <source>الحد الثابت المضاف في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: la constante ajoutée</translation>
    </message>
    <message>
        <source>الأس داخل المقياس في دالة المقياس الكسرية</source>
        <translation>fonction valeur absolue rationnelle&#xa0;: l’exposant dans la valeur absolue</translation>
    </message>
    <message>
        <source>أساس القوة في الطرف الأيمن</source>
        <translation>p, la base du membre de gauche</translation>
    </message>
    <message>
        <source>معامل س في أس الطرف الأيمن</source>
        <translation>q, le coefficient de x dans l’exposant de gauche</translation>
    </message>
    <message>
        <source>الحد الثابت في أس الطرف الأيمن</source>
        <translation>r, la constante de l’exposant de gauche</translation>
    </message>
    <message>
        <source>المعامل المضروب في الطرف الأيمن</source>
        <translation>s, le facteur du membre de gauche</translation>
    </message>
    <message>
        <source>أساس القوة في الطرف الأيسر</source>
        <translation>t, la base du membre de droite</translation>
    </message>
    <message>
        <source>معامل س في أس الطرف الأيسر</source>
        <translation>u, le coefficient de x dans l’exposant de droite</translation>
    </message>
    <message>
        <source>الحد الثابت في أس الطرف الأيسر</source>
        <translation>v, la constante de l’exposant de droite</translation>
    </message>
    <message>
        <source>المعامل المضروب في الطرف الأيسر</source>
        <translation>w, le facteur du membre de droite</translation>
    </message>
    <message>
        <source>جذر المعادلة الأسية، والجذر الأول للمعادلة اللوغاريتمية</source>
        <translation>la racine de l’équation exponentielle, et la première racine de l’équation logarithmique</translation>
    </message>
    <message>
        <source>حل المعادلة الأسية</source>
        <translation>résoudre l’équation exponentielle</translation>
    </message>
    <message>
        <source>معامل س في مقدار اللوغاريتم الأول</source>
        <translation>a1, le coefficient de x dans l’argument du premier logarithme</translation>
    </message>
    <message>
        <source>الحد الثابت في مقدار اللوغاريتم الأول</source>
        <translation>b1, la constante du premier argument</translation>
    </message>
    <message>
        <source>معامل س في مقدار اللوغاريتم الثاني</source>
        <translation>a2, le coefficient de x dans l’argument du second logarithme</translation>
    </message>
    <message>
        <source>الحد الثابت في مقدار اللوغاريتم الثاني</source>
        <translation>b2, la constante du second argument</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم الأول، ويؤخذ أساسا للوغاريتمين في الطرف الأيمن</source>
        <translation>m, la base du premier logarithme, prise pour les deux logarithmes du membre de gauche</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم الثاني: اتركه فارغًا أو اكتب فيه m نفسه</source>
        <translation>n, la base du second logarithme&#xa0;: laissez la case vide ou retapez m</translation>
    </message>
    <message>
        <source>أساس اللوغاريتم في الطرف الأيسر</source>
        <translation>k, la base du logarithme du membre de droite</translation>
    </message>
    <message>
        <source>مقدار اللوغاريتم في الطرف الأيسر</source>
        <translation>z, l’argument du logarithme du membre de droite</translation>
    </message>
    <message>
        <source>الجذر الثاني للمعادلة اللوغاريتمية</source>
        <translation>la seconde racine de l’équation logarithmique</translation>
    </message>
    <message>
        <source>حل المعادلة اللوغاريتمية</source>
        <translation>résoudre l’équation logarithmique</translation>
    </message>
    <message>
        <source>العدد المراد تحويله</source>
        <translation>le nombre à convertir</translation>
    </message>
    <message>
        <source>نتيجة التحويل</source>
        <translation>le résultat de la conversion</translation>
    </message>
    <message>
        <source>تحويل الكسر العشري إلى كسر اعتيادي</source>
        <translation>convertir le décimal en fraction</translation>
    </message>
    <message>
        <source>تحويل الكسر الاعتيادي إلى كسر عشري</source>
        <translation>convertir la fraction en décimal</translation>
    </message>
    <message>
        <source>لوحة التحويل</source>
        <translation>le panneau de conversion</translation>
    </message>
    <message>
        <source>معادلة المقياس</source>
        <translation>l’équation à valeur absolue</translation>
    </message>
    <message>
        <source>الدالة التربيعية</source>
        <translation>la fonction quadratique</translation>
    </message>
    <message>
        <source>دالة كسرية مقياس</source>
        <translation>la fonction valeur absolue rationnelle</translation>
    </message>
    <message>
        <source>المعادلة الأسية</source>
        <translation>l’équation exponentielle</translation>
    </message>
    <message>
        <source>المعادلة اللوغاريتمية</source>
        <translation>l’équation logarithmique</translation>
    </message>
    <message>
        <source>«العدد»</source>
        <translation>«&#xa0;nombre&#xa0;»</translation>
    </message>
    <message>
        <source>«التحويل»</source>
        <translation>«&#xa0;conversion&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>العد د</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>التحويل</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>مجموعة  الحل</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>مسح كل خانات المعادلات والدوال</source>
        <translation>effacer les cases des équations et des fonctions</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>إغلاق النافذة وإنهاء البرنامج</source>
        <translation>fermer la fenêtre et quitter le programme</translation>
    </message>
    <message>
        <source>رسم الدالة</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>رسم الدالة المختارة من القائمة</source>
        <translation>tracer la fonction choisie dans le menu</translation>
    </message>
    <message>
        <source>مجموعة الحل</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source> من أعتيادى لعشرى Fraction to Decimal</source>
        <translation>Fraction en décimal</translation>
    </message>
    <message>
        <source> من عشرى لاعتيادى Decimal to Fraction</source>
        <translation>Décimal en fraction</translation>
    </message>
    <message>
        <source>قائمة إرشادات الاستخدام</source>
        <translation>la liste d’aide</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>الأستاذ/ Zelvanu</source>
        <translation>M. Zelvanu</translation>
    </message>
    <message>
        <source>مدرس الرياضيات</source>
        <translation>professeur de mathématiques</translation>
    </message>
    <message>
        <source>رسم الدوال  وحل معادلات المقياس  جبريا وبيانيا</source>
        <translation>Tracé de fonctions et résolution d’équations à valeur absolue, algébrique et graphique</translation>
    </message>
</context>
</TS>
