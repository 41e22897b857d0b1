# The Win32 front-end: Quandor.exe on the Win32 API itself (user32, gdi32, comctl32).
#   src/winui/toolkit/*.cpp   our toolkit layer on Win32 controls (library quandor_winui)
#   src/winui/frm*.cpp        the three windows (library quandor_winui)
#   src/winui/WinMain.cpp     the entry point, with res/Quandor.rc (icon, version, manifest)
if(NOT WIN32)
  return()
endif()
enable_language(RC)

file(GLOB winui_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/winui/*.cpp"
     "${CMAKE_SOURCE_DIR}/src/winui/toolkit/*.cpp")
list(FILTER winui_sources EXCLUDE REGEX "/WinMain\\.cpp$")
add_library(quandor_winui STATIC ${winui_sources})
target_link_libraries(quandor_winui PUBLIC quandor_core comctl32 gdi32 user32 shell32)
# Windows 7 is the oldest system the program calls by name; newer calls are looked up.
target_compile_definitions(quandor_winui PUBLIC _WIN32_WINNT=0x0601 WINVER=0x0601)

# The icon is assets/icon/quandor.ico, made from the same source picture as the Linux icons;
# the resource compiler finds it and the manifest through the include path.
set(QUANDOR_ICON "${CMAKE_SOURCE_DIR}/assets/icon/quandor.ico")
set_source_files_properties("${CMAKE_SOURCE_DIR}/res/Quandor.rc" PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/res/Quandor.manifest;${QUANDOR_ICON}")
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${CMAKE_SOURCE_DIR}/assets/icon -I${CMAKE_SOURCE_DIR}/res")

add_executable(Quandor WIN32 "${CMAKE_SOURCE_DIR}/src/winui/WinMain.cpp"
               "${CMAKE_SOURCE_DIR}/res/Quandor.rc")
target_link_libraries(Quandor PRIVATE quandor_winui)
target_link_options(Quandor PRIVATE -municode)
set_target_properties(Quandor PROPERTIES OUTPUT_NAME "Quandor")
# The release program carries no symbols.
target_link_options(Quandor PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)

# The yardstick of the start benchmark (bench/winui-start); built only when asked for.
add_executable(bare_window WIN32 EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/bench/win32/bare_window.cpp")
target_link_libraries(bare_window PRIVATE quandor_core comctl32)
target_link_options(bare_window PRIVATE -municode)
