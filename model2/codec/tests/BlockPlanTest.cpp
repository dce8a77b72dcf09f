// The second model's multi-pass block plan: the fixed areas, the blocks in use, walking a pass,
// the pass changes of each session mode and the progress of a counting pass.
#include "common/link/ModCommFun.h"
#include "common/link/tests/LinkFixture.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/tests/Model2TestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Model2 {
namespace {

namespace Link = ::ModCommFun;
using Mod_CommSpeed::BlockMap;

// Addresses of the blocks marked with pass.
std::vector<int> Marked(int pass) {
  // Block b becomes address 16 * b, so block 0x198 is listed as 0x1980. The list is ascending and
  // is empty when no block holds that pass.
  std::vector<int> a;
  for (int b = 0; b < Mod_CommSpeed::BlockCount; ++b)
    if (BlockMap[static_cast<std::size_t>(b)] == pass) a.push_back(16 * b);
  return a;
}

// Every address of a pass, as the session walks it from -16.
std::vector<int> Walk() {
  // Asking from 0 is the step after the -16 that InitBlockMap leaves in CommAddr. Each later call
  // asks from 16 past the last answer, and the walk ends at the first negative one, so its length
  // matches the current pass's PassBlockCount.
  std::vector<int> a;
  for (long addr = Mod_CommSpeed::NextBlockAddress(0); addr >= 0;
       addr = Mod_CommSpeed::NextBlockAddress(addr + 16))
    a.push_back(static_cast<int>(addr));
  return a;
}

// Each test attaches a RecordingHost, so every progress value the pass code shows lands in
// host.progress. TearDown detaches the host and resets the model, so marks cannot leak into the
// next test.
class BlockPlan : public Model2Data {
 protected:
  void SetUp() override {
    Model2Data::SetUp();
    codectest::ResetModel();
    Link::AttachLink(nullptr, nullptr, &host);
    ModComm::InitCommData();
  }
  void TearDown() override {
    Link::DetachLink();
    codectest::ResetModel();
    Model2Data::TearDown();
  }
  ::linktest::RecordingHost host;
};

TEST_F(BlockPlan, RangesMarkTheWholeBlocksTheyTouch) {
  struct Case {
    long address, length;
    std::vector<int> blocks;
  };
  // A range marks blocks address/16 through (address+length-1)/16. 0x03EF with length 2 ends at
  // 0x03F0 and so touches two blocks, 0x3FF8 with length 100 stops at the last block 0x3FF0, and
  // length 0 marks none.
  const Case cases[] = {{0x1980, 5, {0x1980}},
                        {0x1C00, 8, {0x1C00}},
                        {0x03E0, 16, {0x03E0}},
                        {0x03EF, 2, {0x03E0, 0x03F0}},
                        {0x2000, 32, {0x2000, 0x2010}},
                        {0x3FF8, 100, {0x3FF0}},
                        {0x0500, 0, {}}};
  for (const auto& c : cases) {
    // The map is cleared for each case, so a case sees only its own marks.
    BlockMap.fill(0);
    Mod_CommSpeed::MarkBlockRange(c.address, c.length, 1);
    EXPECT_EQ(Marked(1), c.blocks) << std::hex << c.address;
  }
}

TEST_F(BlockPlan, EachModeStartsWithItsFixedBlocksAtPass3) {
  Link::CommAddr = 0x1234;
  Mod_CommSpeed::InitBlockMap(Link::ModeRead);
  // A read begins at pass 3 and NextPass counts down to pass 1. CommAddr moves to -16 whatever it
  // held before.
  EXPECT_EQ(Mod_CommSpeed::TransferPass, 3);
  EXPECT_EQ(Link::CommAddr, -16);
  // The fixed areas carry pass 2: 167 blocks from 0x0100 to 0x1FF0, with gaps at the addresses
  // listed below.
  const auto fixed = Marked(2);
  EXPECT_EQ(fixed.size(), 167u);
  EXPECT_EQ(fixed.front(), 0x0100);
  EXPECT_EQ(fixed.back(), 0x1FF0);
  for (int a : {0x0000, 0x00F0, 0x0140, 0x0200, 0x0250, 0x03C0, 0x03D0, 0x03F0, 0x0600, 0x0AF0,
                0x0B00, 0x0D00, 0x2000, 0x3900})
    EXPECT_EQ(BlockMap[static_cast<std::size_t>(a / 16)], 0) << std::hex << a;
  EXPECT_TRUE(Marked(1).empty());

  // An information read marks only the fifteen blocks 0x0010 to 0x00F0, each with pass 1.
  Mod_CommSpeed::InitBlockMap(Link::ModeInfoRead);
  std::vector<int> info;
  for (int a = 0x0010; a <= 0x00F0; a += 16) info.push_back(a);
  EXPECT_EQ(Marked(1), info);
  EXPECT_TRUE(Marked(2).empty());

  Mod_CommSpeed::InitBlockMap(Link::ModeWrite);
  // A write starts with no block marked; its pass 1 blocks come from packing at the change to pass
  // 1.
  EXPECT_EQ(std::count(BlockMap.begin(), BlockMap.end(), 0), Mod_CommSpeed::BlockCount);
}

TEST_F(BlockPlan, ReadWalksThePassesAndLearnsTheBlocksInUseFromPass2) {
  Mod_CommSpeed::InitBlockMap(Link::ModeRead);
  // what pass 2 read: channels 1 and 200, two-tone entry 31 and five-tone entry 99 in use
  ModComm::CommData[0x0100] = 0xFE;
  ModComm::CommData[0x0118] = 0x7F;
  ModComm::CommData[0x0383] = 0x7F;
  ModComm::CommData[0x039C] = 0xF7;
  // Entering pass 2 counts the 167 fixed blocks. Entering pass 1 turns the presence bytes set
  // above into seven slot and entry blocks, which the walk lists in ascending address order.
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeRead));
  EXPECT_EQ(Mod_CommSpeed::TransferPass, 2);
  EXPECT_EQ(Mod_CommSpeed::PassBlockCount, 167);
  EXPECT_EQ(Walk().size(), 167u);
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeRead));
  EXPECT_EQ(Walk(), (std::vector<int>{0x0CF0, 0x1960, 0x1970, 0x2000, 0x2010, 0x38E0, 0x38F0}));
  EXPECT_EQ(Mod_CommSpeed::PassBlockCount, 7);
  // There is no pass after pass 1, so the read ends here.
  EXPECT_FALSE(Mod_CommSpeed::NextPass(Link::ModeRead));
  // the bar was set back at each counting pass
  EXPECT_EQ(host.progress, (std::vector<int>{0, 0}));
}

