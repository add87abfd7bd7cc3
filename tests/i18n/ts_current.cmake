# Fails when lupdate, run on an area's sources, would change the area's
# committed .ts file of one language (a text added, changed or removed in the
# sources without its translation), or when a message of the file is
# unfinished, empty or vanished. The failure names the file and the text.
#
#   cmake -DLUPDATE=… -DTS2TABLE=… -DROOT=<source dir> -DAREA=shell
#         -DSOURCES=src/a|src/b -DLANGUAGE=fr -DOPTIONS=…|… -DWORKDIR=… -P ts_current.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" options "${OPTIONS}")
set(name translations/${AREA}_${LANGUAGE}.ts)
set(committed ${ROOT}/${name})
set(copy ${WORKDIR}/${AREA}_${LANGUAGE}.ts)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(EXISTS ${committed})
  file(COPY_FILE ${committed} ${copy})
endif()

execute_process(COMMAND ${LUPDATE} -silent ${options} -target-language ${LANGUAGE} ${sources}
                        -ts ${copy}
                WORKING_DIRECTORY ${ROOT}
                RESULT_VARIABLE status
                ERROR_VARIABLE lupdate_errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${sources}: ${lupdate_errors}")
endif()

# A new text comes in unfinished, so this names it.
execute_process(COMMAND ${TS2TABLE} --check ${name} ${copy}
                RESULT_VARIABLE status
                ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
  if(NOT EXISTS ${committed})
    message(FATAL_ERROR "${name} is missing: the sources of ${AREA} mark texts to translate "
                        "(build the translations-update target, then translate them):\n${problems}")
  endif()
  message(FATAL_ERROR "${name} lacks translations (build the translations-update target if "
                      "the sources changed, then translate):\n${problems}")
endif()

if(EXISTS ${committed})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed} ${copy}
                  RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u ${committed} ${copy} OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "lupdate rewrites ${name} (a text the sources no longer hold, or the file "
                        "edited by hand): build the translations-update target.\n${diff}")
  endif()
endif()
