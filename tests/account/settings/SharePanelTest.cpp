// The share screen: the text of each button byte for byte as the native layer receives it, the
// landing page of the advertising tag, and what a success or a failure does.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SettingsTestSupport.h"
#include "base/EventCenter.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"

namespace Veyrun::Testing {
namespace {

class SharePanelTest : public SettingsScreenTest {
 protected:
  // The url.cdn value is set before a share screen can open, since the page and icon links
  // expected in the cases start with it.
  void SetUp() override {
    SettingsScreenTest::SetUp();
    Settings::Current().Set("url.cdn", "https://cdn.example/");
    Start();
  }
  // Keeps the opened panel in `screen`; the result is null if the open failed, so tests assert on
  // it before reading the panel.
  SharePanel* OpenShare() { return screen = OpenScreen<SharePanel>(PANEL_ID::SharePanel); }

  SharePanel* screen = nullptr;
};

TEST_F(SharePanelTest, EachButtonSendsItsCommandWithItsText) {
  // The tail shared by all four arguments: page, icon and name, parted by bars. Title and text go
  // in front, and an empty text leaves the two bars of "Ashkarn||".
  const std::string rest =
      "https://cdn.example/Orlen2/share/index.html|https://cdn.example/Orlen2/share/icon.jpg|Ashkarn";
  ASSERT_NE(OpenShare(), nullptr);
  struct Case {
    Engine::GameObject* button;
    Native::Command command;
  };
  const std::vector<Case> cases = {
      {screen->btnQQ.Get(), {"shareQQ", "Ashkarn||" + rest}},
      {screen->btnQzone.Get(),
       {"shareQzone", "《Ashkarn》现可下载！Orlen经典续作！|大世界探索+放置休闲！速速来玩！|" + rest}},
      {screen->btnWeiXin.Get(),
       {"shareMsg", "《Ashkarn》现可下载！Orlen经典续作！|大世界探索+放置休闲！轻松放置变强！速速来玩！|" + rest}},
      {screen->btnPengYouQuan.Get(), {"shareTimeLine", "Ashkarn||" + rest}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.name);
    // Drops the commands of the earlier passes, so the count of one belongs to this click.
    Native::NativeLayer::Reset();
    ASSERT_TRUE(UiObject(c.button).Click());
    ASSERT_EQ(Native::NativeLayer::SentCommands().size(), 1u);
    EXPECT_EQ(Native::NativeLayer::SentCommands()[0].name, c.command.name);
    EXPECT_EQ(Native::NativeLayer::SentCommands()[0].argument, c.command.argument);
  }
  // Sending a command does not close the screen; that waits for the success event.
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::SharePanel));
}

TEST_F(SharePanelTest, OnlyTheOneAdvertisingTagSharesTheAlternativePage) {
  struct Case {
    std::string tag;
    std::string page;
  };
  // The tag is matched exactly: one that differs only in case gets the ordinary page.
  for (const Case& c : std::vector<Case>{{"haoyoukuaibao", "https://cdn.example/Orlen2/shareHaoYouKuaiBao/index.html"},
                                         {"", "https://cdn.example/Orlen2/share/index.html"},
                                         {"HaoYouKuaiBao", "https://cdn.example/Orlen2/share/index.html"}}) {
    SCOPED_TRACE(c.tag);
    // Set before opening, because the page is read from the panel right afterwards.
    main->adTag = c.tag;
    ASSERT_NE(OpenShare(), nullptr);
    EXPECT_EQ(screen->shareMsg, c.page);
    // Without this the next pass would find the old panel, built for the previous tag.
    ui->Destroy(PANEL_ID::SharePanel);
    RunFrames(2);
  }
}

TEST_F(SharePanelTest, ASuccessClaimsTheRewardWhileUnclaimedAndCloses) {
  Connect();
  struct Case {
    bool claimed;
    size_t requests;  // reward requests received so far
  };
  // The counts are running totals: two unclaimed successes give 1 and then 2 requests, and the
  // claimed one leaves it at 2.
  for (const Case& c : std::vector<Case>{{false, 1}, {false, 2}, {true, 2}}) {
    SCOPED_TRACE(c.requests);
    models().payModel->share = c.claimed;
    ASSERT_NE(OpenShare(), nullptr);
    // Tips pile up over the passes, so each pass checks for growth by one.
    const size_t tips = Tips().size();
    EventCenter::instance().CallEvent(GameEventTypeDefine::ShareSuccess, Payload(std::string("ok")));
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::SharePanel) && Tips().size() > tips; }));
    ASSERT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), "分享成功");
    if (!c.claimed) {
      // Requests cross a real socket and arrive late. A claimed pass has nothing to wait for,
      // hence the pause after the loop.
      ASSERT_TRUE(AwaitReceived(Opcodes::REQUEST_SHOUCHONG, c.requests));
    }
    EXPECT_EQ(Received(Opcodes::REQUEST_SHOUCHONG).size(), c.requests);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a wrong third claim would be here by now
  RunFrames(2);
  EXPECT_EQ(Received(Opcodes::REQUEST_SHOUCHONG).size(), 2u);
  for (const Json& request : Received(Opcodes::REQUEST_SHOUCHONG)) EXPECT_EQ(request.value("oprate", 0), 17);
}

TEST_F(SharePanelTest, AFailureTipsAndStaysOpen) {
  ASSERT_NE(OpenShare(), nullptr);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShareFail, Payload(std::string("cancel")));
  // Gives a wrong close the time to happen before the panel is checked.
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"分享失败"});
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::SharePanel));
}

}  // namespace
}  // namespace Veyrun::Testing
