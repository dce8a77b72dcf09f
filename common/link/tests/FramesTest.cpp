// Frames, checksum and reply recognisers of the programming protocol.
#include "common/link/LinkConstants.h"
#include "common/link/LinkGlobals.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"

#include <gtest/gtest.h>

using ModCommFun::Bytes;

namespace {

// Puts echo bytes of EEh before a reply, standing for the port's echo of the command just sent;
// the recognisers skip EchoLen bytes, so the count must equal the EchoLen the test sets.
Bytes WithEcho(int echo, Bytes reply) {
  Bytes b(echo, 0xEE);
  b.insert(b.end(), reply.begin(), reply.end());
  return b;
}

// Builds a 'W' (57h) data frame: address high and low byte, length, data, checksum, 06h. The
// checksum is the sum mod 256 of every byte after the 57h, and sumDelta skews it. For example,
// 2010h with sixteen 3Ch bytes gives 20h+10h+10h+16*3Ch = 400h, so the checksum is 00h.
Bytes ReadFrame(int addr, Bytes data, int sumDelta = 0) {
  Bytes f{0x57, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF),
          static_cast<std::uint8_t>(data.size())};
  f.insert(f.end(), data.begin(), data.end());
  std::uint8_t s = 0;
  for (std::size_t i = 1; i < f.size(); ++i) s += f[i];
  f.push_back(static_cast<std::uint8_t>(s + sumDelta));
  f.push_back(0x06);
  return f;
}

// Identification reply of 15 bytes: 'I' (49h), seven model bytes, band, four version bytes,
// feature byte, state byte, 06h.
Bytes Identify(Bytes model7, std::uint8_t band, Bytes version4, std::uint8_t feat, std::uint8_t state) {
  Bytes r{0x49};
  r.insert(r.end(), model7.begin(), model7.end());
  r.push_back(band);
  r.insert(r.end(), version4.begin(), version4.end());
  r.push_back(feat);
  r.push_back(state);
  r.push_back(0x06);
  return r;
}

// A handshake reply is accepted only when exactly EchoLen bytes come before 'Q','X',06h; an extra
// byte, a missing echo byte or another second letter refuses it.
TEST(Frames, HandshakeAnswerMustHaveItsExactLength) {
  ModCommFun::EchoLen = 7;
  const Bytes hs{'Q', 'X', 0x06};
  EXPECT_TRUE(ModCommFun::IsHandshakeReply(WithEcho(7, hs)));
  Bytes plusOne = WithEcho(7, hs);
  plusOne.push_back(0x06);
  EXPECT_FALSE(ModCommFun::IsHandshakeReply(plusOne));
  EXPECT_FALSE(ModCommFun::IsHandshakeReply(WithEcho(6, hs)));  // echo one byte short
  EXPECT_FALSE(ModCommFun::IsHandshakeReply(WithEcho(7, {'Q', 'Y', 0x06})));
}

// The cases show that the model text ends at the first 00h and that no FFh appears in it, while in
// the version 00h and FFh are dropped wherever they stand ("V1",FFh,"0" gives "V10").
TEST(Frames, IdentifyReplyFields) {
  ModCommFun::EchoLen = 1;
  ModGlobeV::FeatureFlags = {};
  struct Case {
    Bytes model, version;
    std::string wantModel, wantVersion;
  };
  const Case cases[] = {
      {{'V', 'Q', '-', '4', '7', '1', 0xFF}, {'V', '2', '0', '0'}, "VQ-471", "V200"},
      {{0x00, 'Q', '-', '4', '7', '1', 0xFF}, {'V', '1', '0', '0'}, "", "V100"},
      {{'Q', 'V', '4', '7', '1', 'U', 'V'}, {0x56, 0x31, 0xFF, 0x30}, "QV471UV", "V10"},
      {{'A', 0x00, 'B', 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 'V', 0x00, '9'}, "A", "V9"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ModCommFun::ParseIdentify(WithEcho(1, Identify(c.model, 2, c.version, 0, 0))));
    EXPECT_EQ(ModMain::RadioModel, c.wantModel);
    EXPECT_EQ(ModMain::RadioVersion, c.wantVersion);
    EXPECT_EQ(ModMain::RadioBand, 2);
  }
  // wrong length, wrong first or last byte: not an identification
  Bytes id = WithEcho(1, Identify({'V', 'Q', '-', '4', '7', '1', 0xFF}, 1, {'V', '2', '0', '0'}, 0, 0));
  Bytes longer = id;
  longer.push_back(0);
  EXPECT_FALSE(ModCommFun::ParseIdentify(longer));
  // Index 1 is the 'I', because index 0 is the single echo byte.
  Bytes badStart = id;
  badStart[1] = 0x48;
  EXPECT_FALSE(ModCommFun::ParseIdentify(badStart));
  Bytes badEnd = id;
  badEnd.back() = 0x07;
  EXPECT_FALSE(ModCommFun::ParseIdentify(badEnd));
}

