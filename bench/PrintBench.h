#pragma once
// What the print benchmarks share: channels whose settings vary from one to the next, so that a
// report prints every kind of tone, signalling and name.
#include <string>

template <class Channel>
void VaryChannel(Channel& c, int i) {
  c.RxToneType = static_cast<decltype(c.RxToneType)>(i % 3);
  c.TxToneType = static_cast<decltype(c.TxToneType)>((i + 1) % 3);
  c.RxDCS = static_cast<decltype(c.RxDCS)>(i % 512);
  c.TxCTCSS = static_cast<decltype(c.TxCTCSS)>(i % 51);
  c.Signalling = static_cast<decltype(c.Signalling)>(i % 4);
  c.Name = "CH" + std::to_string(i);
}
