// The mode rows of the ranking lists and the three boss ranking screens (442, 174, 298): the
// bosses beaten and health shares, the reward bands, the two-faced marks, the second team, the
// entries left out and the own entry.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/arena/ArenaFixture.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/competitive/RankModel.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Feeds the boss ranking screens made-up ranking answers and reads back the rows they draw. SetUp
// replaces the three reward-band tables, OpenBoss opens a screen and keeps its handle, and
// RespondRank passes in an answer and runs some frames so the rows can be built. A test therefore
// goes in a fixed order: change tables or model, Start, open, choose the list where the screen
// waits for that, answer, then read. Rewards turns a row's visible item cells into pairs that can
// be compared with the bands.
class RankingBossTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // Bands: 1-3, 4-10, and the last 11-100. The endless band carries experience (type 14).
    tables->staticWXBossRankPool = Table<StaticWXBossRankPool>(
        "Config/NewBossRank", "1,3,1|0|300#14|0|50#5|9|1\r\n4,10,1|0|200\r\n11,100,1|0|10\r\n");
    // The item 1|0|3000 comes back from Rewards as the pair {1, 3000}. Rank 2 falls in the row 1-3
    // and so earns 3000, while rank 5 would fall in 4-100.
    tables->staticShuangMianBossRank =
        Table<StaticWXBossRankPool>("Config/ShuangMianBossRank", "1,3,1|0|3000\r\n4,100,1|0|100\r\n");
    // A single band that stops at 5, so that a listed entry such as rank 9 can lie outside the
    // bands and earn nothing.
    tables->staticShouLingZhanRank = Table<StaticWXBossRankPool>("Config/BossRaidRank", "1,5,1|0|777\r\n");
  }
  // Returns null both when the screen did not open and when it lacks the component, so callers
  // assert on the pointer before using it.
  template <class Screen>
  Screen* OpenBoss(int32_t id) {
    screen = Open(id);
    RunFrames(2);
    return screen ? screen.get()->GetComponent<Screen>() : nullptr;
  }
  // The meaning of "e" depends on the list: the ladders read it as the level reached, the raid as
  // points. Keys in more replace the defaults of the same name, because update overwrites.
  static Json Entry(int32_t rank, int64_t jifen, int64_t damage, Json more = Json::object()) {
    Json entry{{"a", rank}, {"b", 0}, {"c", "玩家" + std::to_string(rank)}, {"d", 1}, {"e", jifen}, {"j", damage}};
    entry.update(more);
    return entry;
  }
  // Here rankType names the list being answered. The entries are taken by value because each one
  // is moved into the array.
  void RespondRank(int32_t rankType, std::vector<Json> entries, Json me) {
    Json list = Json::array();
    for (Json& e : entries) list.push_back(std::move(e));
    Respond(Json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", rankType}, {"meRank", me}, {"roleList", list}}.dump());
    RunFrames(4);
  }
  // A cell counts when it exists, is active and holds an item, so a hidden cell with an old item
  // adds nothing. The pairs keep the order of the cells, and the comparisons in the tests depend
  // on that order.
  static std::vector<std::pair<int32_t, int64_t>> Rewards(const std::vector<Engine::Ref<DropItem>>& cells) {
    std::vector<std::pair<int32_t, int64_t>> out;
    for (const auto& cell : cells)
      if (cell.Get() && cell->gameObject()->activeSelf() && cell->dropVo)
        out.emplace_back(cell->dropVo->itemType, cell->dropVo->itemNum);
    return out;
  }
  // Returning the whole list lets a test check the number of requests as well as their content, so
  // a doubled request shows up.
  std::vector<Json> RankRequests() const { return Sent(20); }
  UiObject screen;
};

