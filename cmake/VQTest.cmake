# vq_gtest(<name> [GUI_MAIN] SOURCES ... LIBS ...): a GoogleTest executable registered with CTest,
# every test a CTest test of its own; with GUI_MAIN its own main() makes the QApplication its
# windows need.
# vq_qtest(<name> SOURCES ... LIBS ... [TIMEOUT <seconds>]): a QtTest executable run offscreen.
# Every test runs offscreen, in English whatever the machine's locale, and is stopped after
# VQ_TEST_TIMEOUT seconds, or the TIMEOUT a QtTest executable names.
set(VQ_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1")
set(VQ_TEST_TIMEOUT 300)

function(vq_gtest name)
  cmake_parse_arguments(A "GUI_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI_MAIN)
    # main() comes from the test (tests/support/GuiTestMain.h) and makes the QApplication
    target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support Qt6::Test GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support GTest::gtest GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE vq_sanitizer_defaults)
  # Parametrised tests are named by their parameter names alone, without gtest's byte dump.
  # gtest_discover_tests flattens a list given in its PROPERTIES, so the environment and the time
  # limit are set by a script of our own that CTest reads after the discovered tests.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_LIST ${name}_TESTS)
  set(props "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(WRITE "${props}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${VQ_TEST_ENVIRONMENT}]==] TIMEOUT ${VQ_TEST_TIMEOUT})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${props}")
endfunction()

function(vq_qtest name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT ${VQ_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support Qt6::Test vq_sanitizer_defaults)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${VQ_TEST_ENVIRONMENT}" TIMEOUT ${A_TIMEOUT})
endfunction()
