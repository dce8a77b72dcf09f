// The second model's channel store, reference re-pointing and book order.
#include "common/model/ModPubFun.h"
#include "model2/data/ModCommBook.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/tests/Model2TestFixture.h"

#include <gtest/gtest.h>

namespace Model2 {

using namespace ModShowFreFun;
using namespace ModFreDataFun;
using ModDataDefine::WorkingChannels;
using ModGlobeV::ChannelClipboard;
using ModGlobeV::WorkingRadioData;

TEST_F(Model2Data, TableInNoOrderWithSpecialRows) {
  SetChannels({5, 201, 3});
  for (int no : {5, 201, 3}) EXPECT_TRUE(ChannelExists(no)) << no;
  for (int no : {1, 2, 4, 204}) EXPECT_FALSE(ChannelExists(no)) << no;
  WorkingChannels[1].Valid = 0;
  EXPECT_FALSE(IsChannelValid(201));
  EXPECT_TRUE(IsChannelValid(3));
  EXPECT_FALSE(IsChannelValid(4));
  // Entries at and after the count are not in use, whatever they hold.
  WorkingChannels[3] = ModDataDefine::DefaultChannel(7);
  EXPECT_FALSE(ChannelExists(7));
}

TEST_F(Model2Data, ExistingChannelIsAMemoryChannel) {
  SetChannels({3, 9, 201});
  EXPECT_EQ(GetExistingChannelNo(7), 9);   // the last memory channel in table order
  EXPECT_EQ(GetExistingChannelNo(3), 3);
  EXPECT_EQ(GetExistingChannelNo(201), 9);  // PA is no memory channel
  SetChannels({204, 203});
  EXPECT_EQ(GetExistingChannelNo(1), 0);
  SetChannels({});
  EXPECT_EQ(GetExistingChannelNo(1), 0);
}

TEST_F(Model2Data, DeleteMovesLaterEntriesDown) {
  SetChannels({3, 7, 9});
  DeleteChannel(7);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));
  EXPECT_EQ(WorkingChannels[2].ChannelNo, 9);  // the stale copy after the count stays
  DeleteChannel(8);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));
}

TEST_F(Model2Data, ClipboardCommands) {
  SetChannels({3, 7});
  WorkingChannels[1].Name = "SEVEN";

  CopyChannel(1, 7);  // only the channel list (index 0) counts
  EXPECT_EQ(ChannelClipboard.Valid, 0);
  CopyChannel(0, 7);
  EXPECT_EQ(ChannelClipboard.Name.text(), "SEVEN");
  PasteChannel(0, 3);  // replaces channel 3 in place
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 7}));
  EXPECT_EQ(WorkingChannels[0].Name.text(), "SEVEN");
  PasteChannel(0, 150);  // a new number is appended
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 7, 150}));
  EXPECT_EQ(WorkingChannels[2].ChannelNo, 150);

  CutChannel(0, 7);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 150}));
  EXPECT_EQ(ChannelClipboard.ChannelNo, 7);

  // Copying an empty or absent channel empties the clipboard; pasting it then deletes the target.
  CutChannel(0, 99);
  EXPECT_EQ(ChannelClipboard.Valid, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 150}));
  PasteChannel(0, 3);
  EXPECT_EQ(Numbers(), (std::vector<int>{150}));
  PasteChannel(1, 150);
  EXPECT_EQ(Numbers(), (std::vector<int>{150}));
}

TEST_F(Model2Data, PasteIntoAFullTableChangesNothing) {
  for (int i = 0; i < ChannelTableSize; ++i) WorkingChannels[i] = ModDataDefine::DefaultChannel(i + 1);
  WorkingRadioData.ChannelCount = ChannelTableSize;
  WorkingChannels[5].Valid = 1;
  CopyChannel(0, 6);
  // Numbers held twice (a damaged file): the table stays full, no entry moves.
  WorkingChannels[9].ChannelNo = 6;
  const auto before = WorkingChannels;
  PasteChannel(0, 10);
  EXPECT_EQ(WorkingChannels, before);
  PasteChannel(0, 0);
  PasteChannel(0, 205);
  EXPECT_EQ(WorkingChannels, before);
  EXPECT_EQ(WorkingRadioData.ChannelCount, ChannelTableSize);
}

