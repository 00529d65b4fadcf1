// The confirm dialog as the panel manager opens it from its registered template, and the
// question with the "not again today" box.

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/TagConfirmPanel.h"

namespace Veyrun::Testing {
namespace {

// The confirm-dialog suites in this file, the parameterised ones and the tag dialog's included,
// build on this fixture. Each test calls Start itself, so it can choose synchronous or delayed
// loading, or skip Start and leave the templates unlisted.
class ConfirmDialogsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
  }
  // blockClick and guideBtns are static, so a value left by one test would still block or exempt
  // clicks in the next. They are reset here, before the UI layer and the scene are taken down.
  void TearDown() override {
    Ui::EventListener::blockClick = false;
    Ui::EventListener::guideBtns.clear();
    uiLayer.End();
    ScreenTest::TearDown();
  }
  // The template is listed in the package; loads complete within the call unless `async`.
  void Start(bool async = false) {
    UsePrefab(UiCommon::kConfirmPanelPath);
    UsePrefab(UiCommon::kTagConfirmPanelPath);
    StartAssets(async);
    CreateManager();
  }
  // Yields null both when the manager holds no dialog and when the one it holds is of another
  // type, so tests also use it to show that a load is still pending.
  ConfirmPanel* Dialog() { return dynamic_cast<ConfirmPanel*>(ui->nowConfirmPanel.Get()); }
  // A request whose callbacks write "<name>:ok" or "<name>:cancel" into `calls`.
  ConfirmRequest Request(const std::string& name, std::string desc = "确定吗?") {
    ConfirmRequest r;
    r.desc = std::move(desc);
    // The name is captured by value, so the callback stays usable after the caller's string is
    // gone. The fixture is captured by pointer and must outlive the dialog.
    r.OK = CallBackFunctionWithObject::Named(nullptr, name + "ok",
                                             [this, name](const Payload&) { calls.push_back(name + ":ok"); });
    r.Cancel = CallBackFunctionWithObject::Named(nullptr, name + "cancel",
                                                 [this, name](const Payload&) { calls.push_back(name + ":cancel"); });
    return r;
  }
  // The key is held for one frame and released for another, so a second call is seen as a new
  // press. A test that calls this has already run two frames, enough for a closed dialog to be
  // gone.
  void PressBack() {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    RunFrames(1);
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    RunFrames(1);
  }
  std::vector<std::string> calls;
  InstallScope uiLayer;
};

TEST_F(ConfirmDialogsTest, ARegisteredTemplateIsStoredAndConfiguredWhenTheCallReturns) {
  Start();
  ui->CreateConfirmPanel(Request("a", "网络连接断开"));
  ConfirmPanel* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  // Read with no frame in between: a synchronous load must fill in the labels before
  // CreateConfirmPanel returns, because callers change the dialog straight away.
  EXPECT_EQ(dialog->txtDesc->text, "网络连接断开");
  // Callers make it one-button on the next line.
  ui->nowConfirmPanel->SetOneButton();
  EXPECT_FALSE(dialog->btnCancel->activeSelf());
}

TEST_F(ConfirmDialogsTest, NullCallbacksOnlyClose) {
  Start();
  // OK and Cancel keep their defaults here, so the click has no callback to run and must still
  // close the dialog.
  ui->CreateConfirmPanel(ConfirmRequest{.desc = "x"});
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  EXPECT_TRUE(dialog.Find("btnOK").Click());
  RunFrames(1);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(ui->HasConfirmPanel());
}

// With one button the cancel button is hidden, yet the back key must still run the Cancel
// callback. That is why both layouts are tried.
struct BackCase {
  const char* name;
  bool oneButton;
};

