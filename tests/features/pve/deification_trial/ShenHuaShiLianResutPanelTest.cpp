// The damage result screen reached through the battle screen's result routing, for both damage
// modes: the count-up's ends and its single-precision steps, the reward row's alignment, the
// deification report's one path, and the end lists too short to report.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/DamageBossesFixture.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/BattleResultRoutes.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Tests call Finish before EndBattle, so the drops and the winner are in place when the result
// screen is built. Tests about the report first go through OpenEnter and Fight, because the report
// belongs to a fight started from the enter panel.
class ShenHuaShiLianResutPanelTest : public DamageBossesTest {
 protected:
  void SetUp() override {
    AddPrefab(ShenHuaShiLianResutPanel::kDropItemPath, DropItem::Describe("DropItem"));
    DamageBossesTest::SetUp();
  }

  // A battle of `battleType` (running number `index`) ends with `damage` on the boss and
  // progress 3, as the battle screen passes it on: the route's screen, then BattleOnResult.
  ShenHuaShiLianResutPanel* EndBattle(int32_t battleType, int64_t damage, int32_t index = 7, int32_t end = 1,
                                      int32_t count = BattleEndReport::kItemCount, int32_t trialType = 2) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = end, report->bossDamage = damage, report->bossGuan = 3, report->batOnlyIndex = index;
    // Lowering count leaves the other fields filled in, so a short list is recognised by its count
    // alone and not by missing values.
    report->count = count;
    ResultContext context;
    context.battleType = battleType;
    context.shenHuaShiLianType = trialType;
    context.battleModel = std::make_shared<BattleModel>();
    context.battleModel->battleType = battleType;
    context.battleModel->batOnlyIndex = index;
    std::optional<ResultRoute> route = ChooseResultRoute(context, *report);
    const Payload payload = Payload::Of(std::shared_ptr<const BattleEndReport>(report));
    // Without a route there is no screen, but BattleOnResult is still raised so that its listeners
    // face the same end. The null return is what the four-entry case expects.
    if (!route) {
      EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, payload);
      return nullptr;
    }
    // The route's configure has to run before BattleOnResult, so that the event finds a screen
    // already set up. Both happen in the creation callback, when the object exists.
    ui->CreateAsync(route->panelId, [configure = route->configure, payload](Engine::GameObject* go) {
      if (go && configure) configure(*go);
      EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, payload);
    });
    // The result of the wait is not checked here; callers test the returned pointer instead.
    Shown(PANEL_ID::ShenHuaShiLianResutPanel);
    return ui->GetPanelComponentById<ShenHuaShiLianResutPanel>(PANEL_ID::ShenHuaShiLianResutPanel);
  }
  // Frames until the content shows (the figure then holds its start value).
  bool ContentShown(ShenHuaShiLianResutPanel* panel) {
    return RunUntil([panel] { return panel->objUI.Get()->activeSelf(); }, 30);
  }
  std::string Figure(ShenHuaShiLianResutPanel* panel) const { return panel->txtDamage.Get()->text; }
  // Drops are separated by '#' and the fields of one drop by '|', so "1|0|10#2|0|20" is two drops.
  void Finish(const std::string& drops = "1|0|10") {
    BattleVideoModel& video = *models->battleVideoModel;
    video.A_dropData = drops;
    video.winCamp = 1;
  }
  // A failed ASSERT in a helper leaves only the helper and the test goes on, which is why Fight
  // checks for the panel again.
  void OpenEnter(int32_t type) {
    ui->CreateAsync(PANEL_ID::ShenHuaShiLianEnterPanel, [type](Engine::GameObject* go) {
      if (auto* enter = go ? go->GetComponent<ShenHuaShiLianEnterPanel>() : nullptr) enter->Create(type);
    });
    ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianEnterPanel));
  }
  // Needs the enter panel to be open already. Create is called again so that the button acts on
  // the given type, whatever the panel showed before.
  void Fight(int32_t type) {
    auto* enter = ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel);
    ASSERT_TRUE(enter);
    enter->Create(type);
    enter->BtnClick(enter->btnEnter.Get());
  }
};

TEST_F(ShenHuaShiLianResutPanelTest, TheTwoFacedFigureCountsFromZeroToTheFightsDamage) {
  Finish();
  ShenHuaShiLianResutPanel* panel = EndBattle(BattleTypeDefine::SHUANGMIANBOSS, 123456789);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(ContentShown(panel));
  EXPECT_EQ(Figure(panel), "0");
  RunFrames(45);  // 0.75 s of 1.5
  // A linear count is near 61.7 million halfway. Between 2^25 (33554432) and 2^26 neighbouring
  // floats lie 4 apart, so a figure that passed through a float is divisible by 4.
  const int64_t middle = std::stoll(Figure(panel));
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 123456789);
  EXPECT_EQ(middle % 4, 0) << "past 2^25 a float steps by 4 or more: single precision shows";
  // Together with the 45 frames above this makes 1.75 s, past the end of the 1.5 s count.
  RunFrames(60);
  EXPECT_EQ(Figure(panel), "123456789") << "the last figure is exact";
}

