// The floor-list form of the tower screen (no panel id loads it: the tests build it): the floors
// listed around the current one, the spring to the next floor after a win, and the refresh of
// the skip-formation boxes after a loss.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/core/BattleEndReport.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinPanel.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/prefab/Prefab.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Builds the list form of the tower screen straight from its prefab description and watches how it
// moves from floor to floor. SetUp() swaps in tables of 100 floors and replaces the list's spring
// with a recorder, so a test sees which index would be sprung to and when, without any scrolling.
// A typical test calls Build() at a floor, raises a win or a loss, moves the model on as the
// server would, and then signals the closing of the victory panel. The recorder holds this
// fixture's address, so TearDown() removes it before anything else.
class WuJinPanelTest : public TowerTest {
 protected:
  static constexpr int32_t kAllFloors = 100;

  // The base runs first, because the tables replaced here are the ones it sets up. A floor finds
  // its enemy by id: floor 11 has battleId 5011, and the enemy row with tempLateId 5011 must exist
  // for the fight to start.
  void SetUp() override {
    TowerTest::SetUp();
    auto floors = std::make_shared<StaticWuJinPool>();
    auto enemies = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t level = 1; level <= kAllFloors; ++level) {
      StaticWuJinVo row;
      row.level = level, row.battleId = 5000 + level;
      floors->datapool.push_back(row);
      StaticBattleEnemyVo enemy;
      enemy.tempLateId = 5000 + level;
      enemies->datapool.push_back(enemy);
    }
    tables->staticWuJinPool = floors;
    tables->staticBattleWuJinPool = enemies;
    UsePrefab(WuJinBigBar::kSmallPath);
    UsePrefab(WuJinBigBar::kBigPath);
    // The recorder runs in place of the real method, so the list never moves; each call leaves
    // only its index and duration in springs.
    HotFix::MethodSlot<&EndlessScrollView::SpringToIndex>().Fill(
        [this](EndlessScrollView*, int index, float duration) { springs.emplace_back(index, duration); });
  }
  void TearDown() override {
    HotFix::MethodSlot<&EndlessScrollView::SpringToIndex>().Clear();
    // The panel was built by hand, so it has to be destroyed by hand, while the fixture's managers
    // still exist. The two frames let the destruction complete before the base tears them down.
    if (WuJinPanel* p = panel.Get()) Engine::Object::Destroy(p->gameObject());
    RunFrames(2);
    TowerTest::TearDown();
  }
  // The floor is set before the tree is built, because the panel lists the floors around it as it
  // comes up. Returns null when the build fails.
  WuJinPanel* Build(int32_t nowLevel) {
    Tower().nowLevel = nowLevel;
    Engine::GameObject* go =
        Prefab::Build::Tree(WuJinPanel::kPrefabPath, WuJinPanel::Describe(), ui->gameObject()->transform());
    panel = go ? go->GetComponent<WuJinPanel>() : nullptr;
    RunFrames(10);
    return panel.Get();
  }
  // The floors of the list's rows, in order.
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> out;
    EndlessScrollView* list = panel.Get() ? panel.Get()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& row : list->datas)
        if (const auto* floor = row ? row->data.As<std::shared_ptr<const StaticWuJinVo>>() : nullptr)
          out.push_back((*floor)->level);
    return out;
  }
  static void Win(int32_t frames) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 1, report->battleFm = frames, report->buZhenId = kFormation;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  }
  static void Loss() {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 2;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  }

  Engine::Ref<WuJinPanel> panel;
  std::vector<std::pair<int, float>> springs;
};

TEST_F(WuJinPanelTest, TheListHoldsTheFloorsAroundTheCurrentOneWithinTheTable) {
  struct Case {
    int32_t nowLevel, first, last;
  };
  // The window has five floors, from one below the current floor to three above, and is shifted to
  // stay within 1 to 100. Floor 10 gives 9 to 13; floor 98 would give 97 to 101 and is moved back
  // to 96 to 100.
  const Case cases[] = {{1, 1, 5}, {10, 9, 13}, {100, 96, 100}, {98, 96, 100}, {3, 2, 6}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nowLevel);
    ASSERT_NE(Build(c.nowLevel), nullptr);
    const std::vector<int32_t> floors = Listed();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front(), c.first);
    EXPECT_EQ(floors.back(), c.last);
    EXPECT_EQ(static_cast<int32_t>(floors.size()), c.last - c.first + 1);
    // The shift moves the current floor within the window, so nowIndex is not fixed: 0 for floor
    // 1, 1 for floor 10, 2 for floor 98 and 4 for floor 100.
    EXPECT_EQ(floors[static_cast<size_t>(panel.Get()->nowIndex)], c.nowLevel);
    Engine::Object::Destroy(panel.Get()->gameObject());
    RunFrames(2);
  }
}

