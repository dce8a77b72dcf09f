// Channel table operations on each list kind: normal, limit and the two hyper sets.
#include "common/model/ModFreDataFun.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/tests/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using ModDataDefine::WorkingChannels;
using ModGlobeV::WorkingRadioData;
using namespace ModShowFreFun;
using namespace ModFreDataFun;

namespace {

ChannelRecord Channel(int no, const char* rx) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  c.Valid = 1;
  c.RxFreq = rx;
  c.Offset = "000000000";
  return c;
}

// Normal channels with these numbers, in this order.
void SetChannels(std::initializer_list<int> numbers) {
  int i = 0;
  for (int n : numbers) WorkingChannels[i++] = Channel(n, "014500000");
  WorkingRadioData.ChannelCount = static_cast<Integer>(i);
}

std::vector<int> Numbers() {
  std::vector<int> v;
  for (int i = 0; i < WorkingRadioData.ChannelCount; ++i) v.push_back(WorkingChannels[i].ChannelNo);
  return v;
}

}  // namespace

TEST_F(ModelData, DeleteOnEachListKind) {
  SetChannels({3, 7, 9});
  DeleteChannel(7, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));
  DeleteChannel(8, 0);  // no such channel
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));

  WorkingRadioData.LimitChannels[4] = Channel(5, "014000000");
  DeleteChannel(5, 1);
  EXPECT_EQ(WorkingRadioData.LimitChannels[4].Valid, 0);
  EXPECT_EQ(WorkingRadioData.LimitChannels[4].RxFreq.text(), "014000000");
  WorkingRadioData.LimitChannels[9] = Channel(10, "014000000");
  auto before = WorkingRadioData;
  DeleteChannel(11, 1);  // outside the limit list: nothing
  DeleteChannel(0, 1);
  EXPECT_EQ(WorkingRadioData, before);
  DeleteChannel(3, 2);
  DeleteChannel(3, 3);
  EXPECT_EQ(WorkingRadioData, before);
}

TEST_F(ModelData, ChannelExistsPerListKind) {
  SetChannels({3});
  WorkingChannels[0].Valid = 0;
  EXPECT_TRUE(ChannelExists(3));  // the normal list goes by number
  EXPECT_FALSE(ChannelExists(4));
  ModGlobeV::ChannelListKind = 1;
  WorkingRadioData.LimitChannels[0].Valid = 1;
  EXPECT_TRUE(ChannelExists(1));
  EXPECT_FALSE(ChannelExists(2));
  EXPECT_FALSE(ChannelExists(11));
  EXPECT_FALSE(ChannelExists(0));
  ModGlobeV::ChannelListKind = 3;
  EXPECT_TRUE(ChannelExists(12));  // new data hold valid hyper channels
  EXPECT_FALSE(ChannelExists(13));
}

TEST_F(ModelData, ClipboardOnTheNormalList) {
  SetChannels({3, 7, 9});
  WorkingChannels[1].RxFreq = "043000000";

  CutChannel(0, 7);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));
  EXPECT_EQ(ModGlobeV::ChannelClipboard.Valid, 1);
  EXPECT_EQ(ModGlobeV::ChannelClipboard.RxFreq.text(), "043000000");

  PasteChannel(0, 20);  // a new number is appended
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9, 20}));
  EXPECT_EQ(WorkingChannels[2].RxFreq.text(), "043000000");

  PasteChannel(0, 3);  // an existing number is replaced where it is
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9, 20}));
  EXPECT_EQ(WorkingChannels[0].RxFreq.text(), "043000000");

  // Copying a number without a channel empties the clipboard; pasting it then changes nothing.
  CopyChannel(0, 50);
  EXPECT_EQ(ModGlobeV::ChannelClipboard.Valid, 0);
  auto before = WorkingRadioData;
  auto channels = WorkingChannels;
  PasteChannel(0, 9);
  EXPECT_EQ(WorkingRadioData, before);
  EXPECT_EQ(WorkingChannels, channels);

  // Only the channel grid has a clipboard.
  CopyChannel(1, 3);
  EXPECT_EQ(ModGlobeV::ChannelClipboard.Valid, 0);
}

