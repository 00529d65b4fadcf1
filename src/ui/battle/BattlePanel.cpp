/*
 * Carries a battle from the request to its result screen. Each Create* entry gathers its inputs
 * into one Pending record and passes it to SetUp, which checks the battle type against the set-up
 * table and opens the battle scene; OnSceneLoaded takes the control and effects centre from it,
 * and StartSimulation, after a map load where one is asked for, shows the bars and starts the
 * simulation. The callbacks hold the screen through a Ref and the record through a shared pointer,
 * because the screen may be gone when they run. While the battle runs, events swap in the boss bar
 * and deliver the end report, of which one per screen is routed to a result panel. Damage numbers
 * wait in a queue that Update drains one per frame.
 */
#include "ui/battle/BattlePanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/PlatDefine.h"
#include "core/ResponseSuccessData.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/battle/BattleChatStrip.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/guide/BattleSkillGuide.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/BattlePVPSkiCells.h"
#include "ui/battle/dev/CeShiShowDmgInBatPanel.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/battle/result/BattleResultRoutes.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// The current screen: Awake sets it and OnDestroy clears it, but only while it still names the
// screen being destroyed.
Engine::Ref<BattlePanel> BattlePanel::instance;

namespace {

using S = BattleSetUp;
using T = BattleTypeDefine;

DataPool* Pool() { return DataPool::instance; }
// Gives null both without a data pool and with a pool that holds no models, so callers need a
// single test before they reach for a model.
ModelSet* Models() {
  DataPool* pool = Pool();
  return pool && pool->models ? pool->models.get() : nullptr;
}

// Switches the whole game object, not just the component, and accepts null so that an unbound bar
// needs no test at the call.
void Show(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// The head bar every fighter gets a copy of.
const Prefab::Node& HeadBarDescription() {
  // Built on the first call and kept. The inactive template in Describe and the live bars from
  // GetOneHeadStateBar both come from this one description, so a change to the bar reaches both.
  static const Prefab::Node node = HeadStateBar::Describe();
  return node;
}

}  // namespace

// Everything one Create* member gathered, applied once the battle scene (and its map) arrived.
struct BattlePanel::Pending {
  // Filled by SetUp before the scene is requested; StartSimulation dereferences it without a test,
  // so a record must not reach it by another way.
  const BattleSetUpRow* row = nullptr;
  // None means that the table decides. An entry that presets a value is accepted only if the table
  // row names that value as its set-up or its alternative.
  BattleSetUp setUp = BattleSetUp::None;
  int32_t battleType = 0;
  int32_t buzhenId = 0;
  int32_t wmzId = 0;
  int32_t chushiNuQi = 0;
  std::shared_ptr<const StaticBattleEnemyVo> enemyVo;
  // StartSimulation hands the simulation pointers to these two maps, not copies. An entry without
  // models leaves them empty, and the pointers are still not null.
  ModelsByCell myModels;
  ModelsByCell enemyModels;
  // Either the caller's map or, with loadManHuangMap set, the one LoadManHuangMap stores here just
  // before the simulation starts.
  Engine::Ref<Engine::GameObject> mapObj;
  bool loadManHuangMap = false;
  std::vector<SkillMainLevelVo> skillMains;
  std::vector<std::shared_ptr<HeroVo>> heroVos;
  // Picks the group of bars StartSimulation shows; it is independent of setUp, which picks the
  // simulation's Init call.
  enum class Hud { Normal, ManHuang, CeShi } hud = Hud::Normal;
  // Set together with the enemy row; the boss event goes out only after the simulation's Init call
  // has been reached and made.
  bool raiseBossCreate = false;
};

BattlePanel::BattlePanel() = default;
BattlePanel::~BattlePanel() = default;

Prefab::Node BattlePanel::Describe() {
  VEYRUN_HOTFIX(&BattlePanel::Describe);
  using namespace Prefab;
  // One name serves as both the node's name and its sprite in the atlas, so renaming a button here
  // also changes the picture it looks up.
  auto button = [](const char* name, float x, float y, Engine::Ref<Engine::GameObject> BattlePanel::*field) {
    return Node(name).At(x, y).Add(Sprite(kAtlas, name).Size(80, 80)).Add(Button()).Bind(field);
  };
  return Node("BattlePanel")
      .Add(Panel(0))
      .Add(Script<BattlePanel>([](BattlePanel& screen) {
        screen.panelIdString = "BattlePanel";
        screen.intPanelId = PANEL_ID::BattlePanel;
        screen.useDestroyTween = false;
      }))
      .BindAt("tsDamage/headBarObj", &BattlePanel::headBarObj)
      .BindAt("pveZuJian", &BattlePanel::pveZuJian)
      .BindAt("pvpZuJian", &BattlePanel::pvpZuJian)
      .BindAt("bossZuJian", &BattlePanel::bossZuJian)
      .BindAt("tongyongZuJian", &BattlePanel::tongyongZuJian)
      .BindAt("pvpSkiCells", &BattlePanel::pvpSkiCells)
      .Children({
          Node("tsDamage").Bind(&BattlePanel::tsDamage).Children({Prefab::Node(HeadBarDescription()).Inactive()}),
          BattleStatePVE::Describe().At(0, 300),
          BattleStatePVP::Describe().At(0, 300),
          BattleStateBoss::Describe().At(0, 300),
          BattleNorComponent::Describe().At(0, -280),
          BattlePVPSkiCells::Describe().At(400, -280),
          // Keeps the main-skill cells locked until the skill guide is finished.
          BattleSkillGuide::Describe(),
          button("btnOwnBuff", -560, 200, &BattlePanel::btnOwnBuff).Inactive(),
          button("btnEnemyBuff", 560, 200, &BattlePanel::btnEnemyBuff).Inactive(),
          Node("trsOwnBuffFx").At(-300, 0).Bind(&BattlePanel::trsOwnBuffFx),
          Node("trsEnemyBuffFx").At(300, 0).Bind(&BattlePanel::trsEnemyBuffFx),
          Node("groupJumpBattle").Add(Label("跳过中")).Bind(&BattlePanel::groupJumpBattle).Inactive(),
          button("btnWin", -560, -100, &BattlePanel::btnWin).Inactive(),
          button("btnDefeat", -560, -200, &BattlePanel::btnDefeat).Inactive(),
          button("btnPR", -560, -300, &BattlePanel::btnPR).Inactive(),
          Node("chatSimpleTrans").At(-100, -590).Bind(&BattlePanel::chatSimpleTrans),
      });
}

// ---- Set-up per kind of battle.

void BattlePanel::ResetPerBattle(int32_t battleType) {
  // Forgets the previous battle's formation, opponent, enemy row and buffs; battleId -1 stands for
  // no enemy row. It must run before an entry stores its own values, or it would wipe them. The
  // two record sides and shenHuaShiLianType are left alone, which is why some entries may set
  // those first.
  VEYRUN_HOTFIX(&BattlePanel::ResetPerBattle, this, battleType);
  nowBattleType = battleType;
  battleId = -1;
  tempBuZhenVo.reset();
  tempPvpRoleVo.reset();
  tempEnemyVo.reset();
  batBuffIds.clear();
}

// Copies the record's sides to the screen at creation time; StartSimulation reads them from the
// screen once the scene has loaded. Without a video model the sides held so far stay.
void BattlePanel::TakeVideoSides() {
  VEYRUN_HOTFIX(&BattlePanel::TakeVideoSides, this);
  ModelSet* models = Models();
  if (!models || !models->battleVideoModel) return;
  xueZhanRoleVoA = models->battleVideoModel->roleVo_A;
  xueZhanRoleVoB = models->battleVideoModel->roleVo_B;
}

// The shared opening of the entries that work with a formation. A null `handles` keeps the
// screen's asset list, while an empty list passed in replaces it and so empties it.
std::shared_ptr<BattlePanel::Pending> BattlePanel::Begin(int32_t battleType, int32_t buzhenId, Handles* handles,
                                                         ModelsByCell myModels, ModelsByCell enemyModels,
                                                         Engine::GameObject* mapObj) {
  VEYRUN_HOTFIX(&BattlePanel::Begin, this, battleType, buzhenId, handles, myModels, enemyModels, mapObj);
  // Only a list handed in replaces the screen's.
  if (handles) assetHandleList = std::move(*handles);
  // Comes before the formation lookup, since the reset clears tempBuZhenVo.
  ResetPerBattle(battleType);
  if (ModelSet* models = Models(); models && models->buZhenModel)
    tempBuZhenVo = models->buZhenModel->GetBuZhenVo(buzhenId);
  auto pending = std::make_shared<Pending>();
  pending->battleType = battleType;
  pending->buzhenId = buzhenId;
  pending->myModels = std::move(myModels);
  pending->enemyModels = std::move(enemyModels);
  pending->mapObj = mapObj;
  return pending;
}

void BattlePanel::CreatePVE(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
                            ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj,
                            Handles* handles, int32_t chushiNuQi) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePVE, this, battleType, buzhenId, enemyVo, myModels, enemyModels, mapObj, handles,
                chushiNuQi);
  auto pending = Begin(battleType, buzhenId, handles, std::move(myModels), std::move(enemyModels), mapObj);
  // Follows Begin because the reset inside it sets battleId to -1 and drops the enemy row and the
  // buff ids.
  TakeEnemyRow(*pending, std::move(enemyVo));
  pending->chushiNuQi = chushiNuQi;
  SetUp(std::move(pending));
}

