/*
 * Builds a small set of game tables in memory and opens a host screen over them, so that the
 * bench's hero screens can be tested against known rows. SetUp installs the models and screens,
 * fills the tables, registers prefabs and icons, and opens the host last, once the manager exists.
 * The helpers then read the same table pool to make slots and skill rows, and a test may replace
 * single tables in it. TearDown releases the tables only after the screens that may read them are
 * gone.
 */
#include "ui/battle/dev/BenchHeroFixture.h"

#if VEYRUN_DEV_TOOLS

#include <initializer_list>
#include <utility>

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreens.h"

namespace Veyrun::Testing {
namespace {

// The name carries id and level, the icon only the id: Skill(20001, 2) gives "技能20001-2" and
// "s20001". A test can therefore tell two levels apart by name but not by icon.
StaticSkillVo Skill(int32_t id, int32_t level, int32_t openLevel = 0) {
  StaticSkillVo row;
  row.id = id, row.level = level, row.openLevel = openLevel, row.icon = "s" + std::to_string(id);
  row.name = "技能" + std::to_string(id) + "-" + std::to_string(level);
  return row;
}

// A table of rows that hold only their levels.
template <class Pool>
std::shared_ptr<Pool> LevelRows(std::initializer_list<int32_t> levels) {
  auto pool = std::make_shared<Pool>();
  for (int32_t level : levels) {
    // The row type is taken from the pool's own container, so this serves any pool whose rows have
    // a level. Levels between the listed ones have no row: {1, 150} makes two rows, not 150.
    typename decltype(pool->datapool)::value_type row;
    row.level = level;
    pool->datapool.push_back(row);
  }
  return pool;
}

}  // namespace

void BenchHeroTest::SetUp() {
  ScreenTest::SetUp();
  modelLayer = Models::Install();
  DataPool::instance->Init();
  BattleScreens::Install(screens);
  MakeTables();
  // Bench() reaches the model through DataPool, so it may be used only after the model layer is
  // installed and Init has run.
  BattleCeShiModel& bench = Bench();
  bench.ceShiWeiJie = 46, bench.ceShiXing = 30, bench.ceShiMaxShenQi = 0;
  AddScreen(kHost, ScreenBuilder({.name = "BenchHost", .intPanelId = kHost}));
  UsePrefab(PathOf(PANEL_ID::CeShiShuXingPanel));
  UsePrefab(PathOf(PANEL_ID::CeShiShowDmgInBatPanel));
  UsePrefab(PathOf(PANEL_ID::CeShiEnemySXPanel));
  UsePrefab(PathOf(PANEL_ID::XuNiZhanDouTongJiPanel));
  UsePrefab("UI/CeShiPVPPanel/XuNiZhanDouTongJiBar");
  // Only these icons get a texture here; those of other rows, such as s20001, have none.
  for (const char* path : {"PicRes/heroIcon/h10_tx", "PicRes/skillIcon/s10001", "PicRes/skillIcon/s60001"})
    AddAsset(std::string(path) + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
  StartAssets();
  CreateManager();
  host = Open(kHost);
}

void BenchHeroTest::TearDown() {
  // The handle is dropped before the base class tears down the screen it refers to.
  host = UiObject();
  ScreenTest::TearDown();
  tables.reset();
  // Screens end before the model layer, the reverse of SetUp.
  screens.End();
  modelLayer.End();
}

BattleCeShiModel& BenchHeroTest::Bench() const { return *DataPool::instance->models->battleCeShiModel; }

std::shared_ptr<CeShiHeroVo> BenchHeroTest::Slot(int32_t heroId, int32_t cell) const {
  const StaticHeroPool& heroes = *tables->staticHeroPool;
  const StaticHeroVo* row = heroes.GetStaticDataVo(heroId);
  // Cells 0-19 belong to camp 1 and those from 20 on to camp 2, so 19 gives camp 1 and 20 gives
  // camp 2. An unknown hero still yields a slot, with a null row.
  return std::make_shared<CeShiHeroVo>(cell, cell < 20 ? 1 : 2, row ? heroes.Hold(row) : nullptr, false);
}

Engine::GameObject* BenchHeroTest::BuildUnderHost(const std::string& name, const Prefab::Node& description) {
  Engine::GameObject* built = Prefab::Build::Tree(name, description, host.get()->transform());
  RunFrames(1);
  return built;
}

void BenchHeroTest::SetNormalAttackEffect(int32_t kind, double factor) {
  // A whole new pool replaces the old one, so a second call leaves nothing of the first kind or
  // factor. Effect 900 is the one skill 10001 names; a call with (101, 120) gives it the
  // parameters {120, 5}.
  auto effects = std::make_shared<StaticEffectPool>();
  StaticEffectVo effect;
  effect.id = 900;
  PasSkiEftVo damage;
  damage.skiLogType = kind;
  damage.skiParms = std::make_shared<std::vector<double>>(std::vector<double>{factor, 5});
  effect.eftsParms.push_back(damage);
  effects->datapool.push_back(effect);
  StaticEffectVo empty;
  empty.id = 901;  // no parameter sets
  effects->datapool.push_back(empty);
  tables->staticEffectPool = effects;
}

std::shared_ptr<const StaticSkillVo> BenchHeroTest::SkillRow(int32_t id, int32_t level) const {
  const StaticSkillPool& skills = *tables->staticSkillPool;
  // Ask only for rows that MakeTables adds, such as 20001 at level 2: the lookup's result goes to
  // Hold unchecked.
  return skills.Hold(skills.GetStaticDataVo(id, level));
}

void BenchHeroTest::MakeTables() {
  tables = std::make_unique<StaticDataPool>();
  auto heroes = std::make_shared<StaticHeroPool>();
  StaticHeroVo hero;
  hero.id = 10, hero.icon = "h10", hero.name = "阿十", hero.color = 3, hero.duty = 2, hero.zhongzu = 1;
  hero.nuqi = 100, hero.sudu = 5;
  hero.skillIdPuGong = 10001, hero.skillIdBeiDong1 = 20001, hero.skillIdBeiDong2 = 30001;
  hero.skillIdZhuDong = 50001, hero.skillIdShenQi = 40001;
  hero.weiJieUp = {{10, 1}, {12, 1}, {14, 1}, {18, 1}, {31, 1}};
  heroes->datapool.push_back(hero);
  // push_back copied the row, so the same object is changed for the next hero and whatever isn't
  // set again carries over. Hero 11 keeps icon h10 and all of hero 10's skills; hero 12 must set
  // its colour back to 3.
  hero.id = 11, hero.name = "十一", hero.color = 2;
  heroes->datapool.push_back(hero);
  hero.id = 12, hero.name = "十二", hero.color = 3, hero.skillIdPuGong = 10099;
  heroes->datapool.push_back(hero);
  tables->staticHeroPool = heroes;

  auto skills = std::make_shared<StaticSkillPool>();
  StaticSkillVo normal = Skill(10001, 1);
  normal.qianYaoTime = 20, normal.houYaoFrame = 25, normal.skilDis = 120, normal.skillEffectIds = {900};
  skills->datapool.push_back(normal);
  for (int32_t id : {20001, 30001, 50001}) {
    skills->datapool.push_back(Skill(id, 1));
    // Level 1 stays bare and level 2 carries the extras, so a screen that reads the wrong level
    // shows different numbers.
    StaticSkillVo second = Skill(id, 2);
    if (id == 20001) second.atbVos = {{12, 7}};  // attack of its own, counted once
    if (id == 50001) second.skillNuQi = 1200, second.atbVos = {{31, 400}};
    skills->datapool.push_back(second);
  }
  skills->datapool.push_back(Skill(40001, 1, 0));
  skills->datapool.push_back(Skill(40001, 2, 0));
  // Only the third level has an opening level above 0, which gives tests both an open and a locked
  // step.
  skills->datapool.push_back(Skill(40001, 3, 5));
  tables->staticSkillPool = skills;

  // Main skills are written as table text and go through the real loader, unlike the other rows
  // here. The field order must therefore match the table's columns, and each row ends in CRLF
  // after the header line "h".
  auto mainSkill = [](int32_t id, int32_t level) {
    const std::string key = std::to_string(id) + "-" + std::to_string(level);
    return std::to_string(id) + "," + std::to_string(level) + ",0|0,0|0,技能" + key + ",desc,s" + std::to_string(id) +
           ",1,0,300,60,0,5,0,0,7,501,null,0,ani,0,,1,next\r\n";
  };
  auto mainSkills = std::make_shared<StaticMainSkillPool>();
  Tables::TableReport report("Config/SkillMain");
  mainSkills->AddData(
      StaticDataPool::LoadData("h\r\n" + mainSkill(60001, 1) + mainSkill(60001, 2) + mainSkill(60002, 1), &report));
  // A row the parser objects to fails here, not later as a puzzling value on a screen.
  EXPECT_TRUE(report.empty());
  tables->staticMainSkillPool = mainSkills;
  SetNormalAttackEffect(101, 120);

  auto ranks = std::make_shared<StaticHeroWeiJiePool>();
  for (int32_t level = 1; level <= 140; ++level) {
    StaticHeroWeiJieVo rank;
    // Levels count from 1, so 1 is taken off before dividing into groups of twenty. Level 20 gives
    // 1 and 20, level 21 gives 2 and 1, and the bench's 46 gives 3 and 6.
    rank.level = level, rank.lLevel = (level - 1) / 20 + 1, rank.sLevel = (level - 1) % 20 + 1;
    rank.atts = {{10, 1000}, {12, 200}, {14, 100}, {18, 80}, {31, 50}};
    ranks->datapool.push_back(rank);
  }
  tables->staticHeroWeiJiePool = ranks;
  tables->staticHeroShenQiUpPool = LevelRows<StaticHeroShenQiUpPool>({1, 150});
  tables->staticShenHuaPool = LevelRows<StaticShenHuaPool>({1, 30});
  tables->staticHeroShouHuXingLevelPool = LevelRows<StaticHeroShouHuXingLevelPool>({1, 12});
}

}  // namespace Veyrun::Testing

#endif
