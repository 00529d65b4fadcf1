// The raid result screen: the player's total damage with its share of the boss's hit points,
// the drops centred or from the left, the empty marker, a sweep's result without the show, the
// routing of a raid battle's end to it, and the box screen on closing when a reward is held.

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
#include "features/pve/boss_raid/BossRaidFixture.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/Transform.h"
#include "ui/battle/result/BattleResultRoutes.h"

namespace Veyrun::Testing {
namespace {

// Drives the screen by its two entrances, EndBattle for a fought battle and Sweep for a skipped
// one. Attack must run before EndBattle, since it sets the boss and the battle record that the
// screen reads.
class ShouLingZhanBattleResultPanelTest : public BossRaidTest {
 protected:
  // A raid battle ends with `damage` on the boss under attack, routed as the battle screen does.
  ShouLingZhanBattleResultPanel* EndBattle(int64_t damage) {
    // Goes through ChooseResultRoute instead of naming the screen, so the routing is tested along
    // with the display.
    auto report = std::make_shared<BattleEndReport>();
    report->bossDamage = damage;
    ResultContext context;
    context.battleType = BattleTypeDefine::BOSSRAID;
    context.battleModel = std::make_shared<BattleModel>();
    context.battleModel->battleType = BattleTypeDefine::BOSSRAID;
    std::optional<ResultRoute> route = ChooseResultRoute(context, *report);
    // No route means no screen to wait for; the caller's null check then reports the failure.
    if (!route) return nullptr;
    EXPECT_EQ(route->panelId, PANEL_ID::ShouLingZhanBattleResultPanel);
    // The setup function is copied into the callback, which therefore does not depend on the local
    // route still existing when the screen is ready.
    ui->CreateAsync(route->panelId, [configure = route->configure](Engine::GameObject* go) {
      if (go && configure) configure(*go);
    });
    if (!Shown(PANEL_ID::ShouLingZhanBattleResultPanel)) return nullptr;
    return Result();
  }
  // A sweep has no battle to route, so the boss is handed to InitSaoDang directly.
  ShouLingZhanBattleResultPanel* Sweep(int32_t bossIndex) {
    auto boss = Raid().GetShouLingBossVo(bossIndex);
    ui->CreateAsync(PANEL_ID::ShouLingZhanBattleResultPanel, [boss](Engine::GameObject* go) {
      if (auto* result = go ? go->GetComponent<ShouLingZhanBattleResultPanel>() : nullptr) result->InitSaoDang(boss);
    });
    if (!Shown(PANEL_ID::ShouLingZhanBattleResultPanel)) return nullptr;
    RunFrames(3);
    return Result();
  }
  ShouLingZhanBattleResultPanel* Result() const {
    return ui->GetPanelComponentById<ShouLingZhanBattleResultPanel>(PANEL_ID::ShouLingZhanBattleResultPanel);
  }
  // Prepares the state a finished battle leaves behind. The default winCamp of 1 names a winner; 0
  // stands for a record that has none yet.
  void Attack(const BossSpec& boss, const std::string& drops = "1|0|10", int32_t winCamp = 1) {
    Respond(BossList({boss}));
    // The list message must be handled before the next line can find the boss in the model.
    RunFrames(1);
    Raid().nowChallengeVo = Raid().GetShouLingBossVo(boss.index);
    models->battleVideoModel->A_dropData = drops;
    models->battleVideoModel->winCamp = winCamp;
  }
  void CloseResult() {
    ui->DestroyInt(PANEL_ID::ShouLingZhanBattleResultPanel);
    RunFrames(3);
  }
};

// Integer division drops the fraction: 12345 × 100 / 1000000 is 1.23 and shows 1 %, while 9999
// gives 0.99 and shows 0 %. Hit points of zero or below give 0 % instead of a division.
TEST_F(ShouLingZhanBattleResultPanelTest, TheTotalDamageShowsItsTruncatedShareOfTheBossesHitPoints) {
  struct Case {
    int64_t damage, maxHp;
    const char* total;
  };
  const Case cases[] = {{12345, 1000000, "12345(1%)"},
                        {9999, 1000000, "9999(0%)"},
                        {1000000, 1000000, "1000000(100%)"},
                        {500, 0, "500(0%)"},
                        {500, -5, "500(0%)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // List messages add to the model, so bosses from the previous case are removed first.
    Raid().ClearBossList();
    // The other participant has exactly one point more, which puts the player at rank 2; the 4
    // attacks come from the player's own record.
    Attack({.index = 1,
            .maxHp = c.maxHp,
            .challengers = {Challenger("x", 1, c.damage + 1), Challenger("me", 4, c.damage)}});
    // The battle's 77 differs from the recorded damage, so the total can match only if it is taken
    // from the participant record.
    ShouLingZhanBattleResultPanel* result = EndBattle(77);
    ASSERT_NE(result, nullptr);
    // The panel fills in after a short show, so its texts are read once it has become active.
    ASSERT_TRUE(RunUntil([result] { return result->objBossRaid->activeSelf(); }, 60));
    UiObject screen(result->gameObject());
    EXPECT_EQ(screen.Find("objUI/objBossRaid/txtTotalDamage").Text(), c.total);
    EXPECT_EQ(screen.Find("objUI/objBossRaid/txtAttackTime").Text(), "4");
    EXPECT_EQ(screen.Find("objUI/objBossRaid/txtRank").Text(), "2");
    CloseResult();
  }
  // Damage × 100 past 64 bits still divides exactly: 10^19 / 7.
  EXPECT_EQ(ShouLingZhanBattleResultPanel::SharePercent(100000000000000000, 7), 1428571428571428571);
}

// Positions are judged by the sum of the first and last x: a row centred on 0 gives, say, -150 +
// 150 = 0, while a row that starts at the left edge and runs on gives another value.
TEST_F(ShouLingZhanBattleResultPanelTest, FourDropsAreCentredFiveStartLeftAndNoneShowTheEmptyMarker) {
  for (const char* drops : {"1|0|1#2|0|2#3|0|3#4|0|4", "1|0|1#2|0|2#3|0|3#4|0|4#5|0|5", ""}) {
    SCOPED_TRACE(drops);
    Raid().ClearBossList();
    Attack({.index = 1, .challengers = {Challenger("me", 1, 10)}}, drops);
    ShouLingZhanBattleResultPanel* result = EndBattle(10);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([result] { return result->objUI->activeSelf(); }, 60));
    RunFrames(3);
    // The marker must be visible for the empty text and hidden for the other two.
    EXPECT_EQ(result->groupEmpty->activeSelf(), std::string(drops).empty());
    if (std::string(drops).empty()) {
      EXPECT_TRUE(result->dropItems.empty());
    } else {
      ASSERT_FALSE(result->dropItems.empty());
      const float firstX = result->dropItems.front().Get()->transform()->localPosition().x;
      const float lastX = result->dropItems.back().Get()->transform()->localPosition().x;
      // Four is the largest count tested as centred; with five the row starts at the edge.
      if (result->dropItems.size() == 4)
        EXPECT_FLOAT_EQ(firstX + lastX, 0) << "centred";
      else
        EXPECT_LT(firstX + lastX, -1) << "from the left edge";
    }
    CloseResult();
  }
}

// winCamp is 0 here as well, yet the screen shows at once, because a sweep does not wait for a
// battle record. The damage shown is the boss's default maximum, 1000000, and not the player's
// 2000.
TEST_F(ShouLingZhanBattleResultPanelTest, ASweepShowsTheFullHitPointsWithoutTheShowOrSkip) {
  Respond(BossList({{.index = 2, .challengers = {Challenger("me", 3, 2000)}}}));
  RunFrames(1);
  models->battleVideoModel->A_dropData = "";
  models->battleVideoModel->winCamp = 0;
  ShouLingZhanBattleResultPanel* result = Sweep(2);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->objUI->activeSelf());
  EXPECT_FALSE(result->btnSkip->activeSelf());
  EXPECT_FALSE(result->battleResultScene.Get());
  EXPECT_EQ(result->targetDamage, 1000000);
  // The number counts up to its target, so the text is compared only after enough frames for it to
  // arrive.
  RunFrames(120);
  EXPECT_EQ(result->txtDamage->text, "1000000");
  // The sweep's notice brings its drops later.
  Respond(R"({"pd":1004,"a":1,"b":15,"c":"1|0|5#2|0|6","d":71})");
  RunFrames(1);
}

// Closing the result is the trigger. The box depends on the player's own record, so a reward held
// by participant "x" must not open it.
TEST_F(ShouLingZhanBattleResultPanelTest, ClosingOpensTheBoxScreenOnlyWhenThePlayersRecordHoldsAReward) {
  struct Case {
    const char* name;
    std::vector<Json> challengers;
    bool box;
  };
  const Case cases[] = {{"a reward", {Challenger("me", 1, 10, "1|0|100")}, true},
                        {"an empty reward", {Challenger("me", 1, 10, "")}, false},
                        {"no record of the player", {Challenger("x", 1, 10, "1|0|100")}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    Attack({.index = 3, .challengers = c.challengers});
    ShouLingZhanBattleResultPanel* result = EndBattle(10);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([result] { return result->objBossRaid->activeSelf(); }, 60));
    // Without a record of the player the screen still opens, with zeros and an empty rank.
    if (c.challengers.front().value("g", "") != "me") {
      UiObject screen(result->gameObject());
      EXPECT_EQ(screen.Find("objUI/objBossRaid/txtTotalDamage").Text(), "0(0%)");
      EXPECT_EQ(screen.Find("objUI/objBossRaid/txtAttackTime").Text(), "0");
      EXPECT_EQ(screen.Find("objUI/objBossRaid/txtRank").Text(), "");
    }
    CloseResult();
    // The box screen opens after the result has closed, so it gets a few more frames before the
    // check, which also covers the cases where it must stay shut.
    RunFrames(5);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShouLingZhanBoxRewardPanel), c.box);
    if (c.box) {
      ASSERT_NE(Box(), nullptr);
      ASSERT_EQ(Box()->created.size(), 1u);
      EXPECT_EQ(Box()->created[0]->index, 3);
      // Closed by hand so that the next case does not find this box still open.
      ui->DestroyInt(PANEL_ID::ShouLingZhanBoxRewardPanel);
      RunFrames(3);
    }
  }
  EXPECT_TRUE(log->Contains("no record of the player on boss 3"));
}