TEST_F(ModelData, PasteIntoAFullTableAddsNothing) {
  for (int i = 0; i < MaxChannels; ++i) WorkingChannels[i] = Channel(i + 1, "014500000");
  WorkingRadioData.ChannelCount = MaxChannels;
  CopyChannel(0, 5);
  DeleteChannel(MaxChannels, 0);
  WorkingChannels[MaxChannels - 1] = Channel(999, "014500000");  // what was left behind
  WorkingRadioData.ChannelCount = MaxChannels;
  PasteChannel(0, 758);  // a free number, but no room
  EXPECT_EQ(WorkingRadioData.ChannelCount, MaxChannels);
  EXPECT_EQ(WorkingChannels[MaxChannels - 1].ChannelNo, 999);
  SetChannelRxFreq(758, "150");
  EXPECT_EQ(WorkingRadioData.ChannelCount, MaxChannels);
  EXPECT_EQ(WorkingChannels[MaxChannels - 1].ChannelNo, 999);
}

TEST_F(ModelData, ClipboardOnTheLimitAndHyperLists) {
  ModGlobeV::ChannelListKind = 1;
  WorkingRadioData.LimitChannels[1] = Channel(2, "015000000");
  CopyChannel(0, 2);
  EXPECT_EQ(ModGlobeV::ChannelClipboard.RxFreq.text(), "015000000");
  PasteChannel(0, 6);
  EXPECT_EQ(WorkingRadioData.LimitChannels[5].RxFreq.text(), "015000000");
  EXPECT_EQ(WorkingRadioData.LimitChannels[5].ChannelNo, 6);
  EXPECT_EQ(WorkingRadioData.ChannelCount, 2);  // the normal list is untouched
  CutChannel(0, 2);
  EXPECT_EQ(WorkingRadioData.LimitChannels[1].Valid, 0);

  ModGlobeV::ChannelListKind = 3;
  CopyChannel(0, 1);  // hyper set 1, channel 1 (M-108) at 108 MHz
  PasteChannel(0, 7);  // CM-108: the same band slot, nothing to correct
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(7, 1).RxFreq.text(), "010800000");
  EXPECT_EQ(Warnings(), 0);

  // A row of another band slot takes the pasted frequency as it takes a typed one: moved to the
  // slot's nearest edge with the range warning, never stored outside its slot.
  std::string typed = "108";
  SetChannelFreqField(2, typed, 1, 0);
  const std::string byTyping = ModHyperChannel::ReadHyperChannel(2, 1).RxFreq.text();
  EXPECT_EQ(Warnings(), 1);
  msg->shown.clear();
  for (int row : {2, 8}) {
    PasteChannel(0, row);  // M-220 and CM-220
    ChannelRecord c = ModHyperChannel::ReadHyperChannel(row, 1);
    EXPECT_EQ(c.RxFreq.text(), "022000000") << row;
    EXPECT_EQ(c.ChannelNo, row);
    EXPECT_EQ(Warnings(), 1) << row;
    msg->shown.clear();
  }
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(2, 1).RxFreq.text(), byTyping);
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(8, 0).RxFreq.text(), "022000000");  // set 0 unchanged
}

TEST_F(ModelData, ToneKeysAndToneFields) {
  SetChannels({4});
  std::string v = "535";
  SetChannelFreqField(4, v, 9, 2);
  EXPECT_EQ(WorkingChannels[0].TxDCS, 23);
  EXPECT_EQ(WorkingChannels[0].TxDCSInvert, 1);
  EXPECT_EQ(GetChannelTone(4, "En_CDCSS"), 535);
  v = "19";
  SetChannelFreqField(4, v, 8, 2);
  EXPECT_EQ(GetChannelTone(4, "De_CDCSS"), 19);
  v = "2";
  SetChannelFreqField(4, v, 8, 0);
  v = "12";
  SetChannelFreqField(4, v, 9, 1);
  EXPECT_EQ(GetChannelTone(4, "De_CTC_Type"), 2);
  EXPECT_EQ(GetChannelTone(4, "En_CTCSS"), 12);
  EXPECT_EQ(GetChannelTone(4, "Other"), 0);
  EXPECT_EQ(GetChannelTone(5, "En_CTCSS"), 0);
  v = "x";  // not a number: nothing changes
  SetChannelFreqField(4, v, 9, 1);
  EXPECT_EQ(WorkingChannels[0].TxCTCSS, 12);
}

