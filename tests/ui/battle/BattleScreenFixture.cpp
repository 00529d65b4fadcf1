/*
 * Builds the surroundings a shown battle needs in a test and runs the battle to its end report.
 * SetUp installs the layers, loads the tables into the static pool and starts recording reports; a
 * test may then change rows, the formation or the seed. StartScreens uses ListPrefabs and
 * StartScenes to supply the package content and the scene manager, which OpenBattleScene needs.
 * Battle results come back through the event centre: ReportRecorder copies them into
 * screenReports, and RunBattleToEnd waits for that list to grow.
 */
#include "ui/battle/BattleScreenFixture.h"

#include "base/EventCenter.h"
#include "battle/BattleServices.h"
#include "battle/BattleTestSupport.h"
#include "battle/view/ViewServices.h"
#include "battle/view/ViewTestSupport.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pools/ActivePool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/math/Random.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/UiInstall.h"

namespace Veyrun::Testing {

void BattleScreenTest::SetUp() {
  ScreenTest::SetUp();
  // In the layers' order; the data pool then makes its models with the models layer's factory.
  modelLayer = Models::Install();
  DataPool::instance->Init();
  battleLayer = Battle::Install();
  viewLayer = BattleView::Install();
  uiLayer = UiLayer::Install();
  // Borrowed from the data pool, so it is usable only between here and TearDown, which clears it.
  models = DataPool::instance->models.get();
  LoadTables();
  EventCenter::instance().AddListener(GameEventTypeDefine::BattlePanelWhileResult, ReportRecorder());
}

// The recorder goes first because its callback holds this fixture. The layers end in the reverse
// of their install order, after the screens and the fixture's own tables are gone.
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
  // A store that already exists is filled in place and stays; ownTables_ remains empty, and its
  // reset in TearDown then does nothing.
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
  // Works on both tables by reference, so the heroes and the effects must be loaded by now.
  ShownBattleKit::ArmTables(*heroes, *effects);
  store.staticHeroPool = heroes;
  store.staticEffectPool = effects;
}

void BattleScreenTest::ListPrefabs() {
  UsePrefab(SceneIds::GetSceneString(Scenes::BattleScene));
  // The battle screen, once its layer registers it.
  if (const std::string screen = PathOf(PANEL_ID::BattlePanel); Assets::PrefabRegistry::Contains(screen))
    UsePrefab(screen);
  for (const char* model : ShownBattleKit::kModels) {
    // The builder lambda captures its own copy of the name, so it does not depend on the loop
    // variable when the prefab is built.
    const std::string name = model;
    AddPrefab(ShownBattleKit::kModelRoot + name, [name](Engine::Transform* parent) { return BuildHero(parent, name); });
  }
  AddPrefab(kNumberPath, ShownBattleKit::DescribeNumber());
  AddPrefab(kMapPath, Prefab::Node("MHSC"));
  AddPrefab(ShownBattleKit::kShadowPath, Prefab::Node("ZhanDouShadow"));
  AddPrefab(ShownBattleKit::kHitEffectPath, Prefab::Node("fx_a"));
}

void BattleScreenTest::StartScenes() {
  // The object pool the entry object keeps in the game; the view's effects and the numbers come from it.
  if (!ActivePool::instance) pools_ = std::make_unique<ActivePool>();
  scenes = CreateSceneManager();
}

// Edits the loaded rows in place, so it has to come after SetUp and before the models are loaded.
// Rows with other ids keep their icons.
void BattleScreenTest::UseUnitModels(const char* heroModel, const char* wolfModel) {
  StaticDataPool& store = *StaticDataPool::instance;
  for (StaticHeroVo& row : store.staticHeroPool->datapool)
    if (row.id == kHeroTemplate) row.icon = heroModel;
  for (StaticEnemyShuXingVo& row : store.staticEnemyShuXingPool->datapool)
    if (row.id == kWolf) row.icon = wolfModel;
}

void BattleScreenTest::UseVideo(int32_t seed, int32_t countA, int32_t countB, int32_t enemyA, int32_t enemyB) {
  BattleVideoModel& video = *models->battleVideoModel;
  video.seed = seed;
  video.roleVo_A = ShownBattleKit::VideoSide(1, countA, enemyA);
  video.roleVo_B = ShownBattleKit::VideoSide(2, countB, enemyB);
  // Does not stop the test: with an unknown stat row the record is still completed, with that side
  // null, so callers check the sides before reading them.
  EXPECT_TRUE(video.roleVo_A && video.roleVo_B) << "no stat row " << enemyA << " or " << enemyB;
  video.frames.clear();
  video.skills.clear();
  video.loaded = true;
}

// The random state is shared and moves on with each draw, so seed again before every battle that
// must repeat.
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

// Only a report raised during this call counts. With one report already held, it waits for the
// second and returns that one. The pointer leads into screenReports, and a later report may move
// the elements, so copy what you need before starting another battle.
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
    // Payloads of another type and null reports are skipped; the report is stored by value, so it
    // outlives the event.
    if (auto* report = p.As<std::shared_ptr<const BattleEndReport>>(); report && *report)
      screenReports.push_back(**report);
  });
}

}  // namespace Veyrun::Testing
