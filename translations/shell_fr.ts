<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>Window</name>
    <message>
        <source>السلام عليكم ورحمة الله وبركاتة *** الأستاذ / Zelvanu ***</source>
        <translation>Que la paix, la miséricorde et les bénédictions de Dieu soient sur vous *** Le professeur / Zelvanu ***</translation>
    </message>
    <message>
        <source>لاتنسونا بالدعاء لى ولكم ربنا تقبل منا *** الأستاذ / Zelvanu ***</source>
        <translation>Ne nous oubliez pas dans vos prières, pour moi et pour vous&#xa0;; Seigneur, accepte-le de nous *** Le professeur / Zelvanu ***</translation>
    </message>
    <message>
        <source>الأستاذ / Zelvanu ** لرسم أى دالة إملأ الخانات الفارغة مع عدم ترك مكان فارغ أى نضع مكان الخانات الغير مستخدمة صفر  مهم جدا فتح الدوال أولا ثم تختار الدالة تربيعيه وتشمل تكعيبية وخطيه وثابتة والكسرية أو مقياس وتشمل كسرية مقياس ثم إضغط على رسم الداله ولا تنسى الدعاء لى  جزاكم الله خيرا الفائدة من التحويل من عشرى لأعتيادى هى إذاكانت مجموعة الحل قيمة عشريه يمكنك تحديدها ووضعها فى العدد ثم الضغط على التحويل لأعتيادى ( النتيجة على الشكل 1/2 3 ) أى ثلاثة ونصف ) البرنامج غير مقيد بالمرحلة الثانوية فقط ولكن حاول أن تكتشف كل مافيه وخصوصا الرسم البيانى   ( *klotvin*egypt* qorvelt)</source>
        <translation>Le professeur / Zelvanu ** Pour tracer une fonction, remplissez les cases vides sans en laisser aucune vide&#xa0;: mettez zéro dans les cases inutilisées. Très important&#xa0;: ouvrez d’abord les fonctions, puis choisissez la fonction&#xa0;: du second degré (qui comprend celles du troisième degré, les affines et les constantes), rationnelle ou valeur absolue (qui comprend la valeur absolue rationnelle), puis appuyez sur le bouton de tracé. N’oubliez pas de prier pour moi. Que Dieu vous récompense. Convertir un décimal en fraction sert quand l’ensemble des solutions est une valeur décimale&#xa0;: sélectionnez-la, placez-la dans la case du nombre et appuyez sur la conversion en fraction (le résultat a la forme 3 1/2, c’est-à-dire trois et demi). Le programme ne se limite pas au lycée&#xa0;: essayez d’en découvrir tout, surtout le graphique. ( *klotvin*egypt* qorvelt)</translation>
    </message>
    <message>
        <source>خطوات الحل (Solution steps)</source>
        <translation>Étapes de la résolution</translation>
    </message>
    <message>
        <source>خطوات الحل — Solution steps</source>
        <translation>Étapes de la résolution</translation>
    </message>
    <message>
        <source>لا خطوات بعد: اكتب المعاملات واضغط زر الحل أو التحويل.</source>
        <translation>Pas encore d’étapes&#xa0;: saisissez les coefficients et appuyez sur un bouton de résolution ou de conversion.</translation>
    </message>
    <message>
        <source>نسخ — Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>إغلاق — Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>طريقة الاستخدام (How to use)</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>طريقة الاستخدام — How to use</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>انقر لقراءة القائمة كاملة — Click to read the whole list</source>
        <translation>Cliquez pour lire toute la liste</translation>
    </message>
    <message>
        <source>موافق</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>مع تحيات الأستاذ / Zelvanu مدرس الرياضيات</source>
        <translation>Avec les compliments de Zelvanu, professeur de mathématiques</translation>
    </message>
    <message>
        <source>لرسم الدوال كثيرات الحدود والكسرية والمقياس</source>
        <translation>Pour tracer les fonctions polynômes, rationnelles et valeur absolue</translation>
    </message>
    <message>
        <source>حل المعادلات الأسية و اللوغاريتمية</source>
        <translation>Résolution des équations exponentielles et logarithmiques</translation>
    </message>
    <message>
        <source>لاتنسى : ذكر الله والدعاء عسى الله يتقبل</source>
        <translation>N’oubliez pas&#xa0;: le souvenir de Dieu et la prière, que Dieu les accepte</translation>
    </message>
    <message>
        <source>حل معادلات المقياس من الدرجة الأولى</source>
        <translation>Résolution des équations du premier degré avec valeur absolue</translation>
    </message>
    <message>
        <source>لا إله إلا الله محمد رسول الله</source>
        <translation>Il n’y a de dieu que Dieu, Mohammed est le messager de Dieu</translation>
    </message>
    <message>
        <source>لسهولة عمل المسائل للمدرسين</source>
        <translation>Pour faciliter la préparation des exercices par les enseignants</translation>
    </message>
    <message>
        <source>ولتـأ كيد الحلول للطلبة*المرحلة الثانوية </source>
        <translation>et pour vérifier les solutions des élèves*lycée </translation>
    </message>
    <message>
        <source>المسافة أو ← للخطوة التالية، → للسابقة، End لكل الخطوات</source>
        <translation>Espace ou ← affiche l’étape suivante, → la précédente, Fin toutes les étapes</translation>
    </message>
    <message>
        <source>وضع المعلم: الخطوة %1 من %2</source>
        <translation>Mode enseignant&#xa0;: étape %1 sur %2</translation>
    </message>
    <message>
        <source>الخطوة التالية — Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>الخطوة السابقة — Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>كل الخطوات — All steps</source>
        <translation>Toutes les étapes</translation>
    </message>
    <message>
        <source>لرسم الدوال التربيعية ، التكعيبية، الكسرية</source>
        <translation>Pour tracer les fonctions du second degré, du troisième degré et rationnelles</translation>
    </message>
</context>
</TS>