// The feature byte's high nibble maps bit 7 down to bit 4 onto flags 0 to 3 (A0h gives 1,0,1,0),
// and the flags are ORed into what is already set. State 03h sets killed and stunned; 02h leaves
// stunned only.
TEST(Frames, FeatureFlagsStickAndStateBits) {
  ModCommFun::EchoLen = 1;
  ModGlobeV::FeatureFlags = {};
  const Bytes m{'V', 'Q', '-', '4', '7', '1', 0xFF}, v{'V', '2', '0', '0'};
  ASSERT_TRUE(ModCommFun::ParseIdentify(WithEcho(1, Identify(m, 0, v, 0xA0, 0x03))));
  EXPECT_EQ(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{1, 0, 1, 0}));
  EXPECT_TRUE(ModGlobeV::RadioKilled);
  EXPECT_TRUE(ModGlobeV::RadioStunned);
  ASSERT_TRUE(ModCommFun::ParseIdentify(WithEcho(1, Identify(m, 0, v, 0x50, 0x02))));
  EXPECT_EQ(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{1, 1, 1, 1}));  // once 1 stays 1
  EXPECT_FALSE(ModGlobeV::RadioKilled);
  EXPECT_TRUE(ModGlobeV::RadioStunned);
}

// The checksum here is 12h+30h+10h plus F0h..FFh (F78h), that is FCAh, so byte 20 is CAh. A read
// request has just four bytes: 'R' (52h), address and length, with no checksum or end byte.
TEST(Frames, WriteFrameCarriesDataChecksumAndEndByte) {
  for (int i = 0; i < 16; ++i) ModComm::CommData[0x1230 + i] = static_cast<std::uint8_t>(0xF0 + i);
  const Bytes f = ModCommFun::BuildWriteFrame(0x1230, 16);
  ASSERT_EQ(f.size(), 22u);
  EXPECT_EQ(f[0], 0x57);
  EXPECT_EQ(f[1], 0x12);
  EXPECT_EQ(f[2], 0x30);
  EXPECT_EQ(f[3], 0x10);
  EXPECT_EQ(f[4], 0xF0);
  int sum = 0x12 + 0x30 + 0x10;
  for (int i = 0; i < 16; ++i) sum += 0xF0 + i;
  EXPECT_EQ(f[20], sum % 256);
  EXPECT_EQ(f[21], 0x06);
  EXPECT_TRUE(ModCommFun::IsCheckSumOK(f, 1));
  EXPECT_EQ(ModCommFun::BuildReadRequest(0x7FF0, 16), (Bytes{0x52, 0x7F, 0xF0, 0x10}));
}