TEST(RankingWuXianBossBarShares, TheEndlessShareIsCappedAndTheUltimateShareNeverReachesZero) {
  struct Case {
    int64_t damage, hp, endless, ultimate;
  };
  // With 1000 health, 1500 damage is 150% and is capped at 100. 995 damage is 99.5%, cut to 99,
  // and the remaining 0.5% is shown as 1. Negative damage counts as none, giving 0 and 100. Zero
  // health must not lead to a division and gives 0 and 1.
  const Case cases[] = {{1500, 1000, 100, 1}, {0, 1000, 0, 100},   {995, 1000, 99, 1},
                        {500, 1000, 50, 50},  {-10, 1000, 0, 100}, {10, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    EXPECT_EQ(RankingWuXianBossBar::DamageShare(c.damage, c.hp), c.endless);
    EXPECT_EQ(RankingWuXianBossBar::RemainingShare(c.damage, c.hp), c.ultimate);
  }
}

TEST_F(RankingBossTest, TheEndlessLadderListsEntriesWithProgressAndAlwaysTheOwnEntry) {
  Start();
  auto* boss = OpenBoss<RankingWuXianBossPanel>(PANEL_ID::RankingWuXianBossPanel);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(RankRequests().empty()) << "nothing before the ladder screen chooses the list";
  boss->ChangeRankType(RankPacket::WUXIANBOSS);
  EXPECT_EQ(boss->txLabelType->text, "新手无限BOSS排行");
  ASSERT_EQ(RankRequests().size(), 1u);
  // In a request rankId names the list and rankType the scope, unlike the answer, where rankType
  // names the list.
  EXPECT_EQ(RankRequests()[0]["rankId"], 14);
  EXPECT_EQ(RankRequests()[0]["rankType"], 1);
  EXPECT_TRUE(RankRequests()[0].contains("pIn")) << "this list waits for its answer";

  // An entry counts as progress above level 1 or with at least one damage. Rank 2 has neither and
  // drops out, so rank 3 moves up to rows[1] and rank 4 to rows[2]. Rank 4 stays on its level
  // alone, with no damage.
  RespondRank(14, {Entry(1, 4, 10), Entry(2, 1, 0), Entry(3, 1, 1), Entry(4, 2, 0)}, Entry(0, 1, 0));
  std::vector<RankingWuXianBossBar*> rows = Bars<RankingWuXianBossBar>(boss->scrollView->gameObject());
  ASSERT_EQ(rows.size(), 3u) << "level 1 without damage is left out";
  // The level is the boss being fought, so level 4 means 3 beaten.
  EXPECT_EQ(rows[0]->txtDaBaiBossNum->text, "打败3个BOSS");
  EXPECT_EQ(rows[1]->rankVo->rank, 3);
  // Level 1 with damage exactly 1 is progress: its band is shown.
  EXPECT_EQ(Rewards(rows[1]->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 300}, {5, 1}}));
  EXPECT_FALSE(rows[1]->objIfNoReward->activeSelf());
  EXPECT_EQ(rows[2]->rankVo->rank, 4);
  // Experience is left out of the band.
  EXPECT_EQ(Rewards(rows[0]->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 300}, {5, 1}}));
  EXPECT_FALSE(rows[0]->objIfNoReward->activeSelf());

  // The own row is held through a base type. The cast gives null if the screen carries another
  // kind of row, which the next line catches.
  auto* me = dynamic_cast<RankingWuXianBossBar*>(boss->rankingBarMe.Get());
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(me->gameObject()->activeSelf()) << "shown even without progress";
  EXPECT_TRUE(Rewards(me->dropItems).empty());
  EXPECT_TRUE(me->objIfNoReward->activeSelf());
}

