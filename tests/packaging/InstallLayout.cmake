# Installs the build into a scratch folder as a package would (DESTDIR, prefix /usr) and
# checks that the program, the desktop entry, every icon and the metainfo arrive where the
# desktop looks for them.  cmake -DBUILD=<build folder> -DSCRATCH=<folder> -P InstallLayout.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${SCRATCH}"
                        "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(id "io.github.quandor.Quandor")
set(expected
    bin/quandor
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg)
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
file(REMOVE_RECURSE "${SCRATCH}")
if(missing)
  message(FATAL_ERROR "Not installed: ${missing}")
endif()
message(STATUS "Installed: ${expected}")
