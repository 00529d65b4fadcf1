// The set-ups of template battles: the enemies of a battle template (or the multi-bar boss) in
// camp 2, the player's formation in camp 1 numbered after them, the main player, and the start.
// Every record is built before anything is added: a missing hero, template row or enemy row
// refuses the whole set-up (logged with set-up, type and id) and the controller stays idle.

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/BattleVideoModel.h"
#include "models/BuZhenModel.h"
#include "models/BuZhenVo.h"
#include "models/HeroModel.h"
#include "models/HeroVo.h"
#include "models/ModelSet.h"
#include "models/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "tables/BattleEnemyTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {
namespace {

constexpr float kInitiative = 0.5f;

struct Built {
  std::shared_ptr<BattleRoleVo> vo;
  Engine::GameObject* model = nullptr;
};

ModelSet* Models() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}

void Refuse(const char* setUp, int32_t type, const std::string& what) {
  Engine::Debug::LogError(std::string("battle: ") + setUp + " (type " + std::to_string(type) + "): " + what +
                          "; the battle is not set up");
}

// Camp 2 from template t, numbered from 1, each with the initiative bonus.
bool BuildEnemies(BattleControl& control, const char* setUp, const StaticBattleEnemyVo& t,
                  const BattleControl::ModelsByCell* models, std::vector<Built>& out) {
  for (size_t k = 0; k < t.buZhenVos.size(); ++k) {
    auto vo = std::make_shared<BattleRoleVo>();
    if (!vo->InitEnemy(2, static_cast<int32_t>(k) + 1, t, t.buZhenVos[k], control)) {
      Refuse(setUp, control.battleModel->battleType,
             "template " + std::to_string(t.tempLateId) + " enemy " + std::to_string(t.buZhenVos[k].enemyHeroId));
      return false;
    }
    vo->xianShouSpeed += kInitiative;
    out.push_back({vo, BattleControl::FindModel(*vo->initPosV2, models)});
  }
  return true;
}

// Camp 1 from formation f in its order, numbered from `next`.
bool BuildHeroes(BattleControl& control, const char* setUp, const BuZhenVo& f, int32_t next,
                 const BattleControl::ModelsByCell* models, std::vector<Built>& out) {
  ModelSet* m = Models();
  for (const BuZhenPosVo& pos : f.poses) {
    HeroVo* hero = m && m->heroModel ? m->heroModel->GetHeroVoByIndex(pos.heroIndex) : nullptr;
    auto vo = std::make_shared<BattleRoleVo>();
    if (!hero || !vo->InitHero(*hero, pos.x, pos.y, 1, next, control)) {
      Refuse(setUp, control.battleModel->battleType, "formation hero " + std::to_string(pos.heroIndex));
      return false;
    }
    ++next;
    out.push_back({vo, BattleControl::FindModel(*vo->initPosV2, models)});
  }
  return true;
}

// How boss records of camp 2 are registered.
enum class Bosses { FirstThenSecondary, Silent, EveryWithEvent };

void Register(BattleControl& control, const std::shared_ptr<BattleRoleVo>& vo, Bosses mode, bool& registered) {
  if (!vo->ifBoss) return;
  if (mode == Bosses::Silent) {
    control.onlyBossRoleVo = vo;
    return;
  }
  if (mode == Bosses::FirstThenSecondary && registered) {
    vo->ifFuBoss = true;
    return;
  }
  registered = true;
  control.onlyBossRoleVo = vo;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ButOpenBossNotOpenPVE);
}

// Adds both camps (camp 2 with its boss registration), then camp 1's main player with the
// side's summed showing attack.
std::shared_ptr<BattleRoleVo> AddCamps(BattleControl& control, const std::vector<Built>& enemies,
                                       const std::vector<Built>& heroes, Bosses bosses, bool withModels,
                                       int32_t buzhenId) {
  bool registered = false;
  for (const Built& b : enemies) {
    Register(control, b.vo, bosses, registered);
    control.AddBaseActorToCenter(withModels ? b.model : nullptr, b.vo);
  }
  control.thisBattleBuZhenId = buzhenId;
  int32_t attack = 0;
  for (const Built& b : heroes) {
    attack = BattleMath::WrapAdd(attack, b.vo->GetShuXingAtk());
    control.AddBaseActorToCenter(withModels ? b.model : nullptr, b.vo);
  }
  auto player = std::make_shared<BattleRoleVo>();
  player->InitPlayer(1, buzhenId, nullptr, control);
  player->allInitAtk = attack;
  control.battleCenter->AddZhuJueWhenBefore(player, 0);
  return player;
}

// The stored formation of that id, or null (logged).
std::shared_ptr<BuZhenVo> StoredFormation(BattleControl& control, const char* setUp, int32_t buzhenId) {
  ModelSet* m = Models();
  std::shared_ptr<BuZhenVo> f = m && m->buZhenModel ? m->buZhenModel->GetBuZhenVo(buzhenId) : nullptr;
  if (!f) Refuse(setUp, control.battleModel->battleType, "formation " + std::to_string(buzhenId));
  return f;
}

// No boss yet, the battle grid, the centre reset (player-versus-environment rules).
void Begin(BattleControl& control, const std::vector<int32_t>* frames = nullptr,
           const std::vector<int32_t>* slots = nullptr) {
  control.onlyBossRoleVo = nullptr;
  control.battleMapModel->CreateInitMapData(1, &control);
  control.battleCenter->InitInBattleBefore(false, frames, slots);
}

}  // namespace