// Stores the row twice: the screen's copy serves the bars, the result routing and the buff panel,
// the record's copy serves the simulation. A null row leaves battleId at -1 and the buff ids as
// the reset left them, and StartSimulation then refuses a PVE or EVE set-up.
void BattlePanel::TakeEnemyRow(Pending& pending, std::shared_ptr<const StaticBattleEnemyVo> enemyVo) {
  VEYRUN_HOTFIX(&BattlePanel::TakeEnemyRow, this, pending, enemyVo);
  battleId = enemyVo ? enemyVo->tempLateId : -1;
  tempEnemyVo = enemyVo;
  if (enemyVo) batBuffIds = enemyVo->battleBuffIds;
  // The move comes last because it empties the parameter, which the lines above still read.
  pending.enemyVo = std::move(enemyVo);
  pending.raiseBossCreate = true;
}

void BattlePanel::CreateManHuangSecJinJiePVE(int32_t battleType, int32_t buzhenId,
                                             std::shared_ptr<const StaticBattleEnemyVo> enemyVo) {
  VEYRUN_HOTFIX(&BattlePanel::CreateManHuangSecJinJiePVE, this, battleType, buzhenId, enemyVo);
  // An empty list rather than a null pointer, so that Begin drops the handles of an earlier
  // battle; the map's own handle is appended when it arrives.
  Handles fresh;
  auto pending = Begin(battleType, buzhenId, &fresh, {}, {}, nullptr);
  TakeEnemyRow(*pending, std::move(enemyVo));
  pending->loadManHuangMap = true;
  SetUp(std::move(pending));
}

void BattlePanel::CreatePVEShenHuaBoss(int32_t battleType, int32_t buzhenId, const ShenHuaShiLianVo& shenHuaShiLianVo,
                                       std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels,
                                       ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePVEShenHuaBoss, this, battleType, buzhenId, shenHuaShiLianVo, enemyVo, myModels,
                enemyModels, mapObj, handles);
  // May be set ahead of CreatePVE because ResetPerBattle does not touch it. It is read again when
  // the result panel is chosen.
  shenHuaShiLianType = shenHuaShiLianVo.type;
  if (BattleStateBoss* boss = bossZuJian.Get()) boss->shenhuaShiLianOldDmg = shenHuaShiLianVo.maxDamage;
  CreatePVE(battleType, buzhenId, std::move(enemyVo), std::move(myModels), std::move(enemyModels), mapObj, handles, 0);
}

void BattlePanel::CreateEVE(int32_t battleType, std::vector<SkillMainLevelVo> skillMains,
                            std::vector<std::shared_ptr<HeroVo>> heroVos,
                            std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels,
                            ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) {
  VEYRUN_HOTFIX(&BattlePanel::CreateEVE, this, battleType, skillMains, heroVos, enemyVo, myModels, enemyModels, mapObj,
                handles);
  auto pending = Begin(battleType, 0, handles, std::move(myModels), std::move(enemyModels), mapObj);
  // Replaces whatever Begin looked up for formation 0 with an otherwise default formation of index
  // -100. It has to follow Begin, whose lookup would overwrite it.
  tempBuZhenVo = std::make_shared<BuZhenVo>();
  tempBuZhenVo->index = -100;
  TakeEnemyRow(*pending, std::move(enemyVo));
  pending->skillMains = std::move(skillMains);
  pending->heroVos = std::move(heroVos);
  SetUp(std::move(pending));
}

void BattlePanel::CreatePVEShenYuan(int32_t battleType, int32_t buzhenId,
                                    std::shared_ptr<const StaticBattleEnemyVo> enemyVo, int32_t zhujueNuQi,
                                    const std::vector<HeroBattleDataVo>& heroes, ModelsByCell myModels,
                                    ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePVEShenYuan, this, battleType, buzhenId, enemyVo, zhujueNuQi, heroes, myModels,
                enemyModels, mapObj, handles);
  CreatePVE(battleType, buzhenId, std::move(enemyVo), std::move(myModels), std::move(enemyModels), mapObj, handles, 0);
}

// Plays a stored record: it has no formation and no prepared models, so it does the reset itself
// instead of calling Begin. The map is loaded by the screen, and the bars are filled from the
// record's two sides.
void BattlePanel::CreatePVESPlayVideo(int32_t battleType) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePVESPlayVideo, this, battleType);
  (void)battleType;  // the replay check always runs as its own type
  assetHandleList.clear();
  ResetPerBattle(T::CESHI_YANZHENGMANHUANG);
  TakeVideoSides();
  auto pending = std::make_shared<Pending>();
  pending->battleType = nowBattleType;
  pending->loadManHuangMap = true;
  pending->hud = Pending::Hud::ManHuang;
  SetUp(std::move(pending));
}

