#include "ui/battle/BattleScreenFixture.h"

#include <sstream>

#include "base/EventCenter.h"
#include "battle/BattleServices.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleControl.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/services/SkillServices.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/ViewServices.h"
#include "battle/view/ViewTestSupport.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "framework/ui/SceneId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/math/Random.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/UiInstall.h"

namespace Veyrun::Testing {

std::array<int32_t, 2> BattleScreenTest::Cell(int32_t camp, int32_t k) {
  const int32_t row = k / 5;
  return {k % 5, camp == 1 ? row : 7 - row};
}

std::shared_ptr<StaticBattleEnemyVo> BattleScreenTest::EnemyTemplate(int32_t count, int32_t enemy, int32_t tempLateId) {
  auto t = std::make_shared<StaticBattleEnemyVo>();
  t->tempLateId = tempLateId;
  for (int32_t k = 0; k < count; ++k) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = enemy;
    slot.QiangHuaXiShu = 1;
    slot.jiNengLv = 1;
    const auto [x, y] = Cell(2, k);
    slot.x = x;
    slot.y = y;
    t->buZhenVos.push_back(slot);
  }
  return t;
}

Prefab::Node BattleScreenTest::DescribeNumber() {
  using namespace Prefab;
  auto marker = [](const char* name, Engine::Ref<Engine::GameObject> NumberEffect::*group,
                   Engine::Ref<Ui::Sprite> NumberEffect::*sprite) {
    return Node(name).Inactive().Bind(group).Children({Node("Spr").Add(Sprite(), sprite)});
  };
  return Node("NumberEftFxTxt")
      .Add(Script<NumberEffect>())
      .Children({
          Node("GroupNumber")
              .Bind(&NumberEffect::groupNumber)
              .Children({
                  Node("Num")
                      .Bind(&NumberEffect::numTrs)
                      .Children({Node("D").Repeat(12).Add(Sprite(), &NumberEffect::nums)}),
                  marker("Bj", &NumberEffect::groupBj, &NumberEffect::baoJiSpr),
                  marker("Lose", &NumberEffect::groupLose, &NumberEffect::jianHaoSpr),
                  marker("Add", &NumberEffect::groupAdd, &NumberEffect::jiaHaoSpr),
              }),
          Node("GroupBuff")
              .Inactive()
              .Bind(&NumberEffect::groupBuff)
              .Children({
                  Node("BuffSpr").Add(Sprite(), &NumberEffect::buffSpr),
              }),
      });
}

void BattleScreenTest::SetUp() {
  ScreenTest::SetUp();
  // In the layers' order; the data pool then makes its models with the models layer's factory.
  modelLayer = Models::Install();
  DataPool::instance->Init();
  battleLayer = Battle::Install();
  viewLayer = BattleView::Install();
  uiLayer = UiLayer::Install();
  models = DataPool::instance->models.get();
  LoadTables();
  EventCenter::instance().AddListener(GameEventTypeDefine::BattlePanelWhileResult, ReportRecorder());
}

void BattleScreenTest::TearDown() {
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BattlePanelWhileResult, ReportRecorder());
  scenes = nullptr;
  models = nullptr;
  pools_.reset();
  ScreenTest::TearDown();
  ownTables_.reset();
  uiLayer.End();
  viewLayer.End();
  battleLayer.End();
  modelLayer.End();
}

void BattleScreenTest::LoadTables() {
  if (!StaticDataPool::instance) ownTables_ = std::make_unique<StaticDataPool>();
  StaticDataPool& store = *StaticDataPool::instance;
  store.staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
  store.staticEnemyShuXingPool = LoadBattleTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
  store.staticGameMapPool = LoadBattleTable<StaticGameMapPool>("maps/GameMap.csv");
  auto effects = LoadBattleTable<StaticEffectPool>("Effect.csv");
  // The fixture's one effect row finds no target of its own; here it hits the caster's key
  // target, as the development battles' plain rows do, so the shown battles fight.
  for (StaticEffectVo& row : effects->datapool)
    if (!row.findParm) row.findParm = PasSkiEftVo(SkillDefine::EftTarget_AcotrRoundEenmy, std::vector<double>{1, 0, 0});
  store.staticEffectPool = effects;
  store.staticMainSkillPool = LoadBattleTable<StaticMainSkillPool>("MainSkill.csv");
  store.staticChenLiePinDianPool = LoadBattleTable<StaticChenLiePinDianPool>("ChenLiePinDian.csv");
  auto heroes = LoadBattleTable<StaticHeroPool>("Hero.csv");
  // The hero row carries no normal attack; the fixture's heroes fight with the first skill row.
  for (StaticHeroVo& row : heroes->datapool)
    if (row.id == kHeroTemplate) row.skillIdPuGong = 10001;
  store.staticHeroPool = heroes;
}

void BattleScreenTest::ListPrefabs() {
  UsePrefab(SceneIds::GetSceneString(Scenes::BattleScene));
  // The battle screen, once its layer registers it.
  if (const std::string screen = PathOf(4); Assets::PrefabRegistry::Contains(screen)) UsePrefab(screen);
  for (const char* model : kModels) {
    const std::string name = model;
    AddPrefab(std::string("Model/ZhanDouHeros/") + model,
              [name](Engine::Transform* parent) { return BuildHero(parent, name); });
  }
  AddPrefab(kNumberPath, DescribeNumber());
  AddPrefab(kMapPath, Prefab::Node("MHSC"));
  AddPrefab(kShadowPath, Prefab::Node("ZhanDouShadow"));
  AddPrefab(kHitEffectPath, Prefab::Node("fx_a"));
}