TEST_F(ShenHuaShiLianResutPanelTest, ADamageOfZeroShowsZeroAtOnce) {
  Finish();
  ShenHuaShiLianResutPanel* panel = EndBattle(BattleTypeDefine::SHUANGMIANBOSS, 0);
  ASSERT_TRUE(panel);
  RunFrames(2);
  EXPECT_EQ(Figure(panel), "0");
  // Zero damage must still show its group; an empty or hidden figure would not do.
  EXPECT_TRUE(panel->groupDamage.Get()->activeSelf());
}

// lastDamage is where the count starts and best where it ends; first is the text when the content
// appears and last the text once the count is over.
struct TrialCase {
  const char* what;
  int64_t lastDamage;
  int64_t best;
  std::string first;
  std::string last;
};

TEST_F(ShenHuaShiLianResutPanelTest, TheTrialFigureRunsFromTheLastToTheBestDamage) {
  // The last case fits an int64_t but not a float, whose steps at that size are 2^39, so its final
  // text must come from the integer itself.
  const TrialCase cases[] = {
      {"count-up", 1000, 5000, "1000", "5000"},
      {"start at the best: shown and kept", 5000, 5000, "5000", "5000"},
      {"start above the best: kept too", 9000, 5000, "9000", "9000"},
      {"a negative best as sent", -100, -100, "-100", "-100"},
      {"from a negative start up", -100, 300, "-100", "300"},
      {"past any boss's hit points", 0, 9000000000000000000, "0", "9000000000000000000"},
  };
  for (const TrialCase& c : cases) {
    SCOPED_TRACE(c.what);
    Respond(Records({{2, 1, c.best, true}}));
    RunFrames(1);
    // Set after the response has been handled, so that handling it cannot replace the start value.
    models->shenHuaShiLianModel->lastDamage = c.lastDamage;
    Finish();
    // The battle's own damage of 123 appears in no expected text: the trial figure takes its ends
    // from the model and the record, unlike the two-faced one.
    ShenHuaShiLianResutPanel* panel = EndBattle(BattleTypeDefine::SHENHUASHILIAN, 123);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(ContentShown(panel));
    EXPECT_EQ(Figure(panel), c.first);
    RunFrames(120);
    EXPECT_EQ(Figure(panel), c.last);
    // Removes the screen so that the next case looks up a new panel and not this one with its
    // finished count.
    ui->Destroy(PANEL_ID::ShenHuaShiLianResutPanel);
    RunFrames(2);
  }
}

TEST_F(ShenHuaShiLianResutPanelTest, FiveRewardsAlignLeftFourAreCentred) {
  for (const char* drops : {"1|0|1#2|0|2#3|0|3#4|0|4", "1|0|1#2|0|2#3|0|3#4|0|4#5|0|5"}) {
    SCOPED_TRACE(drops);
    Finish(drops);
    ShenHuaShiLianResutPanel* panel = EndBattle(BattleTypeDefine::SHUANGMIANBOSS, 10);
    ASSERT_TRUE(panel);
    RunFrames(3);
    ASSERT_FALSE(panel->dropItems.empty());
    // In a centred row the first and last x are opposite and add up to 0; a row that starts at the
    // left edge gives a negative sum.
    const float firstX = panel->dropItems.front().Get()->transform()->localPosition().x;
    if (panel->dropItems.size() == 4)
      EXPECT_FLOAT_EQ(firstX + panel->dropItems.back().Get()->transform()->localPosition().x, 0) << "centred";
    else
      EXPECT_LT(firstX + panel->dropItems.back().Get()->transform()->localPosition().x, -1) << "from the left edge";
    ui->Destroy(PANEL_ID::ShenHuaShiLianResutPanel);
    RunFrames(2);
  }
}

TEST_F(ShenHuaShiLianResutPanelTest, ATrialWinFromTheEnterPanelIsReportedOnce) {
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  OpenEnter(2);
  Fight(2);
  // Drops whatever the click on the enter button sent, so that the count below covers the end of
  // the battle alone.
  sent.clear();
  Finish();
  ASSERT_TRUE(EndBattle(BattleTypeDefine::SHENHUASHILIAN, 4567, 7));
  // The same end again (a second listener, a repeat) reports nothing more.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload());
  RunFrames(2);
  const std::vector<Json> reports = Sent(Opcodes::REQUEST_ShenHuaBoss);
  ASSERT_EQ(reports.size(), 1u);
  // The damage of 4567 and the progress of 3 come from the end report, and the boss type is the
  // one fought.
  EXPECT_EQ(reports[0].value("operate", -1), 1);
  EXPECT_EQ(reports[0].value("damage", int64_t{-1}), 4567);
  EXPECT_EQ(reports[0].value("bossType", -1), 2);
  EXPECT_EQ(reports[0].value("progress", -1), 3);
}

