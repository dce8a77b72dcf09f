#pragma once
// What the channel-list benchmarks of both programs share: an offscreen run against a temporary
// program folder, and their yardstick, the texts of columns 1-10 that a program's list shows,
// filled into a bare table widget of the same size as plain items.
#include "app/kit/FlexGrid.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Before the application exists: offscreen, in English, with the program folder in dir.
inline void PrepareOffscreen(const QTemporaryDir& dir) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VQ_PROGRAM_DIR", dir.path().toUtf8());
  qputenv("VQ_LANG", "1");
}

// Every message box is answered OK.
inline void AnswerMessagesOK() {
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
}

inline void BareGridFill(benchmark::State& state, const FlexGrid& src, int cols) {
  const int rows = src.Rows() - 1;
  std::vector<QString> texts;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= 10; ++c) texts.push_back(src.TextMatrix(r, c));
  QTableWidget bare(rows, cols);
  bare.resize(1200, 800);
  bare.show();
  for (auto _ : state) {
    state.PauseTiming();
    bare.clearContents();
    state.ResumeTiming();
    std::size_t k = 0;
    for (int r = 0; r < rows; ++r)
      for (int c = 1; c <= 10; ++c) {
        const QString& t = texts[k++];
        if (!t.isEmpty()) bare.setItem(r, c, new QTableWidgetItem(t));
      }
    QCoreApplication::processEvents();
  }
}
