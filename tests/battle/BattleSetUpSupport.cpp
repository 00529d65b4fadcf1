/*
 * Builds the ground on which the set-up tests run: tables in the static store, four heroes, a
 * formation and a controller ready for a battle. SetUp loads the tables before it initialises the
 * controller, then fills the models; TearDown takes the shared state apart before the base fixture
 * goes. PresentingFx stands in for the presentation and puts fighters into the centre of the
 * controller it was built on. The remaining helpers add extra tables, stored formations or
 * recorded sides for tests that need them.
 */
#include "battle/BattleSetUpSupport.h"

#include "base/EventCenter.h"
#include "battle/core/BattleCenter.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {

void PresentingFx::AddActiveByPfbAndVoToBattleCenter(Engine::GameObject* model, std::shared_ptr<BattleRoleVo> vo) {
  auto fighter = std::make_shared<BaseActive>();
  fighter->Create(std::move(vo), &control_);
  fighter->modelObject = model;
  // Handed over last, so the centre receives a fighter that already has its record, controller and
  // model.
  control_.battleCenter->AddBaseActiveWhenBefore(std::move(fighter));
}

void PresentingFx::AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo> vo) {
  // The null model leaves the fighter waiting until LoadModels gives it one.
  AddActiveByPfbAndVoToBattleCenter(nullptr, std::move(vo));
}

// The fighter is only returned; adding it to the centre is left to the caller.
std::shared_ptr<BaseActive> PresentingFx::GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo> vo) {
  auto fighter = std::make_shared<BaseActive>();
  fighter->Create(std::move(vo), &control_);
  return fighter;
}

void PresentingFx::LoadModels() {
  for (const auto& f : control_.battleCenter->GetAllActiveList()) {
    // Skipping fighters that have a model makes repeated calls harmless: a later one serves only
    // those added since.
    if (f->HasModel()) continue;
    Engine::GameObject* model = Engine::GameObject::Create("model");
    ownModels.push_back(model);
    f->modelObject = model;
  }
}

void SetUpTest::SetUp() {
  BattleTest::SetUp();
  // A store that already exists is reused, and only its pools are replaced.
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  StaticDataPool& store = *StaticDataPool::instance;
  store.staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
  store.staticEnemyShuXingPool = LoadBattleTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
  store.staticHeroPool = LoadBattleTable<StaticHeroPool>("Hero.csv");
  store.staticGameMapPool = LoadBattleTable<StaticGameMapPool>("maps/GameMap.csv");
  store.staticEffectPool = LoadBattleTable<StaticEffectPool>("Effect.csv");
  store.staticMainSkillPool = LoadBattleTable<StaticMainSkillPool>("MainSkill.csv");
  UseFixtureToughness();
  // Runs with the defaults: type 1 and no presentation.
  InitSetUp();
  models = DataPool::instance->models.get();
  // The model may already hold heroes, so the list is emptied to leave exactly the four below.
  models->heroModel->heros.clear();
  for (int32_t index = 1; index <= 4; ++index) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = 80300001;
    hero->index = index;
    hero->level = 10;
    // Key 10 is hit points and key 12 attack, so the four heroes together bring an attack of 400.
    hero->atts = {{10, 1000}, {12, 100}};
    models->heroModel->heros.push_back(hero);
  }
  auto& f = *models->buZhenModel->nowTempBuZhenVo;
  // Each entry is hero index, column, row: {3, 4, 1} puts hero 3 in cell (4, 1). The entries are
  // not in cell order, so a test can tell cell order from list order.
  f.poses = {{3, 4, 1}, {1, 0, 0}, {2, 2, 0}, {4, 1, 3}};
  EventCenter::instance().AddListener(GameEventTypeDefine::ButOpenBossNotOpenPVE, BossCounter());
}

void SetUpTest::TearDown() {
  // The callback captures this fixture, so it has to leave the global event centre before the
  // fixture is destroyed.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ButOpenBossNotOpenPVE, BossCounter());
  // Has to come before the hero pool is dropped, because it finds the edited row through that
  // pool.
  ArmHeroes(false);
  StaticDataPool& store = *StaticDataPool::instance;
  store.staticSkillPool.reset();
  store.staticEnemyShuXingPool.reset();
  store.staticHeroPool.reset();
  store.staticGameMapPool.reset();
  store.staticEffectPool.reset();
  store.staticMainSkillPool.reset();
  // This pool and the next two are filled only by UseBossTables and UseBenchRanks; for other tests
  // the resets do nothing.
  store.staticShenHuaBossPool.reset();
  store.staticBattleEnemyPool.reset();
  store.staticHeroWeiJiePool.reset();
  presenting.reset();
  BattleTest::TearDown();
}

void SetUpTest::InitSetUp(int32_t type, bool visual, bool pvp, bool video) {
  // Each battle on a controller of its own, as the battle screens make one.
  if (control->ifWorking) {
    control->BattleEndInterrupt();
    control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  }
  // Made after the controller may have been replaced, since PresentingFx keeps a reference to the
  // one it is given.
  presenting = visual ? std::make_shared<PresentingFx>(*control) : nullptr;
  control->Init(type, pvp, video, nullptr, 0, presenting);
  Grid();
}