TEST_F(ShenHuaShiLianResutPanelTest, AnEndListOfSevenEntriesIsEnoughForTheReport) {
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  OpenEnter(2);
  Fight(2);
  sent.clear();
  Finish();
  // Seven is the smallest count that reports; the six-entry case in OtherEndsReportNothing holds
  // the other side of the limit.
  ASSERT_TRUE(EndBattle(BattleTypeDefine::SHENHUASHILIAN, 4567, 7, 1, 7));
  RunFrames(2);
  const std::vector<Json> reports = Sent(Opcodes::REQUEST_ShenHuaBoss);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].value("damage", int64_t{-1}), 4567);
  EXPECT_EQ(reports[0].value("progress", -1), 3);
}

// The screen and the log line are expected separately, since six entries still show the screen
// while four do not, and both are logged.
struct SilentCase {
  const char* what;
  int32_t battleType;
  int32_t end;
  int32_t count;
  bool panel;
  bool logged;  // the short list is named in the log
};

TEST_F(ShenHuaShiLianResutPanelTest, OtherEndsReportNothing) {
  const SilentCase cases[] = {
      {"a two-faced battle ending while the enter panel is open", BattleTypeDefine::SHUANGMIANBOSS, 1, 12, true, false},
      {"a lost trial fight", BattleTypeDefine::SHENHUASHILIAN, 2, 12, true, false},
      {"an end list of six entries: the screen but no report", BattleTypeDefine::SHENHUASHILIAN, 1, 6, true, true},
      {"an end list of four entries: neither", BattleTypeDefine::SHENHUASHILIAN, 1, 4, false, true},
  };
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  // Opened once and left open for all cases, so the missing report cannot be put down to a closed
  // enter panel.
  OpenEnter(2);
  int32_t index = 10;
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fight(2);
    sent.clear();
    Finish();
    // Each case gets its own battle number, 11 to 14. The log is not cleared between cases, and
    // the number keeps a line from an earlier case from matching.
    ShenHuaShiLianResutPanel* panel = EndBattle(c.battleType, 999, ++index, c.end, c.count);
    RunFrames(2);
    EXPECT_EQ(panel != nullptr, c.panel);
    EXPECT_TRUE(Sent(Opcodes::REQUEST_ShenHuaBoss).empty());
    bool logged = false;
    for (const auto& line : log->Lines())
      logged |= line.text.find("entries, fewer than the 7") != std::string::npos &&
                line.text.find("battle " + std::to_string(index)) != std::string::npos;
    EXPECT_EQ(logged, c.logged);
    ui->Destroy(PANEL_ID::ShenHuaShiLianResutPanel);
    RunFrames(2);
  }
}

TEST_F(ShenHuaShiLianResutPanelTest, TheDamageResultLayout) {
  Finish("1|0|10#2|0|20");
  ShenHuaShiLianResutPanel* panel = EndBattle(BattleTypeDefine::SHUANGMIANBOSS, 2500);
  ASSERT_TRUE(panel);
  // Two seconds take the count past its end, so the dump holds the final figure and not a passing
  // one.
  RunFrames(120);
  EXPECT_EQ(Figure(panel), "2500");
  // The golden only detects change; the figure above is the hand-worked value.
  ExpectDump(UiObject(panel->gameObject()), "features/pve/damage_result.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

class ShenHuaShiLianResutPanelCloseTest : public DamageBossesTest {};

// BattleOnResult is not raised here, so the delay has to run from the creation of the screen
// alone.
TEST_F(ShenHuaShiLianResutPanelCloseTest, NoClosingByATapOutsideDuringTheFirstTwoSeconds) {
  auto report = std::make_shared<BattleEndReport>();
  report->bossDamage = 5;
  ResultContext context;
  context.battleType = BattleTypeDefine::SHUANGMIANBOSS;
  context.battleModel = std::make_shared<BattleModel>();
  auto route = ChooseResultRoute(context, *report);
  ASSERT_TRUE(route);
  ui->CreateAsync(route->panelId, [configure = route->configure](Engine::GameObject* go) {
    if (go && configure) configure(*go);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianResutPanel));
  auto* panel = ui->GetPanelComponentById<ShenHuaShiLianResutPanel>(PANEL_ID::ShenHuaShiLianResutPanel);
  ASSERT_FALSE(panel->btnCloseBgs.empty());
  // At 60 frames a second the checks fall at about 1.67 s and 2.17 s, one on each side of the
  // two-second limit.
  RunFrames(100);  // about 1.7 s
  EXPECT_FALSE(panel->btnCloseBgs.front().Get()->activeSelf());
  RunFrames(30);
  EXPECT_TRUE(panel->btnCloseBgs.front().Get()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