TEST_F(ModelData, FrequencyFieldsOfAnExistingChannel) {
  SetChannels({4});
  WorkingChannels[0].Valid = 0;
  WorkingChannels[0].Direction = 1;
  WorkingChannels[0].Offset = "000060000";

  std::string v = "146.001";
  SetChannelFreqField(4, v, 1, 0);
  EXPECT_EQ(WorkingChannels[0].Valid, 1);
  EXPECT_EQ(WorkingChannels[0].RxFreq.text(), "014600000");
  EXPECT_EQ(WorkingChannels[0].Offset.text(), "000060000");
  EXPECT_EQ(WorkingChannels[0].Direction, 1);

  v = "146.6";
  SetChannelFreqField(4, v, 2, 0);
  EXPECT_EQ(v, "0.60000");
  EXPECT_EQ(WorkingChannels[0].Direction, 2);
  EXPECT_EQ(WorkingChannels[0].Offset.text(), "000060000");

  v = "175";  // outside every transmit band: the edge 174, with the warning
  SetChannelFreqField(4, v, 2, 0);
  EXPECT_EQ(v, "28.00000");
  EXPECT_EQ(WorkingChannels[0].Offset.text(), "002800000");
  EXPECT_GE(Warnings(), 1);

  v = "Repeater";
  SetChannelFreqField(4, v, 3, 0);
  EXPECT_EQ(WorkingChannels[0].Name.raw(), "Repeat");

  msg->shown.clear();
  v = "145";
  SetChannelFreqField(5, v, 1, 0);
  ASSERT_EQ(msg->shown.size(), 1u);
  EXPECT_EQ(msg->shown[0].text, "No Find Data!");
  msg->shown.clear();
  SetChannelFreqField(759, v, 1, 0);
  EXPECT_TRUE(msg->shown.empty());

  ModGlobeV::ChannelListKind = 2;
  v = "300";
  SetChannelFreqField(2, v, 1, 0);  // hyper slot 2: 220-260
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(2, 0).RxFreq.text(), "026000000");
}

TEST_F(ModelData, TypedReceiveFrequencyCreatesAChannel) {
  SetChannels({1});
  SetChannelRxFreq(5, "145.001");
  ASSERT_EQ(Numbers(), (std::vector<int>{1, 5}));
  const auto& c = WorkingChannels[1];
  EXPECT_EQ(c.RxFreq.text(), "014500000");
  EXPECT_EQ(c.Direction, 0);
  EXPECT_EQ(c.Offset.text(), "000000000");
  EXPECT_EQ(c.Valid, 1);
  EXPECT_EQ(c.ScanSkip, 0);
  EXPECT_EQ(c.Step, 1);
  EXPECT_EQ(c.CustomCTCSS, 1511);
  EXPECT_EQ(c.TxCTCSS, 0);

  // Receive only at 108 MHz: moved into band, transmit at the nearest transmit edge.
  SetChannelRxFreq(6, "100");
  EXPECT_EQ(WorkingChannels[2].RxFreq.text(), "010800000");
  EXPECT_EQ(WorkingChannels[2].Direction, 2);
  EXPECT_EQ(WorkingChannels[2].Offset.text(), "002800000");

  // The same number again replaces the channel rather than adding a second one.
  SetChannelRxFreq(5, "150");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 6, 5}));
  EXPECT_EQ(WorkingChannels[2].RxFreq.text(), "015000000");

  SetChannelRxFreq(759, "150");
  SetChannelRxFreq(0, "150");
  EXPECT_EQ(WorkingRadioData.ChannelCount, 3);

  ModGlobeV::ChannelListKind = 1;
  SetChannelRxFreq(10, "440");
  EXPECT_EQ(WorkingRadioData.LimitChannels[9].RxFreq.text(), "044000000");
  EXPECT_EQ(WorkingRadioData.LimitChannels[9].Valid, 1);
  const RadioDataRecord withTen = WorkingRadioData;
  // no such limit channel: nothing changes (values of their own, so that a number moved onto
  // channel 10 or 1 would show)
  SetChannelRxFreq(11, "435");
  SetChannelRxFreq(0, "436");
  EXPECT_EQ(WorkingRadioData, withTen);

  ModGlobeV::ChannelListKind = 3;
  msg->shown.clear();
  SetChannelRxFreq(2, "300");
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(2, 1).RxFreq.text(), "026000000");
  EXPECT_EQ(Warnings(), 1);
  auto before = WorkingRadioData;
  SetChannelRxFreq(13, "300");
  EXPECT_EQ(WorkingRadioData, before);
}

TEST_F(ModelData, NewEmptyChannelPerBandType) {
  for (auto [band, step] : {std::pair{0, 1}, {1, 4}, {2, 4}, {3, 0}}) {
    UseBand(band);
    ChannelRecord c = NewEmptyChannel(12);
    EXPECT_EQ(c.ChannelNo, 12);
    EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(c.ScanSkip, 1);
    EXPECT_EQ(c.RxFreq.text(), "FFFFFFFFF");
    EXPECT_EQ(c.Offset.text(), "000000000");
    EXPECT_EQ(c.Step, step) << band;
    EXPECT_EQ(c.TxCTCSS, 20);
    EXPECT_EQ(c.CustomCTCSS, 0);
  }
}

