// The boss ladders' small screens over the real models and the features' install: both record
// panels, the ultimate boss's skip, tip and preview screens, and its damage steps.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"
#include "features/pve/boss_ladders/BossLaddersFixture.h"
#include "features/pve/boss_ladders/WuXianBossInfoPanels.h"
#include "features/pve/boss_ladders/ZJWXShowRewardPanel.h"
#include "models/bosses/ActBossInfoVo.h"
#include "models/exploration/WuJinModel.h"
#include "platform/ui/Widget.h"
#include "framework/prefab/Prefab.h"
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/IZhongJiWuXianPreview.h"
#include "ui/main/MainScreens.h"

namespace Veyrun::Testing {
namespace {

// Drives the boss ladders' small screens through the real panel manager and reads back texts,
// sprites, visibility and sent packets. Most tests follow one path: set the model, open the panel,
// call its Create with the figures where it takes them, run some frames, then look at the widgets.
// Tests that try several cases destroy the panel and run frames before the next one, so that each
// case starts on a new screen. Tests that count requests clear the sent list after opening, so
// that only the packets caused by their clicks are counted.
class BossLadderRecordPanelTest : public BossLaddersTest {};

TEST_F(BossLadderRecordPanelTest, FramesAndSecondsReadAsMinutesAndSecondsUnwrapped) {
  // Thirty frames make a second and the remainder is dropped: 2700 / 30 = 90 s reads 01:30, while
  // 29 frames read 00:00 and 1799 read 00:59. Minutes do not roll over into hours, so 108000
  // frames, 3600 s, read 60:00.
  const std::pair<int64_t, const char*> frames[] = {{0, "00:00"}, {29, "00:00"}, {2700, "01:30"}, {108000, "60:00"},
                                                    {1799, "00:59"}};
  for (const auto& [in, out] : frames) EXPECT_EQ(BossLadderText::Frames(in), out) << in << " frames";
  const std::pair<int64_t, const char*> seconds[] = {{75, "01:15"}, {3600, "60:00"}, {59, "00:59"}};
  for (const auto& [in, out] : seconds) EXPECT_EQ(BossLadderText::Seconds(in), out) << in << " s";
}

struct RecordCase {
  int32_t panel;
  // The old pair is the record so far and the my pair the new result. Times are in frames, and
  // lower is better for both time and power. An old value of INT32_MAX or -1 stands for no record.
  int32_t oldTime, oldPower, myTime, myPower;
  const char* time;
  const char* power;
  // Whether each row's group is visible; the texts above are expected even in a hidden row.
  bool timeRowShown, powerRowShown;
};

TEST_F(BossLadderRecordPanelTest, TheUltimateRecordShowsTheBetterOfEachPairInEveryTemplate) {
  // Each row takes the better value on its own. In the second template 2700 frames beat 5400, but
  // the old power 90000 beats 120000 and stays; in the third the old 1800 frames, 01:00, stay
  // while 120000 replaces 150000. The -1 case shows that a plain minimum is not enough, as it
  // would pick -1.
  const RecordCase cases[] = {
      // No record before: the player's figures.
      {PANEL_ID::ZJWXBossUpdateRecode1Panel, INT32_MAX, INT32_MAX, 2700, 120000, "01:30", "120000", true, true},
      {PANEL_ID::ZJWXBossUpdateRecode1Panel, -1, -1, 108000, 120000, "60:00", "120000", true, true},
      // Fastest only: the power row still holds the old, lower record power.
      {PANEL_ID::ZJWXBossUpdateRecode2Panel, 5400, 90000, 2700, 120000, "01:30", "90000", true, false},
      // Lowest power only: the old, faster time stays.
      {PANEL_ID::ZJWXBossUpdateRecode3Panel, 1800, 150000, 2700, 120000, "01:00", "120000", false, true},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE("panel " + std::to_string(c.panel) + " old " + std::to_string(c.oldTime) + "/" +
                 std::to_string(c.oldPower));
    UiObject screen = Open(c.panel, 1);
    ASSERT_TRUE(screen);
    // One component class serves all three templates, so it is fetched by the case's own panel id.
    auto* panel = ui->GetPanelComponentById<ZJWXBossUpdateRecodePanel>(c.panel);
    ASSERT_NE(panel, nullptr);
    panel->Create(c.oldTime, c.oldPower, c.myTime, c.myPower);
    EXPECT_EQ(screen.Find("groupFast/txtFast").Text(), c.time);
    EXPECT_EQ(screen.Find("groupZhanLi/txtZhanLi").Text(), c.power);
    EXPECT_EQ(screen.Find("groupFast/txtFastName").Text(), "Kael");
    EXPECT_EQ(screen.Find("groupZhanLi/txtZhanLiName").Text(), "Kael");
    EXPECT_EQ(screen.Find("groupFast").Active(), c.timeRowShown);
    EXPECT_EQ(screen.Find("groupZhanLi").Active(), c.powerRowShown);
    EXPECT_TRUE(screen.Find("groupClose").Active());
    // The first two cases open the same panel id, so the old screen has to be gone before the next
    // one opens.
    ui->Destroy(c.panel);
    RunFrames(2);
  }
}

TEST_F(BossLadderRecordPanelTest, TheEndlessRecordShowsItsInputsAsGiven) {
  // Damage is cut to whole units, so 234567 reads 23万. The third damage, 5000000000, does not fit
  // 32 bits, which is why the field is 64-bit.
  const std::tuple<int64_t, int32_t, const char*, const char*> cases[] = {
      {234567, 2700, "23万", "01:30"},
      {1234, 108000, "1234", "60:00"},
      {int64_t{5000000000}, 30, "50亿", "00:01"},
  };
  for (const auto& [damage, frames, damageText, timeText] : cases) {
    SCOPED_TRACE(damage);
    UiObject screen = Open(PANEL_ID::WuXianBossUpdateRecodePanel);
    ASSERT_TRUE(screen);
    ui->GetPanelComponentById<WuXianBossUpdateRecodePanel>(PANEL_ID::WuXianBossUpdateRecodePanel)
        ->Create(damage, frames);
    EXPECT_EQ(screen.Find("txtZuiJiaDmg").Text(), damageText);
    EXPECT_EQ(screen.Find("txtZuiJiaTime").Text(), timeText);
    EXPECT_EQ(screen.Find("txtZuiJiaName").Text(), "Kael");
    ui->Destroy(PANEL_ID::WuXianBossUpdateRecodePanel);
    RunFrames(2);
  }
}

TEST_F(BossLadderRecordPanelTest, TheUltimateRecordLayoutsDump) {
  // Recorded from the code's own output: these goldens only detect change.
  for (int32_t id : {PANEL_ID::ZJWXBossUpdateRecode1Panel, PANEL_ID::ZJWXBossUpdateRecode2Panel,
                     PANEL_ID::ZJWXBossUpdateRecode3Panel}) {
    UiObject screen = Open(id, 1);
    ASSERT_TRUE(screen);
    // The same figures go into all three templates, a faster time and a worse power, so the dumps
    // differ by template alone.
    ui->GetPanelComponentById<ZJWXBossUpdateRecodePanel>(id)->Create(5400, 90000, 2700, 120000);
    // Subtracting 2042 turns the panel id into the number in the golden's name, 2043 giving 1.
    // Renumbering the panel ids would make this look for other files.
    ExpectDump(screen, "features/pve/boss_ladders/ZJWXBossUpdateRecode" + std::to_string(id - 2042) + "Panel.txt");
    ui->Destroy(id);
    RunFrames(2);
  }
}

class ZhongJiWuXianJumpPanelTest : public BossLaddersTest {
 protected:
  ZhongJiWuXianJumpPanel* Jump() const {
    return ui->GetPanelComponentById<ZhongJiWuXianJumpPanel>(PANEL_ID::ZhongJiWuXianJumpPanel);
  }
  // Counts the packets with operate 2 since the sent list was last cleared; requests with the same
  // opcode but another operate are left out.
  size_t Skips() const {
    size_t n = 0;
    for (const Json& packet : Sent(Opcodes::REQUEST_ZHONGJIBOSS)) n += packet.value("operate", 0) == 2;
    return n;
  }
  // Builds the boss state message with just the level filled in; every other field is zero or
  // false.
  static std::string ModelMessage(int32_t level) {
    return Json{{"pd", Opcodes::RESPONSE_ZHONGJIBOSS}, {"a", level}, {"b", 0},     {"d", 0},     {"e", 0},
                {"f", 0},                              {"g", 0},     {"h", false}, {"i", 0},     {"j", 0},
                {"k", 0},                              {"l", 0}}
        .dump();
  }
};

TEST_F(ZhongJiWuXianJumpPanelTest, TheTextNamesTheRankAndTheLevelSkippedTo) {
  // Set before the screen opens, and it appears in the text as 前30名.
  Ultimate().canJumpLv = 30;
  UiObject screen = Open(PANEL_ID::ZhongJiWuXianJumpPanel);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("txtDescJump").Text(), "您已达到主角白银4阶,即将为您跳过前30名首领并发放对应奖励");
}

TEST_F(ZhongJiWuXianJumpPanelTest, OneSkipRequestUntilTheModelMessageAfterItsNotice) {
  UiObject screen = Open(PANEL_ID::ZhongJiWuXianJumpPanel);
  ASSERT_TRUE(screen);
  // Drops what opening the screen may have sent, so that Skips counts the clicks alone.
  sent.clear();
  // Three clicks land before a single frame runs. The button still accepts them, but the first
  // leaves a request pending and the other two must send nothing.
  ASSERT_TRUE(screen.Find("btnOk").Click());
  ASSERT_TRUE(screen.Find("btnOk").Click());
  ASSERT_TRUE(screen.Find("btnOk").Click());
  RunFrames(1);
  ASSERT_EQ(Skips(), 1u);
  // The default of -1 tells a packet without bzId from one that really carries 0.
  EXPECT_EQ(Sent(Opcodes::REQUEST_ZHONGJIBOSS)[0].value("bzId", -1), 0);
  // A model message after another request's notice: still open and waiting.
  Respond(Notice(1, Opcodes::REQUEST_WUXIANBOSS));
  // A state message alone must not finish the wait: the notice before it belonged to another
  // opcode, so the panel stays open and pending.
  Respond(ModelMessage(3));
  RunFrames(2);
  ASSERT_TRUE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianJumpPanel));
  EXPECT_TRUE(Jump()->Pending());
  // The skip's own notice and the model message: the rewards, the text cleared, the panel gone.
  Respond(Notice(1, Opcodes::REQUEST_ZHONGJIBOSS, "18|0|150"));
  // The notice for the skip has already arrived, so this message completes the pair and the panel
  // closes within 120 frames.
  Respond(ModelMessage(31));
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianJumpPanel); }, 120));
  EXPECT_EQ(DataPool::instance->tipData->param2, "");
  EXPECT_EQ(Skips(), 1u);
}