void BattlePanel::CreatePVP(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo,
                            ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj,
                            Handles* handles) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePVP, this, battleType, buzhenId, pvpRoleVo, myModels, enemyModels, mapObj,
                handles);
  // Taken first because the check below compares the prepared enemy models with side B. Begin's
  // reset further down leaves both sides in place.
  TakeVideoSides();
  // Without a side B there is nothing to compare and the models are kept. On a mismatch they are
  // destroyed here, since emptying the map alone would leave their objects in the scene with
  // nobody holding them.
  if (xueZhanRoleVoB && !GetIfEnemyModeCanUse(*xueZhanRoleVoB, enemyModels)) {
    // The simulation creates the enemy models itself instead.
    for (auto& [cell, model] : enemyModels)
      if (model) Engine::Object::Destroy(model);
    enemyModels.clear();
    Engine::Debug::LogError("显示布阵信息和实际战斗不符");
  }
  auto pending = Begin(battleType, buzhenId, handles, std::move(myModels), std::move(enemyModels), mapObj);
  // Set after Begin, whose reset clears the opponent.
  tempPvpRoleVo = std::move(pvpRoleVo);
  SetUp(std::move(pending));
}

// Unlike CreatePVP this takes no record sides: the sparring set-up runs from the formation id and
// the opponent, and StartSimulation stops when the opponent is null.
void BattlePanel::CreateQieCuo(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo,
                               ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj,
                               Handles* handles) {
  VEYRUN_HOTFIX(&BattlePanel::CreateQieCuo, this, battleType, buzhenId, pvpRoleVo, myModels, enemyModels, mapObj,
                handles);
  auto pending = Begin(battleType, buzhenId, handles, std::move(myModels), std::move(enemyModels), mapObj);
  tempPvpRoleVo = std::move(pvpRoleVo);
  SetUp(std::move(pending));
}

void BattlePanel::CreatePiPeiWeiMianZhan(int32_t index, int32_t battleType) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePiPeiWeiMianZhan, this, index, battleType);
  // Kept on the screen for the result routing, while the same value travels in the record to the
  // control's Init.
  wmzTempId = index;
  StartMatch(battleType, index);
}

void BattlePanel::CreatePiPeiXueZhan(int32_t battleType) {
  VEYRUN_HOTFIX(&BattlePanel::CreatePiPeiXueZhan, this, battleType);
  StartMatch(battleType, 0);
}

// Common path of the match entries. They bring neither formation nor models, so the sides come
// from the stored record and the map is loaded by the screen. A wmzId of 0 is what the entries
// without an index pass.
void BattlePanel::StartMatch(int32_t battleType, int32_t wmzId) {
  VEYRUN_HOTFIX(&BattlePanel::StartMatch, this, battleType, wmzId);
  assetHandleList.clear();
  ResetPerBattle(battleType);
  TakeVideoSides();
  auto pending = std::make_shared<Pending>();
  pending->battleType = battleType;
  pending->wmzId = wmzId;
  pending->loadManHuangMap = true;
  // The guessing event's own set-up is the server-record one; this entry plays it as a match.
  pending->setUp = S::PVPXueZhan;
  SetUp(std::move(pending));
}

void BattlePanel::CreateDianFengXueZhan(int32_t battleType) {
  VEYRUN_HOTFIX(&BattlePanel::CreateDianFengXueZhan, this, battleType);
  CreatePiPeiXueZhan(battleType);
}

void BattlePanel::CreateCaiCai(int32_t battleType) {
  VEYRUN_HOTFIX(&BattlePanel::CreateCaiCai, this, battleType);
  CreatePiPeiXueZhan(battleType);
}

#if VEYRUN_DEV_TOOLS
// The bench brings its own map and no asset handles; its Hud value selects bars made by the
// CreateCeShi calls instead of the normal ones.
void BattlePanel::CreateCeShi(Engine::GameObject* mapObj) {
  VEYRUN_HOTFIX(&BattlePanel::CreateCeShi, this, mapObj);
  assetHandleList.clear();
  ResetPerBattle(T::CESHI_ZHANDOU);
  auto pending = std::make_shared<Pending>();
  pending->battleType = nowBattleType;
  pending->mapObj = mapObj;
  pending->hud = Pending::Hud::CeShi;
  SetUp(std::move(pending));
}
#endif

// True when there are as many models as recorded fighters and every fighter's start cell has an
// entry. Only cells are compared, not which hero stands there. For example, fighters at (1,1) and
// (2,3) match entries at those two cells, but entries at (1,1) and (2,2) fail on the second
// fighter. Two empty sides match.
bool BattlePanel::GetIfEnemyModeCanUse(const BatVideoRoleVo& sideB, const ModelsByCell& enemyModels) {
  VEYRUN_HOTFIX(&BattlePanel::GetIfEnemyModeCanUse, sideB, enemyModels);
  if (sideB.heros.size() != enemyModels.size()) return false;
  for (const auto& fighter : sideB.heros) {
    std::shared_ptr<BattleRoleVo> vo = ReplayFighter::RecordOf(fighter);
    // A fighter without a record or a start position cannot be placed, so it counts as a mismatch.
    if (!vo || !vo->initPosV2) return false;
    bool found = false;
    for (const auto& [cell, model] : enemyModels)
      if (cell[0] == vo->initPosV2->x && cell[1] == vo->initPosV2->y) found = true;
    if (!found) return false;
  }
  return true;
}

// Validates the record and requests the scene. Each failure is logged and leaves the screen open
// with no battle started.
void BattlePanel::SetUp(std::shared_ptr<Pending> pending) {
  VEYRUN_HOTFIX(&BattlePanel::SetUp, this, pending);
  const BattleSetUpRow* row = BattleSetUpOf(pending->battleType);
  // A member that names its set-up (the match entries) runs that one when the type offers it.
  const BattleSetUp wanted = pending->setUp;
  // Say an entry wants PVPXueZhan: a row whose set-up or alternative is PVPXueZhan is kept, and
  // any other row is treated like a type without one.
  if (row && wanted != S::None && row->setUp != wanted && row->alternative != wanted) row = nullptr;
  if (!row || row->setUp == S::None) {
    Engine::Debug::LogError("BattlePanel: battle type " + std::to_string(pending->battleType) +
                            " has no set-up; nothing is set up");
    return;
  }
  pending->row = row;
  // An accepted preset stays; otherwise the table's main set-up is taken. From here on setUp is
  // never None.
  if (wanted == S::None) pending->setUp = row->setUp;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Engine::Debug::LogError("BattlePanel: no 3D scene manager; the battle of type " +
                            std::to_string(pending->battleType) + " is not set up");
    return;
  }
  // The scene may arrive after the screen has been destroyed, so the callback holds a Ref and
  // tests it; capturing `this` would leave it with a dangling pointer.
  Engine::Ref<BattlePanel> self(this);
  scenes->CreateAsync(Scenes::BattleScene, [self, pending](Engine::GameObject* root) {
    if (BattlePanel* screen = self.Get()) screen->OnSceneLoaded(pending, root);
  });
}

