# For a build whose programs run elsewhere (the browser's): the path of a
# plandrix-ts2table that runs here, in PLANDRIX_TS2TABLE. The plain build's
# when PLANDRIX_NATIVE_DIR names one; otherwise this machine's compiler builds
# it, as a project of its own, before the core.
set(PLANDRIX_NATIVE_DIR "" CACHE PATH
    "A desktop build of the same sources: its host tools, and the reference sample the browser build's must match")
if(PLANDRIX_NATIVE_DIR)
  set(PLANDRIX_TS2TABLE ${PLANDRIX_NATIVE_DIR}/tools/ts2table/plandrix-ts2table)
  if(NOT EXISTS ${PLANDRIX_TS2TABLE})
    message(FATAL_ERROR "${PLANDRIX_TS2TABLE} is not built: build ${PLANDRIX_NATIVE_DIR} first")
  endif()
else()
  include(ExternalProject)
  set(host ${CMAKE_BINARY_DIR}/host-ts2table)
  set(PLANDRIX_TS2TABLE ${host}/plandrix-ts2table)
  # The host's own compiler and Qt, not the cross toolchain's.
  ExternalProject_Add(
    plandrix-ts2table-host
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${host}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${PLANDRIX_TS2TABLE}
    BUILD_ALWAYS ON)
endif()