// The ways an unanswered skip stops waiting without closing the panel.
enum class SkipRelease { kErrorNotice, kDisconnect, kTenSeconds };

class ZhongJiWuXianJumpReleaseTest : public ZhongJiWuXianJumpPanelTest,
                                     public ::testing::WithParamInterface<SkipRelease> {};

// Each release must leave the panel open and usable, which the second click proves: the count goes
// from one skip to two. Without the release the pending flag would swallow that click, as in the
// test with three clicks.
TEST_P(ZhongJiWuXianJumpReleaseTest, AnUnansweredSkipIsReleased) {
  UiObject screen = Open(PANEL_ID::ZhongJiWuXianJumpPanel);
  ASSERT_TRUE(screen);
  sent.clear();
  ASSERT_TRUE(screen.Find("btnOk").Click());
  RunFrames(1);
  switch (GetParam()) {
    case SkipRelease::kErrorNotice:
      // A notice of type 2 reports the error; the successful skip above arrives with type 1.
      Respond(Notice(2, Opcodes::REQUEST_ZHONGJIBOSS));
      RunFrames(1);
      break;
    case SkipRelease::kDisconnect:
      // No frame runs between this event and the check below, so the panel has to release the wait
      // inside its event handler.
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload("logicserver"));
      break;
    case SkipRelease::kTenSeconds:
      // At 60 frames a second this is 540 frames, or 9 s. The next 65 bring it to 605, just past
      // the 600 frames of the ten-second limit.
      RunFrames(9 * 60);
      EXPECT_TRUE(Jump()->Pending()) << "still waiting at 9 s";
      RunFrames(65);
      break;
  }
  EXPECT_FALSE(Jump()->Pending());
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianJumpPanel));
  ASSERT_TRUE(screen.Find("btnOk").Click());
  RunFrames(1);
  EXPECT_EQ(Skips(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Releases, ZhongJiWuXianJumpReleaseTest,
                         ::testing::Values(SkipRelease::kErrorNotice, SkipRelease::kDisconnect,
                                           SkipRelease::kTenSeconds));

class ZhongJiWuXianTipPanelTest : public BossLaddersTest {
 protected:
  // The panel shows its content only once Create has received the type, so opening and Create
  // belong together. If the screen did not open, Create is skipped and the caller's assertion
  // reports it.
  UiObject OpenTip(int32_t type) {
    UiObject screen = Open(PANEL_ID::ZhongJiWuXianTipPanel);
    if (screen) ui->GetPanelComponentById<ZhongJiWuXianTipPanel>(PANEL_ID::ZhongJiWuXianTipPanel)->Create(type);
    return screen;
  }
};

TEST_F(ZhongJiWuXianTipPanelTest, TheTypeChoosesTheGroup) {
  // The flags are the rules group, then the greeting group. Type 3 shows the rules and type 1 the
  // greeting; type 2 and the unknown type 7 show neither.
  const std::tuple<int32_t, bool, bool> cases[] = {{1, false, true}, {3, true, false}, {2, false, false}, {7, false, false}};
  for (const auto& [type, rules, greeting] : cases) {
    SCOPED_TRACE(type);
    UiObject screen = OpenTip(type);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("groupGuiZe").Active(), rules);
    EXPECT_EQ(screen.Find("groupZCJJ").Active(), greeting);
    ui->Destroy(PANEL_ID::ZhongJiWuXianTipPanel);
    RunFrames(2);
  }
}