void BattlePanel::OnSceneLoaded(const std::shared_ptr<Pending>& pending, Engine::GameObject* root) {
  VEYRUN_HOTFIX(&BattlePanel::OnSceneLoaded, this, pending, root);
  // A scene that failed to load comes as a null root; both lookups then give null and end in the
  // same error as a scene lacking the components.
  BattleFxCenter* fx = root ? root->GetComponent<BattleFxCenter>() : nullptr;
  BattleControl* control = root ? root->GetComponent<BattleControl>() : nullptr;
  if (!fx || !control) {
    Engine::Debug::LogError("BattlePanel: the battle scene has no BattleFxCenter and BattleControl; type " +
                            std::to_string(pending->battleType) + " is not set up");
    return;
  }
  // Both members must be set before the branch below, because StartSimulation reads the control
  // and the effects centre from the screen and not from its argument.
  battleFxCenter = fx;
  battleControl = control;
  if (pending->loadManHuangMap)
    LoadManHuangMap(pending);
  else
    StartSimulation(*pending);
}

// Loads the map and only then starts the simulation, so the battle waits for as long as the load
// takes. The record is captured by value to keep it alive until then.
void BattlePanel::LoadManHuangMap(std::shared_ptr<Pending> pending) {
  VEYRUN_HOTFIX(&BattlePanel::LoadManHuangMap, this, pending);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Engine::Transform* parent = scenes ? scenes->transform() : nullptr;
  Engine::Ref<BattlePanel> self(this);
  Tools::CreateGameObjectAsync2(
      kManHuangMapPath, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, pending](Engine::GameObject* map, std::shared_ptr<Assets::AssetHandle> handle) {
        BattlePanel* screen = self.Get();
        if (!screen) return;
        // Stored before the map is tested, so the handle belongs to the screen even when no object
        // came with it. It is let go when the list is cleared or replaced.
        if (handle) screen->assetHandleList.push_back(std::move(handle));
        if (!map) {
          // Without its map the battle would never start: say so and leave the screen.
          Engine::Debug::LogError(std::string("BattlePanel: the battle map ") + kManHuangMapPath +
                                  " did not arrive; the battle screen closes");
          UIManagerSeam::Get().CreateTipsPanel("战斗地图加载失败");
          if (UIManager* ui = UIManager::Instance())
            ui->Destroy(PANEL_ID::BattlePanel);
          else
            Engine::Object::Destroy(screen->gameObject());
          return;
        }
        pending->mapObj = map;
        screen->StartSimulation(*pending);
      });
}

// The order matters: the control's common Init, the effects centre, the bars, then the Init call
// of the particular set-up. The checks before the last step guard the pointers which that step
// dereferences.
void BattlePanel::StartSimulation(const Pending& p) {
  VEYRUN_HOTFIX(&BattlePanel::StartSimulation, this, p);
  BattleControl* control = battleControl.Get();
  BattleFxCenter* fx = battleFxCenter.Get();
  // Looked up again because a map load may lie between OnSceneLoaded and this call, and the scene
  // can have gone in the meantime.
  if (!control || !fx) return;
  ModelSet* models = Models();
  BattleVideoModel* video = models ? models->battleVideoModel.get() : nullptr;
  const BattleSetUpRow& row = *p.row;
  bool ifPVP = row.ifPVP;
#if VEYRUN_DEV_TOOLS
  // The bench fights a template instead of its own camp 2 when it has one.
  if (row.pvpUnlessBenchPve && models && models->battleCeShiModel)
    ifPVP = models->battleCeShiModel->ceShiPveBattleId < 1;
#endif
  // Only these four set-ups pass the enemy row's buffs to the control. The two record set-ups
  // among them can run without an enemy row, hence the extra test below that passes null instead.
  const bool enemyBuffs = p.setUp == S::PVE || p.setUp == S::EVE || p.setUp == S::PVEVideoWithPfb ||
                          p.setUp == S::ShenHuaBossVideo;
  control->Init(p.battleType, ifPVP, row.ifVideo, enemyBuffs && p.enemyVo ? &p.enemyVo->battleBuffIds : nullptr,
                p.wmzId, fx->Handle());
  // Gets the address of the screen's own handle list, so both work on the same list.
  fx->InitBattleFxCenter(&assetHandleList, control, p.mapObj.Get());
  switch (p.hud) {
    case Pending::Hud::Normal:
      ShowZuJianUIView();
      break;
    case Pending::Hud::ManHuang:
      ShowZuJianUIViewWhenManHuangLuXiang();
      break;
    case Pending::Hud::CeShi:
#if VEYRUN_DEV_TOOLS
      if (BattleNorComponent* bar = tongyongZuJian.Get()) bar->Create(control);
      Show(pvpZuJian.Get(), true);
      Show(pvpSkiCells.Get(), true);
      Show(pveZuJian.Get(), false);
      Show(bossZuJian.Get(), false);
      if (BattleStatePVE* pve = pveZuJian.Get()) pve->CreateCeShi(control);
      if (BattlePVPSkiCells* cells = pvpSkiCells.Get()) cells->CreateCeShi();
      AddTanSuoBuffFxAtBattleStart();
#endif
      break;
  }
  const ModelsByCell* own = &p.myModels;
  const ModelsByCell* enemy = &p.enemyModels;
  // Every set-up except these four runs from a record. JJCVideoWithPfb, for example, reads the
  // seed and both sides, so a missing video model or side must stop here, before the switch
  // dereferences it.
  const bool needsVideo = p.setUp != S::PVE && p.setUp != S::EVE && p.setUp != S::QieCuo && p.setUp != S::CeShi;
  if (needsVideo && (!video || !xueZhanRoleVoA || !xueZhanRoleVoB)) {
    Engine::Debug::LogError("BattlePanel: battle type " + std::to_string(p.battleType) +
                            " needs a battle record with both sides; none is held");
    return;
  }
  const bool needsEnemyRow = p.setUp == S::PVE || p.setUp == S::EVE;
  if (needsEnemyRow && !p.enemyVo) {
    Engine::Debug::LogError("BattlePanel: battle type " + std::to_string(p.battleType) + " has no enemy row");
    return;
  }
  switch (p.setUp) {
    case S::PVE:
      control->InitPVE(p.buzhenId, *p.enemyVo, own, enemy, p.chushiNuQi);
      break;
    case S::EVE:
      control->InitEVE(p.skillMains, p.heroVos, *p.enemyVo, own, enemy);
      break;
    case S::ShenHuaBossVideo:
      control->InitShenHuaBossVideo(video->seed, *xueZhanRoleVoA, *xueZhanRoleVoB, own, enemy);
      break;
    case S::PVEVideoWithPfb:
      control->InitPVEVideoWithPfb(video->seed, *xueZhanRoleVoA, *xueZhanRoleVoB, own, enemy);
      break;
    case S::JJCVideoWithPfb:
      control->InitJJCVideoWithPfb(video->seed, *xueZhanRoleVoA, *xueZhanRoleVoB, own, enemy);
      break;
    case S::QieCuo:
      // The opponent is tested here because neither of the two general checks above covers it.
      if (!tempPvpRoleVo) {
        Engine::Debug::LogError("BattlePanel: a sparring battle without an opponent is not set up");
        return;
      }
      control->InitQieCuo(p.buzhenId, *tempPvpRoleVo, own, enemy);
      break;
    case S::PVPXueZhan:
      // Takes no prepared models, so unlike the calls above it gets no pointers to the maps.
      control->InitPVPXueZhan(video->seed, *xueZhanRoleVoA, *xueZhanRoleVoB);
      break;
    case S::ManHuangVideoNoPfb:
#if VEYRUN_DEV_TOOLS
      // Remembers the replay's seed for the bench. The bench replaces only a seed of 0, so after a
      // replay with seed 42 its next battle runs with 42 as well.
      if (models && models->battleCeShiModel) models->battleCeShiModel->remberSeed = video->seed;
#endif
      control->InitManHuangVideoNoPfb(video->seed, *xueZhanRoleVoA, *xueZhanRoleVoB, &video->frames, &video->skills);
      break;
#if VEYRUN_DEV_TOOLS
    case S::CeShi: {
      BattleCeShiModel* bench = models ? models->battleCeShiModel.get() : nullptr;
      // A seed of 0 means none chosen yet. The new one is stored in the model, so later bench
      // battles repeat the same seed until something changes it.
      if (bench && bench->remberSeed == 0) bench->remberSeed = CeShiSeed(0);
      control->InitCeShi(bench ? bench->remberSeed : CeShiSeed(0));
      if (UIManager* ui = UIManager::Instance())
        ui->CreateAsync(PANEL_ID::CeShiShowDmgInBatPanel, [model = control->battleModel](Engine::GameObject* go) {
          if (auto* list = go ? go->GetComponent<CeShiShowDmgInBatPanel>() : nullptr) list->Create(model);
        });
      break;
    }
#endif
    default:
      Engine::Debug::LogError("BattlePanel: battle type " + std::to_string(p.battleType) +
                              " has a set-up this screen does not run");
      return;
  }
  // Reached only when an Init call was made, as each failure above returns. Listeners therefore
  // find a battle that has been set up.
  if (p.raiseBossCreate) EventCenter::instance().CallEvent(GameEventTypeDefine::BossCreateHpUI);
}