CallBackFunctionWithObject SetUpTest::BossCounter() {
  // AddListener and RemoveListener each get a fresh callback from here. The null target and the
  // fixed name are what the two have in common, so they must not vary between calls.
  return CallBackFunctionWithObject::Named(nullptr, "set-up-bosses", [this](const Payload&) { ++bossEvents; });
}

StaticBattleEnemyVo SetUpTest::Template(const std::vector<int32_t>& enemies, int32_t tempLateId) {
  StaticBattleEnemyVo t;
  t.tempLateId = tempLateId;
  for (size_t k = 0; k < enemies.size(); ++k) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = enemies[k];
    slot.QiangHuaXiShu = 1;
    // The position in the list is the column: {2001, 2002} puts 2001 in (0, 6) and 2002 in (1, 6).
    slot.x = static_cast<int32_t>(k);
    slot.y = 6;
    t.buZhenVos.push_back(slot);
  }
  return t;
}

void SetUpTest::StoreFormation(int32_t buzhenId) {
  // A copy, so that setting the index leaves the current formation as it was. It is appended, so
  // storing one id twice gives two entries.
  auto stored = std::make_shared<BuZhenVo>(*models->buZhenModel->nowTempBuZhenVo);
  stored->index = buzhenId;
  models->buZhenModel->buzhenVos.push_back(stored);
}

std::shared_ptr<BatVideoRoleVo> SetUpTest::RecordSide(int32_t camp, int32_t first, int32_t count, int32_t enemy,
                                                      int32_t chuShiNuQi) {
  auto side = std::make_shared<BatVideoRoleVo>();
  side->roleId = camp == 1 ? "side-a" : "side-b";
  side->chuShiNuQi = chuShiNuQi;
  side->zhanli = 1000 * camp;
  SkillMainLevelVo main;
  main.templateId = 60001;
  main.level = 1;
  side->skills = {main};
  StaticBattleEnemyVo t = Template(std::vector<int32_t>(static_cast<size_t>(count), enemy));
  for (int32_t k = 0; k < count; ++k) {
    // The slot is copied because its row depends on the camp while the template keeps row 6. Camp
    // 1 with first 4 and count 2 gives fighters 4 and 5 in cells (0, 1) and (1, 1).
    EnemyBuZhenVo slot = t.buZhenVos[static_cast<size_t>(k)];
    slot.y = camp == 1 ? 1 : 6;
    auto vo = std::make_shared<BattleRoleVo>();
    // A failed InitEnemy fails the test but does not stop the loop, so the side still gets its
    // full count.
    EXPECT_TRUE(vo->InitEnemy(camp, first + k, t, slot, *control));
    side->heros.push_back(std::make_shared<ReplayFighter>(vo));
  }
  return side;
}

void SetUpTest::UseBossTables() {
  StaticDataPool& store = *StaticDataPool::instance;
  auto bars = std::make_shared<StaticShenHuaBossPool>();
  auto templates = std::make_shared<StaticBattleEnemyPool>();
  for (int32_t bar = 0; bar < 3; ++bar) {
    StaticShenHuaBossVo row;
    row.id = bar + 1;
    row.type = 1;
    // Must equal the tempLateId set below, as this number is the link from a bar to its template.
    row.battleId = 901 + bar;
    bars->datapool.push_back(row);
    StaticBattleEnemyVo t;
    t.tempLateId = 901 + bar;
    EnemyBuZhenVo slot;
    slot.enemyHeroId = 2002;
    slot.QiangHuaXiShu = static_cast<float>(bar + 1);
    slot.x = 2;
    slot.y = 6;
    slot.jiNengLv = 1;
    t.buZhenVos.push_back(slot);
    templates->datapool.push_back(t);
  }
  store.staticShenHuaBossPool = bars;
  store.staticBattleEnemyPool = templates;
}

void SetUpTest::UseBenchRanks() {
  StaticDataPool& store = *StaticDataPool::instance;
  auto ranks = std::make_shared<StaticHeroWeiJiePool>();
  StaticHeroWeiJieVo rank;
  rank.level = rank.sLevel = rank.lLevel = 1;
  rank.atts = {{10, 1000}, {12, 100}};
  ranks->datapool.push_back(rank);
  store.staticHeroWeiJiePool = ranks;
  // Edits the loaded row in place, so Hero.csv must be loaded and contain this template.
  // ArmHeroes(false) clears the growth again at teardown.
  auto* hero = const_cast<StaticHeroVo*>(store.staticHeroPool->GetStaticDataVo(80300001));
  hero->weiJieUp = {{10, 1}, {12, 1}};
}

void SetUpTest::ArmHeroes(bool on) {
  const StaticDataPool* store = StaticDataPool::instance;
  // A missing store, pool or row ends the call quietly, which lets it run when there is nothing to
  // undo.
  if (!store || !store->staticHeroPool) return;
  auto* hero = const_cast<StaticHeroVo*>(store->staticHeroPool->GetStaticDataVo(80300001));
  if (!hero) return;
  hero->skillIdPuGong = on ? 10001 : 0;
  // Switching off also drops the growth set by UseBenchRanks; switching on leaves it alone.
  if (!on) hero->weiJieUp.clear();
}

}  // namespace Veyrun::Testing