TEST_F(ZhongJiWuXianTipPanelTest, TheGreetingNamesThePlayerAndTheBossesBeatenLastTime) {
  // The count must turn up twice: inside the sentence, between the two colour codes, and alone in
  // txtBossNum.
  Ultimate().lastOpenLevel = 27;
  UiObject screen = OpenTip(1);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("groupZCJJ/txtDescZCJJ").Text(),
            "[9d927c]Dravik大人，您在上次活动中发挥神勇你，击败[fff1ce]27[9d927c]名boss，这次一定能再创佳绩");
  EXPECT_EQ(screen.Find("groupZCJJ/txtName").Text(), "Kael");
  EXPECT_EQ(screen.Find("groupZCJJ/txtBossNum").Text(), "27");
}

TEST_F(ZhongJiWuXianTipPanelTest, OnlyATypeTwoTipSendsTheSkipWhenClosed) {
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    UiObject screen = OpenTip(type);
    ASSERT_TRUE(screen);
    sent.clear();
    ASSERT_TRUE(screen.Find("BtnClose").Click());
    // The packets are read only once the panel has closed, so a skip sent at any point of closing
    // is counted.
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianTipPanel); }));
    const std::vector<Json> skips = Sent(Opcodes::REQUEST_ZHONGJIBOSS);
    // Type 2 shows neither group, yet closing it is what sends the skip, with operate 2; types 1
    // and 3 close silently.
    ASSERT_EQ(skips.size(), type == 2 ? 1u : 0u);
    if (!skips.empty()) {
      EXPECT_EQ(skips[0].value("operate", 0), 2);
    }
  }
}

