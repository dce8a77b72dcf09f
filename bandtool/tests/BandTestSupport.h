#pragma once
// What the band tool's tests share: the identification block a simulated radio holds, message
// boxes recorded with the time they were shown and answered from a script, and the band texts.
#include "platform/MsgBox.h"
#include "tests/support/SimRadio.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace bandtest {

inline platform::Bytes Cat(platform::Bytes a, const platform::Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Block 0020h..002Fh: 00, the model text (up to seven bytes, the rest 00), 00, 00, the band, six 00.
inline platform::Bytes IdentBlock(const std::string& model, std::uint8_t band) {
  platform::Bytes b(16, 0x00);
  for (std::size_t i = 0; i < model.size() && i < 7; ++i) b[1 + i] = static_cast<std::uint8_t>(model[i]);
  b[9] = band;
  return b;
}

inline void SetIdentBlock(sim::SimRadio& r, const platform::Bytes& block) {
  for (std::size_t i = 0; i < block.size(); ++i) r.memory[0x20 + i] = block[i];
}

// A data frame as the radio sends it: 57h, address, LEN, data, checksum, 06h.
inline platform::Bytes DataFrame(int addr, const platform::Bytes& data) {
  platform::Bytes f{0x57, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF),
                    static_cast<std::uint8_t>(data.size())};
  std::uint8_t sum = f[1] + f[2] + f[3];
  for (std::uint8_t d : data) {
    f.push_back(d);
    sum += d;
  }
  f.push_back(sum);
  f.push_back(0x06);
  return f;
}

struct Shown {
  std::string text;
  int style = 0;
  std::string title;
  std::int64_t timeUs = 0;
};

// Records every message box with the time `now` gives, and answers from a script (OK when the
// script is empty).
class RecordedMsgBox {
 public:
  explicit RecordedMsgBox(std::function<std::int64_t()> now = [] { return std::int64_t{0}; })
      : now_(std::move(now)) {
    old_ = platform::SetMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
      shown.push_back({r.text, r.style, r.title, now_()});
      if (onShow) onShow();
      if (answers.empty()) return static_cast<int>(platform::vbOK);
      const int a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  ~RecordedMsgBox() { platform::SetMsgBoxHandler(std::move(old_)); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& s : shown) t.push_back(s.text);
    return t;
  }

  std::vector<Shown> shown;
  std::deque<int> answers;
  std::function<void()> onShow;  // runs while the box is open

 private:
  std::function<std::int64_t()> now_;
  platform::MsgBoxHandler old_;
};

inline const char* kBandLines[4] = {
    "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
    "Rx(400 - 523 MHz) Tx(400 - 480 MHz)",
    "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\nRx(430 - 440 MHz) Tx(430 - 440 MHz)",
    "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
    "Rx(400 - 523 MHz) Tx(430 - 440 MHz)",
    "Rx(108 - 180 MHz) Tx(144 - 148 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
    "Rx(400 - 523 MHz) Tx(430 - 450 MHz)",
};

}  // namespace bandtest
