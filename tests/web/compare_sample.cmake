# Runs the reference sample of the desktop build (NATIVE) and of the browser
# build (WEB, under NODE); both must succeed and print the same, byte for byte.
if(NOT EXISTS ${NATIVE})
  message(FATAL_ERROR "no desktop sample at ${NATIVE}: build the desktop build first")
endif()
execute_process(COMMAND ${NATIVE} OUTPUT_VARIABLE native RESULT_VARIABLE native_status)
execute_process(COMMAND ${NODE} ${WEB} OUTPUT_VARIABLE web ERROR_VARIABLE errors
                RESULT_VARIABLE web_status)
if(NOT native_status EQUAL 0 OR NOT web_status EQUAL 0)
  message(FATAL_ERROR "exit status: desktop ${native_status}, browser ${web_status}\n${errors}")
endif()
if(NOT native STREQUAL web)
  file(WRITE ${WORKDIR}/sample.native "${native}")
  file(WRITE ${WORKDIR}/sample.web "${web}")
  execute_process(COMMAND diff -u ${WORKDIR}/sample.native ${WORKDIR}/sample.web
                  OUTPUT_VARIABLE delta)
  string(SUBSTRING "${delta}" 0 4000 delta)
  message(FATAL_ERROR "the browser build's sample differs from the desktop's:\n${delta}")
endif()
string(LENGTH "${native}" bytes)
message(STATUS "the same ${bytes} bytes")
