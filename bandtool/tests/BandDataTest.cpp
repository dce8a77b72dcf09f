// The band tool's data: band descriptions, the band byte in the image and the system check.
#include "bandtool/ModData.h"
#include "bandtool/ModFun.h"
#include "bandtool/ModSYSType.h"
#include "bandtool/tests/BandTestSupport.h"

#include <gtest/gtest.h>

namespace SetBand {
namespace {

// Types 0 to 3 each give their own lines, and 4, 255, -1 and 1000 all give the lines of type 0.
TEST(BandData, DescriptionsOfTheFourBandsAndOfOtherValues) {
  for (int band = 0; band < 4; ++band) EXPECT_EQ(ModFun::GetBandTypeText(band), bandtest::kBandLines[band]);
  for (int other : {4, 255, -1, 1000}) EXPECT_EQ(ModFun::GetBandTypeText(other), bandtest::kBandLines[0]) << other;
}

// The band byte sits at 0029h, which is index 9 of an image that starts at 0020h. BandFromImage
// takes FEh as it stands, with no range check, and InitRadioInfo resets the band to 0 and the
// model to VQ-471.
TEST(BandData, BandTypeMovesThroughImageByte0029h) {
  ModData::InfoAreaImage.fill(0);
  ModData::BandType = 7;
  ModData::BandToImage();
  EXPECT_EQ(ModData::InfoAreaImage[0x29 - 0x20], 7);
  ModData::InfoAreaImage[0x29 - 0x20] = 0xFE;
  ModData::BandFromImage();
  EXPECT_EQ(ModData::BandType, 0xFE);
  ModData::InitRadioInfo();
  EXPECT_EQ(ModData::BandType, 0);
  EXPECT_EQ(ModData::ModelCode, "VQ-471");
}

// Only platform 2 at 6.0 counts; 6.1, 5.1, 10.0 and platform 1 at 6.0 all do not.
TEST(BandData, OnlySystemVersion60HasTheFixedPortList) {
  struct Case { int id, major, minor; bool fixed; };
  for (const Case& c : {Case{2, 6, 0, true}, Case{2, 6, 1, false}, Case{2, 5, 1, false},
                        Case{2, 10, 0, false}, Case{1, 6, 0, false}})
    EXPECT_EQ(ModSYSType::IsFixedPortListSystem(c.id, c.major, c.minor), c.fixed)
        << c.id << " " << c.major << "." << c.minor;
  // The test expects the machine running it not to be that system, so the flag stays false.
  ModSYSType::CheckOSType();
  EXPECT_FALSE(ModSYSType::FixedPortList);
}

}  // namespace
}  // namespace SetBand
