// Where the rules would fail on an object that is not there (a model, a table, a record, a
// fighter not yet created), the battle goes on with a stated default.

#include <gtest/gtest.h>

#include <functional>

#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/Json.h"
#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/AstarNavMesh.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/PlatDefine.h"
#include "models/ModelSet.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/ExhibitTables.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;

// Makes NowFrame callable from a test, for a fighter that has no battle around it.
class Fighter : public BaseActive {
 public:
  using BaseActive::NowFrame;
};

class BattleFallbacksTest : public Testing::BattleTest {
 protected:
  // One fighter for each camp. The fourth number of a spec is the row (y) and the fifth the column
  // (x), so both stand in column 2, at rows 0 and 7.
  void AddTwo() {
    AddFighter({1, 1, 100, 0, 2});
    AddFighter({2, 2, 100, 7, 2});
  }
  // Ends even when neither side wins, because the centre stops working once its frames run out.
  void RunToTheEnd() {
    while (centre()->IFWorking()) centre()->UpdateOnFrame();
  }
};

TEST_F(BattleFallbacksTest, WithoutTheModelsItReadsABattleRunsOnDefaults) {
  DataPool& pool = *DataPool::instance;
  // One recorder serves all cases, so a count covers everything logged since the test began, not
  // just the current case.
  Engine::LogRecorder log;
  struct Case {
    const char* name;
    std::function<void()> remove;
    std::function<void()> check;
  } cases[] = {
      {"no saved speed or automatic play: speed 1, automatic only when forced, no battle number",
       [&] { pool.models->battlePlayModel.reset(); },
       [&] {
         InitBattle(BattleTypeDefine::FUBEN);
         EXPECT_EQ(control->battleModel->jiaSuBeiShu, 1);
         EXPECT_FALSE(control->battleModel->ziDongZhanDou);
         EXPECT_EQ(control->battleModel->batOnlyIndex, -1);
         InitBattle(BattleTypeDefine::FUBEN, false, false, true);
         EXPECT_TRUE(control->battleModel->ziDongZhanDou);
         // One message for each InitBattle. The exact count holds only because this case is the
         // first: the model stays removed, and later cases start battles too.
         EXPECT_EQ(log.Count("no battle play model"), 2u);
       }},
      {"no exploration: a dungeon battle has no exploration buffs", [&] { pool.models->tanSuoModel.reset(); },
       [&] {
         const std::vector<int32_t> none;
         control->Init(BattleTypeDefine::FUBEN, false, false, &none, 0, nullptr);
         EXPECT_TRUE(control->battleModel->ownExcEftVos().empty());
       }},
      {"no daily dungeon: its kind stays unset", [&] { pool.models->everydayFuBenModel.reset(); },
       [&] {
         InitBattle(BattleTypeDefine::EVERYDAY_FUBEN);
         EXPECT_EQ(control->battleModel->meiRiFuBenType, -1);
       }},
      {"no abyss progress: an abyss time-out is lost", [&] { pool.models->shenYuanModel.reset(); },
       [&] {
         InitBattle(BattleTypeDefine::SHENYUAN);
         AddTwo();
         control->StartZhanDou(3);
         RunToTheEnd();
         // Neither fighter wins in the time given, so the battle runs through all 1800 frames and
         // ends with result 2, a loss.
         EXPECT_EQ(centre()->nowFrame, 1800);
         EXPECT_EQ(centre()->nowShengFuState, 2);
       }},
      {"no replay: a waiting start draws a fresh seed", [&] { pool.models->battleVideoModel.reset(); },
       [&] {
         InitBattle();
         AddTwo();
         control->hadAddAllWait = true;
         // The generator is put in the same state twice: once to draw the two expected numbers,
         // once for the battle to draw the same two. The seed is their product, at most 10000 ×
         // 10000 = 100000000, which fits in 32 bits. Any other draw between the second InitState
         // and the start would break the match.
         Engine::Random::InitState(3);
         const int32_t a = Engine::Random::Range(0, 10000);
         const int32_t b = Engine::Random::Range(0, 10000);
         Engine::Random::InitState(3);
         control->WhenNoModelTryStartBat();
         EXPECT_EQ(centre()->GetPVESuiJiShu(), a * b);
       }},
      {"no tower: the end-of-battle log line shows level 0", [&] { pool.models->wujinModel.reset(); },
       [&] {
         Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
         main->platId = PlatDefine::Plat_Test;
         InitBattle(BattleTypeDefine::WUJIN);
         AddTwo();
         control->StartZhanDou(3);
         centre()->CeShiZhanDouJieShu(1);
         // Put back before the next case, which should not run as the Editor.
         Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
         // The leading 0 is the tower level, 3 is the seed given to StartZhanDou, and the last 0
         // counts the frames, as none was run.
         EXPECT_EQ(log.Count("0seed:3花费0帧"), 1u);
       }},
      {"no test bench: a test battle has no invincibility", [&] { pool.models->battleCeShiModel.reset(); },
       [&] {
         InitBattle(BattleTypeDefine::CESHI_ZHANDOU);
         auto fighter = AddFighter({1, 1});
         // The fighter starts with 1000 hit points; a loss of 300 must leave 700, where an
         // invincible fighter would keep them all.
         fighter->ChangeActorHp(0, 300, 0, 0, false);
         EXPECT_EQ(fighter->battleRoleVo->hp, 700);
       }},
  };
  // Nothing puts a removed model back, so the models missing add up: each case runs without its
  // own and without those of the cases before it. A new case must not need a model removed above
  // it.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.remove();
    c.check();
  }
}

