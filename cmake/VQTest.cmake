# vq_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
# vq_qtest(<name> SOURCES ... LIBS ...): a QtTest executable run offscreen.
function(vq_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1" TIMEOUT 300)
endfunction()

function(vq_qtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1" TIMEOUT 300)
endfunction()

# vq_gtest_gui(<name> SOURCES ... LIBS ...): a GoogleTest executable whose own main() makes the
# QApplication its windows need; every test is a CTest test of its own, run offscreen.
function(vq_gtest_gui name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} vq_test_support Qt6::Test GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_LANG=1" TIMEOUT 300)
endfunction()