// At 60 frames a second the first check falls after 1 s and the second after 11 s, on either side
// of the 10 s limit.
TEST_F(ShouLingZhanBattleResultPanelTest, ARecordThatNeverNamesAWinnerWaitsTenSecondsThenShows) {
  Attack({.index = 1, .challengers = {Challenger("me", 1, 10)}}, "", 0);
  ShouLingZhanBattleResultPanel* result = EndBattle(10);
  ASSERT_NE(result, nullptr);
  RunFrames(60);
  EXPECT_FALSE(result->objUI->activeSelf());
  // The close areas must not react during the wait either; a list that is still empty meets that
  // too.
  EXPECT_TRUE(result->btnCloseBgs.empty() || !result->btnCloseBgs[0]->activeSelf());
  RunFrames(600);
  EXPECT_TRUE(result->objUI->activeSelf());
  EXPECT_TRUE(log->Contains("names no winner after 10 s"));
}

TEST_F(ShouLingZhanBattleResultPanelTest, TheResultLayoutIsUnchanged) {
  // Zero hit points left is what makes the win mark appear instead of the fail mark.
  Attack({.index = 1, .nowHp = 0, .challengers = {Challenger("me", 2, 12345)}}, "1|0|10");
  ShouLingZhanBattleResultPanel* result = EndBattle(12345);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(RunUntil([result] { return result->objBossRaid->activeSelf(); }, 60));
  // Lets the counting number and the show come to rest, since the dump compares the whole screen
  // and a moving value would differ between runs.
  RunFrames(120);
  UiObject screen(result->gameObject());
  // Hand-worked: 12345 of 1000000 is 1 %; the boss is down.
  EXPECT_EQ(screen.Find("objUI/groupDamage/txtDamage").Text(), "12345");
  EXPECT_EQ(screen.Find("objUI/objBossRaid/txtTotalDamage").Text(), "12345(1%)");
  EXPECT_TRUE(screen.Find("objUI/objBossRaid/objWin").Active());
  EXPECT_FALSE(screen.Find("objUI/objBossRaid/objFail").Active());
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/ShouLingZhanBattleResultPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
