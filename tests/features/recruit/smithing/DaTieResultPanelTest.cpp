// The end-of-game screen: the coins roll up from 0 on the real-time clock, the bonus coins after
// a pause, skipping shows both at once, and the screen cannot be closed before the numbers have
// rolled and the server has counted the game. And the one-amount screen (158).

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"

#include "features/recruit/smithing/DaTieHappyTimeResultPanel.h"
#include "features/recruit/smithing/DaTieResultPanel.h"
#include "features/recruit/smithing/DaTieScreensFixture.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Expected sounds are written as name@channel, the form the fixture's audio hook records, so a
// right sound on a wrong channel also fails a comparison.
constexpr const char* kWin = "UI/245-dt-cg@1";
constexpr const char* kFail = "UI/246-dt-sb@1";
constexpr const char* kBonus = "UI/245-dt-cg_01@1";

// Drives the real result screen frame by frame and reads what its objects show. Two conditions
// hold the close control back, the end of the rolls and the server's count, so the tests meet them
// in different orders: OpenResult starts the rolls, RunFrames advances them and Counted delivers
// the count.
class DaTieResultPanelTest : public DaTieScreensTest {
 protected:
  void SetUp() override {
    DaTieScreensTest::SetUp();
    // The game just ended has been reported; the server has not counted it yet.
    Smithing().gameTime = 4;
    Smithing().sendGameTime = 5;
  }
  // Opens 159 and configures it in its open callback, as the game controller does.
  UiObject OpenResult(bool win, int32_t point, int32_t happyPoint, int32_t score = 820, int32_t target = 750) {
    // The numbers are captured by value, so the callback holds its own copies however late it
    // runs. A null object skips the configuration, and the failure then surfaces in the caller's
    // checks.
    ui->CreateAsync(PANEL_ID::DaTieResultPanel, [=](Engine::GameObject* go) {
      if (auto* result = go ? go->GetComponent<DaTieResultPanel>() : nullptr)
        result->Create(win, point, happyPoint, score, target);
    });
    UiObject screen = Shown(PANEL_ID::DaTieResultPanel);
    return screen;
  }
  DaTieResultPanel* Result() const { return ui->GetPanelComponentById<DaTieResultPanel>(PANEL_ID::DaTieResultPanel); }
  // The sprite names the number shows, joined: "x" and the digits.
  static std::string Number(const UiObject& container) {
    // Joins the sprites in slot order and skips inactive slots, which are the ones a short number
    // leaves over: 59 uses num0 to num2 and reads "x59".
    std::string text;
    for (int i = 0; i < DaTieResultPanel::kDigitSprites; ++i) {
      UiObject digit = container.Find("num" + std::to_string(i));
      if (digit.Active()) text += digit.SpriteName();
    }
    return text;
  }
  bool Closable(const UiObject& screen) const { return screen.Find("BtnCloseBg").Active(); }
  void Counted() {
    // Answers with a full state in which gameTime alone differs, going from 4 to 5 and so catching
    // up with the sendGameTime of 5 set in SetUp.
    Respond(State([](DaTieModel& m) { m.gameTime = 5; }));
  }
};

TEST_F(DaTieResultPanelTest, AWinRollsUpFromZeroInOneSecondThenWaitsForTheServersCount) {
  Start();
  UiObject screen = OpenResult(true, 2000, 0);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen.Find("tsMain/groupWin").Active());
  EXPECT_FALSE(screen.Find("tsMain/groupFail").Active());
  EXPECT_FALSE(screen.Find("tsMain/groupHappyTime").Active());
  EXPECT_EQ(screen.Find("tsMain/txtNowPoint").Text(), "820");
  EXPECT_EQ(screen.Find("tsMain/txtTargetPoint").Text(), "750");
  EXPECT_EQ(sounds, std::vector<std::string>{kWin});
  // Without bonus coins the main block stands at ts1; with them it stands at ts2, as the bonus
  // test checks.
  EXPECT_EQ(Result()->tsMain->localPosition(), Result()->ts1->localPosition());
  EXPECT_FALSE(Closable(screen));

  std::vector<int> rolled;
  // A roll takes 60 frames and the screen has had one when it is shown, so these 57 stop two short
  // of the end: the last value is floor(2000·58/60) = 1933, still below 2000. substr(1) drops the
  // leading "x" before the conversion.
  for (int frame = 0; frame < 57; ++frame) {
    RunFrames(1);
    rolled.push_back(std::stoi(Number(screen.Find("tsMain/fitWidget1")).substr(1)));
  }
  EXPECT_TRUE(std::is_sorted(rolled.begin(), rolled.end()));
  EXPECT_LT(rolled.back(), 2000);
  EXPECT_TRUE(screen.Find("btnSkip").Active());
  // Four more frames pass the 60th, with a small margin, so the number is final and the skip
  // button is gone.
  RunFrames(4);
  EXPECT_EQ(Number(screen.Find("tsMain/fitWidget1")), "x2000");
  EXPECT_FALSE(screen.Find("btnSkip").Active());

  // Rolled, yet the report may still wait offline: no close control, and the back key does nothing.
  RunFrames(30);
  EXPECT_FALSE(Closable(screen));
  EXPECT_FALSE(ui->DestroyTopPanel());
  Counted();
  // The response alone is not asserted on: one frame passes so that the open screen can take up
  // the new count.
  RunFrames(1);
  EXPECT_TRUE(Closable(screen));
  // The refused DestroyTopPanel above must not have left the screen half closed.
  EXPECT_TRUE(Result()->active);
}

