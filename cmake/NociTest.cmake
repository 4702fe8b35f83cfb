# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# noci_add_test(name SOURCES a.cpp ... LIBS lib ... [LABELS label ...])
# One Qt Test executable per module, run headless by CTest. A long test gets
# the label "slow", so that `ctest -LE slow` leaves it out.
# To run one binary by hand, give it the same environment as CTest does:
#   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/tests/tst_mainscreen
# A test function that hangs is ended by Qt Test, which names it, before
# ctest ends the whole test without a word at 300 s.
set(_noci_function_timeout "QTEST_FUNCTION_TIMEOUT=270000")

function(noci_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "noci_add_test(${name}): no SOURCES given")
  endif()
  add_executable(${name} ${ARG_SOURCES} ${NOCI_SANITIZER_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    NOCI_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    NOCI_DATA_DIR="${NOCI_DATA_DIR}")
  if(NOCI_TEST_DISPLAY)
    # Each test on an X server of its own, so that they can run side by side.
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/own-display.sh 1280x1024x24 $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_QUICK_BACKEND=software;${_noci_function_timeout}"
      TIMEOUT 300)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${_noci_function_timeout}"
      TIMEOUT 300)
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# noci_add_test_run(name TARGET binary [ENVIRONMENT VAR=value ...] [ARGS arg ...])
# Another run of a test binary made by noci_add_test, with more environment
# (another display's scale) and Qt Test's own arguments (which functions).
function(noci_add_test_run name)
  cmake_parse_arguments(ARG "" "TARGET" "ENVIRONMENT;ARGS" ${ARGN})
  if(NOCI_TEST_DISPLAY)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/own-display.sh 1280x1024x24
      $<TARGET_FILE:${ARG_TARGET}> ${ARG_ARGS})
    set(platform "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${ARG_TARGET} ${ARG_ARGS})
    set(platform "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${platform};QT_QUICK_BACKEND=software;${_noci_function_timeout};${ARG_ENVIRONMENT}"
    TIMEOUT 300)
endfunction()
