<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>Page</name>
    <message>
        <source>القوائم — Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>اللوحات — Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>الرسم البياني — The graph</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>جدول القيم — Values table</source>
        <translation>Values table</translation>
    </message>
    <message>
        <source>انتهى البرنامج — The program has ended.</source>
        <translation>The program has ended.</translation>
    </message>
    <message>
        <source>ابدأ من جديد — Start again</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>تعذر تشغيل البرنامج في هذا المتصفح — Plandrix could not start in this browser</source>
        <translation>Plandrix could not start in this browser</translation>
    </message>
</context>
</TS>
