# SPDX-License-Identifier: MIT
# cmake/ReleaseNotes.cmake on small changelogs: the release date and its Debian form, the
# AppStream release list, and the refusal of a changelog whose newest release is not
# project(VERSION).
#   cmake -DRELEASE_NOTES=<cmake/ReleaseNotes.cmake> -DSCRATCH=<folder> -P ReleaseNotes.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")

# read_notes(CASE PROJECT-VERSION CHANGELOG-TEXT): runs the module in a CMake of its own and
# sets notes_output (date|debian date|xml, or the error) and notes_failed.
function(read_notes name project_version text)
  set(dir "${SCRATCH}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/CHANGELOG.md" "${text}")
  file(WRITE "${dir}/run.cmake" "cmake_minimum_required(VERSION 3.25)
set(CMAKE_SOURCE_DIR \"${dir}\")
set(PROJECT_VERSION ${project_version})
include(\"${RELEASE_NOTES}\")
message(\"\${QUANDOR_RELEASE_DATE}|\${QUANDOR_RELEASE_RFC5322}|\${QUANDOR_RELEASES_XML}\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -P "${dir}/run.cmake" RESULT_VARIABLE result
                  ERROR_VARIABLE output)
  string(STRIP "${output}" output)
  set(notes_output "${output}" PARENT_SCOPE)
  if(result EQUAL 0)
    set(notes_failed FALSE PARENT_SCOPE)
  else()
    set(notes_failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# expect_notes(CASE FAILS EXPECTED): the run failed (FAILS TRUE) or not, and its output is
# EXPECTED (a failure's message only needs to hold it).
macro(expect_notes name fails expected)
  if(NOT notes_failed STREQUAL "${fails}")
    list(APPEND failures "${name}: failed=${notes_failed} with '${notes_output}'")
  elseif(${fails})
    string(FIND "${notes_output}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: no '${expected}' in '${notes_output}'")
    endif()
  elseif(NOT notes_output STREQUAL "${expected}")
    list(APPEND failures "${name}: got '${notes_output}'")
  endif()
endmacro()

set(head "# Changelog\n\nSome words about [1.0] - 2020-01-01 in running text.\n\n## [Unreleased]\n\n")
read_notes(two_releases 1.1
  "${head}## [1.1] - 2027-03-01\n\n- More.\n\n## [1.0] - 2026-12-20\n\n- First.\n")
set(xml "    <release version=\"1.1\" date=\"2027-03-01\"/>\n    <release version=\"1.0\" date=\"2026-12-20\"/>")
expect_notes(two_releases FALSE "2027-03-01|Mon, 01 Mar 2027 00:00:00 +0000|${xml}")

# January and February count in the year before for the weekday.
foreach(date_and_day "2028-02-29|Tue, 29 Feb 2028" "2000-01-01|Sat, 01 Jan 2000"
                     "2026-12-20|Sun, 20 Dec 2026")
  string(REPLACE "|" ";" date_and_day "${date_and_day}")
  list(GET date_and_day 0 date)
  list(GET date_and_day 1 day)
  read_notes(date_${date} 2.0 "${head}## [2.0] - ${date}\n")
  expect_notes(date_${date} FALSE
               "${date}|${day} 00:00:00 +0000|    <release version=\"2.0\" date=\"${date}\"/>")
endforeach()

read_notes(newest_is_not_the_project 1.0 "${head}## [1.1] - 2027-03-01\n\n## [1.0] - 2026-12-20\n")
expect_notes(newest_is_not_the_project TRUE "the newest release is 1.1, project(VERSION) is 1.0")

read_notes(no_release 1.0 "${head}- Nothing released yet.\n")
expect_notes(no_release TRUE "no release heading")

file(REMOVE_RECURSE "${SCRATCH}")
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