TEST_F(WuJinPanelTest, AWinWithoutARecordSpringsOnAfterTheBarAnimationOnceTheVictoryPanelCloses) {
  Start();
  // The check compares with the records of the floor shown after the answer.
  Record(11, 100, 100);
  ASSERT_NE(Build(10), nullptr);
  formationPower = 5000;
  // 900 frames and power 5000 are both above floor 11's record of 100 and 100, so neither is
  // beaten and no record panel comes between the victory panel and the spring.
  Win(900);
  Tower().nowLevel = 11;
  panel.Get()->ShowView();
  EXPECT_EQ(panel.Get()->nowIndex, 1);  // floors 10 … 14, the cleared one at the top
  Closed<BattleWinPanel>();
  // The spring waits for the bar's animation: it has not come after 40 frames, but has come once
  // by frame 70. Index 1 is floor 11 in the list from 10 to 14.
  RunFrames(40);
  EXPECT_TRUE(springs.empty());
  RunFrames(30);
  ASSERT_EQ(springs.size(), 1u);
  EXPECT_EQ(springs[0].first, 1);
  EXPECT_FLOAT_EQ(springs[0].second, 0.3f);
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinUpdateRecode1Panel));
}

TEST_F(WuJinPanelTest, AfterARecordTheListSpringsOnlyWhenTheRecordPanelCloses) {
  Start();
  ASSERT_NE(Build(10), nullptr);  // no records: any win beats both
  Win(900);
  Tower().nowLevel = 11;
  Closed<BattleWinPanel>();
  // 90 frames are more than the spring needed without a record, so an empty list here means that
  // it is held back by the record panel and not merely late.
  RunFrames(90);
  EXPECT_TRUE(springs.empty());
  EXPECT_TRUE(Shown(PANEL_ID::WuJinUpdateRecode1Panel));
  Closed<WuJinUpdateRecodePanel>();
  RunFrames(70);
  EXPECT_EQ(springs.size(), 1u);
}

TEST_F(WuJinPanelTest, AContinuousRunStartsTheNextFloorAndNeverAnimates) {
  Start();
  ASSERT_NE(Build(10), nullptr);
  Tower().lianXu = true;
  Win(900);
  Tower().nowLevel = 11;
  Closed<BattleWinPanel>();
  // Long enough for the delayed spring to have shown up. In a continuous run the list is rebuilt
  // around floor 11 instead, so it begins at floor 10.
  RunFrames(120);
  EXPECT_TRUE(springs.empty());
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].entry, "Init3");
  EXPECT_EQ(starts[0].enemy, 5011);
  EXPECT_TRUE(starts[0].autoChallenge);
  EXPECT_EQ(panel.Get()->lastLevel, 11);
  EXPECT_EQ(Listed().front(), 10);
}

TEST_F(WuJinPanelTest, ALossRefreshesTheSkipFormationBoxOnEveryBigBar) {
  Start();
  Store::PlayerPrefs::SetInt(TowerParts::SkipBuZhenKey(), 1);
  ASSERT_NE(Build(10), nullptr);
  std::vector<SelfCheckBox*> boxes;
  for (const auto& ref : panel.Get()->scrollView.Get()->bars)
    if (auto* bar = dynamic_cast<WuJinBigBar*>(ref.Get()); bar && bar->checkSkipBuZhen.Get())
      boxes.push_back(bar->checkSkipBuZhen.Get());
  // With a single box the test could not tell a refresh of the current floor's bar from one of all
  // bars.
  ASSERT_GE(boxes.size(), 2u);
  for (SelfCheckBox* box : boxes) EXPECT_TRUE(box->Selected());
  Loss();
  EXPECT_EQ(Store::PlayerPrefs::GetInt(TowerParts::SkipBuZhenKey(), -1), 0);
  for (SelfCheckBox* box : boxes) EXPECT_FALSE(box->Selected());
  // One report for the loss, however many bars are refreshed.
  ASSERT_EQ(TowerSends().size(), 1u);
  EXPECT_FALSE(TowerSends()[0].json.value("win", true));
}

}  // namespace
}  // namespace Veyrun::Testing