class ZhongJiWuXianYuGaoPanelTest : public BossLaddersTest {};

TEST_F(ZhongJiWuXianYuGaoPanelTest, ThePreviewCallCountsDownToTheStartAndStaysAtZero) {
  UiObject screen = Open(PANEL_ID::ZhongJiWuXianYuGaoPanel);
  ASSERT_TRUE(screen);
  // The server clock runs on with the frames: half a second of margin below each whole second.
  Ultimate().startTime = DataPool::instance->GetServerTime() + 90 * 60 * 1000 + 500;
  // Emptied so that the check after Create can show that the installed panel took the call and
  // standIn did not.
  ZhongJiWuXianPreviewSeam::standIn().calls.clear();
  // What the activity menu calls on the opened preview.
  ZhongJiWuXianPreviewSeam::Get().Create(screen.get(), 1);
  EXPECT_TRUE(ZhongJiWuXianPreviewSeam::standIn().calls.empty());
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtTime").Text(), "01:30:00");
  // With 1500 ms left, one frame later the countdown still holds one whole second and shows
  // 00:00:01; the spare 500 ms absorb the time that frame takes.
  DataPool::instance->SetServerTime(Ultimate().startTime - 1500);
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtTime").Text(), "00:00:01");
  // At the start, one second past it and one hour past it the text must stay at zero and not turn
  // negative.
  for (int64_t past : {int64_t{0}, int64_t{1000}, int64_t{3600000}}) {
    DataPool::instance->SetServerTime(Ultimate().startTime + past);
    RunFrames(1);
    EXPECT_EQ(screen.Find("txtTime").Text(), "00:00:00") << past;
  }
}

