# cmake -DINPUT=UnicodeData.txt -DOUTPUT=CaseTable.cpp -P GenerateCaseTable.cmake
# Writes every character that has a simple upper-case mapping (field 12 of UnicodeData.txt)
# with that mapping, in the file's order, which is the order of the characters.
set(field "[^;]*;")
string(REPEAT "${field}" 11 skipped)
file(STRINGS "${INPUT}" lines REGEX "^[0-9A-F]+;${skipped}[0-9A-F]+;")
set(body "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9A-F]+);${skipped}([0-9A-F]+);")
    message(FATAL_ERROR "unexpected line in ${INPUT}: ${line}")
  endif()
  string(APPEND body "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "${INPUT} gave only ${count} upper-case mappings")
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