// Shows either the PVP bars or the PVE bar, as the battle model says. Without a model it falls to
// the PVE branch, and when the effects centre runs without models no bar is created.
void BattlePanel::ShowZuJianUIView() {
  VEYRUN_HOTFIX(&BattlePanel::ShowZuJianUIView, this);
  if (!BattleFxCenter::instance || !BattleFxCenter::instance->ifUseModel) return;
  BattleControl* control = battleControl.Get();
  AddTanSuoBuffFxAtBattleStart();
  if (BattleNorComponent* bar = tongyongZuJian.Get()) bar->Create(control);
  const BattleModel* model = battleModel();
  if (model && model->ifPVP) {
    Show(pvpZuJian.Get(), true);
    Show(pvpSkiCells.Get(), true);
    Show(pveZuJian.Get(), false);
    Show(bossZuJian.Get(), false);
    if (BattleStatePVP* pvp = pvpZuJian.Get()) {
      pvp->Create(tempBuZhenVo, tempPvpRoleVo, control);
      pvp->CreateBattleVideoPVP(xueZhanRoleVoA, xueZhanRoleVoB, control);
    }
    if (BattlePVPSkiCells* cells = pvpSkiCells.Get()) cells->Create(control);
  } else {
    Show(pvpZuJian.Get(), false);
    Show(pvpSkiCells.Get(), false);
    Show(pveZuJian.Get(), true);
    // Even a boss battle starts with the PVE bar; MakePVEChangePVEBOSS exchanges the two when its
    // event comes.
    Show(bossZuJian.Get(), false);
    if (BattleStatePVE* pve = pveZuJian.Get()) pve->Create(tempBuZhenVo, tempEnemyVo, control);
  }
}

// The record variant differs from ShowZuJianUIView in three ways: it always takes the PVE bar,
// fills it from the record's sides instead of a formation and enemy row, and places no buff
// effects, so it does not set the start delay either.
void BattlePanel::ShowZuJianUIViewWhenManHuangLuXiang() {
  VEYRUN_HOTFIX(&BattlePanel::ShowZuJianUIViewWhenManHuangLuXiang, this);
  if (!BattleFxCenter::instance || !BattleFxCenter::instance->ifUseModel) return;
  BattleControl* control = battleControl.Get();
  if (BattleNorComponent* bar = tongyongZuJian.Get()) bar->Create(control);
  Show(pvpZuJian.Get(), false);
  Show(pvpSkiCells.Get(), false);
  Show(pveZuJian.Get(), true);
  Show(bossZuJian.Get(), false);
  if (BattleStatePVE* pve = pveZuJian.Get()) pve->CreateManHuangVideo(xueZhanRoleVoA, xueZhanRoleVoB, control);
}

void BattlePanel::AddTanSuoBuffFxAtBattleStart() {
  VEYRUN_HOTFIX(&BattlePanel::AddTanSuoBuffFxAtBattleStart, this);
  const BattleModel* model = battleModel();
  if (!model) return;
  // Each button appears only when its side has effect entries to show.
  ShowObject(btnOwnBuff, !model->ownExcEftVos().empty());
  ShowObject(btnEnemyBuff, !model->enemyExcEftVos().empty());
  int32_t placed = 0;
  auto place = [&](const std::vector<std::string>& urls, Engine::Transform* parent) {
    for (const std::string& url : urls) {
      // Empty entries and the literal text "null" are skipped and not counted, so they do not
      // lengthen the delay set below.
      if (url.empty() || url == "null") continue;
      if (ActivePool* pool = ActivePool::instance)
        pool->GetResAsync("Effects/UIFX/" + url, parent, Engine::Vector3::zero(), Engine::Vector3::one(), {},
                          nullptr, false);
      ++placed;
    }
  };
  place(model->firstOnwFxUrls, trsOwnBuffFx.Get());
  place(model->firstEnemyFxUrls, trsEnemyBuffFx.Get());
  // One placed effect is enough for the longer delay: the urls {"", "null", "a"} give placed = 1
  // and so 75, while a list with only the first two gives 0 and so 30.
  if (BattleControl* control = battleControl.Get()) control->delayStartTime = placed > 0 ? 75 : 30;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/", "4-kszd", 1);
}

