# The page as a folder of static files, build-web/site/, and the same zipped
# as build-web/plandrix-web.zip: the page's own files (web/), the tables, the
# module, and the fonts as WOFF2 inside fonts.css, each cut down to the
# characters the sheet and the steps write.
set(PLANDRIX_SITE ${CMAKE_BINARY_DIR}/site)
find_program(PLANDRIX_PYFTSUBSET pyftsubset REQUIRED)  # Debian's fonttools
find_program(PLANDRIX_WOFF2 woff2_compress REQUIRED)   # Debian's woff2

# family|weight|font file|characters kept. Liberation Sans has Arial's widths
# and draws the Latin letters, digits and signs; Noto Sans Arabic UI the
# Arabic letters, with every form and ligature its shaping needs; DejaVu Sans
# the few signs the steps use that neither has (subscript digits, ∪, ✔ ✘ ⚠),
# as the desktop's fallback does. STIX Math lays out the steps' formulas: its
# MATH table (kept by the subsetting, with the stretched brackets and
# radicals it names) places exponents, fraction bars and radicals; the Arabic
# letters and digits inside a formula fall back to the Arabic face.
set(latin "U+0020-007E,U+00A0-00FF,U+0152-0153,U+0178,U+2010-2027,U+2030-205E,U+2190-21FF,U+2200-22FF,U+25A0-25FF")
set(arabic "U+0020,U+00A0,U+0600-06FF,U+0750-077F,U+200C-200F,U+2060,U+2066-2069,U+FB50-FDFF,U+FE70-FEFF")
set(signs "U+2080-2089,U+222A,U+2714,U+2718,U+26A0")
set(maths "${latin},U+2060-2064")
set(fonts
    "Liberation Sans|400|/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf|${latin}"
    "Liberation Sans|700|/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf|${latin}"
    "Noto Sans Arabic UI|400|/usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf|${arabic}"
    "Noto Sans Arabic UI|700|/usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf|${arabic}"
    "DejaVu Sans|400|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|${signs}"
    "DejaVu Sans|700|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|${signs}"
    "STIX Math|400|/usr/share/fonts/opentype/stix-word/STIXMath-Regular.otf|${maths}")

set(faces)
set(woff2s)
foreach(font ${fonts})
  string(REPLACE "|" ";" parts "${font}")
  list(GET parts 0 family)
  list(GET parts 1 weight)
  list(GET parts 2 file)
  list(GET parts 3 unicodes)
  get_filename_component(stem ${file} NAME_WE)
  set(woff2 ${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.woff2)
  add_custom_command(
    OUTPUT ${woff2}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
    COMMAND ${PLANDRIX_PYFTSUBSET} ${file} --unicodes=${unicodes} --layout-features=*
            --drop-tables+=FFTM --no-hinting --output-file=${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.ttf
    COMMAND ${PLANDRIX_WOFF2} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.ttf
    DEPENDS ${file}
    COMMENT "Font ${stem} for the page"
    VERBATIM)
  list(APPEND woff2s ${woff2})
  set_property(GLOBAL APPEND PROPERTY PLANDRIX_PAGE_FONTS ${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.ttf)
  list(APPEND faces "${family}|${weight}|${unicodes}|${woff2}")
endforeach()
add_custom_command(
  OUTPUT ${PLANDRIX_SITE}/fonts.css
  COMMAND ${PLANDRIX_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/fontfaces.js ${PLANDRIX_SITE}/fonts.css
          ${faces}
  DEPENDS ${woff2s} ${CMAKE_CURRENT_SOURCE_DIR}/fontfaces.js
  VERBATIM)

add_custom_command(
  OUTPUT ${PLANDRIX_SITE}/tables.js ${PLANDRIX_SITE}/manifest.webmanifest
         ${CMAKE_CURRENT_BINARY_DIR}/icon.txt
  COMMAND ${PLANDRIX_NODE} $<TARGET_FILE:plandrix-tables> ${PLANDRIX_SITE}/tables.js
          ${PLANDRIX_SITE}/manifest.webmanifest ${CMAKE_CURRENT_BINARY_DIR}/icon.txt
  DEPENDS plandrix-tables
  VERBATIM)
# The window's icon at the sizes the manifest lists, for a page installed on
# a phone's home screen.
set(icons ${PLANDRIX_SITE}/icon-192.png ${PLANDRIX_SITE}/icon-512.png)
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${PLANDRIX_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/icons.js ${CMAKE_CURRENT_BINARY_DIR}/icon.txt
          ${PLANDRIX_SITE}/manifest.webmanifest ${PLANDRIX_SITE}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icon.txt ${PLANDRIX_SITE}/manifest.webmanifest
          ${CMAKE_CURRENT_SOURCE_DIR}/icons.js
  VERBATIM)
add_custom_command(
  OUTPUT ${PLANDRIX_SITE}/plandrix.js
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:plandrix-web> ${PLANDRIX_SITE}/plandrix.js
  DEPENDS plandrix-web
  VERBATIM)

file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web
     ${PROJECT_SOURCE_DIR}/web/*)
set(site_files ${PLANDRIX_SITE}/fonts.css ${PLANDRIX_SITE}/tables.js ${PLANDRIX_SITE}/plandrix.js
               ${PLANDRIX_SITE}/manifest.webmanifest ${icons})
foreach(f ${page_files})
  add_custom_command(
    OUTPUT ${PLANDRIX_SITE}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${f} ${PLANDRIX_SITE}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${f}
    VERBATIM)
  list(APPEND site_files ${PLANDRIX_SITE}/${f})
endforeach()

# The service worker keeps every other file of the site.
add_custom_command(
  OUTPUT ${PLANDRIX_SITE}/sw.js
  COMMAND ${PLANDRIX_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/offline.js
          ${CMAKE_CURRENT_SOURCE_DIR}/serviceworker.js ${PLANDRIX_SITE}/sw.js ${PLANDRIX_SITE}
          ${site_files}
  DEPENDS ${site_files} ${CMAKE_CURRENT_SOURCE_DIR}/offline.js
          ${CMAKE_CURRENT_SOURCE_DIR}/serviceworker.js
  VERBATIM)
list(APPEND site_files ${PLANDRIX_SITE}/sw.js)

# The files at the top of the archive, so that it unpacks as the folder itself.
set(zip_entries)
foreach(f ${site_files})
  file(RELATIVE_PATH entry ${PLANDRIX_SITE} ${f})
  list(APPEND zip_entries ${entry})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/plandrix-web.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/plandrix-web.zip --format=zip
          ${zip_entries}
  WORKING_DIRECTORY ${PLANDRIX_SITE}
  DEPENDS ${site_files}
  VERBATIM)
add_custom_target(plandrix-site ALL DEPENDS ${site_files} ${CMAKE_BINARY_DIR}/plandrix-web.zip)