TEST_F(BattleFallbacksTest, WithoutTheToughnessTableAHitKeepsItsFullDamage) {
  InitBattle();
  StaticDataPool store;
  auto bands = std::make_shared<StaticChenLiePinDianPool>();
  bands->AddData(StaticDataPool::LoadData("header\r\n1,0,10,1.0\r\n2,10,20,2.0\r\n", nullptr));
  store.staticChenLiePinDianPool = bands;
  BattleRoleVo attacker, target;
  attacker.phy_PoRen = 15;
  target.magic_RenXing = 15;
  // 100 stands for full damage. The attacker is ahead by 15 in kind 0, and the target by 15 in
  // kind 1. The expected values agree with a count band by band: 10 × 1.0 + 5 × 2.0 = 20, added
  // for 120 and taken off for 80.
  EXPECT_EQ(centre()->GetDValueToughness(attacker, target, 0), 120);
  EXPECT_EQ(centre()->GetDValueToughness(attacker, target, 1), 80);
  EXPECT_EQ(centre()->GetDValueToughness(attacker, target, 2), 100);  // the rules' own default
  Engine::LogRecorder log;
  store.staticChenLiePinDianPool.reset();
  EXPECT_EQ(centre()->GetDValueToughness(attacker, target, 0), 100);
  EXPECT_EQ(centre()->GetDValueToughness(attacker, target, 2), 100);
  // Two calls but one message: kind 2 has its fixed 100 and does not ask for the table.
  EXPECT_EQ(log.Count("no toughness table"), 1u);
}