TEST_F(Model2Data, SignalCodesRepointedToCodesInUse) {
  auto& two = WorkingRadioData.Signal.TwoTone.Entries;
  auto& five = WorkingRadioData.Signal.FiveTone.Entries;
  two[0].IsEmpty = 0;
  two[7].IsEmpty = 0;
  EXPECT_EQ(CheckTwoToneNo(5), 0);
  EXPECT_EQ(CheckTwoToneNo(7), 7);
  EXPECT_EQ(CheckTwoToneNo(32), 0);
  two[0].IsEmpty = 1;
  EXPECT_EQ(CheckTwoToneNo(5), 7);
  two[7].IsEmpty = 1;
  EXPECT_EQ(CheckTwoToneNo(5), 0);  // none in use
  five[42].IsEmpty = 0;
  EXPECT_EQ(CheckFiveToneNo(99), 42);

  two[31].IsEmpty = 0;
  SetChannels({1, 2, 3});
  WorkingChannels[0].Signalling = 2;
  WorkingChannels[0].TwoToneNo = 4;
  WorkingChannels[1].Signalling = 3;
  WorkingChannels[1].FiveToneNo = 5;
  WorkingChannels[2].Signalling = 1;  // DTMF: its code numbers are left alone
  WorkingChannels[2].TwoToneNo = 4;
  int redraws = 0;
  ModShowFreFun::ReShowListByData = [&] { ++redraws; };
  FixSignalRefs();
  ModShowFreFun::ReShowListByData = nullptr;
  EXPECT_EQ(WorkingChannels[0].TwoToneNo, 31);
  EXPECT_EQ(WorkingChannels[1].FiveToneNo, 42);
  EXPECT_EQ(WorkingChannels[2].TwoToneNo, 4);
  EXPECT_EQ(redraws, 1);

  auto& alert = WorkingRadioData.Signal.Alert;
  alert.IDType = 1;
  alert.IDGroup = 9;
  FixOptionFiveToneRef();
  EXPECT_EQ(alert.IDGroup, 9);
  alert.IDType = 2;
  FixOptionFiveToneRef();
  EXPECT_EQ(alert.IDGroup, 42);
}

TEST_F(Model2Data, ChannelReferencesRepointedToMemoryChannels) {
  SetChannels({3, 9, 201});
  auto& scan = WorkingRadioData.Signal.Scan;
  auto& alert = WorkingRadioData.Signal.Alert;
  scan.ChannelRef2 = 3;
  scan.ChannelRef4 = 4;
  alert.EmgChannel = 6;  // channel 7
  FixChannelRefs();
  EXPECT_EQ(scan.ChannelRef2, 3);
  EXPECT_EQ(scan.ChannelRef4, 9);
  EXPECT_EQ(alert.EmgChannel, 8);

  scan.ChannelRef2 = 0;  // none
  alert.EmgChannel = 0xFF;
  FixChannelRefs();
  EXPECT_EQ(scan.ChannelRef2, 0);
  EXPECT_EQ(alert.EmgChannel, 0xFF);

  SetChannels({204, 203});  // no memory channel
  scan.ChannelRef4 = 9;
  alert.EmgChannel = 8;
  FixChannelRefs();
  EXPECT_EQ(scan.ChannelRef4, 0);
  EXPECT_EQ(alert.EmgChannel, 0);
}

TEST_F(Model2Data, BookSortedOverItsOneHundredAndTwentyEightEntries) {
  auto& book = WorkingRadioData.CommBook;
  book[3].CallID = "1";
  book[3].Name = "ONE";
  book[100].CallID = "12";
  book[127].CallID = "500";
  book[127].Name = "LAST";
  Model2::ModCommBook::SortCommBook();
  // The key of "12" is 12BBBh, that of "1" is 1BBBBh.
  EXPECT_EQ(book[0].CallID.text(), "12");
  EXPECT_EQ(book[1].CallID.text(), "1");
  EXPECT_EQ(book[1].Name.text(), "ONE");
  EXPECT_EQ(book[2].CallID.text(), "500");
  EXPECT_EQ(book[2].Name.text(), "LAST");
  for (int i = 0; i < CommBookSize; ++i) EXPECT_EQ(book[i].EntryNo, i);
  EXPECT_TRUE(book[127].CallID.isNulFirst());
}

}  // namespace Model2
