/*
 * Checks the round trip between UTF-8 and the ANSI code page, and the message box answered and
 * recorded by a scripted responder.
 */
#include "platform/System.h"
#include "platform/MsgBox.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsChineseAndKeepsAscii) {
  const std::string utf8 = "频道A1";
  const std::string ansi = platform::Utf8ToAnsi(utf8);
  EXPECT_EQ(ansi.size(), 6u);  // two double-byte characters, two ASCII
  EXPECT_EQ(platform::AnsiToUtf8(ansi), utf8);
  EXPECT_EQ(platform::Utf8ToAnsi("ABC 123"), "ABC 123");
}

TEST(MsgBox, ScriptedResponderAnswersAndRecords) {
  testenv::ScriptedMsgBox box;
  platform::SetAppTitle("VQ_471");
  box.answer(platform::vbCancel);
  EXPECT_EQ(platform::MsgBox("Sure?", platform::vbOKCancel | platform::vbQuestion),
            platform::vbCancel);
  // Only one answer was queued, and this second box is expected to return Retry.
  EXPECT_EQ(platform::MsgBox("Again", platform::vbRetryCancel), platform::vbRetry);
  ASSERT_EQ(box.shown.size(), 2u);
  // The box was given no title, so it carries the one set by SetAppTitle.
  EXPECT_EQ(box.shown[0].title, "VQ_471");
  EXPECT_EQ(box.shown[0].text, "Sure?");
}
