// The start sequence from a mode's entry to the configured battle screen. The formation screen,
// the battle screen's set-ups, the map data and the music are observed through their methods'
// slots (each records its call into one journal), so a test reads the order in which the tool
// drives them; the screens themselves open through the UI manager as in the game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/space/BattleMapModel.h"
#include "battle/view/effects/CutSceneFixture.h"
#include "core/defines/GameDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenPanel.h"

namespace Veyrun::Testing {
namespace {

using T = BattleTypeDefine;
using EnemyRow = BattleStartTool::EnemyRow;
using Cells = BattlePanel::ModelsByCell;
using Handles = BattlePanel::Handles;

// Drives the start tool from each kind of entry to a configured battle screen and checks the order
// of its steps. Method slots replace the formation set-ups, the battle set-ups, map data and
// music, and write one line per call into a shared journal. The formation slots also keep the
// callback they are handed; the tests call it with a small formation to play the player's start.
// Further tests cover guides, retries, continuous runs and bench battles, and a last one uses the
// real formation screen.
constexpr int32_t kGuideId = 7;
// The enemy template for which SetUp registers a guide, and only for the type FUBEN; other
// templates and types start without one.
constexpr int32_t kGuidedTemplate = 5;

// The journal's name for an enemy row: its template id, or "none" for a null row.
std::string Of(const EnemyRow& enemy) { return enemy ? std::to_string(enemy->tempLateId) : "none"; }

// Common ground for the tests with a replaced formation screen: it registers prefabs and the guide
// row, fills the slots and offers the journal helpers.
class BattleStartToolTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    // The folder plus "guide1" is the path the guide row below leads to, so the real preload finds
    // a small cut-scene here.
    AddPrefab(std::string(BattleGuidePanel::kTimelineFolder) + "guide1",
              [](Engine::Transform* parent) { return MakeCutScene(CutScenePlan{}, parent, "guide1")->gameObject(); });
    UsePrefab(BattleGuidePanel::kPrefabPath);
    // The formation screen as its layer registers it, else a bare one: its steps are all slots here.
    if (const std::string path = PathOf(PANEL_ID::BuZhenPanel); Assets::PrefabRegistry::Contains(path))
      UsePrefab(path);
    else
      AddScreen(
          PANEL_ID::BuZhenPanel,
          ScreenBuilder<BuZhenPanel>({.name = "BuZhenPanel", .intPanelId = PANEL_ID::BuZhenPanel, .bl3dPanel = true}));
    StartScreens();
    // The fixture makes its models before the battle layer adds the formation map model.
    if (!models->battleBZMapModel) models->battleBZMapModel = std::make_shared<BattleMapModel>();
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    // A pool with a single row: a guide exists just for FUBEN against template 5.
    auto guides = std::make_shared<StaticBattleGuidePool>();
    StaticBattleGuideVo row;
    row.id = kGuideId, row.timeLinePath = "guide1", row.triggerType = 2;
    row.battleType = T::FUBEN, row.battleId = kGuidedTemplate;
    guides->datapool.push_back(row);
    StaticDataPool::instance->staticBattleGuidePool = guides;
    // The slots are filled last, after the screens have started, so the journal begins with the
    // test's own calls.
    Record();
  }
  void TearDown() override {
    // The slots outlive the fixture and their functions capture it, so they are cleared first, the
    // newest one first.
    for (auto it = clears_.rbegin(); it != clears_.rend(); ++it) (*it)();
    StaticDataPool::instance->staticBattleGuidePool.reset();
    BattleScreenTest::TearDown();
  }

  // Fills the slot of one method and notes how to clear it. The method is a template argument, so
  // the clearing function captures nothing and can be kept with the others in one list.
  template <auto Method, class F>
  void Slot(F fn) {
    VEYRUN_HOTFIX_SLOT_(Method).Fill(std::move(fn));
    clears_.push_back([] { VEYRUN_HOTFIX_SLOT_(Method).Clear(); });
  }

