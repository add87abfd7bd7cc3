# The areas of the sources that hold texts to translate: NAME|FOLDER|…, the
# folders (or files) lupdate reads. translations/NAME_en.ts and translations/NAME_fr.ts hold
# them. Read by translations/CMakeLists.txt and by the test that the files
# are current.
set(PLANDRIX_TS_LANGUAGES en fr)
set(PLANDRIX_TS_AREAS
    "layout|src/core/layout|src/core/panels"
    "shell|src/core/shell|src/core/worksheet"
    "app|src/app"
    "web|src/web/tables.cpp")
# How lupdate writes every file, so that its output is the same each time.
set(PLANDRIX_LUPDATE_OPTIONS -locations none -no-obsolete -source-language ar)
