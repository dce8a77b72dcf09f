# vq_gtest(<name> [GUI_MAIN] SOURCES ... LIBS ...): a GoogleTest executable registered with CTest,
# every test a CTest test of its own; with GUI_MAIN its own main() makes the QApplication its
# windows need.
# vq_qtest(<name> SOURCES ... LIBS ...): a QtTest executable run offscreen.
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
  # parametrised tests are named by their parameter names alone, without gtest's byte dump
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1" TIMEOUT 300)
endfunction()

function(vq_qtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support Qt6::Test vq_sanitizer_defaults)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1" TIMEOUT 300)
endfunction()
