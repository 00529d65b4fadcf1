// The gate task's tip (421) as the exploration layer registers it: the text for gate tasks and
// other teleport tasks, and where its go button sends the player.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CardsFixture.h"

#include "base/HotFix.h"
#include "exploration/ui/cards/TanSuoChuanSongWeiJieTipPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/hero/RankTables.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

// Each case sets the role's level and the tower's floor, opens the tip with a task and a list of
// conditions, and reads the text or clicks the go button. The guide panel's Create is replaced by
// a recorder, so a case sees where the button leads as three numbers. The scene's remaining-enemy
// map and the check for open systems are replaced as well and answer from the fixture's fields.
// Those fields must be set before the click.
constexpr int32_t kTip = PANEL_ID::TanSuoChuanSongWeiJieTipPanel;
constexpr int32_t kGuide = PANEL_ID::MuBiaoGuidePanel;
// Condition types. The num of a rank condition is a rank row's level, met once the role's level
// reaches it; the num of a tower condition is a floor, met only once nowLevel is past it.
constexpr int32_t kRank = 3;
constexpr int32_t kTower = 4;
constexpr int32_t kSilver1 = 16;  // rank row: 白银, sub-rank 1
constexpr int32_t kGold2 = 20;    // rank row: 黄金, sub-rank 2
constexpr int32_t kGateTask = 700;
constexpr int32_t kPortalTask = 701;

StaticTanSuoTaskCondition Condition(int32_t type, int64_t num) {
  StaticTanSuoTaskCondition c;
  c.type = type;
  c.num = num;
  return c;
}

class GateTipTest : public CardsTest {
 public:
  void SetUp() override {
    CardsTest::SetUp();
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    StaticZhuJueWeiJieVo silver;
    silver.level = kSilver1;
    silver.lLevel = 2;
    silver.sLevel = 1;
    StaticZhuJueWeiJieVo gold;
    gold.level = kGold2;
    gold.lLevel = 3;
    gold.sLevel = 2;
    ranks->datapool = {silver, gold};
    tables->staticZhuJueWeiJiePool = ranks;
    // The finishType decides how the tip treats a task: 8 makes it a gate task, 3 one of the other
    // teleport tasks.
    AddTask(kGateTask).finishType = 8;
    AddTask(kPortalTask).finishType = 3;
    AddScreen(kGuide, MuBiaoGuidePanel::Describe());
    using GuideCreate = void (MuBiaoGuidePanel::*)(int32_t, int32_t, int32_t);
    // Create is overloaded, so the cast picks the version with three numbers; the slot could not
    // be named without it.
    HotFix::MethodSlot<static_cast<GuideCreate>(&MuBiaoGuidePanel::Create)>{}.Fill(
        [this](MuBiaoGuidePanel*, int32_t id, int32_t param1, int32_t param2) { guides.push_back({id, param1, param2}); });
    HotFix::MethodSlot<&TanSuo3DScene::GetRemainEnemyMap>{}.Fill([this](TanSuo3DScene*) { return remainMap; });
    // Only the daily dungeon list follows dungeonsOpen. Every other panel id counts as open, so no
    // unrelated lock changes where the button leads.
    HotFix::MethodSlot<static_cast<bool (SystemOpenModel::*)(Panels::PANEL_ID) const>(&SystemOpenModel::CheckOpen)>{}
        .Fill([this](const SystemOpenModel*, Panels::PANEL_ID id) {
          return id != PANEL_ID::EverydayFuBenListPanel || dungeonsOpen;
        });
    StartWorld();
  }

  // The role's level and the tower's current floor.
  void Progress(int32_t level, int32_t towerLevel) {
    ModelSet::Current()->roleVo->level = level;
    ModelSet::Current()->wujinModel->nowLevel = towerLevel;
  }
  UiObject Tip(int32_t taskId, std::vector<StaticTanSuoTaskCondition> conditions) {
    UiObject tip = Open(kTip);
    if (tip) tip.get()->GetComponent<TanSuoChuanSongWeiJieTipPanel>()->Create(Task(taskId), std::move(conditions));
    return tip;
  }

  std::vector<std::vector<int32_t>> guides;
  int32_t remainMap = -1;
  bool dungeonsOpen = true;
};

