# SPDX-License-Identifier: MIT
# The hardening Debian gives its packages, for the optimised native Linux builds (Release,
# RelWithDebInfo; the package is Release): checked buffer functions (_FORTIFY_SOURCE needs
# optimisation), stack protection, read-only relocations bound at start, and a
# position-independent executable. Left out for the sanitizer builds, whose own checks and
# run-time library do not mix with fortified functions, and for the MinGW cross builds.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING OR QUANDOR_SANITIZE
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()
set(optimised "$<CONFIG:Release,RelWithDebInfo>")
add_compile_options(
  "$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fPIE>")
add_link_options("$<${optimised}:-Wl,-z,relro,-z,now;-pie>")
