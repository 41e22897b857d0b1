# Installing on Linux (GNUInstallDirs) and the Debian package (CPack DEB).
#   cmake --install <build> [--prefix /usr]   the program, desktop entry, icons, metainfo
#   cpack --config <build>/CPackConfig.cmake  build/…/quandor_1.0_<arch>.deb
# The desktop entry, the icon and the metainfo share one application id; the program gives
# the same id to the window system (QGuiApplication::setDesktopFileName in main.cpp).
set(QUANDOR_APP_ID "io.github.quandor.Quandor")
target_compile_definitions(quandor PRIVATE QUANDOR_APP_ID="${QUANDOR_APP_ID}")
if(NOT UNIX OR APPLE)
  return()
endif()
include(GNUInstallDirs)
set(packaging_dir "${CMAKE_SOURCE_DIR}/packaging")
set(icon_dir "${CMAKE_SOURCE_DIR}/assets/icon/hicolor")

install(TARGETS quandor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${packaging_dir}/${QUANDOR_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging_dir}/${QUANDOR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${icon_dir}/${size}x${size}/apps/quandor.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${QUANDOR_APP_ID}.png")
endforeach()
install(FILES "${icon_dir}/scalable/apps/quandor.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${QUANDOR_APP_ID}.svg")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quandor")
set(CPACK_PACKAGE_VENDOR "Quandor")
set(CPACK_PACKAGE_CONTACT "Quandor developers <quandor@users.noreply.invalid>")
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