TEST_F(ModelData, ChannelReferencesFollowDeletedChannels) {
  SetChannels({3, 7, 9});
  WorkingChannels[2].RxFreq = "010800000";  // receive only: not a transmit channel
  auto& scan = WorkingRadioData.Signal.Scan;
  auto& hyper = WorkingRadioData.HyperSets[1].Header;
  scan.Priority1 = 6;  // channel 7
  scan.Priority2 = 2;  // channel 3
  WorkingRadioData.Signal.Alert.EmgChannel = 49;
  hyper.Words[3] = 8;  // channel 9
  hyper.Words[4] = 8;  // channel 9 cannot transmit

  DeleteChannel(7, 0);
  FixChannelRefs();
  EXPECT_EQ(scan.Priority1, 8);  // the last channel of the table
  EXPECT_EQ(scan.Priority2, 2);
  EXPECT_EQ(WorkingRadioData.Signal.Alert.EmgChannel, 8);
  EXPECT_EQ(hyper.Words[3], 8);
  EXPECT_EQ(hyper.Words[4], 2);  // the last channel that can transmit

  WorkingRadioData.ChannelCount = 0;
  FixChannelRefs();
  EXPECT_EQ(scan.Priority1, 0);
  EXPECT_EQ(hyper.Words[4], 0);
  EXPECT_EQ(GetExistingChannelNo(3), 0);
  EXPECT_EQ(GetValidChannelNo(3), 0);
}

TEST_F(ModelData, SignallingReferencesFollowEmptiedEntries) {
  SetChannels({1, 2, 3});
  auto& two = WorkingRadioData.Signal.TwoTone.Entries;
  auto& five = WorkingRadioData.Signal.FiveTone.Entries;
  two[5].IsEmpty = 0;
  two[5].IsEmpty = 1;  // emptied in the dialog
  two[0].IsEmpty = 1;
  two[7].IsEmpty = 0;
  five[2].IsEmpty = 0;
  WorkingChannels[0].Signalling = 2;
  WorkingChannels[0].TwoToneNo = 5;
  WorkingChannels[1].Signalling = 3;
  WorkingChannels[1].FiveToneNo = 40;
  WorkingChannels[2].Signalling = 1;
  WorkingChannels[2].TwoToneNo = 5;  // not two-tone signalling: left alone
  int redraws = 0;
  ReShowListByData = [&] { ++redraws; };

  FixSignalRefs();
  EXPECT_EQ(WorkingChannels[0].TwoToneNo, 7);
  EXPECT_EQ(WorkingChannels[1].FiveToneNo, 2);
  EXPECT_EQ(WorkingChannels[2].TwoToneNo, 5);
  EXPECT_EQ(redraws, 1);

  two[7].IsEmpty = 1;
  FixSignalRefs();
  EXPECT_EQ(WorkingChannels[0].TwoToneNo, 0);  // none in use
  ReShowListByData = nullptr;

  auto& alert = WorkingRadioData.Signal.Alert;
  alert.IDType = 2;
  alert.IDGroup = 50;
  FixOptionFiveToneRef();
  EXPECT_EQ(alert.IDGroup, 2);
  alert.IDType = 1;
  alert.IDGroup = 50;
  FixOptionFiveToneRef();
  EXPECT_EQ(alert.IDGroup, 50);
  EXPECT_EQ(CheckFiveToneNo(100, 9), 9);
  EXPECT_EQ(GetFirstTwoToneNo(-1), -1);
}

TEST_F(ModelData, UsedChannelNumbersOnceEachAscending) {
  SetChannels({10, 2, 10, 758, 1});
  EXPECT_EQ(ModDataDefine::UsedChannelNumbers(WorkingChannels, WorkingRadioData.ChannelCount),
            (std::vector<int>{1, 2, 10, 758}));
  // only the entries in use count, and a bound leaves higher numbers out
  EXPECT_EQ(ModDataDefine::UsedChannelNumbers(WorkingChannels, 3), (std::vector<int>{2, 10}));
  EXPECT_EQ(ModDataDefine::UsedChannelNumbers(WorkingChannels, 5, 200),
            (std::vector<int>{1, 2, 10}));
  EXPECT_TRUE(ModDataDefine::UsedChannelNumbers(WorkingChannels, 0).empty());
  // a count beyond the table (a damaged file) stops at the table's end
  std::array<ChannelRecord, 3> small{};
  small[0].ChannelNo = 5;
  small[1].ChannelNo = 3;
  small[2].ChannelNo = 5;
  EXPECT_EQ(ModDataDefine::UsedChannelNumbers(small, 30000), (std::vector<int>{3, 5}));
}
