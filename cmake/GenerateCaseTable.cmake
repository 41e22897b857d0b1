# SPDX-License-Identifier: MIT
# cmake -DINPUT=UnicodeData.txt -DOUTPUT=CaseTable.cpp -P GenerateCaseTable.cmake
# Writes every character whose simple upper-case mapping (field 12 of UnicodeData.txt) folds
# back to it by the simple lower-case mapping of that upper case (field 13), with that
# mapping, in the file's order, which is the order of the characters. Windows folds only such
# pairs: a second small form (final sigma, the micro sign, dotless i, long s, the Greek symbol
# variants), a title-case letter or a combining mark has no capital of its own there.
set(field "[^;]*;")
string(REPEAT "${field}" 11 skipped)
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+;${skipped}[0-9A-F]*;[0-9A-F]*;")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9A-F]+);${skipped}[0-9A-F]*;([0-9A-F]+);")
    set("lower_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()
set(body "")
set(count 0)
set(dropped 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9A-F]+);${skipped}([0-9A-F]*);")
    message(FATAL_ERROR "unexpected line in ${INPUT}: ${line}")
  endif()
  set(char "${CMAKE_MATCH_1}")
  set(upper "${CMAKE_MATCH_2}")
  if(upper STREQUAL "")
    continue()
  endif()
  if(NOT "${lower_${upper}}" STREQUAL "${char}")
    math(EXPR dropped "${dropped} + 1")
    continue()
  endif()
  string(APPEND body "    {0x${char}, 0x${upper}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000 OR dropped EQUAL 0)
  message(FATAL_ERROR "${INPUT} gave ${count} upper-case mappings that fold back and "
                      "${dropped} that do not")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} by cmake/GenerateCaseTable.cmake. Do not edit.
#include \"platform/posix/CaseTable.h\"

namespace platform::posix {

const CasePair kUpperCasePairs[] = {
${body}};
const std::size_t kUpperCasePairCount = ${count};

}  // namespace platform::posix
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