TEST_F(ZhongJiWuXianYuGaoPanelTest, AnotherTypeShowsNothing) {
  // The start lies ahead, so an empty time can only come from the type 2 passed to Create, not
  // from a countdown that has run out.
  Ultimate().startTime = kBossLadderNow + 90 * 60 * 1000;
  UiObject screen = Open(PANEL_ID::ZhongJiWuXianYuGaoPanel);
  ASSERT_TRUE(screen);
  ZhongJiWuXianPreviewSeam::Get().Create(screen.get(), 2);
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtTime").Text(), "");
}

class ZhongJiWuXianPreviewMenuTest : public BossLaddersTest {
 protected:
  // Besides the ladders' own install, this fixture needs the activity menu's code and prefab,
  // because the preview is reached by a click in that menu.
  void BeforeAssets() override {
    MainScreens::InstallActiveMenu(menuScope);
    UsePrefab(PathOf(PANEL_ID::ActiveMenuPanel));
  }
  void TearDown() override {
    // Ends the menu's install before the base fixture tears down, the reverse of the order in
    // which they were set up.
    menuScope.End();
    BossLaddersTest::TearDown();
  }
  InstallScope menuScope;
};

TEST_F(ZhongJiWuXianPreviewMenuTest, BeforeTheStartTheMenuOpensThePreviewCountingDown) {
  models->roleVo->level = 20;
  ZJWXBossModel& boss = Ultimate();
  // Puts the present between preview and start: the preview began an hour ago, the start is 90
  // minutes away and the end a day away. The player's level 20 also meets the required 16.
  boss.needRoleLv = 16, boss.previewTime = kBossLadderNow - 3600000;
  boss.startTime = kBossLadderNow + 90 * 60 * 1000, boss.endTime = kBossLadderNow + 86400000;
  ZhongJiWuXianPreviewSeam::standIn().calls.clear();
  UiObject menu = Open(PANEL_ID::ActiveMenuPanel);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu.Find("scrollerPanel/totalFitWidget/fitWidget2/btnZJWXBoss").Click());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianYuGaoPanel); }, 60));
  RunFrames(2);
  auto* preview = ui->GetPanelComponentById<ZhongJiWuXianYuGaoPanel>(PANEL_ID::ZhongJiWuXianYuGaoPanel);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->nowType, 1);
  EXPECT_EQ(preview->yugaoTime, boss.startTime);
  EXPECT_TRUE(ZhongJiWuXianPreviewSeam::standIn().calls.empty());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianPanel));
  // The clock has moved on during the frames since the start time was set, so a little under 90
  // minutes remain. Only hours and minutes are compared, as the seconds depend on how many frames
  // ran.
  EXPECT_EQ(preview->txtTime.Get()->text.substr(0, 5), "01:29");
}