TEST_F(DaTieResultPanelTest, TheRollShowsTheWholePartOfTheElapsedFractionSoItStartsAtZero) {
  Start();
  // 59 coins over 60 frames of 1/60 s: frame k since the start shows floor(59·k/60), which is
  // k − 1; the screen has had one frame when it is shown.
  UiObject screen = OpenResult(true, 59, 0);
  UiObject number = screen.Find("tsMain/fitWidget1");
  EXPECT_EQ(Number(number), "x0");
  RunFrames(1);
  EXPECT_EQ(Number(number), "x1");
  RunFrames(28);
  EXPECT_EQ(Number(number), "x29");
  RunFrames(29);
  EXPECT_EQ(Number(number), "x58");
  RunFrames(3);
  EXPECT_EQ(Number(number), "x59");
  // The digits are centred side by side in their container: "x", "5" and "9" at 40 each.
  EXPECT_FLOAT_EQ(number.Find("num0").get()->transform()->localPosition().x, -40);
  // Three sprites of width 40 centred on 0 have their middles at -40, 0 and 40; num3 belongs to no
  // character of "x59" and stays off.
  EXPECT_FLOAT_EQ(number.Find("num2").get()->transform()->localPosition().x, 40);
  EXPECT_FALSE(number.Find("num3").Active());
}

TEST_F(DaTieResultPanelTest, TheServersCountBeforeTheRollEndsStillWaitsForTheRoll) {
  Start();
  UiObject screen = OpenResult(true, 1000, 0);
  Counted();
  // Ten frames lie well inside the 60-frame roll, so the count has arrived but the roll still
  // holds the screen. The 60 that follow carry it past the end.
  RunFrames(10);
  EXPECT_FALSE(Closable(screen));
  RunFrames(60);
  EXPECT_TRUE(Closable(screen));
}

TEST_F(DaTieResultPanelTest, WithBonusCoinsTheBonusRollsAfterAOneSecondPause) {
  Start();
  UiObject screen = OpenResult(true, 1000, 6000);
  // Counting the game at the start leaves the two rolls and the pause as the sole reason the
  // screen stays closed to the player.
  Counted();
  EXPECT_EQ(Result()->tsMain->localPosition(), Result()->ts2->localPosition());
  // The phases are 60 frames each: first roll, pause, bonus roll. With the one frame already
  // spent, 62 more reach frame 63, just inside the pause, where the skip button must still be
  // offered.
  RunFrames(62);
  EXPECT_EQ(Number(screen.Find("tsMain/fitWidget1")), "x1000");
  EXPECT_FALSE(screen.Find("tsMain/groupHappyTime").Active());
  EXPECT_TRUE(screen.Find("btnSkip").Active());
  // Frame 113, shortly before the pause ends at about 120; neither the bonus group nor its sound
  // may have started.
  RunFrames(50);
  EXPECT_FALSE(screen.Find("tsMain/groupHappyTime").Active()) << "still in the pause";
  EXPECT_EQ(sounds, std::vector<std::string>{kWin});
  // Frame 125, just past the pause. The sound comes together with the group, after the win sound
  // and not in place of it.
  RunFrames(12);
  EXPECT_TRUE(screen.Find("tsMain/groupHappyTime").Active());
  EXPECT_EQ(sounds, (std::vector<std::string>{kWin, kBonus}));
  EXPECT_FALSE(Closable(screen)) << "the bonus coins are rolling";
  // Frame 189, beyond the bonus roll's end at about 180.
  RunFrames(64);
  EXPECT_EQ(Number(screen.Find("tsMain/groupHappyTime/fitWidget2")), "x6000");
  EXPECT_FALSE(screen.Find("btnSkip").Active());
  EXPECT_TRUE(Closable(screen));
}