TEST_F(RankingBossTest, TheLaddersShowTheDamageOrTheHealthLeftOfTheReachedBoss) {
  // Level 4 of both ladders is battle 501: enemy 9001 at strength 2 over 500 hit points.
  auto endless = std::make_shared<StaticWuXianBossPool>();
  endless->datapool.push_back(StaticWuXianBossVo{});
  endless->datapool.back().level = 4;
  endless->datapool.back().battleId = 501;
  auto ultimate = std::make_shared<StaticZJWXBossPool>();
  ultimate->datapool.push_back(StaticZJWXBossVo{});
  ultimate->datapool.back().level = 4;
  ultimate->datapool.back().battleId = 501;
  auto battles = std::make_shared<StaticBattleEnemyPool>();
  battles->datapool.push_back(StaticBattleEnemyVo{});
  battles->datapool.back().tempLateId = 501;
  // Full health is the base value times the strength, 500 * 2.0 = 1000. The percentages expected
  // below are shares of that 1000.
  EnemyBuZhenVo enemy;
  enemy.enemyHeroId = 9001;
  enemy.QiangHuaXiShu = 2.0f;
  battles->datapool.back().buZhenVos.push_back(enemy);
  auto enemies = std::make_shared<StaticEnemyShuXingPool>();
  enemies->datapool.push_back(StaticEnemyShuXingVo{});
  enemies->datapool.back().id = 9001;
  enemies->datapool.back().initHp = 500;
  tables->staticWuXianBossPool = endless;
  tables->staticZJWXBossPool = ultimate;
  // Both ladders get the same battle pool, so one enemy serves the damage share of list 14 and the
  // health left of list 15.
  tables->staticBattleWuXianBossPool = battles;
  tables->staticBattleZJWXBossPool = battles;
  tables->staticEnemyShuXingPool = enemies;
  Start();
  auto* boss = OpenBoss<RankingWuXianBossPanel>(PANEL_ID::RankingWuXianBossPanel);
  ASSERT_NE(boss, nullptr);
  struct Case {
    int32_t list;
    int64_t damage;
    const char* shown;
  };
  // 1500 of 1000 is capped at 100%, and 995 of 1000 leaves half a percent, shown as 1%. The lists
  // change from 14 to 15 on one open screen, so the wording must follow the list.
  const Case cases[] = {{14, 1500, "对当前BOSS造成最高100%生命值伤害"},
                        {14, 0, "对当前BOSS造成最高0%生命值伤害"},
                        {15, 995, "当前BOSS剩余生命值1%"},
                        {15, 0, "当前BOSS剩余生命值100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    boss->ChangeRankType(c.list);
    RespondRank(c.list, {Entry(1, 4, c.damage)}, Entry(0, 1, 0));
    auto rows = Bars<RankingWuXianBossBar>(boss->scrollView->gameObject());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->txtBossHpPfb->text, c.shown);
  }
  // The last case chose list 15, so the caption must have changed along with the rows.
  EXPECT_EQ(boss->txLabelType->text, "终极无限BOSS排行");
}

TEST_F(RankingBossTest, AnUnrankedEntryWithProgressTakesTheLastBand) {
  Start();
  auto* boss = OpenBoss<RankingWuXianBossPanel>(PANEL_ID::RankingWuXianBossPanel);
  ASSERT_NE(boss, nullptr);
  boss->ChangeRankType(RankPacket::WUXIANBOSS);
  // Rank 0 lies in none of the bands, but level 3 with 5 damage is progress, so the entry takes
  // the row 11-100 and its 10.
  RespondRank(14, {}, Entry(0, 3, 5));
  auto* me = dynamic_cast<RankingWuXianBossBar*>(boss->rankingBarMe.Get());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(Rewards(me->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 10}}));
}

TEST_F(RankingBossTest, TheTwoFacedBoardFollowsTheEventDayWithoutTheWaitingIndicator) {
  Start();
  struct Case {
    int32_t day, list;
    bool physical;
  };
  for (const Case& c : {Case{3, 16, true}, Case{4, 17, false}}) {
    SCOPED_TRACE(c.day);
    // Requests from the earlier pass are dropped, so the count of one below belongs to this
    // opening.
    sent.clear();
    // The day has to be set before the screen opens, because opening already sends the request for
    // that day's list: 16 on day 3, 17 on day 4.
    models->shuangMianBossModel->day = c.day;
    auto* boss = OpenBoss<RankingShuangMianBossPanel>(PANEL_ID::RankingShuangMianBossPanel);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(RankRequests().size(), 1u);
    EXPECT_EQ(RankRequests()[0]["rankId"], c.list);
    EXPECT_FALSE(RankRequests()[0].contains("pIn"));
    // Rank 5 has done no damage and is left out, which leaves one row. Rank 2 earns the 3000 of
    // the band 1-3.
    RespondRank(c.list, {Entry(2, 0, 900), Entry(5, 0, 0)}, Entry(0, 0, 0));
    std::vector<RankingShuangMianBossBar*> rows = Bars<RankingShuangMianBossBar>(boss->scrollView->gameObject());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->txtDamage->text, "造成伤害:900");
    EXPECT_EQ(rows[0]->objWuLi->activeSelf(), c.physical);
    EXPECT_EQ(rows[0]->objFaShu->activeSelf(), !c.physical);
    EXPECT_EQ(Rewards(rows[0]->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 3000}}));
    // The screen is closed and given 60 frames, so the next pass opens it anew and has to read the
    // new day.
    ui->DestroyInt(PANEL_ID::RankingShuangMianBossPanel);
    RunFrames(60);
  }
}

