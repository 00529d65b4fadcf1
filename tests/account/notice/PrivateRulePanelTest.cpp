// The consent screen: what agreeing stores and in which order, the refusal question and its two
// answers, a refusal over the phone registration, and the links that open only through the
// http(s) check.

#include <string>
#include <vector>

#include "NoticeTestSupport.h"
#include "account/notice/LabelLink.h"
#include "base/LocalStorage.h"
#include "core/UrlTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// The question is compared with the dialog's text character for character, so a change of wording
// on the screen has to be made here too.
constexpr const char* kRefusal =
    "取消《注册协议》或《隐私政策》授权，您将无法继续进行游戏，请确认是否取消授权并退出游戏";

class PrivateRulePanelTest : public NoticeTest {
 protected:
  // Gives null when the panel did not open, so tests assert on the result before they touch
  // `screen`, which TapText also needs.
  PrivateRulePanel* OpenConsent() {
    UiObject opened = Open(PANEL_ID::PrivateRulePanel);
    return screen = opened ? opened.get()->GetComponent<PrivateRulePanel>() : nullptr;
  }
  // Not a plain query: it runs up to 120 frames until the manager has let go of the panel, since
  // closing may take several frames.
  bool Closed() {
    return RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::PrivateRulePanel); }, 120);
  }
  bool Exited() const { return Engine::Application::quitRequested(); }
  // A tap on the consent text at a point of the label's own space.
  void TapText(Engine::Vector2 local) {
    Ui::Label& label = *screen->txtContent;
    const Engine::Vector3 world = label.transform()->TransformPoint({local.x, local.y, 0});
    // World units become pixels through the UI scale, then shift by half the screen, because the
    // UI counts from the centre and the mouse from a corner. At scale 1 on a screen 1280 wide, x =
    // -100 lands on pixel 540.
    const float s = ui->uiScreenScale;
    Engine::Input::SetMousePosition({world.x * s + static_cast<float>(Engine::Screen::width()) * 0.5f,
                                     world.y * s + static_cast<float>(Engine::Screen::height()) * 0.5f, 0});
    // The position is set before the click because the click itself carries no point; the label
    // has to take it from the mouse.
    ASSERT_TRUE(UiObject(label.gameObject()).Click());
  }

  PrivateRulePanel* screen = nullptr;
};

TEST_F(PrivateRulePanelTest, AgreeingStoresThenContinuesThenCloses) {
  ASSERT_NE(OpenConsent(), nullptr);
  std::string keySeen;
  bool openWhenContinued = false;
  // The continuation notes what it finds while it runs: the key already stored and the panel still
  // open. That pins the order store, continue, close, which the end state alone could not show.
  screen->Create([&] {
    keySeen = localStorage::getItem("privateRule");
    openWhenContinued = ui->HadOpenPanel(PANEL_ID::PrivateRulePanel);
  });
  ASSERT_TRUE(UiObject(screen->btnAgree.Get()).Click());
  // Checked before the test runs another frame, so the continuation has to run within the click
  // itself.
  EXPECT_EQ(keySeen, "true");
  EXPECT_TRUE(openWhenContinued);
  EXPECT_TRUE(Closed());
}

// Create is not called here, so the screen has no continuation to run and must still store and
// close.
TEST_F(PrivateRulePanelTest, AgreeingWithoutAContinuationStoresAndCloses) {
  ASSERT_NE(OpenConsent(), nullptr);
  ASSERT_TRUE(UiObject(screen->btnAgree.Get()).Click());
  EXPECT_EQ(localStorage::getItem("privateRule"), "true");
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(Exited());
}

TEST_F(PrivateRulePanelTest, ThinkingAgainKeepsTheScreenAndEveryRefusalAsksAgain) {
  ASSERT_NE(OpenConsent(), nullptr);
  // The second round shows that the first answer left the screen usable and that the question is
  // not skipped once it has been asked.
  for (int refusal = 0; refusal < 2; ++refusal) {
    SCOPED_TRACE(refusal);
    ASSERT_TRUE(UiObject(screen->btnRefuse.Get()).Click());
    ASSERT_TRUE(Shown(kConfirmPanelId));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->request.desc, kRefusal);
    EXPECT_EQ(Dialog()->request.strTitle, "提示");
    EXPECT_EQ(Dialog()->request.strOK, "我再想想");
    EXPECT_EQ(Dialog()->request.strCancel, "我要取消");
    EXPECT_TRUE(Dialog()->request.exceptGuide);
    // OK is the button labelled 我再想想, so it means staying; Cancel is the one that carries out the
    // refusal.
    ui->PressConfirmOK();
    // Sixty frames let the dialog go away and would also reveal a consent screen that closes late
    // by mistake.
    RunFrames(60);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::PrivateRulePanel));
    // A key that was never stored reads as an empty string.
    EXPECT_EQ(localStorage::getItem("privateRule"), "");
  }
  EXPECT_FALSE(Exited());
}

