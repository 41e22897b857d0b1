# The case table of the Linux (POSIX) platform side: the simple upper-case mappings of the
# Unicode character database (Debian: unicode-data), turned into C++ at build time by
# cmake/GenerateCaseTable.cmake. It runs in CMake itself, so it works on the build host also
# when cross-building. Windows uses the system's own upper-casing and needs no table.
if(NOT WIN32)
  find_file(QUANDOR_UNICODE_DATA UnicodeData.txt
    PATHS /usr/share/unicode /usr/share/unicode-data /usr/local/share/unicode
    NO_DEFAULT_PATH)
  if(NOT QUANDOR_UNICODE_DATA)
    message(FATAL_ERROR "UnicodeData.txt not found: install the Debian package unicode-data "
                        "or set QUANDOR_UNICODE_DATA to the file")
  endif()
  set(case_table "${CMAKE_BINARY_DIR}/generated/CaseTable.cpp")
  add_custom_command(
    OUTPUT "${case_table}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${QUANDOR_UNICODE_DATA}" "-DOUTPUT=${case_table}"
            -P "${CMAKE_SOURCE_DIR}/cmake/GenerateCaseTable.cmake"
    DEPENDS "${QUANDOR_UNICODE_DATA}" "${CMAKE_SOURCE_DIR}/cmake/GenerateCaseTable.cmake"
    COMMENT "Generating the case table from ${QUANDOR_UNICODE_DATA}"
    VERBATIM)
  target_sources(quandor_core PRIVATE "${case_table}")
endif()
