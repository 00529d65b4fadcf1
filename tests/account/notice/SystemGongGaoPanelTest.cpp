// The announcement: the file's lines as the label shows them, the fallback in review mode and
// after a failed request, the store build's extra block, and CallSDKLogin on every close.

#include <string>
#include <vector>

#include "NoticeTestSupport.h"
#include "account/notice/NoticeText.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

class SystemGongGaoPanelTest : public NoticeTest {
 protected:
  void SetUp() override {
    NoticeTest::SetUp();
    // Counts the raises rather than setting a flag, so a test can tell one raise from two.
    EventCenter::instance().AddListener(
        GameEventTypeDefine::CallSDKLogin,
        CallBackFunctionWithObject::Named(nullptr, "sdkLogins", [this](const Payload&) { ++sdkLogins; }));
  }
  SystemGongGaoPanel* OpenAnnouncement() {
    UiObject opened = Open(PANEL_ID::SystemGongGaoPanel);
    return screen = opened ? opened.get()->GetComponent<SystemGongGaoPanel>() : nullptr;
  }
  // Create(true), then frames until the text is there, with real time for the request.
  std::string ShownText() {
    screen->Create(true);
    // The wait may end on the first non-empty text because even an empty file is shown as a line
    // feed. If the text never comes, the empty string returned fails the caller's comparison.
    EntryTest::RunUntil([&] { return !screen->txtMsg->text.empty(); });
    return screen->txtMsg->text;
  }
  // The path mirrors the folder ServeAnnouncement writes to under the served root; the two have to
  // change together.
  int Requests() const { return cdn->RequestCount("/Orlen2/Test/1/gonggao.txt"); }

  SystemGongGaoPanel* screen = nullptr;
  int sdkLogins = 0;
};

TEST_F(SystemGongGaoPanelTest, TheFileShowsLineByLineEachEndedByALineFeed) {
  struct Case {
    std::string body, shown;
  };
  // Both line endings give the same text, and the last line gets a line feed even where the file
  // has none. A blank line in the middle survives, and an empty body counts as one empty line,
  // hence a single line feed.
  const std::vector<Case> cases = {
      {"A\r\nB", "A\nB\n"},
      {"A\nB", "A\nB\n"},
      {"公告\r\n\r\n维护", "公告\n\n维护\n"},
      {"", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ServeAnnouncement(c.body);
    ASSERT_NE(OpenAnnouncement(), nullptr);
    EXPECT_EQ(ShownText(), c.shown);
    // The old screen must be gone before the next case; otherwise ShownText could return at once
    // with the former text.
    ui->Destroy(PANEL_ID::SystemGongGaoPanel);
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::SystemGongGaoPanel); }, 120);
  }
  // One request for each opening: the four cases make four, so an earlier answer is not reused.
  EXPECT_EQ(Requests(), static_cast<int>(cases.size()));
}

TEST_F(SystemGongGaoPanelTest, ReviewModeFetchesNothingAndShowsTheFallback) {
  // The file is there to be fetched, so the fallback below can come only from review mode and not
  // from a failed request.
  ServeAnnouncement("A");
  main->inReview = true;
  ASSERT_NE(OpenAnnouncement(), nullptr);
  EXPECT_EQ(ShownText(), "欢迎来到Ashkarn");
  // Frames after the text has appeared give a late request the chance to be counted.
  RunFrames(20);
  EXPECT_EQ(Requests(), 0);
}

TEST_F(SystemGongGaoPanelTest, AFailedRequestShowsTheFallbackAndIsLogged) {
  ASSERT_NE(OpenAnnouncement(), nullptr);  // no file: 404
  EXPECT_EQ(ShownText(), "欢迎来到Ashkarn");
  // The fallback text is the same as in review mode; the log line is what tells a failure apart.
  EXPECT_TRUE(log->Contains("gonggao.txt not fetched"));
}

TEST_F(SystemGongGaoPanelTest, OnlyTheOneStoreBuildShowsTheExtraBlock) {
  ServeAnnouncement("A");
  // The second id is the beginning of the first and the third is empty, so only a match of the
  // whole id may show the block.
  for (const std::string& id :
       {std::string("com.orlw2.kqtb.nearme.gamecenter"), std::string("com.orlw2.kqtb"), std::string("")}) {
    SCOPED_TRACE(id);
    main->applicationId = id;
    ASSERT_NE(OpenAnnouncement(), nullptr);
    screen->Create(false);
    EXPECT_EQ(screen->objYouXiang->activeSelf(), id == "com.orlw2.kqtb.nearme.gamecenter");
    ui->Destroy(PANEL_ID::SystemGongGaoPanel);
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::SystemGongGaoPanel); }, 120);
  }
}

TEST_F(SystemGongGaoPanelTest, ClosingRaisesCallSdkLoginHoweverItWasOpened) {
  ServeAnnouncement("A");
  // Filled by the first screen, and opened bare as the settings screen does.
  for (bool filled : {true, false}) {
    SCOPED_TRACE(filled);
    // The counter runs on over both rounds, so each round compares with its own starting value.
    const int before = sdkLogins;
    ASSERT_NE(OpenAnnouncement(), nullptr);
    // Create is called only through ShownText; in the second round the screen is closed without it
    // and must raise the event all the same.
    if (filled) ShownText();
    EXPECT_EQ(sdkLogins, before);
    ASSERT_TRUE(UiObject(screen->btnCloseBgs.front().Get()).Click());
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::SystemGongGaoPanel); }, 120));
    // Frames beyond the close would bring out a second, late raise, which the exact count then
    // catches.
    RunFrames(40);
    EXPECT_EQ(sdkLogins, before + 1);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