TEST_F(PrivateRulePanelTest, InsistingOnTheRefusalExitsWithNothingStored) {
  ASSERT_NE(OpenConsent(), nullptr);
  bool continued = false;
  screen->Create([&] { continued = true; });
  ASSERT_TRUE(UiObject(screen->btnRefuse.Get()).Click());
  ASSERT_TRUE(Shown(kConfirmPanelId));
  ui->PressConfirmCancel();
  EXPECT_TRUE(Exited());
  EXPECT_EQ(localStorage::getItem("privateRule"), "");
  EXPECT_FALSE(continued);
}

TEST_F(PrivateRulePanelTest, ARefusalOverThePhoneRegistrationClosesBothWithoutAsking) {
  // The registration has to be open before the refusal, as its presence is what replaces the
  // question with closing both screens.
  ASSERT_TRUE(Open(PANEL_ID::RegisterMobilePanel));
  ASSERT_NE(OpenConsent(), nullptr);
  bool continued = false;
  screen->Create([&] { continued = true; });
  ASSERT_TRUE(UiObject(screen->btnRefuse.Get()).Click());
  EXPECT_TRUE(Closed());
  // Waited for separately, since the two panels need not finish closing in the same frame.
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::RegisterMobilePanel); }, 120));
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(continued);
  EXPECT_EQ(localStorage::getItem("privateRule"), "");
  EXPECT_FALSE(Exited());
}

TEST_F(PrivateRulePanelTest, ThePageButtonsOpenTheirPagesAndKeepTheScreen) {
  // Replaces the local server's address from SetUp, so the prefix checked at the end is known.
  Settings::Current().Set("url.cdn", "https://cdn.example/");
  ASSERT_NE(OpenConsent(), nullptr);
  // In the second round the agreement page is expected again after the privacy page has taken its
  // place as the last opened address, so each button must work more than once.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(UiObject(screen->btnAgreement.Get()).Click());
    EXPECT_EQ(Engine::Application::lastOpenedURL(), UrlTool::GetAgreementRuleUrl());
    ASSERT_TRUE(UiObject(screen->btnPrivateRule.Get()).Click());
    EXPECT_EQ(Engine::Application::lastOpenedURL(), UrlTool::GetPrivateRuleUrl());
  }
  // rfind from position 0 can match only at the very start, which makes this a starts-with check.
  EXPECT_EQ(Engine::Application::lastOpenedURL().rfind("https://cdn.example/", 0), 0u);
  RunFrames(40);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::PrivateRulePanel));
}

TEST_F(PrivateRulePanelTest, ALinkOfTheTextOpensOnlyAsAWebAddress) {
  ASSERT_NE(OpenConsent(), nullptr);
  // Characters below U+2000 are half the font size wide: 10 at size 20; the label's top-left is its origin.
  screen->txtContent->fontSize = 20;
  // With 10 units a character, AB covers x 0 to 20, CD 20 to 40 and EF 40 to 60; GH starts again
  // at 0 on the second line.
  screen->txtContent->text =
      "[url=https://pages.example/terms]AB[/url]CD[url=javascript:run()]EF[/url]\n[url=file:///etc/passwd]GH[/url]";
  struct Case {
    Engine::Vector2 at;
    std::string opened;  // "" for nothing
    bool refused;
  };
  // y runs downwards as negative numbers. So (5, -10) hits A, (25, -10) the plain C, (45, -10) the
  // E of the script link, (5, -30) the G of the file link, and x = 500 lies past the text. Plain
  // text and empty space open nothing and log nothing; a refused link is logged.
  const std::vector<Case> cases = {
      {{5, -10}, "https://pages.example/terms", false},
      {{25, -10}, "", false},
      {{45, -10}, "", true},
      {{5, -30}, "", true},
      {{500, -10}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    // A marker address, so a tap that opens nothing can be told from one that reopens the former
    // case's page. The log is cleared for the same reason.
    Engine::Application::OpenURL("about:blank");
    log->Clear();
    TapText(c.at);
    EXPECT_EQ(Engine::Application::lastOpenedURL(), c.opened.empty() ? "about:blank" : c.opened);
    EXPECT_EQ(log->Contains("not an http(s) address"), c.refused);
  }
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::PrivateRulePanel));
}

}  // namespace
}  // namespace Veyrun::Testing