void BattlePanel::MakePVEChangePVEBOSS(const Payload& payload) {
  VEYRUN_HOTFIX(&BattlePanel::MakePVEChangePVEBOSS, this, payload);
  BattleStateBoss* boss = bossZuJian.Get();
  // An active boss bar means the exchange is done, so a repeated event neither closes the PVE bar
  // twice nor creates the boss bar again.
  if (!boss || boss->gameObject()->activeSelf()) return;
  if (BattleStatePVE* pve = pveZuJian.Get()) {
    pve->ClosePVEUI();
    Show(pve, false);
  }
  Show(boss, true);
  boss->Create(tempBuZhenVo, tempEnemyVo, battleControl.Get());
}

// ---- Lifecycle.

void BattlePanel::Awake() {
  VEYRUN_HOTFIX(&BattlePanel::Awake, this);
  BasePanel::Awake();
  instance = this;
  EventCenter& bus = EventCenter::instance();
  // Removing before adding keeps the handler registered once, even if it was registered already.
  bus.RemoveListener(GameEventTypeDefine::ButOpenBossNotOpenPVE,
                     CallBackFunctionWithObject::Make(this, &BattlePanel::MakePVEChangePVEBOSS));
  bus.AddListener(GameEventTypeDefine::ButOpenBossNotOpenPVE,
                  CallBackFunctionWithObject::Make(this, &BattlePanel::MakePVEChangePVEBOSS));
  bus.AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &BattlePanel::SuccessTip));
  bus.AddListener(GameEventTypeDefine::BattlePanelWhileResult,
                  CallBackFunctionWithObject::Make(this, &BattlePanel::OnResult));
  // Developer end and pause buttons exist only in developer builds, whatever the platform.
#if VEYRUN_DEV_TOOLS
  const bool devButtons = GameMain::instance && GameMain::instance->platId == PlatDefine::Plat_Test;
#else
  const bool devButtons = false;
#endif
  for (Engine::GameObject* button : {btnWin.Get(), btnDefeat.Get(), btnPR.Get()}) {
    if (!button) continue;
    // Set either way, so the buttons are hidden outside developer use whatever the description
    // says; a click is bound only where they show.
    button->SetActive(devButtons);
    if (devButtons) BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  }
  for (Engine::GameObject* button : {btnOwnBuff.Get(), btnEnemyBuff.Get()})
    if (button) BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  BattleChatStrip::Build(chatSimpleTrans.Get());
  // From here on the screen answers through the seam; OnDestroy gives the place back. The open
  // event comes after it, so that its listeners meet a screen that is already bound and reachable.
  BattlePanelSeam::Set(this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void BattlePanel::Start() {
  VEYRUN_HOTFIX(&BattlePanel::Start, this);
  // Nothing: the started flag stays unset for this screen.
}

// Takes at most one number from the queue per frame: a hit that queues 30 numbers is spread over
// 30 frames instead of requesting 30 objects at once.
void BattlePanel::Update() {
  VEYRUN_HOTFIX(&BattlePanel::Update, this);
  AddNumberFxByList();
}

void BattlePanel::RemovePanel() {
  VEYRUN_HOTFIX(&BattlePanel::RemovePanel, this);
  BasePanel::RemovePanel();
  ModelSet* models = Models();
  // True while one of three modes is in its repeated run (lianXu), each judged by its own model.
  // The music then stays as it is instead of being resumed between two battles.
  const bool continuing = models && ((nowBattleType == T::WUJIN && models->wujinModel && models->wujinModel->lianXu) ||
                                     (nowBattleType == T::SHENGE_SHILIAN && models->shenGeShiLianModel &&
                                      models->shenGeShiLianModel->lianXu) ||
                                     (nowBattleType == T::JINJIESHILIAN && models->wujinModel2 &&
                                      models->wujinModel2->lianXu));
  // The flag makes the resume happen once, even if RemovePanel is called again.
  if (!continuing && !musicResumed_) {
    musicResumed_ = true;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->ResumeProgress();
  }
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->DestroyByInt(Scenes::BattleScene);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattleGuidePanel);
}

void BattlePanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattlePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The bars are closed while their Refs can still be followed; each one is tested because some
  // may already have gone with the screen's objects.
  WhenBattleEnd();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(GameEventTypeDefine::ButOpenBossNotOpenPVE,
                     CallBackFunctionWithObject::Make(this, &BattlePanel::MakePVEChangePVEBOSS));
  bus.RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                     CallBackFunctionWithObject::Make(this, &BattlePanel::SuccessTip));
  bus.RemoveListener(GameEventTypeDefine::BattlePanelWhileResult,
                     CallBackFunctionWithObject::Make(this, &BattlePanel::OnResult));
  tempBuZhenVo.reset();
  tempPvpRoleVo.reset();
  // The handles are dropped before the unload is asked for; in the other order this screen would
  // still be holding its assets during the sweep.
  assetHandleList.clear();
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) assets->UnloadUnusedAssets();
  // The fighters' head bars go with the screen (they live under its damage layer); the stand-in
  // answers the fighters again.
  if (BattlePanelSeam::Current() == this) BattlePanelSeam::Set(nullptr);
  // A newer screen may have set `instance` in its Awake before this one is destroyed, and its
  // entry must survive.
  if (instance.Get() == this) instance = {};
}

void BattlePanel::WhenBattleEnd() {
  VEYRUN_HOTFIX(&BattlePanel::WhenBattleEnd, this);
  if (BattleStatePVP* pvp = pvpZuJian.Get()) pvp->ClosePVPUI();
  if (BattleStatePVE* pve = pveZuJian.Get()) pve->ClosePVEUI();
  if (BattleStateBoss* boss = bossZuJian.Get()) boss->CloseBOSSUI();
  if (BattleNorComponent* bar = tongyongZuJian.Get()) bar->CloseNolBattleUI();
  if (BattlePVPSkiCells* cells = pvpSkiCells.Get()) cells->ClosePVPSKillUI();
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::CeShiShowDmgInBatPanel);
}

// Null until the scene has delivered a control, and again once that control is gone. The pointer
// still belongs to the control, so fetch it anew instead of storing it.
BattleModel* BattlePanel::battleModel() const {
  VEYRUN_HOTFIX(&BattlePanel::battleModel, this);
  BattleControl* control = battleControl.Get();
  return control ? control->battleModel.get() : nullptr;
}

