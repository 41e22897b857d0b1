# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder (DESTDIR, prefix /usr, stripped) and checks that
# the program, the desktop entry, every icon, the metainfo and the manual page arrive where
# the desktop and man look for them, and that the stripped program has no .comment section.
#   cmake -DBUILD=<build folder> -DSCRATCH=<folder> [-DREADELF=<readelf>] -P InstallLayout.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${SCRATCH}"
                        "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(id "io.github.quandor.Quandor")
set(expected
    bin/quandor
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man1/quandor.1)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS "${SCRATCH}/usr/${path}")
    list(APPEND missing "${path}")
  endif()
endforeach()
file(STRINGS "${SCRATCH}/usr/share/applications/${id}.desktop" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${id}")
  list(APPEND missing "the desktop entry's Icon=${id} (found '${icon_line}')")
endif()
if(READELF AND EXISTS "${SCRATCH}/usr/bin/quandor")
  execute_process(COMMAND "${READELF}" -S -W "${SCRATCH}/usr/bin/quandor"
                  OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  foreach(section .comment .symtab)
    string(FIND "${sections}" " ${section} " at)
    if(NOT at EQUAL -1)
      list(APPEND missing "bin/quandor without its ${section} section")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${SCRATCH}")
if(missing)
  message(FATAL_ERROR "Not installed as expected: ${missing}")
endif()
message(STATUS "Installed: ${expected}")
