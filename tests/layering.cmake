# Fails when a folder of src/core includes a folder above it in the layers
# that docs/architecture.md lists, when src/core includes a Qt header, or
# when a folder of src/core is not among the layers.
#
#   cmake -DROOT=<source dir> [-DKNOWN=<file>><folder>;...] -P layering.cmake
#
# KNOWN lists upward includes that are known and on their way out; each must
# still be there, so that the list is cleaned up when they go.
cmake_minimum_required(VERSION 3.25)
file(READ ${ROOT}/docs/architecture.md doc)
string(REGEX MATCH "Layers, lowest first: ([^\n]*)" line "${doc}")
if(NOT line)
  message(FATAL_ERROR "docs/architecture.md has no \"Layers, lowest first:\" line")
endif()
string(REGEX MATCHALL "`[a-z]+/`" layers "${CMAKE_MATCH_1}")
list(TRANSFORM layers REPLACE "[`/]" "")

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT}/src/core ${ROOT}/src/core/*)
foreach(folder ${folders})
  if(IS_DIRECTORY ${ROOT}/src/core/${folder} AND NOT folder IN_LIST layers)
    list(APPEND faults "src/core/${folder}/ is not among the layers of docs/architecture.md")
  endif()
endforeach()

set(seen_known "")
foreach(folder ${layers})
  list(FIND layers ${folder} level)
  file(GLOB_RECURSE sources ${ROOT}/src/core/${folder}/*.h ${ROOT}/src/core/${folder}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH name ${ROOT} ${source})
    file(STRINGS ${source} includes REGEX "^#include ")
    foreach(include ${includes})
      if(include MATCHES "^#include <Q")
        list(APPEND faults "${name} includes a Qt header: ${include}")
      elseif(include MATCHES "^#include \"([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
        list(FIND layers ${target} target_level)
        if(target_level GREATER level)
          if("${name}>${target}" IN_LIST KNOWN)
            list(APPEND seen_known "${name}>${target}")
          else()
            list(APPEND faults "${name} includes ${target}/, which lies above ${folder}/")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(known ${KNOWN})
  if(NOT known IN_LIST seen_known)
    list(APPEND faults "the known upward include ${known} is gone: take it off the list")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