TEST_F(BattleFallbacksTest, WithoutTheTablesEveryRowIsMissing) {
  StaticDataPool* loaded = StaticDataPool::instance;
  // The pool is global, so it must be back in place before another test runs. The checks here are
  // all EXPECT, which do not return early, so the line that restores it is reached even when one
  // fails.
  StaticDataPool::instance = nullptr;
  Engine::LogRecorder log;
  InitBattle();
  // No map: the grid stays empty, with the rules' text.
  control->battleMapModel->CreateInitMapData(1, control);
  EXPECT_EQ(control->battleMapModel->nowUseMapId, -1);
  EXPECT_EQ(log.Count("战斗地图数据检索错误(不允许出现的情况)"), 1u);
  // No skill or effect rows.
  EXPECT_EQ(BattleSkillVo(Json{{"a", 10777}, {"b", 1}}).staticSkillVo, nullptr);
  auto row = std::make_shared<StaticSkillVo>();
  row->id = 10301;
  row->skillEffectIds = {9501};
  // The row still names effect 9501, but without a table the id finds no effect and is dropped
  // instead of leaving a null entry.
  EXPECT_TRUE(BattleSkillVo(row).skiEffectVos.empty());
  // No template row: no name, model or colour.
  auto vo = Record({1, 1});
  vo->templateId = 7;
  ActiveVo copy;
  // Filled with other values first, so the checks prove that InitActiveVo overwrites them and does
  // not just leave the defaults.
  copy.color = 3;
  copy.heroName = "before";
  copy.InitActiveVo(*vo);
  EXPECT_EQ(copy.color, -1);
  EXPECT_TRUE(copy.heroName.empty());
  // No battle buff or hero row.
  const std::vector<int32_t> buffIds{7};
  control->battleModel->AddMapBuffAndBattleBuffWhenBattleBefore(nullptr, &buffIds);
  EXPECT_TRUE(control->battleModel->enemyExcEftVos().empty());
  // Has no check of its own; it only has to come through without a hero row to look up.
  control->battleModel->SaveOnHitBattleInfo(1, 1, 11, 0, 100);
  EXPECT_FALSE(control->battleModel->CheckBestConfig());
  // No toughness bands.
  EXPECT_EQ(centre()->GetDValueToughness(BattleRoleVo(), BattleRoleVo(), 0), 100);
  StaticDataPool::instance = loaded;
}

TEST_F(BattleFallbacksTest, FightersNotYetCreatedOrMissingAreLeftOut) {
  InitBattle();
  Grid();
  auto mover = AddFighter({1, 1, 100, 0, 2});
  auto target = AddFighter({2, 2, 100, 2, 2});
  // A fighter never created has no state and no record; an entry may hold no fighter at all.
  auto bare = std::make_shared<BaseActive>();
  // Both lists get the two kinds of bad entry, so each walk over the fighters below meets a
  // fighter without a record as well as a null pointer.
  for (auto* list : {&centre()->activeList, &centre()->waitActiveList}) {
    list->push_back(bare);
    list->push_back(nullptr);
  }
  AstarNavMesh& mesh = *control->battleMapModel->navMesh;
  mesh.InitObstacle(nullptr, nullptr);
  // Counts the cells marked as held by a camp: one for each of the two real fighters, none for the
  // bad entries.
  int marked = 0;
  for (const AstarNode& node : mesh.allList) marked += node.tempCamp != 0;
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(mesh.GetPath(bare.get(), target.get(), false), nullptr);
  EXPECT_EQ(mesh.GetPath(target.get(), nullptr, false), nullptr);
  BattleMapModel& map = *control->battleMapModel;
  for (const std::shared_ptr<BattleV2>& cell :
       {map.GetOkPosByTowActor(bare.get(), target.get()), map.GetJumpLuoDiPosByTowActor(nullptr, target.get())}) {
    // (-1, 0) is the answer for "no cell found"; the caller gets a cell object in any case, not a
    // null pointer.
    EXPECT_EQ(cell->x, -1);
    EXPECT_EQ(cell->y, 0);
  }
  // A replaced next-step question that answers nothing leaves the mover where it stands.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetOkPosByTowActor,
                     [](BattleMapModel*, BaseActive*, BaseActive*) { return std::shared_ptr<BattleV2>(); });
  // Starts at (9, 9), where nobody stands, so the expected (2, 0), the mover's own cell, must have
  // been written by the call.
  BattleV2 step(9, 9);
  map.GetOkPosByTowActorInto(mover.get(), target.get(), step);
  // Takes the replacement away again; it is set on the method and not on this map, so it would
  // also reach later battles.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetOkPosByTowActor, nullptr);
  EXPECT_EQ(step.x, 2);
  EXPECT_EQ(step.y, 0);
  // Statistics at the start: only the created fighter of camp 1 has a record.
  Engine::LogRecorder log;
  control->battleModel->SaveAllActorInfoAtBattleStart(centre()->activeList, nullptr, nullptr);
  // The target has a record as well but belongs to camp 2. The two messages are for the bare
  // fighter and the null entry.
  EXPECT_EQ(control->battleModel->heroInfos().size(), 1u);
  EXPECT_EQ(log.Count("without record"), 2u);
  // The random pick passes over an empty entry of its remembered list.
  const BatTool::Fighters fighters{mover, target};
  // The target is the only fighter of camp 2, so the pick does not depend on the random numbers.
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {nullptr}, &fighters, *control), target.get());
}

