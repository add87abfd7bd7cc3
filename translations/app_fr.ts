<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>FileCommands</name>
    <message>
        <source>حفظ صورة اللوحة — Save the sheet</source>
        <translation>Enregistrer l’image de la feuille</translation>
    </message>
    <message>
        <source>حفظ الرسم البياني — Save the graph</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر png أو svg أو pdf
Cannot save as &apos;%1&apos;: choose a name ending in .png, .svg or .pdf.</source>
        <translation>Impossible d’enregistrer sous «&#xa0;%1&#xa0;»&#xa0;: choisissez un nom qui se termine par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>سبورة سوداء / Dark sheet</source>
        <translation>Tableau noir</translation>
    </message>
    <message>
        <source>لا نتائج بعد: اكتب المعاملات واضغط زر الحل أو التحويل.
No results yet: type the coefficients and press a solve or convert button.</source>
        <translation>Pas encore de résultat&#xa0;: écrivez les coefficients et appuyez sur un bouton de résolution ou de conversion.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>طباعة — Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>ملف %1 (*.%2)</source>
        <extracomment>A file type of the save dialog: its name (PNG, SVG, PDF) and extension.</extracomment>
        <translation>Fichier %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>SaveFault</name>
    <message>
        <source>تعذر حفظ الملف %1: %2
Could not save %1: %3.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>القرص ممتلئ</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>لا إذن بالكتابة هنا</source>
        <translation>pas de permission d’écrire ici</translation>
    </message>
    <message>
        <source>المجلد غير موجود</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>هذا الاسم لمجلد</source>
        <translation>ce nom est celui d’un dossier</translation>
    </message>
    <message>
        <source>تعذرت الكتابة على القرص</source>
        <translation>le disque n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>StepsDialog</name>
    <message>
        <source>حفظ PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>طباعة</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>حفظ PDF — Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf
Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</source>
        <translation>Impossible d’enregistrer sous «&#xa0;%1&#xa0;»&#xa0;: choisissez un nom qui se termine par .pdf.</translation>
    </message>
</context>
<context>
    <name>ValuesDialog</name>
    <message>
        <source>جدول القيم — Table of values</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>الخطوة (Step):</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>خطوة س — Step of x</source>
        <translation>Pas de x</translation>
    </message>
    <message>
        <source>لا دالة مرسومة بعد: اختر دالة واضغط «رسم الدالة».
No curve yet: choose a function and press its plot button.</source>
        <translation>Pas encore de courbe&#xa0;: choisissez une fonction et appuyez sur son bouton de tracé.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>اللوحة — Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>عدد التمارين — Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>حفظ PDF… — Save PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>إلغاء — Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>لا تكفي التمارين المختلفة لهذا المستوى: جرّب رقمًا آخر أو عددًا أقل.
Too few different exercises: %1.</source>
        <translation>Trop peu d’exercices différents&#xa0;: %1.</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf
Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</source>
        <translation>Impossible d’enregistrer sous «&#xa0;%1&#xa0;»&#xa0;: choisissez un nom qui se termine par .pdf.</translation>
    </message>
</context>
</TS>
