#pragma once
// The yardstick of the list benchmarks: the texts of columns 1-10 that a program's list shows,
// filled into a bare table widget of the same size, as plain items.
#include "app/kit/FlexGrid.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
