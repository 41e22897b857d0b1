# SPDX-License-Identifier: MIT
# The case table of the Linux (POSIX) platform side: the simple upper-case mappings of the
# Unicode character database (Debian: unicode-data) that fold back, turned into C++ at build
# time by cmake/GenerateCaseTable.cmake. It runs in CMake itself, so it works on the build
# host also when cross-building. Windows uses the system's own upper-casing and needs no
# table; there the platform tests compile it in as data, to compare the two under Wine.
find_file(QUANDOR_UNICODE_DATA UnicodeData.txt
  PATHS /usr/share/unicode /usr/share/unicode-data /usr/local/share/unicode
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUANDOR_UNICODE_DATA AND NOT WIN32)
  message(FATAL_ERROR "UnicodeData.txt not found: install the Debian package unicode-data "
                      "or set QUANDOR_UNICODE_DATA to the file")
endif()

# quandor_add_case_table(TARGET): generates the table (once per build) into TARGET's sources.
function(quandor_add_case_table target)
  set(table "${CMAKE_BINARY_DIR}/generated/CaseTable.cpp")
  add_custom_command(
    OUTPUT "${table}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${QUANDOR_UNICODE_DATA}" "-DOUTPUT=${table}"
            -P "${PROJECT_SOURCE_DIR}/cmake/GenerateCaseTable.cmake"
    DEPENDS "${QUANDOR_UNICODE_DATA}" "${PROJECT_SOURCE_DIR}/cmake/GenerateCaseTable.cmake"
    COMMENT "Generating the case table from ${QUANDOR_UNICODE_DATA}"
    VERBATIM)
  target_sources(${target} PRIVATE "${table}")
endfunction()

if(NOT WIN32)
  quandor_add_case_table(quandor_core)
endif()
