#pragma once
// main() of a GoogleTest program with windows: the QApplication first, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#define VQ_GTEST_GUI_MAIN()                      \
  int main(int argc, char** argv) {              \
    QApplication app(argc, argv);                \
    ::testing::InitGoogleTest(&argc, argv);      \
    return RUN_ALL_TESTS();                      \
  }