  // Every step the tool drives, into `journal`.
  void Record() {
    // Copied into the slots' functions. It holds only the fixture's address, so every copy writes
    // into the same journal.
    auto note = [this](std::string line) { journal.push_back(std::move(line)); };
    Slot<&BuZhenPanel::InitMap>([this, note](BuZhenPanel* panel, const std::string& path, BuZhenPanel::MapFinish done) {
      note("InitMap " + path);
      panel->initMap = true;  // as the screen's own step marks it
      // The path goes into the object's name, so a test can tell which map it was given.
      formationMap = Engine::GameObject::Create("map " + path);
      // The map is reported ready within the call, so whatever the tool does in this callback is
      // journaled straight after the InitMap line.
      if (done) done(formationMap);
    });
    Slot<&BattleMapModel::CreateInitBuZhenMapData>(
        [note](BattleMapModel*, int32_t id) { note("mapData " + std::to_string(id)); });
    // Keeping the callback marks the end of the set-up: the tests wait until `start` is set and
    // then call it in place of the player.
    auto keep = [this](FormationStartCallBack callback) { start = std::move(callback); };
    Slot<&BuZhenPanel::InitBattle>(
        [note, keep](BuZhenPanel*, int32_t type, EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge) {
          // The line reads type, enemy template and an optional "auto": "InitBattle 1 1 auto" is
          // type 1 against template 1 with automatic challenge.
          note("InitBattle " + std::to_string(type) + " " + Of(enemy) + (autoChallenge ? " auto" : ""));
          keep(std::move(callback));
        });
    Slot<&BuZhenPanel::InitBattlePVP>(
        [note, keep](BuZhenPanel*, int32_t type, std::shared_ptr<PVPRoleVo> role, FormationStartCallBack callback) {
          note("InitBattlePVP " + std::to_string(type) + (role ? " " + role->roleId : " none"));
          keep(std::move(callback));
        });
    // Two set-ups take the same arguments, so one maker builds both functions and only the name in
    // the line differs.
    auto pair = [note, keep](const char* name) {
      return [note, keep, name](BuZhenPanel*, EnemyRow one, EnemyRow two, FormationStartCallBack callback,
                                bool autoChallenge) {
        note(std::string(name) + " " + Of(one) + " " + Of(two) + (autoChallenge ? " auto" : ""));
        keep(std::move(callback));
      };
    };
    Slot<&BuZhenPanel::InitJinJieShiLian>(pair("InitJinJieShiLian"));
    Slot<&BuZhenPanel::InitHouTaiJinJieA>(pair("InitHouTaiJinJieA"));
    Slot<&BuZhenPanel::InitHouTaiManHuang>(
        [note, keep](BuZhenPanel*, EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge) {
          note("InitHouTaiManHuang " + Of(enemy) + (autoChallenge ? " auto" : ""));
          keep(std::move(callback));
        });
    Slot<&BuZhenPanel::InitShenGeShiLian>([note, keep](BuZhenPanel*, std::shared_ptr<const StaticShenGeShiLianVo> row,
                                                       EnemyRow enemy, FormationStartCallBack callback, bool) {
      // A missing row is written as -1, so the line still shows that the call was made.
      note("InitShenGeShiLian " + std::to_string(row ? row->id : -1) + " " + Of(enemy));
      keep(std::move(callback));
    });
    Slot<&BuZhenPanel::InitShenHuaBoss>([note, keep](BuZhenPanel*, std::shared_ptr<const StaticShenHuaBossVo> row,
                                                     EnemyRow enemy, FormationStartCallBack callback) {
      note("InitShenHuaBoss " + std::to_string(row ? row->id : -1) + " " + Of(enemy));
      keep(std::move(callback));
    });
    Slot<&BuZhenPanel::InitXianDingZhaoMu>([note, keep](BuZhenPanel*,
                                                        std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> row,
                                                        EnemyRow enemy, FormationStartCallBack callback) {
      note("InitXianDingZhaoMu " + std::to_string(row ? row->id : -1) + " " + Of(enemy));
      keep(std::move(callback));
    });

    // The battle screen's set-ups.
    auto screen = [this](BattlePanel* panel, std::string line, Handles* handles) {
      journal.push_back(std::move(line));
      // Remembers the screen that was set up, which the retry test needs to reach its restart
      // callback.
      battleScreen = panel;
      // The number of asset handles passed over; set-ups that take none record 0.
      handed = handles ? handles->size() : 0;
    };
    Slot<&BattlePanel::CreatePVE>([screen](BattlePanel* panel, int32_t type, int32_t buzhenId, EnemyRow enemy,
                                           const Cells&, const Cells&, Engine::GameObject*, Handles* handles,
                                           int32_t nuQi) {
      // The anger comes last in the line, as in "CreatePVE 1 4 1 anger 1100": type, formation
      // index, enemy template, anger.
      screen(panel,
             "CreatePVE " + std::to_string(type) + " " + std::to_string(buzhenId) + " " + Of(enemy) + " anger " +
                 std::to_string(nuQi),
             handles);
    });
    Slot<&BattlePanel::CreatePVP>([screen](BattlePanel* panel, int32_t type, int32_t buzhenId,
                                           std::shared_ptr<PVPRoleVo> role, const Cells&, const Cells&,
                                           Engine::GameObject*, Handles* handles) {
      screen(panel,
             "CreatePVP " + std::to_string(type) + " " + std::to_string(buzhenId) + (role ? " " + role->roleId : ""),
             handles);
    });
    Slot<&BattlePanel::CreatePVEShenHuaBoss>([screen](BattlePanel* panel, int32_t type, int32_t,
                                                      const ShenHuaShiLianVo& r, EnemyRow enemy, const Cells&,
                                                      const Cells&, Engine::GameObject*, Handles* handles) {
      screen(panel,
             "CreatePVEShenHuaBoss " + std::to_string(type) + " record " + std::to_string(r.type) + " " + Of(enemy),
             handles);
    });
    Slot<&BattlePanel::CreateCeShi>([this, screen](BattlePanel* panel, Engine::GameObject* map) {
      screen(panel, std::string("CreateCeShi ") + (map ? map->name() : "none"), nullptr);
      // Kept apart from the journal line so that a test can check the parent of this map.
      ceShiMap = map;
    });
    Slot<&BattlePanel::CreatePVESPlayVideo>([screen](BattlePanel* panel, int32_t type) {
      screen(panel, "CreatePVESPlayVideo " + std::to_string(type), nullptr);
    });
    Slot<&BattlePanel::CreateDianFengXueZhan>([screen](BattlePanel* panel, int32_t type) {
      screen(panel, "CreateDianFengXueZhan " + std::to_string(type), nullptr);
    });
    Slot<&BattlePanel::CreateGuidePane>([this](BattlePanel*, BattleGuidePanel* guide) {
      // Written for every battle that comes through the formation screen, with or without a guide,
      // so Start can take it as the sign that the screen is configured.
      journal.push_back(guide ? "guide" : "no guide");
      guidePane = guide;
    });

    Slot<&AudioManager::SaveNowProgress>([note](AudioManager*) { note("save music"); });
    // The method has overloads, so the cast names the one to replace.
    Slot<static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlayYinYue)>(
        [note](AudioManager*, const std::string& path) { note("music " + path); });
    Slot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(&AudioManager::PlayYinXiao)>(
        [note](AudioManager*, const std::string& name, int32_t group) -> Engine::AudioSource* {
          note("sound " + name + " " + std::to_string(group));
          // No sound is played, so there is no source to return.
          return nullptr;
        });
    Slot<&StaticBattleGuidePool::GetStaticDataVoByBattleId>(
        [this](const StaticBattleGuidePool* pool, int32_t type, int32_t id) {
          // Counts the questions, so a test can tell "no guide found" from "never asked".
          ++guideLookups;
          std::vector<const StaticBattleGuideVo*> rows;
          // Type and template must both match; the same template in another type finds nothing.
          // The pointers refer to the pool's rows and last as long as the pool.
          for (const StaticBattleGuideVo& vo : pool->datapool)
            if (vo.battleType == type && vo.battleId == id) rows.push_back(&vo);
          return rows;
        });
  }

  // Each row's music name is made from its template id, so template 2 is heard in the journal as
  // "music bgm/bgm2".
  static EnemyRow Enemy(int32_t tempLateId, std::string map = "xuedi", int32_t mapDataId = 3) {
    auto row = EnemyTemplate(1, kWolf, tempLateId);
    row->mapName = std::move(map);
    row->mapDataId = mapDataId;
    row->bgm = "bgm" + std::to_string(tempLateId);
    return row;
  }
  // A formation of index 4 with one own model and its handle.
  std::shared_ptr<FormationStartList> List() {
    auto list = std::make_shared<FormationStartList>();
    // This index comes back as the second number of the battle lines, as in "CreatePVE 1 4 2 anger
    // 0".
    list->buzhenId = 4;
    list->myModels.push_back({{0, 0}, Engine::GameObject::Create("hero")});
    // One handle, so `handed` must be 1 when the formation's handles reach the battle screen.
    list->handles.push_back(std::make_shared<Assets::AssetHandle>("hero model"));
    return list;
  }
  // The formation screen's hand-over, then frames until the battle screen is configured.
  bool Start() {
    // Without a kept callback no formation set-up has run, and there is nothing to start.
    if (!start) return false;
    // Only lines written after the hand-over count. In a retry or a continuous run the journal
    // still has the guide line of the battle before.
    const size_t before = journal.size();
    start(List());
    // Emptied so that the next wait for `start` ends with a new set-up and not with this one.
    start = nullptr;
    return RunUntil([&] {
      for (size_t i = before; i < journal.size(); ++i)
        if (journal[i].rfind("guide", 0) == 0 || journal[i] == "no guide") return true;
      return false;
    });
  }
  // The lines from the first one starting with `from`.
  std::vector<std::string> From(const std::string& from) const {
    // Finds the first line with this beginning and returns everything after it too, which checks
    // order as well as content. No match gives an empty list.
    for (size_t i = 0; i < journal.size(); ++i)
      if (journal[i].rfind(from, 0) == 0) return {journal.begin() + static_cast<long>(i), journal.end()};
    return {};
  }
  int Count(const std::string& line) const {
    int n = 0;
    // Counts whole lines; a line that merely begins the same does not count.
    for (const auto& l : journal) n += l == line;
    return n;
  }

  // One list for all replaced steps, in the order of their calls; tests with several cases clear
  // it for each.
  std::vector<std::string> journal;
  // The formation screen's start callback, set by the replaced set-ups and emptied by Start.
  FormationStartCallBack start;
  // The map made by the last InitMap call, compared with the one the tool holds.
  Engine::GameObject* formationMap = nullptr;
  Engine::GameObject* ceShiMap = nullptr;
  BattlePanel* battleScreen = nullptr;
  BattleGuidePanel* guidePane = nullptr;
  size_t handed = 0;
  int guideLookups = 0;

 private:
  // One clearing function for each filled slot, run by TearDown.
  std::vector<std::function<void()>> clears_;
};

