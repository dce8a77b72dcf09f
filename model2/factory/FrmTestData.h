#pragma once
// The second program's calibration data dialog: the shared calibration editor on this model's 16
// calibration bytes. Bytes 2 to 13 stand one under the other with their captions; bytes 0, 1, 14
// and 15 belong to the radio and are kept in hidden boxes. An empty box leaves its byte as it
// was, a Load that finds no file says "file error.", and OK marks the bytes as set, so that the
// next factory write sends them.
#include "app/link/FrmTestData.h"
#include "model2/data/ModTestData.h"

#include <span>

namespace Model2 {

class FrmTestData : public ::FrmTestData {
  Q_OBJECT
 public:
  static Profile SecondModelProfile();

  explicit FrmTestData(QWidget* parent = nullptr);

  std::span<Byte> EditBytes;  // the dialog's own copy of the 16 bytes (EditCopy)
};

}  // namespace Model2