TEST_F(BlockPlan, ReadWithNothingInUseHasAnEmptyPass1WhoseBarStaysAt0) {
  Mod_CommSpeed::InitBlockMap(Link::ModeRead);
  // The presence bytes keep InitCommData's blank pattern, so no channel or entry counts as in use.
  ASSERT_TRUE(Mod_CommSpeed::NextPass(Link::ModeRead));
  ASSERT_TRUE(Mod_CommSpeed::NextPass(Link::ModeRead));
  EXPECT_TRUE(Walk().empty());
  EXPECT_EQ(host.progress, (std::vector<int>{0, 0}));
}

TEST_F(BlockPlan, WritePacksAtTheChangeToPass1) {
  SetChannels({3});
  Mod_CommSpeed::InitBlockMap(Link::ModeWrite);
  // The flag is cleared first, so a true value afterwards can only come from packing at the change
  // to pass 1.
  ModGlobeV::CommDataOK = false;
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeWrite));
  EXPECT_TRUE(Walk().empty());  // pass 2 of a write holds nothing
  EXPECT_TRUE(host.progress.empty());
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeWrite));
  EXPECT_TRUE(ModGlobeV::CommDataOK);
  const auto blocks = Walk();
  EXPECT_NE(std::find(blocks.begin(), blocks.end(), 0x2040), blocks.end());  // channel 3
  EXPECT_EQ(Mod_CommSpeed::PassBlockCount, static_cast<long>(blocks.size()));
  // Only pass 1 of a write counts, so the bar is reset once.
  EXPECT_EQ(host.progress, (std::vector<int>{0}));
  EXPECT_FALSE(Mod_CommSpeed::NextPass(Link::ModeWrite));

  // a unit that fails leaves the flag cleared
  ModDataDefine::WorkingChannels[0].Step = 300;
  // A step of 300 does not fit its byte, so packing fails. NextPass still moves to pass 1 and
  // returns true, but CommDataOK stays false.
  Mod_CommSpeed::InitBlockMap(Link::ModeWrite);
  Mod_CommSpeed::NextPass(Link::ModeWrite);
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeWrite));
  EXPECT_FALSE(ModGlobeV::CommDataOK);
}

TEST_F(BlockPlan, InformationReadNeverCounts) {
  Mod_CommSpeed::InitBlockMap(Link::ModeInfoRead);
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeInfoRead));
  EXPECT_TRUE(Mod_CommSpeed::NextPass(Link::ModeInfoRead));
  EXPECT_EQ(Walk().size(), 15u);
  // No pass of an information read counts, so the host never receives a progress value.
  EXPECT_FALSE(Mod_CommSpeed::IsProgressPass(Link::ModeInfoRead));
  EXPECT_TRUE(host.progress.empty());
}

TEST_F(BlockPlan, ProgressRoundsHalvesToEvenAndEveryPassShowsItsOwn) {
  BlockMap.fill(0);
  // Eight pass 2 blocks from block 0x200 and one pass 1 block at 0x300, so CountPassBlocks finds 8
  // or 1 depending on TransferPass.
  for (int b = 0; b < 8; ++b) BlockMap[static_cast<std::size_t>(0x200 + b)] = 2;
  BlockMap[0x300] = 1;
  Mod_CommSpeed::TransferPass = 2;
  Mod_CommSpeed::CountPassBlocks();
  for (int i = 0; i < 8; ++i) Mod_CommSpeed::ShowCommProgress();
  // CountPassBlocks shows the leading 0, and each call then adds one block of eight with halves
  // rounded to even. So 1/8 = 12.5 shows 12, 3/8 = 37.5 shows 38, 5/8 = 62.5 shows 62 and 7/8 =
  // 87.5 shows 88.
  EXPECT_EQ(host.progress, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
  // a one-block pass after a pass that ended at 100 shows its 100 too
  host.progress.clear();
  Mod_CommSpeed::TransferPass = 1;
  Mod_CommSpeed::CountPassBlocks();
  Mod_CommSpeed::ShowCommProgress();
  EXPECT_EQ(host.progress, (std::vector<int>{0, 100}));
  // a count beyond the pass stays at 100 and shows nothing new
  Mod_CommSpeed::ShowCommProgress();
  EXPECT_EQ(host.progress, (std::vector<int>{0, 100}));
}

}  // namespace
}  // namespace Model2
