# SPDX-License-Identifier: MIT
# Installing on Linux (GNUInstallDirs): the program, the desktop entry, the icons, the
# metainfo and the manual page.
#   cmake --install <build> [--prefix /usr] [--strip]
# The Debian package (debian/, built by scripts/package) installs the same through debhelper
# and adds the documents. The desktop entry, the icon and the metainfo share one application
# id; the program gives the same id to the window system (QGuiApplication::setDesktopFileName
# in main.cpp).
set(QUANDOR_APP_ID "io.github.quandor.Quandor")
target_compile_definitions(quandor PRIVATE QUANDOR_APP_ID="${QUANDOR_APP_ID}")
if(NOT UNIX OR APPLE)
  return()
endif()
include(GNUInstallDirs)
include("${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake")
set(packaging_dir "${CMAKE_SOURCE_DIR}/packaging")
set(icon_dir "${CMAKE_SOURCE_DIR}/assets/icon/hicolor")
set(generated "${CMAKE_BINARY_DIR}/packaging")

# AppStream 1.0 names the developer in <developer> and deprecates <developer_name>, the only
# form 0.16 (Debian 12) knows: the metainfo takes the form of the appstreamcli found here,
# and the current one where there is none.
find_program(QUANDOR_APPSTREAMCLI appstreamcli)
set(appstream_version "")
if(QUANDOR_APPSTREAMCLI)
  execute_process(COMMAND "${QUANDOR_APPSTREAMCLI}" --version OUTPUT_VARIABLE appstream_version
                  ERROR_QUIET)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" appstream_version "${appstream_version}")
endif()
if(appstream_version AND appstream_version VERSION_LESS 1.0)
  set(QUANDOR_APPSTREAM_DEVELOPER "<developer_name>The Quandor developers</developer_name>")
else()
  set(QUANDOR_APPSTREAM_DEVELOPER
      "<developer id=\"io.github.quandor\">\n    <name>The Quandor developers</name>\n  </developer>")
endif()
configure_file("${packaging_dir}/${QUANDOR_APP_ID}.metainfo.xml.in"
               "${generated}/${QUANDOR_APP_ID}.metainfo.xml" @ONLY)
# Made when the build is configured, so an install after building the program alone (as
# scripts/run does) finds it; debhelper compresses it in the package.
configure_file("${packaging_dir}/quandor.1.in" "${generated}/quandor.1" @ONLY)

install(TARGETS quandor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (cmake --install --strip) also drops the compiler's .comment
# section, which only names the compiler versions.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quandor\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES "${packaging_dir}/${QUANDOR_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${generated}/${QUANDOR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${icon_dir}/${size}x${size}/apps/quandor.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${QUANDOR_APP_ID}.png")
endforeach()
install(FILES "${icon_dir}/scalable/apps/quandor.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${QUANDOR_APP_ID}.svg")
install(FILES "${generated}/quandor.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