TEST_F(GateTipTest, TheTextNamesWhatIsStillNeeded) {
  struct Case {
    const char* label;
    int32_t task;
    std::vector<StaticTanSuoTaskCondition> conditions;
    int32_t level;
    int32_t tower;
    const char* text;
  };
  // A gate task names its conditions even when they are met, as level 30 against 16 shows. Other
  // tasks leave out met ones: level 16 meets rank 16, but floor 30 leaves "clear 30" open until
  // nowLevel is 31. For these tasks a named condition is followed by a comma unless it is last in
  // the list as given, so a met last condition leaves the comma of the one before it.
  const Case cases[] = {
      {"gate, one condition", kGateTask, {Condition(kRank, kSilver1)}, 30, 99, "前方过于危险，主角白银1阶，开启"},
      {"gate, two conditions", kGateTask, {Condition(kRank, kGold2), Condition(kTower, 30)}, 30, 99,
       "前方过于危险，主角黄金2阶，蛮荒试炼通过第30关开启"},
      {"gate, none", kGateTask, {}, 1, 1, "前方过于危险，开启"},
      {"both unmet", kPortalTask, {Condition(kRank, kSilver1), Condition(kTower, 30)}, 15, 30,
       "前方过于危险，主角白银1阶，蛮荒试炼通过第30关开启"},
      {"rank met at its level", kPortalTask, {Condition(kRank, kSilver1), Condition(kTower, 30)}, 16, 30,
       "前方过于危险，蛮荒试炼通过第30关开启"},
      {"tower met: floor 30 cleared, a met last keeps its comma", kPortalTask,
       {Condition(kRank, kSilver1), Condition(kTower, 30)}, 15, 31, "前方过于危险，主角白银1阶，开启"},
      {"other kinds say nothing", kPortalTask, {Condition(1, 5), Condition(kRank, kGold2)}, 1, 1,
       "前方过于危险，主角黄金2阶开启"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Progress(c.level, c.tower);
    UiObject tip = Tip(c.task, c.conditions);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip.Find("txtDesc").Text(), c.text);
  }
}

TEST_F(GateTipTest, TheGoButtonLeadsToTheGuideOfWhatIsMissingAndCloses) {
  OpenScene();
  struct Case {
    const char* label;
    int32_t task;
    int32_t level;
    int32_t tower;
    int32_t remain;
    bool dungeons;
    std::vector<std::vector<int32_t>> guides;
  };
  // The tower comes first: while it is unmet the guide is 23, whatever the rank. With only the
  // rank missing, the remaining-enemy map decides: this map gives 25, another gives 26 with the
  // map's id as first parameter, none gives 11, or nothing when the dungeons are closed. A gate
  // task leads nowhere even with both conditions unmet.
  const Case cases[] = {
      {"tower and rank unmet: the tower", kPortalTask, 15, 30, kOtherMap, true, {{23, 0, 0}}},
      {"rank only, enemies here", kPortalTask, 15, 31, kMap, true, {{25, 0, 0}}},
      {"rank only, enemies on another map", kPortalTask, 15, 31, kOtherMap, true, {{26, kOtherMap, 0}}},
      {"rank only, no enemies left", kPortalTask, 15, 31, -1, true, {{11, 0, 0}}},
      {"rank only, no enemies, dungeons closed", kPortalTask, 15, 31, 0, false, {}},
      {"all met", kPortalTask, 16, 31, kOtherMap, true, {}},
      {"a gate task", kGateTask, 1, 1, kOtherMap, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The recorder only appends, so the calls of the previous case have to go first.
    guides.clear();
    Progress(c.level, c.tower);
    remainMap = c.remain;
    dungeonsOpen = c.dungeons;
    UiObject tip = Tip(c.task, {Condition(kRank, kSilver1), Condition(kTower, 30)});
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip.Find("btnGo").Click());
    // The tip closes in every case, also in those where no guide opens.
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kTip); }));
    RunFrames(3);
    EXPECT_EQ(guides, c.guides);
    // A guide left open would still be there when the next case clicks.
    ui->Destroy(kGuide);
    RunFrames(2);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
