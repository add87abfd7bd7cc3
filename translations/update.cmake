# Runs lupdate on every area of translations/areas.cmake, for each language:
# new texts come into the area's files unfinished, vanished ones go. An area
# whose sources mark no text yet gets no files.
#
#   cmake -DLUPDATE=… -DROOT=<source dir> -P update.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/areas.cmake)
foreach(area ${PLANDRIX_TS_AREAS})
  string(REPLACE "|" ";" parts "${area}")
  list(POP_FRONT parts name)
  foreach(language ${PLANDRIX_TS_LANGUAGES})
    set(file ${ROOT}/translations/${name}_${language}.ts)
    set(existed FALSE)
    if(EXISTS ${file})
      set(existed TRUE)
    endif()
    execute_process(COMMAND ${LUPDATE} -silent ${PLANDRIX_LUPDATE_OPTIONS}
                            -target-language ${language} ${parts} -ts ${file}
                    WORKING_DIRECTORY ${ROOT}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "lupdate failed for ${file}")
    endif()
    file(STRINGS ${file} messages REGEX "<message")
    if(NOT existed AND NOT messages)
      file(REMOVE ${file})
    endif()
  endforeach()
endforeach()
