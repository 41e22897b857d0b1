# SPDX-License-Identifier: MIT
# The releases, read from CHANGELOG.md: each "## [VERSION] - YYYY-MM-DD" heading, newest
# first. The version comes from project(VERSION) alone; the newest heading must name it, and
# its date is the release date of this build. Sets:
#   QUANDOR_RELEASE_DATE      2026-12-20
#   QUANDOR_RELEASE_RFC5322   "Sun, 20 Dec 2026 00:00:00 +0000" (the Debian changelog's form)
#   QUANDOR_RELEASES_XML      the AppStream <release/> lines, newest first
set(changelog "${CMAKE_SOURCE_DIR}/CHANGELOG.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")
file(READ "${changelog}" text)
set(digit "[0-9]")
string(REGEX MATCHALL
       "\n## \\[${digit}[0-9.]*\\] - ${digit}${digit}${digit}${digit}-${digit}${digit}-${digit}${digit}"
       headings "${text}")
if(NOT headings)
  message(FATAL_ERROR "CHANGELOG.md: no release heading \"## [VERSION] - YYYY-MM-DD\"")
endif()

set(QUANDOR_RELEASES_XML "")
set(QUANDOR_RELEASE_DATE "")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE ".*\\[([0-9.]+)\\] - (.*)" "\\1" version "${heading}")
  string(REGEX REPLACE ".*\\[([0-9.]+)\\] - (.*)" "\\2" date "${heading}")
  if(NOT QUANDOR_RELEASE_DATE)
    if(NOT version VERSION_EQUAL PROJECT_VERSION)
      message(FATAL_ERROR "CHANGELOG.md: the newest release is ${version}, "
                          "project(VERSION) is ${PROJECT_VERSION}")
    endif()
    set(QUANDOR_RELEASE_DATE "${date}")
  else()
    string(APPEND QUANDOR_RELEASES_XML "\n")
  endif()
  string(APPEND QUANDOR_RELEASES_XML "    <release version=\"${version}\" date=\"${date}\"/>")
endforeach()

# The weekday by Sakamoto's method (0 = Sunday).
string(REGEX MATCH "^(....)-0?([0-9]+)-0?([0-9]+)$" _ "${QUANDOR_RELEASE_DATE}")
set(year "${CMAKE_MATCH_1}")
set(month "${CMAKE_MATCH_2}")
set(day "${CMAKE_MATCH_3}")
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR index "${month} - 1")
list(GET offsets ${index} offset)
set(y ${year})
if(month LESS 3)
  math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday_name)
list(GET months ${index} month_name)
if(day LESS 10)
  set(day "0${day}")
endif()
set(QUANDOR_RELEASE_RFC5322 "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000")