void BattleScreenTest::StartScenes() {
  // The object pool the entry object keeps in the game; the view's effects and the numbers come from it.
  if (!ActivePool::instance) pools_ = std::make_unique<ActivePool>();
  scenes = CreateSceneManager();
}

void BattleScreenTest::UseFormation(int32_t heroes, int32_t buzhenId, const std::vector<int32_t>& mainSkills) {
  models->heroModel->heros.clear();
  BuZhenVo& formation = *models->buZhenModel->nowTempBuZhenVo;
  formation.poses.clear();
  for (int32_t k = 0; k < heroes; ++k) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = kHeroTemplate;
    hero->index = k + 1;
    hero->level = 10;
    hero->atts = {{10, 1000}, {12, 100}};
    models->heroModel->heros.push_back(hero);
    const auto [x, y] = Cell(1, k);
    formation.poses.emplace_back(k + 1, x, y);
  }
  models->skillMainModel->skills.clear();
  formation.skills.assign(BuZhenVo::kSkillSlots, 0);
  for (size_t slot = 0; slot < mainSkills.size() && slot < formation.skills.size(); ++slot) {
    auto skill = std::make_shared<SkillMainLevelVo>();
    skill->templateId = mainSkills[slot];
    skill->level = 1;
    skill->open = true;
    models->skillMainModel->skills.push_back(skill);
    formation.skills[slot] = mainSkills[slot];
  }
  formation.index = buzhenId;
  auto stored = std::make_shared<BuZhenVo>(formation);
  std::erase_if(models->buZhenModel->buzhenVos, [buzhenId](const auto& f) { return f && f->index == buzhenId; });
  models->buZhenModel->buzhenVos.push_back(stored);
}

std::shared_ptr<BatVideoRoleVo> BattleScreenTest::VideoSide(int32_t camp, int32_t count, int32_t enemy) {
  // The records are made as a battle makes its enemies, on a controller of their own.
  Engine::GameObject* holder = Engine::GameObject::Create("VideoRecords");
  auto* control = holder->AddComponent<BattleControl>();
  control->Init(1, false, false, nullptr, 0, nullptr);
  auto side = std::make_shared<BatVideoRoleVo>();
  side->roleId = camp == 1 ? "side-a" : "side-b";
  side->roleName = side->roleId;
  side->zhanli = 1000 * camp;
  SkillMainLevelVo main;
  main.templateId = kMainSkill;
  main.level = 1;
  main.open = true;
  side->skills = {main};
  const std::shared_ptr<StaticBattleEnemyVo> t = EnemyTemplate(count, enemy);
  for (int32_t k = 0; k < count; ++k) {
    EnemyBuZhenVo slot = t->buZhenVos[static_cast<size_t>(k)];
    const auto [x, y] = Cell(camp, k);
    slot.x = x;
    slot.y = y;
    auto vo = std::make_shared<BattleRoleVo>();
    EXPECT_TRUE(vo->InitEnemy(camp, k + 1, *t, slot, *control)) << "stat row " << enemy;
    side->heros.push_back(std::make_shared<ReplayFighter>(vo));
  }
  Engine::Object::DestroyImmediate(holder);
  return side;
}

void BattleScreenTest::UseVideo(int32_t seed, int32_t countA, int32_t countB, int32_t enemyA, int32_t enemyB) {
  BattleVideoModel& video = *models->battleVideoModel;
  video.seed = seed;
  video.roleVo_A = VideoSide(1, countA, enemyA);
  video.roleVo_B = VideoSide(2, countB, enemyB);
  video.frames.clear();
  video.skills.clear();
  video.loaded = true;
}

void BattleScreenTest::SeedBattles(int32_t seed) { Engine::Random::InitState(seed); }

Engine::GameObject* BattleScreenTest::OpenBattleScene() {
  if (!scenes) {
    ADD_FAILURE() << "StartScreens first";
    return nullptr;
  }
  bool done = false;
  Engine::Ref<Engine::GameObject> root;
  scenes->CreateAsync(Scenes::BattleScene, [&](Engine::GameObject* go) {
    done = true;
    root = go;
  });
  EXPECT_TRUE(RunUntil([&] { return done; })) << "the battle scene never arrived";
  return root.Get();
}

const BattleEndReport* BattleScreenTest::RunBattleToEnd(int maxFrames) {
  const size_t before = screenReports.size();
  RunUntil([&] { return screenReports.size() > before; }, maxFrames);
  if (screenReports.size() == before) {
    ADD_FAILURE() << "no end report within " << maxFrames << " frames";
    return nullptr;
  }
  return &screenReports.back();
}

CallBackFunctionWithObject BattleScreenTest::ReportRecorder() {
  return CallBackFunctionWithObject::Named(nullptr, "battle-screen-reports", [this](const Payload& p) {
    if (auto* report = p.As<std::shared_ptr<const BattleEndReport>>(); report && *report)
      screenReports.push_back(**report);
  });
}

std::string Describe(const BattleEndReport& r) {
  std::ostringstream out;
  out << "result " << r.jieJuType << " frame " << r.battleFm << " formation " << r.buZhenId << " anger " << r.nuqi
      << " boss " << r.bossDamage << " heroes";
  for (const HeroBattleDataVo& hero : r.heros) out << ' ' << hero.templateId << '/' << hero.hp << '/' << hero.nuqi;
  out << " stage " << r.bossGuan << " casts";
  if (r.remUseSkiFrames && r.remUseSkis)
    for (size_t i = 0; i < r.remUseSkiFrames->size() && i < r.remUseSkis->size(); ++i)
      out << ' ' << (*r.remUseSkiFrames)[i] << ':' << (*r.remUseSkis)[i];
  out << " seed " << r.seed << " items " << r.count;
  return out.str();
}

}  // namespace Veyrun::Testing