// A read reply counts only when it answers CommAddr with exactly ReadBlockLen data bytes, after
// exactly EchoLen echo bytes, and carries a correct checksum and a final 06h.
TEST(Frames, ReadReplyAcceptedOnlyForTheBlockJustRequested) {
  ModCommFun::EchoLen = 4;
  ModCommFun::ReadBlockLen = 16;
  ModCommFun::CommAddr = 0x2010;
  const Bytes data(16, 0x3C);
  struct Case {
    const char* what;
    Bytes buffer;
    bool want;
  };
  Bytes trailing = WithEcho(4, ReadFrame(0x2010, data));
  trailing.push_back(0);
  Bytes badEnd = WithEcho(4, ReadFrame(0x2010, data));
  badEnd.back() = 0x07;
  const Case cases[] = {
      {"good", WithEcho(4, ReadFrame(0x2010, data)), true},
      {"bad checksum", WithEcho(4, ReadFrame(0x2010, data, 1)), false},
      {"previous block", WithEcho(4, ReadFrame(0x2000, data)), false},
      {"other length", WithEcho(4, ReadFrame(0x2010, Bytes(15, 0x3C))), false},
      {"trailing byte", trailing, false},
      {"bad end byte", badEnd, false},
      {"no echo", ReadFrame(0x2010, data), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ModCommFun::IsReadReply(c.buffer), c.want) << c.what;
}

// The same frame is a password reply only while CommState is StatePassWord; CommState goes back to
// 0 so that later tests start idle.
TEST(Frames, PasswordBlockOnlyInItsState) {
  ModCommFun::EchoLen = 4;
  const Bytes reply = WithEcho(4, ReadFrame(0x0060, Bytes(16, 0x11)));
  ModCommFun::CommState = ModCommFun::StatePassWord;
  EXPECT_TRUE(ModPassWord::IsPassWordReply(reply));
  ModCommFun::CommState = ModCommFun::StateBlocks;
  EXPECT_FALSE(ModPassWord::IsPassWordReply(reply));
  ModCommFun::CommState = 0;
}

// An acknowledge or resend is the echo equal to LastCommand followed by exactly one 06h or 0Ah.
TEST(Frames, AckAndResendBytesFollowTheEchoOfTheFrameJustSent) {
  ModComm::CommData.fill(0x33);
  const Bytes frame = ModCommFun::BuildWriteFrame(0x0100, 16);
  ModCommFun::EchoLen = 22;
  ModCommFun::LastCommand = frame;
  auto reply = [&](Bytes before, Bytes after) {
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  EXPECT_TRUE(ModCommFun::IsAckReply(reply(frame, {0x06})));
  EXPECT_TRUE(ModCommFun::IsResendReply(reply(frame, {0x0A})));
  EXPECT_FALSE(ModCommFun::IsAckReply(reply(frame, {0x06, 0x06})));
  // With one byte cut from the echo, the 0Ah falls inside the EchoLen bytes and ends nothing.
  EXPECT_FALSE(ModCommFun::IsResendReply(reply(Bytes(frame.begin(), frame.end() - 1), {0x0A})));

  // one stray byte before the echo: the frame's own closing 06h ends the buffer, yet it is no
  // acknowledge, and neither is an echo that differs from the frame
  EXPECT_EQ(frame.back(), 0x06);
  // These 23 bytes end in 06h, but the 22 bytes before it are the stray byte and a shifted echo,
  // which differ from LastCommand.
  EXPECT_FALSE(ModCommFun::IsAckReply(reply({0x00}, frame)));
  Bytes other = frame;
  // Flipping one data bit makes the echo differ from the frame that was sent.
  other[5] ^= 0x01;
  EXPECT_FALSE(ModCommFun::IsAckReply(reply(other, {0x06})));
  EXPECT_FALSE(ModCommFun::IsResendReply(reply(other, {0x0A})));
}

// The settings text is baud,parity,data bits,stop bits. The stop bits may be 1 or 2. An empty or
// extra field, an unknown parity letter or a non-numeric baud is refused.
TEST(Frames, SettingsText) {
  platform::CommSettings s;
  ASSERT_TRUE(platform::ParseCommSettings("9600,N,8,1", s));
  EXPECT_EQ(s.baud, 9600);
  EXPECT_EQ(s.stopBits, 1);
  ASSERT_TRUE(platform::ParseCommSettings("9600,N,8,2", s));
  EXPECT_EQ(s.stopBits, 2);
  for (const char* bad : {"9600,N,8,", "9600,N,8,0", "9600,X,8,1", "x,N,8,1", "9600,N,8,1,1"})
    EXPECT_FALSE(platform::ParseCommSettings(bad, s)) << bad;
}

}  // namespace