void BattleControl::InitPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, const ModelsByCell* myModels,
                            const ModelsByCell* enemyModels, int32_t pveFirstMainNuQi) {
  VEYRUN_HOTFIX(&BattleControl::InitPVE, this, buzhenId, enemyVo, myModels, enemyModels, pveFirstMainNuQi);
  if (ifWorking) return;
  ModelSet* m = Models();
  if (!m || !m->buZhenModel) return Refuse("InitPVE", battleModel->battleType, "no formation model");
  BuZhenModel& formations = *m->buZhenModel;
  // The formation first, so that nothing is built for a set-up that cannot run.
  std::vector<Built> enemies, allies, heroes;
  if (buzhenId == 700 || buzhenId == 701) formations.InitTempBuZhen(buzhenId);
  const std::shared_ptr<BuZhenVo> formation = formations.nowTempBuZhenVo;
  if (!formation) return Refuse("InitPVE", battleModel->battleType, "no formation");
  if (buzhenId != -2) formation->AutcSort();
  if (!BuildEnemies(*this, "InitPVE", enemyVo, enemyModels, enemies)) return;
  int32_t next = static_cast<int32_t>(enemies.size()) + 1;
  if (buzhenId == -2) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticBattleEnemyVo* ally = store && store->staticBattleAllyPool
                                          ? store->staticBattleAllyPool->GetStaticDataVoById(enemyVo.tempLateId)
                                          : nullptr;
    for (size_t k = 0; ally && k < ally->buZhenVos.size(); ++k) {
      auto vo = std::make_shared<BattleRoleVo>();
      if (!vo->InitEnemy(1, next, *ally, ally->buZhenVos[k], *this))
        return Refuse("InitPVE", battleModel->battleType, "ally template " + std::to_string(ally->tempLateId));
      ++next;
      allies.push_back({vo, FindModel(*vo->initPosV2, myModels)});
    }
  }
  if (!BuildHeroes(*this, "InitPVE", *formation, next, myModels, heroes)) return;
  if (battleModel->battleType == BattleTypeDefine::WUJIN) {
    battleModel->wjBuff = m->wujinModel ? m->wujinModel->jianBuff : 0;
    AddDataToBattleVideoModelInitWhenWuJin();
  }
  Begin(*this);
  heroes.insert(heroes.begin(), allies.begin(), allies.end());
  const auto player = AddCamps(*this, enemies, heroes, Bosses::FirstThenSecondary, true, buzhenId);
  player->nuqi = pveFirstMainNuQi;
  if (thisPvpModelOK) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
    StartZhanDou(0);
    return;
  }
  if (m->battleVideoModel) m->battleVideoModel->seed = 0;
  hadAddAllWait = true;
  WhenNoModelTryStartBat();
}

void BattleControl::InitNoPfbHouTaiPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, int32_t pveFirstMainNuQi) {
  VEYRUN_HOTFIX(&BattleControl::InitNoPfbHouTaiPVE, this, buzhenId, enemyVo, pveFirstMainNuQi);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitNoPfbHouTaiPVE", buzhenId);
  std::vector<Built> enemies, heroes;
  if (!formation || !BuildEnemies(*this, "InitNoPfbHouTaiPVE", enemyVo, nullptr, enemies) ||
      !BuildHeroes(*this, "InitNoPfbHouTaiPVE", *formation, static_cast<int32_t>(enemies.size()) + 1, nullptr, heroes))
    return;
  if (battleModel->battleType == BattleTypeDefine::WUJIN) {
    ModelSet* m = Models();
    battleModel->wjBuff = m && m->wujinModel ? m->wujinModel->jianBuff : 0;
  }
  Begin(*this);
  const auto player = AddCamps(*this, enemies, heroes, Bosses::Silent, false, buzhenId);
  player->nuqi = pveFirstMainNuQi;
  StartZhanDou(0);
}

void BattleControl::InitPVEVideo(int32_t suijiSeed, int32_t buzhenId, const StaticBattleEnemyVo& enemyVo,
                                 const std::vector<int32_t>* useFrames, const std::vector<int32_t>* useSkills) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEVideo, this, suijiSeed, buzhenId, enemyVo, useFrames, useSkills);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitPVEVideo", buzhenId);
  std::vector<Built> enemies, heroes;
  if (!formation || !BuildEnemies(*this, "InitPVEVideo", enemyVo, nullptr, enemies) ||
      !BuildHeroes(*this, "InitPVEVideo", *formation, static_cast<int32_t>(enemies.size()) + 1, nullptr, heroes))
    return;
  Begin(*this, useFrames, useSkills);
  AddCamps(*this, enemies, heroes, Bosses::EveryWithEvent, false, buzhenId);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
  StartZhanDou(suijiSeed);
}

void BattleControl::InitPVEShenHuaBoss(int32_t buzhenId, int32_t shenHuaBossType, const ModelsByCell* myModels,
                                       const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEShenHuaBoss, this, buzhenId, shenHuaBossType, myModels, enemyModels);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitPVEShenHuaBoss", buzhenId);
  if (!formation) return;
  auto boss = std::make_shared<BattleRoleVo>();
  if (!boss->InitShenHuaBoss(shenHuaBossType, 1))
    return Refuse("InitPVEShenHuaBoss", battleModel->battleType, "boss " + std::to_string(shenHuaBossType));
  boss->xianShouSpeed += kInitiative;
  std::vector<Built> enemies = {{boss, FindModel(*boss->initPosV2, enemyModels)}}, heroes;
  if (!BuildHeroes(*this, "InitPVEShenHuaBoss", *formation, 2, myModels, heroes)) return;
  Begin(*this);
  AddCamps(*this, enemies, heroes, Bosses::EveryWithEvent, true, buzhenId);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
  StartZhanDou(0);
}

}  // namespace Veyrun
