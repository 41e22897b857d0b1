# SPDX-License-Identifier: MIT
# Installing on Linux (GNUInstallDirs) and the Debian package (CPack DEB).
#   cmake --install <build> [--prefix /usr] [--strip]   the program, desktop entry, icons,
#                                                       metainfo, manual page and docs
#   cpack --config <build>/CPackConfig.cmake  <build>/quandor_<version>-1_<arch>.deb
# (scripts/package does both and runs lintian.) The desktop entry, the icon and the metainfo
# share one application id; the program gives the same id to the window system
# (QGuiApplication::setDesktopFileName in main.cpp).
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
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/quandor")

set(CPACK_PACKAGE_CONTACT "Quandor developers <quandor@users.noreply.invalid>")
# A Debian revision of its own, so the package has a Debian changelog beside the upstream one.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(QUANDOR_DEBIAN_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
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
configure_file("${packaging_dir}/quandor.1.in" "${generated}/quandor.1" @ONLY)
configure_file("${packaging_dir}/debian/changelog.in" "${generated}/changelog.Debian" @ONLY)

# Debian wants the manual page and the changelogs compressed, at the highest level and without
# a time stamp in the header (gzip -9n), so that two builds give the same bytes.
find_program(QUANDOR_GZIP gzip REQUIRED)
set(compressed "")
foreach(pair "${generated}/quandor.1|quandor.1.gz" "${generated}/changelog.Debian|changelog.Debian.gz"
             "${CMAKE_SOURCE_DIR}/CHANGELOG.md|changelog.gz" "${CMAKE_SOURCE_DIR}/README.md|README.md.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  add_custom_command(OUTPUT "${generated}/${name}"
                     COMMAND "${QUANDOR_GZIP}" -9nc "${source}" > "${generated}/${name}"
                     DEPENDS "${source}" VERBATIM)
  list(APPEND compressed "${generated}/${name}")
endforeach()
add_custom_target(quandor_docs ALL DEPENDS ${compressed})

install(TARGETS quandor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (cmake --install --strip, and cpack) also drops the compiler's .comment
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
install(FILES "${generated}/quandor.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${packaging_dir}/debian/copyright" "${generated}/changelog.Debian.gz"
              "${generated}/changelog.gz" "${generated}/README.md.gz"
        DESTINATION "${doc_dir}")
install(FILES "${packaging_dir}/debian/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quandor)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quandor")
set(CPACK_PACKAGE_VENDOR "Quandor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese utility that sets the time stamps of files")
set(CPACK_PACKAGE_DESCRIPTION
    "Quandor (ファイルノルバスユーティリティ) gathers files from drives and folders by a pattern\n\
and sets their time stamps to one chosen local date and time.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
# The libraries the program links come from dpkg-shlibdeps (libqt6widgets6, libstdc++6, ...);
# what it loads at run time is named here: the X11/Wayland platform plugins, the Japanese
# font the windows are designed for, and Qt's own Japanese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