void BattlePanel::OnBattlePabnelPause() {
  VEYRUN_HOTFIX(&BattlePanel::OnBattlePabnelPause, this);
  BattleControl* control = battleControl.Get();
  BattleModel* model = battleModel();
  // A speed of 0 means the battle is already paused; a second request then opens no second dialog.
  if (!BattleFxCenter::instance || !control || !model || model->jiaSuBeiShu == 0) return;
  Engine::Ref<BattleControl> controlRef(control);
  // Copied now, because the dialog can arrive later and must not reach back into the screen for
  // it.
  std::function<void()> restart = onRestart;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::BattleSuspendPanel, [controlRef, restart](Engine::GameObject* go) {
      if (auto* dialog = go ? go->GetComponent<BattleSuspendPanelBase>() : nullptr)
        dialog->Create(restart, controlRef.Get());
    });
  // Called right after the request and not inside the callback, so the battle does not run on
  // while the dialog loads.
  control->MakeBattlePause();
}

// Leaves only the skipping notice visible. OnResult hides the notice again; nothing here brings
// the bars back.
void BattlePanel::WhenBattleJumpBattleFx() {
  VEYRUN_HOTFIX(&BattlePanel::WhenBattleJumpBattleFx, this);
  ShowObject(groupJumpBattle, true);
  // Floating numbers and head bars both live under this layer, so switching it off hides them
  // together.
  if (Engine::Transform* layer = tsDamage.Get()) layer->gameObject()->SetActive(false);
  Show(tongyongZuJian.Get(), false);
  Show(pvpZuJian.Get(), false);
  Show(pvpSkiCells.Get(), false);
  Show(pveZuJian.Get(), false);
  Show(bossZuJian.Get(), false);
}

void BattlePanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BattlePanel::BtnClick, this, button);
  if (!button) return;
  BattleControl* control = battleControl.Get();
  BattleCenter* centre = control ? control->battleCenter.get() : nullptr;
  ModelSet* models = Models();
  if (button == btnWin.Get() || button == btnDefeat.Get()) {
    // The two end buttons share one flag, so the battle can be ended by hand once. Without a
    // centre the method returns before setting it, and a later click still counts.
    if (ifHadKuaiJie || !centre) return;
    ifHadKuaiJie = true;
    int32_t result = button == btnWin.Get() ? 1 : 2;
    // In this mode a forced defeat at progress 9 or 10 is sent as 1 instead of 2: progress 9 with
    // btnDefeat gives 1, progress 8 gives 2.
    if (result == 2 && nowBattleType == T::SHENYUAN && models && models->shenYuanModel) {
      const int32_t progress = models->shenYuanModel->shenYuanData.progress;
      if (progress == 9 || progress == 10) result = 1;
    }
    centre->CeShiZhanDouJieShu(result);
  } else if (button == btnPR.Get()) {
    BattleModel* model = battleModel();
    if (!control || !model) return;
    // One button toggles both ways, with a speed of 0 standing for paused.
    if (model->jiaSuBeiShu != 0)
      control->MakeBattlePause();
    else
      control->MakeBattleResume();
  } else if (button == btnOwnBuff.Get() || button == btnEnemyBuff.Get()) {
    const int32_t camp = button == btnOwnBuff.Get() ? 1 : 2;
    std::vector<const StaticBattleBuffVo*> mapBuffs;
    if (models && models->tanSuoModel) mapBuffs = models->tanSuoModel->GetBuffList();
    // Copied for the callback, since the panel opens later and a new battle's reset could have
    // emptied the screen's list by then.
    std::vector<int32_t> ids = batBuffIds;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::TanSuoBuffPanel, [mapBuffs, ids, camp](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<TanSuoBuffPanelBase>() : nullptr) panel->Create(mapBuffs, ids, camp);
      });
  }
}

void BattlePanel::OnResult(const Payload& payload) {
  VEYRUN_HOTFIX(&BattlePanel::OnResult, this, payload);
  const auto* held = payload.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Engine::Debug::LogError("BattlePanel: a battle result without an end report is ignored");
    return;
  }
  const BattleModel* model = battleModel();
  // Reports are matched by the battle's own index, so a late one from another battle does not
  // close this one.
  if (!model || !report->AcceptedByScreen(model->batOnlyIndex)) return;
  // One result per battle: a second report of the same battle routes nothing.
  if (resultRouted_) {
    Engine::Debug::LogWarning("BattlePanel: a second result of battle " + std::to_string(model->batOnlyIndex) +
                              " is ignored");
    return;
  }
  // Raised before the panel is requested, so a report that arrives during the steps below is
  // already turned away.
  resultRouted_ = true;
  ShowObject(groupJumpBattle, false);
  // Shifts the report's numbering to start at zero: a jieJuType of 1 becomes 0 and 2 becomes 1.
  // CreateResultPanel hands on this shifted value.
  resulType = report->jieJuType - 1;
  // Kept because the same payload is sent again as BattleOnResult once the result panel is there.
  resultPayload_ = payload;
  CreateResultPanel(*report);
  if (ModelSet* models = Models(); models && models->battleBZMapModel) models->battleBZMapModel->OnClear();
}

void BattlePanel::CreateResultPanel(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&BattlePanel::CreateResultPanel, this, report);
  ShowObject(groupJumpBattle, false);
  BattleControl* control = battleControl.Get();
  if (!control || !control->battleModel) return;
  ResultContext context;
  // The type the simulation runs with and the type the screen was opened with are passed
  // separately, so the routing can tell them apart.
  context.battleType = control->battleModel->battleType;
  context.nowBattleType = nowBattleType;
  context.resulType = resulType;
  context.battleId = battleId;
  context.shenHuaShiLianType = shenHuaShiLianType;
  context.wmzTempId = wmzTempId;
  context.battleModel = control->battleModel;
  ModelSet* models = Models();
  // The list is tested for being empty before front() is read; only the first fighter of side B
  // decides whether the side counts as led by a boss.
  if (models && models->battleVideoModel && models->battleVideoModel->roleVo_B &&
      !models->battleVideoModel->roleVo_B->heros.empty()) {
    std::shared_ptr<BattleRoleVo> first = ReplayFighter::RecordOf(models->battleVideoModel->roleVo_B->heros.front());
    context.sideBLedByBoss = first && first->ifBoss;
  }
  if (DataPool* pool = Pool(); pool && pool->tipData) context.tipParam2 = pool->tipData->param2;
  std::optional<ResultRoute> route = ChooseResultRoute(context, report);
  // Without a route no panel opens, and BattleOnResult is not raised either, since that happens in
  // the panel's callback.
  if (!route) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Copied to a local so that the callback needs nothing from the screen, which may be destroyed
  // before the panel arrives.
  const Payload payload = resultPayload_;
  ui->CreateAsync(route->panelId, [route = std::move(*route), payload](Engine::GameObject* go) {
    // The panel is configured first, so listeners to the event find it ready, and the tip text is
    // cleared last, after both could still read it. A panel that failed to load skips only its
    // configuration; the event still goes out.
    if (go && route.configure) route.configure(*go);
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, payload);
    if (route.clearsTipText)
      if (DataPool* pool = Pool(); pool && pool->tipData) pool->tipData->param2.clear();
  });
}

void BattlePanel::SuccessTip(const Payload& payload) {
  VEYRUN_HOTFIX(&BattlePanel::SuccessTip, this, payload);
}