class ConfirmBackKey : public ConfirmDialogsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ConfirmBackKey, RunsTheCancelCallbackOnceAndCloses) {
  Start();
  ui->CreateConfirmPanel(Request("a"));
  if (GetParam().oneButton) ui->SetConfirmOneButton();
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  PressBack();
  // Comparing the whole list also catches a callback that runs again in the release frame, and an
  // OK callback that runs by mistake.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:cancel"}));
  EXPECT_FALSE(dialog);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ConfirmBackKey,
                         ::testing::Values(BackCase{"TwoButtons", false}, BackCase{"OneButton", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second request reuses the same component: its texts and callbacks replace the first ones,
// while the click exemption and the white description colour carry over from the first request.
TEST_F(ConfirmDialogsTest, ASecondRequestTakesTheOpenDialogButKeepsTheFirstExemptionAndWhite) {
  Start();
  // The [86C4FF] tag in the description is what turns the label's base colour white. The second
  // text has no tag, so white after it shows that the colour is not put back on reuse.
  ConfirmRequest first = Request("first", "[86C4FF]战力[-]不足");
  ui->CreateConfirmPanel(first);
  ConfirmPanel* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->txtDesc->color, (Engine::Color{1, 1, 1, 1}));
  RunFrames(1);  // its first frame takes the exemption
  ConfirmRequest second = Request("second", "第二个问题");
  second.exceptGuide = false;
  second.strOK = "前往";
  ui->CreateConfirmPanel(second);
  ASSERT_EQ(Dialog(), dialog);
  EXPECT_EQ(dialog->txtDesc->text, "第二个问题");
  EXPECT_EQ(dialog->txtOK->text, "前往");
  EXPECT_EQ(dialog->txtDesc->color, (Engine::Color{1, 1, 1, 1}));
  // The second request asked for no exemption, so this click can only get through because the
  // buttons are still listed from the first one. The callbacks of the replaced request must not
  // run.
  Ui::EventListener::blockClick = true;
  EXPECT_TRUE(Ui::Events::Click(dialog->btnOK.Get()));
  EXPECT_EQ(calls, (std::vector<std::string>{"second:ok"}));
}

// The text carries a different colour tag, which shows that the switch to white depends on the
// particular tag and not on the presence of markup.
TEST_F(ConfirmDialogsTest, TheDescriptionKeepsItsColourWithoutTheTag) {
  Start();
  ui->CreateConfirmPanel(Request("a", "[ff0000]红[-]字"));
  EXPECT_NE(Dialog()->txtDesc->color, (Engine::Color{1, 1, 1, 1}));
}

TEST_F(ConfirmDialogsTest, ACallbackThatAsksAgainGetsAFreshDialog) {
  Start();
  Engine::Ref<ConfirmPanel> inner;
  ConfirmRequest outer = Request("outer");
  // The new request is made while the first dialog is still handling its click. If the manager
  // reused that dialog, the question asked here would disappear with it when it closes.
  outer.OK = CallBackFunctionWithObject::Named(nullptr, "again", [&](const Payload&) {
    ui->CreateConfirmPanel(Request("inner", "再问一次"));
    inner = Dialog();
  });
  ui->CreateConfirmPanel(outer);
  Engine::Ref<ConfirmPanel> first(Dialog());
  ASSERT_TRUE(Ui::Events::Click(first->btnOK.Get()));
  // The inner dialog exists as soon as the click returns, since templates load synchronously here.
  // The frame that follows destroys the first dialog and must leave the second one alone.
  ASSERT_TRUE(inner);
  EXPECT_NE(inner.Get(), first.Get());
  RunFrames(1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->txtDesc->text, "再问一次");
  ASSERT_TRUE(Ui::Events::Click(inner->btnCancel.Get()));
  // The outer OK was replaced by a callback that records nothing, so only the inner answer is
  // listed.
  EXPECT_EQ(calls, (std::vector<std::string>{"inner:cancel"}));
}

// `delivered` is both the expected result of the click and, as 1 or 0, the number of callbacks
// that run.
struct GuideCase {
  bool exceptGuide;
  bool delivered;
};

class ConfirmUnderTheTutorial : public ConfirmDialogsTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(ConfirmUnderTheTutorial, TakesClicksOnlyWhenExempt) {
  Start();
  ConfirmRequest r = Request("a");
  r.exceptGuide = GetParam().exceptGuide;
  ui->CreateConfirmPanel(r);
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  Ui::EventListener::blockClick = true;
  EXPECT_EQ(dialog.Find("btnCancel").Click(), GetParam().delivered);
  EXPECT_EQ(calls.size(), GetParam().delivered ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Exemption, ConfirmUnderTheTutorial,
                         ::testing::Values(GuideCase{true, true}, GuideCase{false, false}));

// The dialog lists its two buttons and the test adds btnOK again, which makes three entries.
// Closing takes out one entry per button, 3 - 2 = 1, so an entry that somebody else added
// survives.
TEST_F(ConfirmDialogsTest, ClosingRemovesEachButtonFromTheExemptListOnce) {
  Start();
  ui->CreateConfirmPanel(Request("a"));
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  ConfirmPanel* panel = Dialog();
  auto& guideBtns = Ui::EventListener::guideBtns;
  // Another step of the tutorial listed the confirm button as well.
  guideBtns.emplace_back(panel->btnOK.Get());
  ASSERT_EQ(guideBtns.size(), 3u);
  // Taken before the close, so the test can see that the button object itself is destroyed and not
  // merely hidden.
  Engine::Ref<Engine::GameObject> ok(panel->btnOK.Get());
  ASSERT_TRUE(dialog.Find("btnCancel").Click());
  RunFrames(1);
  ASSERT_EQ(guideBtns.size(), 1u);
  // The entry left names the button that is gone now.
  EXPECT_FALSE(guideBtns[0]);
  EXPECT_FALSE(ok);
}

// The one-button request arrives before there is a dialog to apply it to. The manager has to
// remember it and apply it after the load, hiding btnCancel and centring btnOK at x = 0.
TEST_F(ConfirmDialogsTest, OneButtonAskedWhileTheTemplateLoadsReachesTheDialog) {
  Start(/*async=*/true);
  ui->CreateConfirmPanel(Request("a"));
  EXPECT_EQ(Dialog(), nullptr);
  ui->SetConfirmOneButton();
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  EXPECT_FALSE(dialog.Find("btnCancel").Active());
  EXPECT_EQ(dialog.Find("btnOK").get()->transform()->localPosition().x, 0);
}

TEST_F(ConfirmDialogsTest, AMissingTemplateIsLoggedAndLeavesNoDialog) {
  StartAssets(false);  // the package lists no dialog
  CreateManager();
  ui->CreateConfirmPanel(Request("a"));
  RunFrames(2);
  EXPECT_TRUE(log->Contains(UiCommon::kConfirmPanelPath));
  EXPECT_FALSE(ui->HasConfirmPanel());
}

// The tag dialog.

class TagConfirmTest : public ConfirmDialogsTest {
 protected:
  static constexpr const char* kKey = "player01_7_ShenHuaYiJianMax_Confirm";
  static constexpr int64_t kMarch8 = 1709827200000;  // 2024-03-08 00:00 at UTC+8

  // Starts the manager only on the first call, so a test can open the dialog several times in one
  // scene. The server clock is set to 01:00 on 8 March, UTC+8, before opening, because the day tag
  // is taken from it.
  TagConfirmPanel* OpenTag(std::function<void()> cb, std::function<void()> cbCancel) {
    if (!ui) Start();
    main->dataPool->SetServerTime(kMarch8 + 3600'000);
    Engine::GameObject* go = OpenAsync(PANEL_ID::TagConfirmPanel);
    auto* dialog = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
    if (dialog) dialog->Create("今日不再提示?", std::move(cb), std::move(cbCancel), kKey);
    RunFrames(1);
    return dialog;
  }
};

TEST_F(TagConfirmTest, TheDayTagIsTheServerDateAtUtcPlus8WhateverTheDeviceZone) {
  const char* before = std::getenv("TZ");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = before ? before : "";
  setenv("TZ", "America/Los_Angeles", 1);
  // Makes the C library read the changed TZ. Without it, local-time functions could go on using
  // the old zone and the test would prove nothing.
  tzset();
  EXPECT_EQ(TagConfirmPanel::DayTagOf(kMarch8), "2024_3_8");
  // One millisecond before midnight at UTC+8 still belongs to the previous day.
  EXPECT_EQ(TagConfirmPanel::DayTagOf(kMarch8 - 1), "2024_3_7");
  EXPECT_EQ(TagConfirmPanel::DayTagOf(1704038400000), "2024_1_1");  // no leading zeros
  // The checks above are EXPECTs, which do not leave the test on failure, so the zone is restored
  // for later tests in any case.
  if (before)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(TagConfirmTest, TickThenCancelStoresTodayAndRunsOnlyTheCancelAction) {
  std::vector<std::string> ran;
  TagConfirmPanel* dialog = OpenTag([&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  ASSERT_NE(dialog, nullptr);
  UiObject view(dialog->gameObject());
  EXPECT_EQ(view.Find("lbDesc").Text(), "今日不再提示?");
  EXPECT_EQ(view.Find("btnCancel/Label").Text(), "取消");
  EXPECT_EQ(view.Find("btnOK/Label").Text(), "确认");
  EXPECT_FALSE(TagConfirmPanel::AskedToday(kKey));
  ASSERT_TRUE(view.Find("checkTip").Click());
  // The tag is written when the box is ticked, before either button is pressed, so cancelling
  // keeps it.
  EXPECT_EQ(localStorage::getItem(kKey), "2024_3_8");
  ASSERT_TRUE(view.Find("btnCancel").Click());
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel"}));
  EXPECT_FALSE(view);
  EXPECT_TRUE(TagConfirmPanel::AskedToday(kKey));
  // The next server day asks again.
  main->dataPool->SetServerTime(kMarch8 + 24 * 3600'000);
  // The stored 2024_3_8 is not erased. It simply no longer equals the new day's tag, 2024_3_9.
  EXPECT_FALSE(TagConfirmPanel::AskedToday(kKey));
}

TEST_F(TagConfirmTest, TickThenUntickStoresNothingAndAsksAgain) {
  int oks = 0;
  TagConfirmPanel* dialog = OpenTag([&] { ++oks; }, nullptr);
  ASSERT_NE(dialog, nullptr);
  UiObject view(dialog->gameObject());
  ASSERT_TRUE(view.Find("checkTip").Click());
  ASSERT_TRUE(view.Find("checkTip").Click());
  EXPECT_EQ(localStorage::getItem(kKey), "");
  EXPECT_FALSE(TagConfirmPanel::AskedToday(kKey));
  ASSERT_TRUE(view.Find("btnOK").Click());
  EXPECT_EQ(oks, 1);
}

TEST_F(TagConfirmTest, TheBackKeyAndTheBackgroundCloseItWithoutEitherAction) {
  // Both ways of closing run in one scene. The second pass also shows that the dialog can be
  // opened again after the first was closed.
  for (const bool backKey : {true, false}) {
    int ran = 0;
    TagConfirmPanel* dialog = OpenTag([&] { ++ran; }, [&] { ++ran; });
    ASSERT_NE(dialog, nullptr);
    UiObject view(dialog->gameObject());
    if (backKey) {
      PressBack();
    } else {
      ASSERT_TRUE(view.Find("mask").Click());
    }
    RunFrames(1);
    EXPECT_FALSE(view) << backKey;
    EXPECT_EQ(ran, 0) << backKey;
  }
}

// The stored text is compared as it stands and never equals a day tag. Opening, asking and
// cancelling leave it untouched, since only the box writes to the key.
TEST_F(TagConfirmTest, AStoredValueThatIsNoDateIsNotTodayAndStaysUntilTheBoxChanges) {
  localStorage::setItem(kKey, "2024_13_40x");
  TagConfirmPanel* dialog = OpenTag(nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(TagConfirmPanel::AskedToday(kKey));
  // Cancel without a callback only closes.
  ASSERT_TRUE(UiObject(dialog->gameObject()).Find("btnCancel").Click());
  EXPECT_EQ(localStorage::getItem(kKey), "2024_13_40x");
}

}  // namespace
}  // namespace Veyrun::Testing
