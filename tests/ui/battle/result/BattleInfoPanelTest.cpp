/*
 * Checks the record screen of one or two past fights: its texts and skill icons, the 3D line-up
 * behind it and the drawer with a unit's details. The fixture lays out small tables and assets,
 * then each panel test opens the screen and hands it records through Create. Texts and icon slots
 * are set at once, while the scene loads on its own, so tests wait until it carries the expected
 * role name and enemy id. Taps are imitated by raising BuZhenShowHeroInfo, the event the screen
 * listens to while it is open. The last tests close the screen with its scene loaded and still
 * loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/result/StatisticsFixture.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/battle/result/stats/BattleInfoScene.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kLevelOne = 300;  // a main skill with a level-1 row
constexpr int32_t kLevelTwo = 301;  // rows from level 2 only
constexpr int32_t kUnknown = 999;   // no row at all

// Only the id, the level and the icon vary; the other columns are fixed filler that these tests
// don't look at. Each row ends its own line, so rows can simply be joined.
std::string MainSkillLine(int32_t id, int32_t level, const std::string& icon) {
  return std::to_string(id) + "," + std::to_string(level) + ",0|0,2001|9,name,desc," + icon +
         ",1,0,300,60,40,5,0,0,7,,null,0,ani,1,,1,next\r\n";
}

BattleInfoVo Record(int32_t clearTime, int64_t zhanli, std::vector<int32_t> skills, std::string name) {
  BattleInfoVo vo;
  vo.battleType = 3, vo.clearTime = clearTime, vo.zhanli = zhanli, vo.skillId = std::move(skills);
  vo.roleName = std::move(name);
  return vo;
}

// The id is enough, since SceneShows recognises a line-up by it.
StaticBattleEnemyVo Enemy(int32_t id) {
  StaticBattleEnemyVo row;
  row.tempLateId = id;
  return row;
}

class BattleInfoPanelTest : public StatisticsTest {
 protected:
  // Tables, prefabs and the texture are registered before StartAssets, and the two managers are
  // created last, on top of them.
  void SetUp() override {
    StatisticsTest::SetUp();
    Tables::TableReport report("Config/SkillMain");
    auto main = std::make_shared<StaticMainSkillPool>();
    main->AddData(StaticDataPool::LoadData("id,level,atbs,passives\r\n" + MainSkillLine(kLevelOne, 1, "m300") +
                                               MainSkillLine(kLevelOne, 2, "m300b") +
                                               MainSkillLine(kLevelTwo, 2, "m301"),
                                           &report));
    // The message is built only if the check fails, so issues()[0] is not read from an empty
    // report.
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
    tables->staticMainSkillPool = main;
    auto enemies = std::make_shared<StaticEnemyShuXingPool>();
    StaticEnemyShuXingVo enemy;
    // The one enemy that the drawer test can show; its slot refers to id 500.
    enemy.id = 500, enemy.name = "敌人", enemy.color = 2, enemy.skillIds = {0, 0, 0, 0, 0};
    enemies->datapool.push_back(enemy);
    tables->staticEnemyShuXingPool = enemies;
    UsePrefab(PathOf(PANEL_ID::BattleInfoPanel));
    UsePrefab(SceneIds::GetSceneString(Scenes::BattleInfoScene));
    // Only the level-1 icon of skill 300 has a texture. The level-2 rows name m300b and m301, so
    // an icon taken from the wrong level would not match.
    AddAsset("PicRes/skillIcon/m300.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
    scenes = CreateSceneManager();
  }
  void TearDown() override {
    // The raw pointer is dropped before the base class takes the screens down.
    panel = nullptr;
    StatisticsTest::TearDown();
  }

  BattleInfoPanel* OpenPanel() {
    shown = Open(PANEL_ID::BattleInfoPanel);
    panel = shown.get() ? shown.get()->GetComponent<BattleInfoPanel>() : nullptr;
    return panel;
  }
  BattleInfoScene* Scene() const { return dynamic_cast<BattleInfoScene*>(scenes->Get3DScene(Scenes::BattleInfoScene)); }
  // Meant for polling: the scene, its record and its enemy row may each still be missing, so each
  // is tested before it is read.
  bool SceneShows(const std::string& roleName, int32_t enemyId) const {
    BattleInfoScene* scene = Scene();
    return scene && scene->battleInfoVo && scene->battleInfoVo->roleName == roleName && scene->staticBattleEnemyVo &&
           scene->staticBattleEnemyVo->tempLateId == enemyId;
  }

  _3DSceneManager* scenes = nullptr;
  UiObject shown;
  BattleInfoPanel* panel = nullptr;
};

// Frames count 30 to the second and the fraction is dropped: 59 / 30 gives 1, shown as 00:01.
// Whole hours are left out, and a negative time shows as 00:00 with a message in the log.
TEST_F(BattleInfoPanelTest, ClearTimesShowMinutesAndSecondsWithinTheHour) {
  struct Case {
    int32_t frames;
    const char* text;
  };
  // 3,723 frames are 124 s; 111,000 frames are 3,700 s, one hour and 01:40; 59 frames are 1 s.
  const Case cases[] = {{3723, "02:04"}, {111000, "01:40"}, {0, "00:00"}, {59, "00:01"}, {-90, "00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    EXPECT_EQ(BattleInfoPanel::ClearTimeText(c.frames), c.text);
  }
  EXPECT_TRUE(log->Contains("clear time -90 is negative"));
}

TEST_F(BattleInfoPanelTest, OneFightFillsTheTextsAndShowsItsLineUpInTheScene) {
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_FALSE(shown.Find("selectGroup").Active());
  // The three skills cover a level-1 row, rows that start at level 2, and no row at all. A skill
  // without an icon leaves its slot hidden; the others don't move up.
  const BattleInfoVo record = Record(3723, 45678, {kLevelOne, kLevelTwo, kUnknown}, "甲");
  const StaticBattleEnemyVo enemy = Enemy(71);
  panel->Create(&record, &enemy);
  ASSERT_TRUE(RunUntil([&] { return SceneShows("甲", 71); }));
  EXPECT_EQ(shown.Find("txtTime").Text(), "02:04");
  EXPECT_EQ(shown.Find("txtZhanLi").Text(), "45678");
  EXPECT_FALSE(shown.Find("selectGroup").Active());
  // Only a skill with its own level-1 row shows an icon.
  ASSERT_EQ(panel->imgSkills.size(), 3u);
  EXPECT_TRUE(shown.Find("skills/imgSkill0").Active());
  EXPECT_FALSE(shown.Find("skills/imgSkill1").Active());
  EXPECT_FALSE(shown.Find("skills/imgSkill2").Active());
  // The slot is active at once, but its texture arrives later, so this has to wait.
  EXPECT_TRUE(RunUntil([&] { return panel->imgSkills[0].Get()->mainTexture == "PicRes/skillIcon/m300"; }));

  // A record of fewer skills hides the slots past them.
  const BattleInfoVo fewer = Record(30, 1, {}, "乙");
  // The second Create on the same panel must undo the first: slot 0 was showing an icon. No frames
  // are run, as the slots and texts change within the call.
  panel->Create(&fewer, &enemy);
  EXPECT_FALSE(shown.Find("skills/imgSkill0").Active());
  EXPECT_EQ(shown.Find("txtTime").Text(), "00:01");
}

TEST_F(BattleInfoPanelTest, TheSelectorOfTwoFightsSwitchesOnlyTheLineUp) {
  ASSERT_NE(OpenPanel(), nullptr);
  const BattleInfoVo first = Record(3723, 100, {kLevelOne}, "甲");
  const BattleInfoVo second = Record(111000, 200, {}, "乙");
  const StaticBattleEnemyVo enemy1 = Enemy(71), enemy2 = Enemy(72);
  panel->Create(&first, &second, &enemy1, &enemy2);
  ASSERT_TRUE(RunUntil([&] { return SceneShows("甲", 71); }));
  // The selector appears only with the form of Create that takes two fights; the test above
  // expects it hidden for one.
  EXPECT_TRUE(shown.Find("selectGroup").Active());

  ASSERT_TRUE(shown.Find("selectGroup/tab2").Click());
  ASSERT_TRUE(RunUntil([&] { return SceneShows("乙", 72); }));
  // The texts stay those of the first fight.
  EXPECT_EQ(shown.Find("txtTime").Text(), "02:04");
  EXPECT_EQ(shown.Find("txtZhanLi").Text(), "100");
  EXPECT_TRUE(shown.Find("skills/imgSkill0").Active());

  // Going back works without a new Create, so the panel must keep both fights.
  ASSERT_TRUE(shown.Find("selectGroup/tab1").Click());
  EXPECT_TRUE(RunUntil([&] { return SceneShows("甲", 71); }));
}

TEST_F(BattleInfoPanelTest, TheRecordsAreCopiesSoTheCallersMayGo) {
  ASSERT_NE(OpenPanel(), nullptr);
  {
    // Both objects die at the end of the block, while the scene may still be loading. A panel that
    // kept the bare pointers would later pass on freed memory.
    auto record = std::make_unique<BattleInfoVo>(Record(60, 5, {}, "丙"));
    auto enemy = std::make_unique<StaticBattleEnemyVo>(Enemy(80));
    panel->Create(record.get(), enemy.get());
  }
  EXPECT_TRUE(RunUntil([&] { return SceneShows("丙", 80); }));
  EXPECT_EQ(shown.Find("txtTime").Text(), "00:02");
}

TEST_F(BattleInfoPanelTest, ATappedSlotSlidesTheDrawerInAndATapOnNothingSlidesItOut) {
  ASSERT_NE(OpenPanel(), nullptr);
  const BattleInfoVo record = Record(30, 1, {}, "甲");
  const StaticBattleEnemyVo enemy = Enemy(71);
  panel->Create(&record, &enemy);
  RunFrames(2);
  BuZhenHeroInfo* drawer = panel->buZhenHeroInfo.Get();
  ASSERT_NE(drawer, nullptr);
  // The closed drawer is active but slid out, so blOpen, not its activity, tells whether it is
  // open.
  EXPECT_TRUE(drawer->gameObject()->activeInHierarchy());
  EXPECT_FALSE(drawer->blOpen);

  EnemyBuZhenVo slot;
  slot.enemyHeroId = 500;
  // The payload carries only the address, so the slot must live through the raises below.
  const EnemyBuZhenVo* tapped = &slot;
  auto raise = [](const Payload& payload) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenShowHeroInfo, payload);
  };
  raise(Payload::Of(tapped));
  EXPECT_TRUE(drawer->blOpen);
  ASSERT_TRUE(drawer->enemyBuZhenVo.has_value());
  EXPECT_EQ(drawer->enemyBuZhenVo->enemyHeroId, 500);
  // The slot shown again is refused: the drawer slides out.
  raise(Payload::Of(tapped));
  EXPECT_FALSE(drawer->blOpen);
  // The same slot opens the drawer again, so the refusal above depends on the drawer being open,
  // not on the slot having been seen before.
  raise(Payload::Of(tapped));
  ASSERT_TRUE(drawer->blOpen);
  raise(Payload());
  EXPECT_FALSE(drawer->blOpen);
  // Repeated on a closed drawer: an empty payload must close only, never toggle.
  raise(Payload());
  EXPECT_FALSE(drawer->blOpen);
}

TEST_F(BattleInfoPanelTest, ClosingDestroysTheSceneAndStopsListening) {
  // Counted before opening and compared with that, so listeners that exist anyway don't matter.
  const size_t before = EventCenter::instance().ListenerCount(GameEventTypeDefine::BuZhenShowHeroInfo);
  ASSERT_NE(OpenPanel(), nullptr);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::BuZhenShowHeroInfo), before + 1);
  const BattleInfoVo record = Record(30, 1, {}, "甲");
  const StaticBattleEnemyVo enemy = Enemy(71);
  panel->Create(&record, &enemy);
  // The scene must be there before the close, or its disappearance would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return SceneShows("甲", 71); }));
  ui->Destroy(PANEL_ID::BattleInfoPanel);
  panel = nullptr;
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattleInfoPanel) && !Scene(); }));
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::BuZhenShowHeroInfo), before);
}

TEST_F(BattleInfoPanelTest, APanelClosedWhileItsSceneLoadsTakesTheSceneAlong) {
  ASSERT_NE(OpenPanel(), nullptr);
  const BattleInfoVo record = Record(30, 1, {}, "甲");
  const StaticBattleEnemyVo enemy = Enemy(71);
  panel->Create(&record, &enemy);
  // Confirms that the load is really under way; otherwise the close below would test the same
  // thing as the test above.
  ASSERT_TRUE(scenes->IsLoading(Scenes::BattleInfoScene));
  ui->Destroy(PANEL_ID::BattleInfoPanel);
  panel = nullptr;
  EXPECT_TRUE(RunUntil(
      [&] { return !scenes->IsLoading(Scenes::BattleInfoScene) && !ui->HadOpenPanel(PANEL_ID::BattleInfoPanel); }));
  // Gives a scene that arrives late two frames to show up before it is ruled out.
  RunFrames(2);
  EXPECT_EQ(Scene(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
