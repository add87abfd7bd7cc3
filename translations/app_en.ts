<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>FileCommands</name>
    <message>
        <source>حفظ صورة اللوحة — Save the sheet</source>
        <translation>Save the sheet</translation>
    </message>
    <message>
        <source>حفظ الرسم البياني — Save the graph</source>
        <translation>Save the graph</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر png أو svg أو pdf
Cannot save as &apos;%1&apos;: choose a name ending in .png, .svg or .pdf.</source>
        <translation>Cannot save as &apos;%1&apos;: choose a name ending in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>سبورة سوداء / Dark sheet</source>
        <translation>Dark sheet</translation>
    </message>
    <message>
        <source>لا نتائج بعد: اكتب المعاملات واضغط زر الحل أو التحويل.
No results yet: type the coefficients and press a solve or convert button.</source>
        <translation>No results yet: type the coefficients and press a solve or convert button.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>طباعة — Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>ملف %1 (*.%2)</source>
        <extracomment>A file type of the save dialog: its name (PNG, SVG, PDF) and extension.</extracomment>
        <translation>%1 file (*.%2)</translation>
    </message>
</context>
<context>
    <name>SaveFault</name>
    <message>
        <source>تعذر حفظ الملف %1: %2
Could not save %1: %3.</source>
        <translation>Could not save %1: %2.</translation>
    </message>
    <message>
        <source>القرص ممتلئ</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>لا إذن بالكتابة هنا</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>المجلد غير موجود</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>هذا الاسم لمجلد</source>
        <translation>the name is a folder</translation>
    </message>
    <message>
        <source>تعذرت الكتابة على القرص</source>
        <translation>the disk could not be written</translation>
    </message>
</context>
<context>
    <name>StepsDialog</name>
    <message>
        <source>حفظ PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>طباعة</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>حفظ PDF — Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf
Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</source>
        <translation>Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</translation>
    </message>
</context>
<context>
    <name>ValuesDialog</name>
    <message>
        <source>جدول القيم — Table of values</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>الخطوة (Step):</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>خطوة س — Step of x</source>
        <translation>Step of x</translation>
    </message>
    <message>
        <source>لا دالة مرسومة بعد: اختر دالة واضغط «رسم الدالة».
No curve yet: choose a function and press its plot button.</source>
        <translation>No curve yet: choose a function and press its plot button.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>اللوحة — Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>عدد التمارين — Exercises</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>حفظ PDF… — Save PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>إلغاء — Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>لا تكفي التمارين المختلفة لهذا المستوى: جرّب رقمًا آخر أو عددًا أقل.
Too few different exercises: %1.</source>
        <translation>Too few different exercises: %1.</translation>
    </message>
    <message>
        <source>لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf
Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</source>
        <translation>Cannot save as &apos;%1&apos;: choose a name ending in .pdf.</translation>
    </message>
</context>
</TS>
