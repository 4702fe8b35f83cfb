# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: the stack protector, _FORTIFY_SOURCE, format-string checks,
# read-only relocations bound at start (-z relro -z now). The build type keeps
# its own optimisation and debug levels, and the sources' paths stay whole
# (the tests find their data through them). The sanitizer and fuzz builds go
# without: AddressSanitizer checks what _FORTIFY_SOURCE would, and better.
if(NOCI_SANITIZE OR NOCI_FUZZ)
  return()
endif()
find_program(NOCI_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT NOCI_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (dpkg-dev) is missing: the build goes without Debian's hardening flags")
  return()
endif()

function(noci_debian_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
      ${NOCI_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O[0-9sgz]?|f(file|debug|macro)-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

noci_debian_flags(CPPFLAGS noci_cppflags)
noci_debian_flags(CXXFLAGS noci_cxxflags)
noci_debian_flags(LDFLAGS noci_ldflags)
foreach(flag IN LISTS noci_cppflags)
  # glibc refuses _FORTIFY_SOURCE without optimisation, with a warning.
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
  else()
    add_compile_options("${flag}")
  endif()
endforeach()
add_compile_options(${noci_cxxflags})
add_link_options(${noci_ldflags})
