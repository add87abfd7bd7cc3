# Runs one driver script and compares what it prints with the expected text beside it.
# An optional NAME.status file holds the exit status the driver must end with (0 otherwise),
# and an optional NAME.args the driver's options before the script, blank-separated.
# LAUNCHER, when given, is a command line (blank-separated) that runs the driver, such as
# valgrind with its options; a status of 1 is then the launcher's verdict.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(MAKE_DIRECTORY ${WORKDIR})
separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
set(args "")
if(EXISTS ${dir}/${name}.args)
  file(STRINGS ${dir}/${name}.args args_line LIMIT_COUNT 1)
  separate_arguments(args UNIX_COMMAND "${args_line}")
endif()
execute_process(COMMAND ${launcher} ${DRIVER} ${args} ${SCRIPT}
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
file(READ ${dir}/${name}.expected expected)
set(want_status 0)
if(EXISTS ${dir}/${name}.status)
  file(STRINGS ${dir}/${name}.status want_status LIMIT_COUNT 1)
endif()
if(NOT status STREQUAL want_status)
  message(FATAL_ERROR "${name}: exit status ${status}, expected ${want_status}\nstderr:\n${errors}\nstdout:\n${actual}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE ${WORKDIR}/${name}.actual "${actual}")
  execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORKDIR}/${name}.actual OUTPUT_VARIABLE delta)
  message(FATAL_ERROR "${name}: output differs from ${name}.expected\n${delta}")
endif()