class ZJWXShowRewardPanelTest : public BossLaddersTest {
 protected:
  // Returns null when the panel is not open. Earned and Bars use the result unchecked, so call
  // them only after Open has succeeded.
  EndlessScrollView* List() const {
    auto* panel = ui->GetPanelComponentById<ZJWXShowRewardPanel>(PANEL_ID::ZJWXShowRewardPanel);
    return panel ? panel->scrollView.Get() : nullptr;
  }
  // Per row data from 10 % to 100 %: "E" earned, "-" not.
  std::string Earned() const {
    std::string out;
    // hadOk is true on rows not yet earned, so true becomes "-" and false becomes "E". With three
    // steps earned the first three rows hold false.
    for (const auto& record : List()->datas)
      if (const auto* row = record->data.As<ZJWXShowRewardRow>()) out += row->hadOk ? '-' : 'E';
    return out;
  }
  // Keeps the bars of the expected type and drops empty references. A bar's place in the result
  // need not be its row, so the test goes by row.barIndex.
  std::vector<ZJWXShowRewardBar*> Bars() const {
    std::vector<ZJWXShowRewardBar*> out;
    for (const auto& ref : List()->bars)
      if (auto* bar = dynamic_cast<ZJWXShowRewardBar*>(ref.Get())) out.push_back(bar);
    return out;
  }
};

TEST_F(ZJWXShowRewardPanelTest, TenStepsEarnedUpToTheCount) {
  // Twelve is more than the ten steps there are, and must simply show all of them as earned.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "----------"}, {3, "EEE-------"}, {10, "EEEEEEEEEE"}, {12, "EEEEEEEEEE"}};
  // Index 6 is the level 7 row, on which the reward of 35 below rests.
  Ultimate().staticZJWXBossVo = std::make_shared<StaticZJWXBossVo>(tables->staticZJWXBossPool->datapool[6]);
  for (const auto& [earned, look] : cases) {
    SCOPED_TRACE(earned);
    Ultimate().hadGetPfbRewardNum = earned;
    ASSERT_TRUE(Open(PANEL_ID::ZJWXShowRewardPanel));
    RunFrames(2);
    EXPECT_EQ(Earned(), look);
    const std::vector<ZJWXShowRewardBar*> bars = Bars();
    ASSERT_FALSE(bars.empty());
    for (ZJWXShowRewardBar* bar : bars) {
      // Counted from zero: row 0 stands for 10 % and row 9 for 100 %. With three earned, rows 0 to
      // 2 show the finished group and row 3 is the first to show the other.
      const int32_t i = bar->row.barIndex;
      EXPECT_EQ(bar->txtDesc.Get()->text, "对BOSS造成" + std::to_string(i * 10 + 10) + "%生命值伤害");
      EXPECT_EQ(bar->row.rewType, 18);
      EXPECT_EQ(bar->row.rewNum, 35);  // level 7 pays 5 x 7 a step
      EXPECT_EQ(bar->groupYiWanCheng.Get()->activeSelf(), i < earned);
      EXPECT_EQ(bar->groupWeiWanCheng.Get()->activeSelf(), i >= earned);
    }
    ui->Destroy(PANEL_ID::ZJWXShowRewardPanel);
    RunFrames(2);
  }
}

TEST_F(ZJWXShowRewardPanelTest, ALevelPayingNothingShowsZeroCoinsAndAMissingLevelIsLogged) {
  // A copy, so setting its reward to zero leaves the shared table as it was.
  StaticZJWXBossVo row = tables->staticZJWXBossPool->datapool[0];
  row.zjwxBiRew = 0;
  Ultimate().staticZJWXBossVo = std::make_shared<StaticZJWXBossVo>(row);
  ASSERT_TRUE(Open(PANEL_ID::ZJWXShowRewardPanel));
  RunFrames(2);
  ASSERT_EQ(List()->datas.size(), 10u);
  for (const auto& record : List()->datas) EXPECT_EQ(record->data.As<ZJWXShowRewardRow>()->rewNum, 0);
  ui->Destroy(PANEL_ID::ZJWXShowRewardPanel);
  RunFrames(2);
  // With no level row at all the panel must still list its ten steps, and it reports the gap in
  // the log instead of failing.
  Ultimate().staticZJWXBossVo.reset();
  ASSERT_TRUE(Open(PANEL_ID::ZJWXShowRewardPanel));
  RunFrames(2);
  EXPECT_EQ(List()->datas.size(), 10u);
  EXPECT_TRUE(log->Contains("ZJWXShowRewardPanel: the ultimate boss has no level row"));
}