TEST_F(DaTieResultPanelTest, SkippingShowsBothFinalNumbersAtOnceWithoutTheBonusSound) {
  Start();
  UiObject screen = OpenResult(true, 1000, 6000);
  RunFrames(10);
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  EXPECT_FALSE(screen.Find("btnSkip").Active());
  EXPECT_EQ(Number(screen.Find("tsMain/fitWidget1")), "x1000");
  EXPECT_TRUE(screen.Find("tsMain/groupHappyTime").Active());
  EXPECT_EQ(Number(screen.Find("tsMain/groupHappyTime/fitWidget2")), "x6000");
  // The whole sequence lasts about 180 frames, so 200 more would expose a roll or a bonus sound
  // that the skip had left pending.
  RunFrames(200);
  EXPECT_EQ(sounds, std::vector<std::string>{kWin}) << "the pause and the bonus roll are dropped";
  EXPECT_EQ(Number(screen.Find("tsMain/fitWidget1")), "x1000");
  EXPECT_FALSE(Closable(screen)) << "still uncounted";
  Counted();
  RunFrames(1);
  EXPECT_TRUE(Closable(screen));
}

TEST_F(DaTieResultPanelTest, ALossShowsTheFailGroupAndItsSoundWithoutBonus) {
  Start();
  // A lost game still pays coins, so the first number rolls to 1400 as it would after a win.
  UiObject screen = OpenResult(false, 1400, 0, 300, 750);
  Counted();
  EXPECT_FALSE(screen.Find("tsMain/groupWin").Active());
  EXPECT_TRUE(screen.Find("tsMain/groupFail").Active());
  EXPECT_EQ(sounds, std::vector<std::string>{kFail});
  RunFrames(70);
  EXPECT_EQ(Number(screen.Find("tsMain/fitWidget1")), "x1400");
  EXPECT_FALSE(screen.Find("tsMain/groupHappyTime").Active());
  EXPECT_TRUE(Closable(screen));
  // Closing raises PnClose with the screen, which the smithing screen and scene reset on.
  int closes = 0;
  // The event carries whichever panel closed, so the cast filters for the result screen and closes
  // of other panels are not counted.
  auto listener = CallBackFunctionWithObject::Named(nullptr, "test.PnClose", [&](const Payload& p) {
    if (const auto* ref = p.As<Engine::Ref<BasePanel>>(); ref && dynamic_cast<DaTieResultPanel*>(ref->Get())) ++closes;
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  EXPECT_TRUE(ui->DestroyTopPanel());
  RunFrames(60);
  // The listener refers to the local counter, so it has to be removed before that counter goes out
  // of scope.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaTieResultPanel));
}

TEST_F(DaTieResultPanelTest, TheItemButtonsShowEachAmountAsSmithingCoins) {
  Start();
  UiObject screen = OpenResult(true, 1000, 5800);
  // Skipping brings up the bonus group at once, and with it the second item button, which is
  // otherwise hidden until the pause is over.
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  ASSERT_TRUE(screen.Find("tsMain/btnItemInfo1").Click());
  ASSERT_TRUE(RunUntil([] { return DaTieScreensRecord::Get().itemInfos.size() == 1; }));
  // The first details screen is closed before the second click, so that click opens it anew and
  // adds a second record.
  ui->Destroy(PANEL_ID::ItemInfoPanel);
  RunFrames(2);
  ASSERT_TRUE(screen.Find("tsMain/groupHappyTime/btnItemInfo2").Click());
  ASSERT_TRUE(RunUntil([] { return DaTieScreensRecord::Get().itemInfos.size() == 2; }));
  EXPECT_EQ(DaTieScreensRecord::Get().itemInfos, (std::vector<std::string>{"25|0|1000", "25|0|5800"}));
}

TEST_F(DaTieResultPanelTest, TheOneAmountScreenShowsItsCoinsAsAnItem) {
  Start();
  ui->CreateAsync(PANEL_ID::DaTieHappyTimeResultPanel, [](Engine::GameObject* go) {
    if (auto* screen = go ? go->GetComponent<DaTieHappyTimeResultPanel>() : nullptr) screen->Create(true, 3000);
  });
  UiObject screen = Shown(PANEL_ID::DaTieHappyTimeResultPanel);
  auto* panel = ui->GetPanelComponentById<DaTieHappyTimeResultPanel>(PANEL_ID::DaTieHappyTimeResultPanel);
  ASSERT_NE(panel, nullptr);
  // dropVo is optional, so its presence is asserted before the lines below read through it.
  ASSERT_TRUE(panel->dropItem->dropVo.has_value());
  EXPECT_EQ(panel->dropItem->dropVo->itemType, 25);
  EXPECT_EQ(panel->dropItem->dropVo->itemNum, 3000);
  EXPECT_EQ(panel->mPoint, 3000);
}

}  // namespace
}  // namespace Veyrun::Testing
