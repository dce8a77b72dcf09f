#pragma once
// main() of a GoogleTest program with windows: the QApplication first (offscreen unless a platform
// is named, so that listing the tests at build time needs no display), then every test.
#include <gtest/gtest.h>

#include <QApplication>

#define VQ_GTEST_GUI_MAIN()                                                   \
  int main(int argc, char** argv) {                                           \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                       \
      qputenv("QT_QPA_PLATFORM", "offscreen");                                \
    QApplication app(argc, argv);                                             \
    ::testing::InitGoogleTest(&argc, argv);                                   \
    return RUN_ALL_TESTS();                                                   \
  }