// Entries through the formation screen: the screen opens, its map and map data load in the
// entry's order and its set-up gets the rows.
TEST_F(BattleStartToolTest, EachEntryLoadsItsMapAndMapDataInItsOrderAndSetsUpTheFormationScreen) {
  auto trial = std::make_shared<StaticShenGeShiLianVo>();
  trial->id = 41;
  auto boss = std::make_shared<StaticShenHuaBossVo>();
  boss->id = 42;
  auto dungeon = std::make_shared<StaticXianDingZhaoMuFuBenVo>();
  dungeon->id = 43;
  auto role = std::make_shared<PVPRoleVo>();
  role->roleId = "r9";
  struct Case {
    const char* name;
    std::function<void(BattleStartTool&)> enter;
    int32_t battleType;
    // The exact journal up to the set-up. The level entry loads its map first and its map data
    // last; the others load the map data first. Arena and duel have no enemy row and use map data
    // 1 with the map TS.
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"level",
       [](BattleStartTool& t) { t.Init(T::FUBEN, Enemy(1, "a", 11), nullptr, nullptr, true); },
       T::FUBEN,
       {"InitMap Model/BattleMap/a", "InitBattle 1 1 auto", "mapData 11"}},
      {"arena",
       [role](BattleStartTool& t) { t.InitPVP(T::JJC, role, nullptr); },
       T::JJC,
       {"mapData 1", "InitMap Model/BattleMap/TS", "InitBattlePVP 5 r9"}},
      {"duel",
       [role](BattleStartTool& t) { t.InitPVP(T::QIECUO, role, nullptr); },
       T::QIECUO,
       {"mapData 1", "InitMap Model/BattleMap/TS", "InitBattlePVP 10 r9"}},
      {"tower",
       [](BattleStartTool& t) { t.InitManHuangShiLian(Enemy(2, "b", 12), false, nullptr, false); },
       T::WUJIN,
       {"mapData 12", "InitMap Model/BattleMap/b", "InitBattle 3 2"}},
      {"tower in the background",
       [](BattleStartTool& t) { t.InitManHuangShiLian(Enemy(2, "b", 12), true, nullptr, true); },
       T::WUJIN,
       {"mapData 12", "InitMap Model/BattleMap/b", "InitHouTaiManHuang 2 auto"}},
      {"advance trial in the background",
       [](BattleStartTool& t) { t.InitJinJieShiLian(Enemy(3, "c", 13), Enemy(4, "d", 14), true, nullptr, false); },
       T::JINJIESHILIAN,
       {"mapData 13", "InitMap Model/BattleMap/c", "InitHouTaiJinJieA 3 4"}},
      {"race trial",
       [trial](BattleStartTool& t) { t.InitShenGeShiLian(trial, Enemy(5, "e", 15), nullptr, false); },
       T::SHENGE_SHILIAN,
       {"mapData 15", "InitMap Model/BattleMap/e", "InitShenGeShiLian 41 5"}},
      {"boss-damage trial",
       [boss](BattleStartTool& t) {
         t.InitShenHuaShiLian(std::make_shared<ShenHuaShiLianVo>(), boss, Enemy(6, "f", 16), nullptr);
       },
       T::SHENHUASHILIAN,
       {"mapData 16", "InitMap Model/BattleMap/f", "InitShenHuaBoss 42 6"}},
      {"limited dungeon",
       [dungeon](BattleStartTool& t) { t.InitXianDingZhaoMu(dungeon, Enemy(7, "g", 17), nullptr); },
       T::XIANDINGZHAOMU,
       {"mapData 17", "InitMap Model/BattleMap/g", "InitXianDingZhaoMu 43 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // Each case gets a new tool, so no map, type or callback is left from the one before.
    auto tool = std::make_shared<BattleStartTool>();
    c.enter(*tool);
    // The set-up runs only after the formation screen has opened, so its callback is waited for.
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    EXPECT_EQ(journal, c.steps);
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
    EXPECT_EQ(tool->battleType, c.battleType);
    // The tool keeps the map the formation screen loaded; the battle screen is later opened over
    // it.
    EXPECT_EQ(tool->objMap.Get(), formationMap);
    ui->Destroy(PANEL_ID::BuZhenPanel);
    // Dropped unused, as this test ends before the hand-over; otherwise the next case's wait would
    // end at once.
    start = nullptr;
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, AnExplorationFightOnTheFirstTemplateStartsWithAnger1100AndOtherTypesWith0) {
  struct Case {
    int32_t battleType;
    int32_t tempLateId;
    int32_t anger;
  };
  // Type and template must both fit: FUBEN with template 1 gets 1100, FUBEN with template 2 and
  // the other types with template 1 get 0.
  for (const Case& c : std::vector<Case>{{T::FUBEN, 1, 1100},
                                         {T::FUBEN, 2, 0},
                                         {T::EVERYDAY_FUBEN, 1, 0},
                                         {T::WUJIN, 1, 0},
                                         {T::SHENGE_SHILIAN, 1, 0},
                                         {T::JINJIESHILIAN, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.battleType) + "/" + std::to_string(c.tempLateId));
    journal.clear();
    auto tool = std::make_shared<BattleStartTool>();
    tool->Init(c.battleType, Enemy(c.tempLateId), nullptr, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    ASSERT_TRUE(Start());
    const std::string screen = "CreatePVE " + std::to_string(c.battleType) + " 4 " + std::to_string(c.tempLateId) +
                               " anger " + std::to_string(c.anger);
    // This fixes the order after the hand-over: start sound, battle set-up, guide step, then the
    // old music's progress is saved before the new piece starts.
    EXPECT_EQ(From("sound"), (std::vector<std::string>{"sound UI/2-ksyx 1", screen, "no guide", "save music",
                                                       "music bgm/bgm" + std::to_string(c.tempLateId)}));
    // The formation screen made way; the map it held now hangs under the 3D scenes; the
    // formation's handles are the battle screen's.
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    // The map has to leave the formation scene before that scene closes, or it would be destroyed
    // with it.
    EXPECT_EQ(formationMap->transform()->parent(), scenes->transform());
    EXPECT_EQ(handed, 1u);
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, AGuidedBattleWaitsForThePreloadAndHandsTheGuidePanelToTheBattleScreen) {
  std::function<void()> finish;
  int32_t preloaded = -1;
  // Replaces the preload and keeps its finish callback, so the test decides when the cut-scenes
  // count as loaded.
  Slot<&BattleGuidePanel::PreLoad>([&](BattleGuidePanel*, int32_t id, std::function<void()> onFinish) {
    preloaded = id;
    finish = std::move(onFinish);
  });
  auto tool = std::make_shared<BattleStartTool>();
  tool->Init(T::FUBEN, Enemy(kGuidedTemplate), nullptr, nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
  // The callback is called directly: Start would wait for a guide line that cannot come before
  // `finish` is called.
  start(List());
  ASSERT_TRUE(RunUntil([&] { return finish != nullptr; }));
  EXPECT_EQ(preloaded, kGuideId);
  // Gives the tool thirty frames in which it could wrongly go on without the preload.
  RunFrames(30);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel)) << "the battle waits for the guide's cut-scenes";
  EXPECT_TRUE(From("CreatePVE").empty());
  finish();
  ASSERT_TRUE(RunUntil([&] { return !From("guide").empty(); }));
  Engine::GameObject* guideScreen = ui->GetPanelByIntId(PANEL_ID::BattleGuidePanel);
  ASSERT_NE(guideScreen, nullptr);
  EXPECT_EQ(guidePane, guideScreen->GetComponent<BattleGuidePanel>());
  // Exactly one set-up, after the preload. Template 5 is not the first template, so the anger is
  // 0.
  EXPECT_EQ(Count("CreatePVE 1 4 5 anger 0"), 1);
}

TEST_F(BattleStartToolTest, TheRealPreloadFinishesIntoTheBattleAndAnUnguidedTypeOpensNoGuide) {
  struct Case {
    int32_t battleType;
    bool guided;
  };
  // Both cases use the guided template 5. The guide row names FUBEN, so the other type has to find
  // none.
  for (const Case& c : std::vector<Case>{{T::FUBEN, true}, {T::EVERYDAY_FUBEN, false}}) {
    SCOPED_TRACE(c.battleType);
    journal.clear();
    auto starter = std::make_shared<BattleStartTool>();
    starter->Init(c.battleType, Enemy(kGuidedTemplate), nullptr, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count(c.guided ? "guide" : "no guide"), 1);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::BattleGuidePanel), c.guided);
    if (c.guided) {
      // The real preload leaves the cut-scene's asset handles with the guide panel, which keeps
      // them loaded.
      EXPECT_FALSE(guidePane->assetHandles.empty());
    }
    ui->Destroy(PANEL_ID::BattlePanel);
    // The guide is a screen of its own and is closed besides the battle screen, so the next case
    // can check that none is open.
    ui->Destroy(PANEL_ID::BattleGuidePanel);
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, AnArenaBattleLooksUpNoGuideAndPlaysTheArenaMusicAndNeverItsHook) {
  auto role = std::make_shared<PVPRoleVo>();
  role->roleId = "r1";
  int hooks = 0;
  auto tool = std::make_shared<BattleStartTool>();
  tool->InitPVP(T::JJC, role, [&hooks] { ++hooks; });
  ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
  ASSERT_TRUE(Start());
  // The replaced lookup counts every call, so 0 means the arena entry skips the question
  // altogether.
  EXPECT_EQ(guideLookups, 0);
  EXPECT_EQ(From("sound"), (std::vector<std::string>{"sound UI/2-ksyx 1", "CreatePVP 5 4 r1", "no guide", "save music",
                                                     "music bgm/xueshiwangzuo"}));
  // The hook was handed to InitPVP, and the battle has started, yet it was not called.
  EXPECT_EQ(hooks, 0);
}

TEST_F(BattleStartToolTest, AContinuousRunStartsTheMusicOnlyOnItsFirstBattleAndCountsEachStart) {
  struct Case {
    const char* name;
    int32_t battleType;
    bool tower;
    bool raceTrial;
    bool advanceTrial;
    // The music starts while the run's counter is still 0. The tool counts tower and race trial
    // battles, so three of them play it once and end at 3. It does not count the advance trial, so
    // that plays three times, like single battles.
    int plays;
    int32_t towerLevel;
    int32_t raceLevel;
  };
  const std::vector<Case> cases = {
      {"continuous tower", T::WUJIN, true, false, false, 1, 3, 0},
      {"continuous race trial", T::SHENGE_SHILIAN, false, true, false, 1, 0, 3},
      {"continuous advance trial", T::JINJIESHILIAN, false, false, true, 3, 0, 0},
      {"single battles", T::WUJIN, false, false, false, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // All three models are set in every case, as they are shared and would otherwise carry the
    // flags and counters of the case before.
    models->wujinModel->lianXu = c.tower;
    models->wujinModel->lianXuLevel = 0;
    models->shenGeShiLianModel->lianXu = c.raceTrial;
    models->shenGeShiLianModel->lianXuLevel = 0;
    models->wujinModel2->lianXu = c.advanceTrial;
    models->wujinModel2->lianXuLevel = 0;
    for (int battle = 0; battle < 3; ++battle) {
      // Each battle has a new tool, so the run's progress can live only in the models.
      auto tool = std::make_shared<BattleStartTool>();
      tool->Init(c.battleType, Enemy(2), nullptr, nullptr, true);
      ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
      ASSERT_TRUE(Start());
      ui->Destroy(PANEL_ID::BattlePanel);
      RunFrames(3);
    }
    EXPECT_EQ(Count("music bgm/bgm2"), c.plays);
    EXPECT_EQ(Count("save music"), c.plays);
    EXPECT_EQ(models->wujinModel->lianXuLevel, c.towerLevel);
    EXPECT_EQ(models->shenGeShiLianModel->lianXuLevel, c.raceLevel);
    EXPECT_EQ(models->wujinModel2->lianXuLevel, 0) << "the tool leaves the advance trial's counter alone";
  }
}

TEST_F(BattleStartToolTest, ARetryRepeatsTheFirstCallAndTheBossDamageTrialsRetryHasNoHook) {
  auto boss = std::make_shared<StaticShenHuaBossVo>();
  boss->id = 42;
  auto record = std::make_shared<ShenHuaShiLianVo>();
  record->type = 2;
  struct Case {
    const char* name;
    std::function<void(BattleStartTool&, BattleStartTool::Hook)> enter;
    std::string setUp;
    std::string screen;
    // The first start calls the hook once. A retried level passes it on, giving 2; a retried
    // boss-damage trial starts without it and stays at 1.
    int hooksAfterRetry;
  };
  const std::vector<Case> cases = {
      {"level", [](BattleStartTool& t, BattleStartTool::Hook hook) { t.Init(T::FUBEN, Enemy(1), hook, nullptr, true); },
       "InitBattle 1 1 auto", "CreatePVE 1 4 1 anger 1100", 2},
      {"boss-damage trial",
       [boss, record](BattleStartTool& t, BattleStartTool::Hook hook) {
         t.InitShenHuaShiLian(record, boss, Enemy(6), hook);
       },
       "InitShenHuaBoss 42 6", "CreatePVEShenHuaBoss 22 record 2 6", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    int hooks = 0;
    {
      auto tool = std::make_shared<BattleStartTool>();
      c.enter(*tool, [&hooks] { ++hooks; });
    }  // the mode keeps nothing: the callbacks hold the tool
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    ASSERT_TRUE(Start());
    EXPECT_EQ(hooks, 1);
    ASSERT_NE(battleScreen, nullptr);
    ASSERT_TRUE(battleScreen->onRestart);
    // Copied out before the screen is destroyed, because the callback is a member of that screen.
    std::function<void()> retry = battleScreen->onRestart;
    ui->Destroy(PANEL_ID::BattlePanel);  // the pause dialog's caller closes the screen
    RunFrames(3);
    retry();
    // A retry goes through the formation screen again, so there is a new callback to wait for and
    // to start.
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    ASSERT_TRUE(Start());
    // The set-up and battle lines appear twice with the same values: the retry repeats the entry's
    // arguments.
    EXPECT_EQ(Count(c.setUp), 2);
    EXPECT_EQ(Count(c.screen), 2);
    EXPECT_EQ(hooks, c.hooksAfterRetry);
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, TheAdvanceTrialStartsFightTwoOnceTeamOnesPowerIsKept) {
  struct Case {
    // Team one's kept power selects the fight: 0 starts fight one with row 3 and its map, and a
    // kept value, 1 or 5, starts fight two with row 4 and its map. The formation screen gets both
    // rows in either case.
    int32_t zhanliTeam1;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {0,
       {"mapData 13", "InitMap Model/BattleMap/c", "InitJinJieShiLian 3 4", "sound UI/2-ksyx 1",
        "CreatePVE 30 4 3 anger 0"}},
      {1,
       {"mapData 14", "InitMap Model/BattleMap/d", "InitJinJieShiLian 3 4", "sound UI/2-ksyx 1",
        "CreatePVE 30 4 4 anger 0"}},
      {5,
       {"mapData 14", "InitMap Model/BattleMap/d", "InitJinJieShiLian 3 4", "sound UI/2-ksyx 1",
        "CreatePVE 30 4 4 anger 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zhanliTeam1);
    journal.clear();
    models->wujinModel2->zhanliTeam1 = c.zhanliTeam1;
    auto tool = std::make_shared<BattleStartTool>();
    tool->InitJinJieShiLian(Enemy(3, "c", 13), Enemy(4, "d", 14), false, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
    ASSERT_TRUE(Start());
    // Cuts off the guide and music lines that follow. A journal that is too short would be filled
    // with empty lines and fail the comparison.
    journal.resize(c.steps.size());
    EXPECT_EQ(journal, c.steps);
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, AnEntryWithoutAnEnemyRowOpensNothingAndSaysSo) {
  auto tool = std::make_shared<BattleStartTool>();
  tool->Init(T::FUBEN, nullptr, nullptr, nullptr, false);
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
  // The entry stops before its first step: neither map data nor a map is loaded.
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log->Contains("BattleStartTool.Init: no enemy row; the battle does not start"));
  // No retry is wired either, since there would be no battle to repeat.
  EXPECT_FALSE(tool->actionRestart);
}

TEST_F(BattleStartToolTest, InitKeepsTheBuffsItIsHandedAndOtherwiseTheListItHas) {
  auto tool = std::make_shared<BattleStartTool>();
  // A new tool already has a list, though an empty one, so it can be read before any entry.
  ASSERT_NE(tool->buffs, nullptr);
  EXPECT_TRUE(tool->buffs->empty());
  auto two = std::make_shared<const std::vector<StaticBattleBuffVo>>(2);
  tool->Init(T::FUBEN, Enemy(2), nullptr, two, false);
  // The pointers are compared: the tool keeps the very list it was given and makes no copy.
  EXPECT_EQ(tool->buffs, two);
  tool->Init(T::FUBEN, Enemy(2), nullptr, nullptr, false);
  // Null means "no new list" here, so the one from the earlier call stays; it does not empty the
  // buffs.
  EXPECT_EQ(tool->buffs, two);
  RunFrames(3);
}

TEST_F(BattleStartToolTest, ATypeWithoutASetUpStillOpensTheScreenWiresTheRetryAndRunsTheHook) {
  int hooks = 0;
  auto tool = std::make_shared<BattleStartTool>();
  tool->Init(
      T::LAXIANGFUBEN, Enemy(2), [&hooks] { ++hooks; }, nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return start != nullptr; }));
  ASSERT_TRUE(Start());
  // No battle line stands between the sound and the guide step: this type has no set-up, but the
  // steps around it still run.
  EXPECT_EQ(From("sound"), (std::vector<std::string>{"sound UI/2-ksyx 1", "no guide", "save music", "music bgm/bgm2"}));
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
}

#if VEYRUN_DEV_TOOLS
TEST_F(BattleStartToolTest, TheBenchBattlesSkipTheFormationScreenAndHaveNoRetry) {
  struct Case {
    const char* name;
    void (BattleStartTool::*enter)();
    int32_t battleType;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"test battle", &BattleStartTool::InitShiYanZhanDou, T::CESHI_ZHANDOU, {"CreateCeShi MHSC"}},
      {"tower replay",
       &BattleStartTool::PLAYtheManHuangBatDataStrBattle,
       T::CESHI_YANZHENGMANHUANG,
       {"mapData 1", "CreatePVESPlayVideo 1000"}},
      {"player replay",
       &BattleStartTool::PLAYthePVPBatDataStrBattle,
       T::CESHI_YANZHENGPVP,
       {"mapData 1", "CreateDianFengXueZhan 1001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    battleScreen = nullptr;
    auto tool = std::make_shared<BattleStartTool>();
    tool->actionRestart = [] {};
    ((*tool).*c.enter)();
    // There is no formation callback to wait for here, so the battle set-up's own record is used;
    // it was reset above for each case.
    ASSERT_TRUE(RunUntil([&] { return battleScreen != nullptr; }));
    EXPECT_EQ(journal, c.steps);
    EXPECT_EQ(tool->battleType, c.battleType);
    EXPECT_FALSE(tool->actionRestart);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
    // Only the test battle loads a map of its own; the replays are set up without one, so there is
    // nothing to check for them.
    if (c.battleType == T::CESHI_ZHANDOU) {
      ASSERT_NE(ceShiMap, nullptr);
      EXPECT_EQ(ceShiMap->transform()->parent(), scenes->transform());
      EXPECT_EQ(tool->objMap.Get(), ceShiMap);
      EXPECT_EQ(battleScreen->assetHandleList.size(), 1u) << "the screen holds the map's asset";
    }
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(3);
  }
}

TEST_F(BattleStartToolTest, ATestBattleWhoseMapNeverArrivesClosesItsScreenAndSaysSo) {
  // The loader answers at once with neither an object nor a handle, as a failed load would.
  Slot<&Tools::CreateGameObjectAsync2>([](const std::string&, Engine::Transform*, Engine::Vector3, Engine::Vector3,
                                          Tools::OnGameObjectHandle onFinish, bool,
                                          bool) { onFinish(nullptr, nullptr); });
  auto tool = std::make_shared<BattleStartTool>();
  tool->InitShiYanZhanDou();
  // The message is the one sign of the failure to wait for, as no set-up call is going to come.
  ASSERT_TRUE(RunUntil([&] { return log->Contains("did not arrive"); }));
  RunFrames(3);
  EXPECT_TRUE(
      log->Contains("BattleStartTool.InitShiYanZhanDou: the map Model/BattleMap/MHSC did not arrive; the battle "
                    "screen closes"));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
  EXPECT_TRUE(journal.empty()) << "no set-up runs";
}
#endif

// The whole road with the real formation screen: its start hands the grid's models to the battle
// screen, which the tool opens over the map it took from the formation scene.
class BattleStartToolFormationTest : public BuZhenFixture {};

TEST_F(BattleStartToolFormationTest, TheFormationScreensStartReachesTheBattleScreenWithTheGridsModels) {
  // Plain values taken during the call, because the lists handed to the set-up need not outlive
  // it.
  struct Seen {
    int32_t type = 0;
    int32_t buzhenId = -1;
    int32_t anger = -1;
    size_t own = 0;
    size_t handles = 0;
    Engine::GameObject* map = nullptr;
  };
  std::optional<Seen> seen;
  // Filled by hand, as this fixture has no Slot helper. The function refers to the local `seen`,
  // so it is cleared below before the test ends.
  VEYRUN_HOTFIX_SLOT_(&BattlePanel::CreatePVE)
      .Fill([&](BattlePanel*, int32_t type, int32_t buzhenId, EnemyRow, const Cells& own, const Cells&,
                Engine::GameObject* map, Handles* handles,
                int32_t anger) { seen = Seen{type, buzhenId, anger, own.size(), handles ? handles->size() : 0, map}; });
  Heroes(2);
  // The stored formation places the two heroes, so the grid is filled when the screen opens and
  // the battle should get two models.
  StoreFormation(formations().defaultMainIndex, {{1, 0, 0}, {2, 1, 1}});
  if (!scenes) StartScreens();
  // Template 1 in a FUBEN battle is the pair that starts with anger 1100, which is expected
  // further down.
  auto enemy = EnemyTemplate(3, kWolf, 1);
  enemy->mapName = "MHSC";  // the fixture's map
  auto tool = std::make_shared<BattleStartTool>();
  tool->Init(T::FUBEN, enemy, nullptr, nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BuZhenPanel); }));
  panel = ui->GetPanelByIntId(PANEL_ID::BuZhenPanel)->GetComponent<BuZhenPanel>();
  // The real screen loads its map and models over several frames; the start button is pressed only
  // after that.
  ASSERT_TRUE(RunUntilReady());
  // The map the formation scene loaded.
  Engine::Ref<Engine::GameObject> map = tool->objMap;
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  // The start checks ask before the hand-over.
  ASSERT_TRUE(RunUntil([&] { return Confirm() != nullptr; }));
  ui->PressConfirmOK();
  // The set-up comes some frames after the confirmation, so its record is polled.
  ASSERT_TRUE(RunUntil([&] { return seen.has_value(); }));
  VEYRUN_HOTFIX_SLOT_(&BattlePanel::CreatePVE).Clear();
  EXPECT_EQ(seen->type, T::FUBEN);
  EXPECT_EQ(seen->buzhenId, formations().defaultMainIndex);
  EXPECT_EQ(seen->anger, 1100);
  EXPECT_EQ(seen->own, 2u);
  EXPECT_GE(seen->handles, 2u) << "the heroes' models' handles pass to the battle screen";
  // The reference was taken while the formation screen was open; that it still finds its object
  // shows the map was handed over and not made anew.
  ASSERT_TRUE(map.Get());
  EXPECT_EQ(seen->map, map.Get());
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
  EXPECT_EQ(map->transform()->parent(), scenes->transform()) << "the map outlives the formation scene";
}

}  // namespace
}  // namespace Veyrun::Testing