TEST_F(RankingBossTest, TheRaidListAndItsOwnEntryShowPointsAndRaidBands) {
  Start();
  auto* raid = OpenBoss<RankingShouLingZhanPanel>(PANEL_ID::RankingShouLingZhanPanel);
  ASSERT_NE(raid, nullptr);
  ASSERT_EQ(RankRequests().size(), 1u);
  EXPECT_EQ(RankRequests()[0]["rankId"], 18);
  EXPECT_FALSE(RankRequests()[0].contains("pIn"));
  RespondRank(18, {Entry(1, 5000, 0), Entry(9, 20, 0)}, Entry(9, 20, 0));
  std::vector<RankingShouLingZhanBar*> rows = Bars<RankingShouLingZhanBar>(raid->scrollView->gameObject());
  // Both entries have zero damage and still get rows, because this list goes by points.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->txtDamage->text, "积分:5000");
  EXPECT_EQ(Rewards(rows[0]->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 777}}));
  EXPECT_TRUE(Rewards(rows[1]->dropItems).empty()) << "rank 9 is in no raid band";
  auto* me = dynamic_cast<RankingShouLingZhanBar*>(raid->rankingBarMe.Get());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->txtDamage->text, "积分:20");
}

// The reward bands start at one: one damage on the two-faced boss, one point in the raid.
TEST_F(RankingBossTest, OneDamageOrOnePointEarnsTheBand) {
  Start();
  models->shuangMianBossModel->day = 3;
  auto* boss = OpenBoss<RankingShuangMianBossPanel>(PANEL_ID::RankingShuangMianBossPanel);
  ASSERT_NE(boss, nullptr);
  // Listed at rank 2 with a single damage, the entry is kept and takes the full 3000 of its band.
  RespondRank(16, {Entry(2, 0, 1)}, Entry(0, 0, 0));
  std::vector<RankingShuangMianBossBar*> rows = Bars<RankingShuangMianBossBar>(boss->scrollView->gameObject());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Rewards(rows[0]->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 3000}}));
  ui->DestroyInt(PANEL_ID::RankingShuangMianBossPanel);
  RunFrames(60);

  auto* raid = OpenBoss<RankingShouLingZhanPanel>(PANEL_ID::RankingShouLingZhanPanel);
  ASSERT_NE(raid, nullptr);
  // The list is empty on purpose: the own row must fill from meRank alone. One point at rank 2
  // earns the 777 of the band 1-5.
  RespondRank(18, {}, Entry(2, 1, 0));
  auto* me = dynamic_cast<RankingShouLingZhanBar*>(raid->rankingBarMe.Get());
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(Rewards(me->dropItems), (std::vector<std::pair<int32_t, int64_t>>{{1, 777}}));
}

TEST_F(RankingBossTest, ASecondTeamFillsItsOwnIcons) {
  Start();
  // The list is chosen inside the completion callback, once the panel exists. The object may be
  // null there, hence the check.
  ui->CreateAsync(PANEL_ID::RankingPanel, [](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<RankingPanel>() : nullptr) panel->ChangeRank(RankPacket::JINJIESHILIAN);
  });
  UiObject ranking = ArenaTest::Shown(PANEL_ID::RankingPanel);
  ASSERT_TRUE(ranking);
  Json heros2 = Json::array({Hero(104, 4), Hero(106, 6)});
  // Team "g2" names its heroes by the second number given to Hero, and 0 is an empty place. The
  // first team is sent empty to show that the two sets of icons do not mix.
  RespondRank(19, {Entry(1, 30, 0, {{"g2", {4, 0, 6}}, {"h2", heros2}, {"g", Json::array()}})}, Entry(0, 0, 0));
  auto rows = Bars<RankingWuJinJinJieBar>(ranking.get()->GetComponent<RankingPanel>()->scrollView->gameObject());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->txtCengShu->text, "30");
  int shown = 0;
  for (const auto& icon : rows[0]->heroIcon2) shown += icon->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  // Hero 6 stands third in "g2" but takes the second icon, because the empty place uses none up.
  EXPECT_EQ(IndexOf(rows[0]->heroIcon2[1]), 6);
  for (const auto& icon : rows[0]->heroIcon) EXPECT_FALSE(icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