// The random offset that keeps numbers on one fighter from covering each other; without an effects
// centre the offset is zero.
Engine::Vector3 BattlePanel::GetRandomUIV3() {
  VEYRUN_HOTFIX(&BattlePanel::GetRandomUIV3, this);
  return BattleFxCenter::instance ? BattleFxCenter::instance->GetFxRandomV3() : Engine::Vector3::zero();
}

void BattlePanel::CreateGuidePane(BattleGuidePanel* guidePanel) {
  VEYRUN_HOTFIX(&BattlePanel::CreateGuidePane, this, guidePanel);
  // Gives the guide this screen's battle directly; if either one is missing, the guide keeps the
  // control it had.
  if (BattleControl* control = battleControl.Get(); control && guidePanel) guidePanel->battleControl = control;
}

// ---- Floating numbers and head bars.

void BattlePanel::ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                                       int32_t ifAboutHuDun) {
  VEYRUN_HOTFIX(&BattlePanel::ShowTxtHpChangeValue, this, convasPos, damage, recover, type, ifAboutHuDun);
  (void)ifAboutHuDun;
  // Numbers are turned away here, before they are queued: when no models are in use, for type 0
  // outside the bench, and when the player's settings switch them off. Missing settings count as
  // switched on.
  if (!BattleFxCenter::instance || !BattleFxCenter::instance->ifUseModel) return;
  if (type == 0 && nowBattleType != T::CESHI_ZHANDOU) return;
  if (DataPool* pool = Pool()) {
    const auto* config = dynamic_cast<const ConfigVo*>(pool->configVo.get());
    if (config && !config->damageNumber) return;
  }
  NumberEffectLoadedVo& vo = numberFxList.emplace_back();
  // Both positions are needed: the object is requested at the plain one, and OnNumberLoaded then
  // moves it to the one with the offset.
  vo.convasPos = convasPos;
  vo.pos = convasPos + GetRandomUIV3();
  // With damage 120 and recover 35, type 4 shows 35 and has buffType -1, while type 10 shows 120
  // and has buffType 10.
  vo.num = type == 4 ? recover : damage;
  vo.numberType = type;
  vo.buffType = type >= 10 ? type : -1;
  Engine::Journal::NoteNumber(convasPos, damage, recover, type);
}

void BattlePanel::AddNumberFxByList() {
  VEYRUN_HOTFIX(&BattlePanel::AddNumberFxByList, this);
  // Entries before numberFxHead have been taken already. Moving an index avoids shifting the whole
  // vector for each number.
  if (numberFxHead >= numberFxList.size()) return;
  // Tested before an entry is taken, so numbers stay queued while the effects centre is away.
  if (!BattleFxCenter::instance || !BattleFxCenter::instance->ifUseModel) return;
  // A copy, not a reference: the clear or erase just below would invalidate a reference into the
  // vector.
  const NumberEffectLoadedVo vo = numberFxList[numberFxHead++];
  // The storage is reused: emptied when drained, compacted when the drained front outweighs the rest.
  if (numberFxHead == numberFxList.size()) {
    numberFxList.clear();
    numberFxHead = 0;
  } else if (numberFxHead > 64 && numberFxHead * 2 > numberFxList.size()) {
    // With 100 entries, taking the 64th does not compact yet; at the 65th, 65 is over 64 and 130
    // over 100, so 65 entries are erased and 35 remain. The minimum of 64 avoids frequent moves of
    // short lists.
    numberFxList.erase(numberFxList.begin(), numberFxList.begin() + static_cast<std::ptrdiff_t>(numberFxHead));
    numberFxHead = 0;
  }
  ActivePool* pool = ActivePool::instance;
  // The entry is already out of the queue, so without a pool this number is dropped rather than
  // tried again.
  if (!pool) return;
  // The record waits in a small ring the callback reads back by its sequence number; a number
  // whose object never arrives is overwritten later and so dropped.
  const uint64_t sequence = ++numberSequence_;
  // The remainder picks the slot, and the full sequence stored beside the record shows whose it
  // is. If the ring had 64 slots, numbers 5 and 69 would share one.
  numberInFlight_[sequence % numberInFlight_.size()] = {sequence, vo};
  // Built once and reused, so a number does not need a new function object; it is bound to the
  // screen by a Ref, as loads may end after the screen does.
  if (!numberLoaded_)
    numberLoaded_ = [self = Engine::Ref<BattlePanel>(this)](Engine::GameObject* obj, const Payload& param) {
      if (BattlePanel* screen = self.Get()) screen->OnNumberLoaded(obj, param);
    };
  pool->GetResAsync(numberPath_, tsDamage.Get(), vo.convasPos, Engine::Vector3::one(),
                    Payload(static_cast<int64_t>(sequence)), numberLoaded_, false);
}

void BattlePanel::OnNumberLoaded(Engine::GameObject* obj, const Payload& param) {
  VEYRUN_HOTFIX(&BattlePanel::OnNumberLoaded, this, obj, param);
  const uint64_t sequence = static_cast<uint64_t>(param.AsInt(0));
  InFlightNumber& slot = numberInFlight_[sequence % numberInFlight_.size()];
  // If a later number has taken the slot, the stored sequence differs and this late object gets no
  // text: with 64 slots, an object for 5 that arrives after 69 was queued stops here.
  if (!obj || slot.sequence != sequence) return;
  // Marks the record as used, so a second callback with the same sequence fails the test above.
  slot.sequence = 0;
  obj->transform()->SetLocalPosition(slot.vo.pos);
  if (NumberEffect* number = obj->GetComponent<NumberEffect>())
    number->Create(slot.vo.numberType, slot.vo.num, slot.vo.buffType);
}

// Null without a boss bar, and possibly null with one whose inner bar is not set; callers have to
// test the result.
HeadStateBarBase* BattlePanel::BossFuXueTiao() {
  VEYRUN_HOTFIX(&BattlePanel::BossFuXueTiao, this);
  BattleStateBoss* boss = bossZuJian.Get();
  return boss ? boss->bossFuXueTiao.Get() : nullptr;
}

// Builds a new bar for each call, under the damage layer, so it is hidden and destroyed along with
// that layer. Null means there was no layer or the build failed.
Engine::GameObject* BattlePanel::GetOneHeadStateBar(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&BattlePanel::GetOneHeadStateBar, this, pos);
  Engine::Transform* layer = tsDamage.Get();
  if (!layer) return nullptr;
  // Uses the shared description itself, without the Inactive mark the template in Describe adds to
  // its copy.
  Engine::GameObject* bar = Prefab::Build::Tree(kPrefabPath, HeadBarDescription(), layer);
  if (!bar) return nullptr;
  bar->SetName("HeadStateBar");
  // `pos` is local to the damage layer, not a world position; callers convert before they call.
  bar->transform()->SetLocalPosition(pos);
  bar->transform()->SetLocalScale(Engine::Vector3::one());
  return bar;
}

}  // namespace Veyrun