TEST_F(BattleFallbacksTest, WithoutABattleAFighterAndAGridStandAlone) {
  // A fighter made outside any battle: frame 0, and no start effect that would count fighters.
  auto vo = Record({1, 1});
  vo->beiDongEfts.push_back(
      std::make_shared<BeiDongVo>(PasSkiEftDefine::GetInitHpByFirEmyZhonZuTypeNum,
                                  std::make_shared<const std::vector<double>>(std::vector<double>{10, 5})));
  Fighter fighter;
  fighter.Create(vo, nullptr);
  EXPECT_EQ(fighter.NowFrame(), 0);
  // The passive added above would alter the starting hit points by counting enemies; without a
  // battle it must leave the 1000 alone.
  EXPECT_EQ(vo->initHp, 1000);
  // A grid without a battle (the formation screens'): no fighters, its length from its cells.
  for (int32_t rows : {8, 9}) {
    AstarNavMesh mesh;
    std::vector<AstarNavMesh::MapCell> cells;
    for (int32_t x = 0; x < 5; ++x)
      for (int32_t y = 0; y < rows; ++y) cells.push_back({x, y, 1});
    mesh.Init(cells, nullptr);
    mesh.InitObstacle(nullptr, nullptr);
    const std::shared_ptr<BattleV2> last = mesh.GetLastPosByCamp(2);
    EXPECT_EQ(last->x, 4) << rows;
    EXPECT_EQ(last->y, static_cast<float>(rows - 1)) << rows;
  }
  // A controller before its first battle.
  auto* bare = Engine::GameObject::Create("BareBattleMap")->AddComponent<BattleControl>();
  bare->BattleEndInterrupt();
  // The controller is told that it works although it has no centre; FixedUpdate must get through
  // that and must not create one.
  bare->ifWorking = true;
  bare->FixedUpdate();
  EXPECT_EQ(bare->battleCenter, nullptr);
}

TEST_F(BattleFallbacksTest, RecordsWithoutPositionPassivesOrParametersCopyAndTravel) {
  auto vo = Record({1, 1});
  vo->initPosV2.reset();
  // One passive is missing altogether, the other has an id but no parameters.
  vo->beiDongEfts = {nullptr, std::make_shared<BeiDongVo>(1030, nullptr)};
  ActiveVo copy;
  copy.InitActiveVo(*vo);
  // Fatal on failure, because the next lines follow the pointer. The copy gets a position of its
  // own at (0, 0) although the source has none.
  ASSERT_TRUE(copy.initPosV2);
  EXPECT_EQ(copy.initPosV2->x, 0);
  EXPECT_EQ(copy.initPosV2->y, 0);
  const Json form = vo->GetJsonData();
  EXPECT_EQ(form.at("s"), 0);
  EXPECT_EQ(form.at("t"), 0);
  // The missing passive is left out of the array, while the one without parameters is written with
  // an empty list.
  EXPECT_EQ(form.at("bdVos"), Json::parse(R"([{"a":0,"b":1030,"c":[]}])"));
  EXPECT_EQ(ReplayFighter(nullptr).GetJsonData(), Json::object());
}

}  // namespace
}  // namespace Veyrun