class WuXianBossHeroInfoPanelTest : public BossLaddersTest {
 protected:
  void SetUp() override {
    BossLaddersTest::SetUp();
    // Pairs of hero id and colour. The frame test expects colour 1 as the lan frame, 4 as hong and
    // 0 as bai, in the order of these ids.
    for (const auto& [id, color] : {std::pair{201, 1}, std::pair{202, 4}, std::pair{203, 0}}) {
      StaticHeroVo hero;
      hero.id = id, hero.color = color, hero.shotName = "英雄" + std::to_string(id), hero.icon = "h" + std::to_string(id);
      tables->staticHeroPool->datapool.push_back(hero);
    }
  }
  WuXianBossHeroInfoPanel* Info() const {
    return ui->GetPanelComponentById<WuXianBossHeroInfoPanel>(PANEL_ID::WuXianBossHeroInfoPanel);
  }
};

TEST_F(WuXianBossHeroInfoPanelTest, FramesByRarityAndNoSkillsHidesEveryIcon) {
  UiObject screen = Open(PANEL_ID::WuXianBossHeroInfoPanel);
  ASSERT_TRUE(screen);
  auto record = std::make_shared<ActBossInfoVo>();
  record->heroIds = {201, 202, 203};
  // The null second argument stands for no skills, so every skill slot must be hidden.
  Info()->Create(record, nullptr);
  const char* frames[] = {"TY_kuang_lan", "TY_kuang_hong", "TY_kuang_bai"};
  for (int j = 0; j < 3; ++j) {
    UiObject frame = screen.Find("heroKuang" + std::to_string(j));
    EXPECT_TRUE(frame.Active()) << j;
    EXPECT_EQ(frame.SpriteName(), frames[j]) << j;
    EXPECT_EQ(frame.Find("heroName").Text(), "英雄" + std::to_string(201 + j));
  }
  // Three heroes fill places 0 to 2; the places after them must be switched off.
  for (int j = 3; j < WuXianBossHeroInfoPanel::kHeroPlaces; ++j)
    EXPECT_FALSE(screen.Find("heroKuang" + std::to_string(j)).Active()) << j;
  for (int i = 0; i < WuXianBossHeroInfoPanel::kSkillSlots; ++i)
    EXPECT_FALSE(screen.Find("skillIcon" + std::to_string(i)).Active()) << i;
  // A hero without a template leaves its frame hidden.
  record->heroIds = {999, 201};
  // Redraws from the record handed to Create, which the test has just changed in place. Hero 999
  // has no template and hides place 0, but 201 still appears in place 1: the heroes do not move up
  // to fill the gap.
  Info()->ShowView();
  EXPECT_FALSE(screen.Find("heroKuang0").Active());
  EXPECT_TRUE(screen.Find("heroKuang1").Active());
}

TEST_F(WuXianBossHeroInfoPanelTest, TheResultPanelShowsTheTowerFloors) {
  // The panel shows floors counted back from nowLevel: 12 gives 12 - 2 = 10 as the last floor and
  // 12 - 1 = 11 as the present one.
  models->wujinModel->nowLevel = 12;
  // Built straight from its description and not opened through the panel manager, so the test has
  // to destroy the object itself at the end.
  Engine::GameObject* go = Prefab::Build::Tree("WuXianBossResultPanel", WuXianBossResultPanel::Describe(), nullptr);
  ASSERT_NE(go, nullptr);
  RunFrames(2);
  auto* panel = go->GetComponent<WuXianBossResultPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtLast.Get()->text, "10层");
  EXPECT_EQ(panel->txtNow.Get()->text, "11层");
  Engine::Object::Destroy(go);
  RunFrames(1);
}

}  // namespace
}  // namespace Veyrun::Testing
