<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>Page</name>
    <message>
        <source>القوائم — Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>اللوحات — Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>الرسم البياني — The graph</source>
        <translation>Le graphique</translation>
    </message>
    <message>
        <source>جدول القيم — Values table</source>
        <translation>Tableau de valeurs</translation>
    </message>
    <message>
        <source>انتهى البرنامج — The program has ended.</source>
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>ابدأ من جديد — Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>تعذر تشغيل البرنامج في هذا المتصفح — Plandrix could not start in this browser</source>
        <translation>Plandrix n’a pas pu démarrer dans ce navigateur</translation>
    </message>
</context>
</TS>
