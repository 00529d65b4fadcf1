// The set-ups of template battles: the enemies of a battle template (or the multi-bar boss) in
// camp 2, the player's formation or given heroes in camp 1 numbered after them, the main player,
// and the start; sparring against another player's formation. Every record is built before
// anything is added: a missing hero, template row, enemy row or saved formation refuses the whole
// set-up (logged with set-up, type and id) and the controller stays idle.

#include <algorithm>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleSetUpSteps.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/HeroBattleDataVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {

namespace SetUps {

ModelSet* Models() { return ModelSet::Current(); }

// Reads the type from control.battleModel, which must therefore be set. It returns void so that
// the void set-ups can log and leave in a single return statement.
void Refuse(const BattleControl& control, const char* setUp, const std::string& what) {
  Engine::Debug::LogError(std::string("battle: ") + setUp + " (type " +
                          std::to_string(control.battleModel->battleType) + "): " + what +
                          "; the battle is not set up");
}

// On failure `out` keeps the records built before the broken row. The callers return at once and
// drop them, so a partly built side never reaches the battle.
bool BuildEnemies(BattleControl& control, const char* setUp, const StaticBattleEnemyVo& t,
                  const BattleControl::ModelsByCell* models, std::vector<Built>& out) {
  for (size_t k = 0; k < t.buZhenVos.size(); ++k) {
    auto vo = std::make_shared<BattleRoleVo>();
    if (!vo->InitEnemy(2, static_cast<int32_t>(k) + 1, t, t.buZhenVos[k], control)) {
      Refuse(control, setUp,
             "template " + std::to_string(t.tempLateId) + " enemy " + std::to_string(t.buZhenVos[k].enemyHeroId));
      return false;
    }
    // Added after InitEnemy, so the bonus comes on top of the speed the record already has. The
    // model lookup below also needs the initialised record, because it reads the start cell.
    vo->xianShouSpeed += kInitiative;
    out.push_back({vo, BattleControl::FindModel(*vo->initPosV2, models)});
  }
  return true;
}

// `next` is passed by value, so the caller's own counter does not move. Callers pass the number
// after the last record already built: with three enemies in camp 2 the heroes get 4, 5 and so on,
// which keeps the indices unique across both camps.
bool BuildHeroes(BattleControl& control, const char* setUp, const BuZhenVo& f, int32_t next,
                 const BattleControl::ModelsByCell* models, std::vector<Built>& out) {
  ModelSet* m = Models();
  for (const BuZhenPosVo& pos : f.poses) {
    HeroVo* hero = m && m->heroModel ? m->heroModel->GetHeroVoByIndex(pos.heroIndex) : nullptr;
    auto vo = std::make_shared<BattleRoleVo>();
    // The null test comes first, so InitHero runs only on a hero that was found. A missing hero
    // model ends in the same refusal as an unknown hero index.
    if (!hero || !vo->InitHero(*hero, pos.x, pos.y, 1, next, control)) {
      Refuse(control, setUp, "formation hero " + std::to_string(pos.heroIndex));
      return false;
    }
    ++next;
    out.push_back({vo, BattleControl::FindModel(*vo->initPosV2, models)});
  }
  return true;
}

bool CopyRecords(const BattleControl& control, const char* setUp, const BatVideoRoleVo& side, bool capAnger,
                 const BattleControl::ModelsByCell* models, std::vector<Built>& out) {
  for (size_t k = 0; k < side.heros.size(); ++k) {
    const std::shared_ptr<BattleRoleVo> record = ReplayFighter::RecordOf(side.heros[k]);
    if (!record) {
      Refuse(control, setUp, "record fighter " + std::to_string(k) + " of " + side.roleId + " is no battle record");
      return false;
    }
    auto vo = std::make_shared<BattleRoleVo>();
    // The fighter is a new record initialised from the stored one, so the anger cap below changes
    // the new record and not the stored one. With a maximum of 1000, a recorded 1200 becomes 1000,
    // while 800 stays as it is.
    vo->InitActiveVo(*record);
    if (capAnger && vo->nuqi > vo->nuqiMax) vo->nuqi = vo->nuqiMax;
    out.push_back({vo, BattleControl::FindModel(*vo->initPosV2, models)});
  }
  return true;
}

std::shared_ptr<BuZhenVo> StoredFormation(const BattleControl& control, const char* setUp, int32_t buzhenId) {
  ModelSet* m = Models();
  if (!m || !m->buZhenModel) {
    Refuse(control, setUp, "no formation model");
    return nullptr;
  }
  // The model answers an unknown index with a fresh empty formation, which would fight with no
  // one: a formation the server never sent is a missing source.
  std::shared_ptr<BuZhenVo> f = m->buZhenModel->GetSavedBuZhenVo(buzhenId);
  // The refusal is logged here, so callers that get null just return without logging a second
  // time.
  if (!f) Refuse(control, setUp, "formation " + std::to_string(buzhenId) + " is not saved");
  return f;
}

// Has to run after the last possible refusal and before the first AddSide. Clearing the boss first
// matters for battles without one, since Register writes onlyBossRoleVo only when it meets a boss
// and would otherwise leave the previous battle's record in place.
void Begin(BattleControl& control, bool pvp, const std::vector<int32_t>* frames, const std::vector<int32_t>* slots) {
  control.onlyBossRoleVo = nullptr;
  control.battleMapModel->CreateInitMapData(1, &control);
  control.battleCenter->InitInBattleBefore(pvp, frames, slots);
}

namespace {

// FirstThenSecondary makes the first boss the battle's boss and marks later ones with ifFuBoss,
// without a further event. EveryWithEvent raises the event for each boss, and each replaces the
// one before, so the last stands. Silent also keeps the last but raises no event. `registered`
// belongs to the caller and spans one side.
void Register(BattleControl& control, const std::shared_ptr<BattleRoleVo>& vo, Bosses mode, bool& registered) {
  if (!vo->ifBoss || mode == Bosses::None) return;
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

}  // namespace

int32_t AddSide(BattleControl& control, const std::vector<Built>& side, bool withModels, Bosses bosses) {
  bool registered = false;
  int32_t attack = 0;
  for (const Built& b : side) {
    // Registering comes before adding, so onlyBossRoleVo and ifFuBoss are already set when the
    // fighter is handed to the centre. The attack is also read before the add, so the sum reflects
    // the records as they were built.
    Register(control, b.vo, bosses, registered);
    attack = BattleMath::WrapAdd(attack, b.vo->GetShuXingAtk());
    control.AddBaseActorToCenter(withModels ? b.model : nullptr, b.vo);
  }
  return attack;
}

std::shared_ptr<BattleRoleVo> AddMainPlayer(BattleControl& control, int32_t camp, int32_t buzhenId,
                                            const BattleRoleVo::MainSkills* skills, int32_t attack, int32_t anger) {
  auto player = std::make_shared<BattleRoleVo>();
  player->InitPlayer(camp, buzhenId, skills, control);
  player->allInitAtk = attack;
  control.battleCenter->AddZhuJueWhenBefore(player, 0);
  // Set after the player has been added, so this is the anger that stands on return, whatever
  // InitPlayer or the add put there.
  player->nuqi = anger;
  return player;
}

// The interface event goes out before StartZhanDou, so its listeners are called ahead of the start
// of the fight.
void StartNow(BattleControl& control, int32_t seed) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleCreateBattleUI);
  control.StartZhanDou(seed);
}

void StartWhenLoaded(BattleControl& control) {
  // The flag is raised before the attempt below, so that the attempt already sees the fighter list
  // as complete.
  control.hadAddAllWait = true;
  control.WhenNoModelTryStartBat();
}

}  // namespace SetUps

using namespace SetUps;

// Runs in two phases: resolve the formation and build all records, where each failure returns,
// then Begin, enemies, own heroes, main player and start. New checks that can refuse belong above
// Begin, because from there on the battle state is being changed.
void BattleControl::InitPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, const ModelsByCell* myModels,
                            const ModelsByCell* enemyModels, int32_t pveFirstMainNuQi) {
  VEYRUN_HOTFIX(&BattleControl::InitPVE, this, buzhenId, enemyVo, myModels, enemyModels, pveFirstMainNuQi);
  // A call while a battle is running is ignored without a log entry.
  if (ifWorking) return;
  ModelSet* m = Models();
  if (!m || !m->buZhenModel) return Refuse(*this, "InitPVE", "no formation model");
  BuZhenModel& formations = *m->buZhenModel;
  // The formation first, so that nothing is built for a set-up that cannot run.
  std::vector<Built> enemies, heroes;
  // These two ids load their saved formation into the temporary one. For other ids the temporary
  // formation is used as it stands, so it must have been prepared before the call.
  if (buzhenId == 700 || buzhenId == 701) {
    if (!StoredFormation(*this, "InitPVE", buzhenId)) return;
    formations.InitTempBuZhen(buzhenId);
  }
  const std::shared_ptr<BuZhenVo> formation = formations.nowTempBuZhenVo;
  if (!formation) return Refuse(*this, "InitPVE", "no formation");
  // Sorting has to precede BuildHeroes, which numbers the heroes in the order of the poses. For -2
  // the existing order is kept.
  if (buzhenId != -2) formation->AutcSort();
  if (!BuildEnemies(*this, "InitPVE", enemyVo, enemyModels, enemies)) return;
  int32_t next = static_cast<int32_t>(enemies.size()) + 1;
  // With -2, camp 1 also receives allies from the ally template that shares the enemy template's
  // id. They are numbered between the enemies and the formation heroes: three enemies and two
  // allies give allies 4 and 5, and heroes from 6. No ally row means no allies and is not a
  // refusal.
  if (buzhenId == -2) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticBattleEnemyVo* ally = store && store->staticBattleAllyPool
                                          ? store->staticBattleAllyPool->GetStaticDataVoById(enemyVo.tempLateId)
                                          : nullptr;
    for (size_t k = 0; ally && k < ally->buZhenVos.size(); ++k) {
      auto vo = std::make_shared<BattleRoleVo>();
      // Allies are template fighters placed in camp 1, and they do not get the initiative bonus
      // that BuildEnemies adds.
      if (!vo->InitEnemy(1, next, *ally, ally->buZhenVos[k], *this))
        return Refuse(*this, "InitPVE", "ally template " + std::to_string(ally->tempLateId));
      ++next;
      heroes.push_back({vo, FindModel(*vo->initPosV2, myModels)});
    }
  }
  if (!BuildHeroes(*this, "InitPVE", *formation, next, myModels, heroes)) return;
  // Done once every record is built, so a refused set-up leaves wjBuff and the video data
  // untouched. Without a wujinModel the buff is 0, which also replaces a value from an earlier
  // battle.
  if (battleModel->battleType == BattleTypeDefine::WUJIN) {
    battleModel->wjBuff = m->wujinModel ? m->wujinModel->jianBuff : 0;
    AddDataToBattleVideoModelInitWhenWuJin();
  }
  Begin(*this, false);
  AddSide(*this, enemies, true, Bosses::FirstThenSecondary);
  thisBattleBuZhenId = buzhenId;
  const int32_t attack = AddSide(*this, heroes, true);
  // The skills are taken from the formation that supplied the heroes, rather than left for
  // InitPlayer to find by id, because the temporary formation may differ from the one saved under
  // buzhenId.
  const BattleRoleVo::MainSkills skills = BattleRoleVo::MainSkillsOf(formation.get());
  AddMainPlayer(*this, 1, buzhenId, &skills, attack, pveFirstMainNuQi);
  // If the models are ready the battle starts now. Otherwise the recorded seed is reset to 0, the
  // value that asks for a fresh one, and the start is left to StartWhenLoaded.
  if (thisPvpModelOK) return StartNow(*this, 0);
  if (m->battleVideoModel) m->battleVideoModel->seed = 0;
  StartWhenLoaded(*this);
}

// Runs without models or interface: the model maps are null, the sides are added without models,
// the boss is registered silently, and StartZhanDou is called directly so that
// BattleCreateBattleUI is not raised from here.
void BattleControl::InitNoPfbHouTaiPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, int32_t pveFirstMainNuQi) {
  VEYRUN_HOTFIX(&BattleControl::InitNoPfbHouTaiPVE, this, buzhenId, enemyVo, pveFirstMainNuQi);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitNoPfbHouTaiPVE", buzhenId);
  std::vector<Built> enemies, heroes;
  // The checks short-circuit from left to right. The enemies are built before their count is used
  // to number the heroes, and the formation is dereferenced only after its null test.
  if (!formation || !BuildEnemies(*this, "InitNoPfbHouTaiPVE", enemyVo, nullptr, enemies) ||
      !BuildHeroes(*this, "InitNoPfbHouTaiPVE", *formation, static_cast<int32_t>(enemies.size()) + 1, nullptr, heroes))
    return;
  if (battleModel->battleType == BattleTypeDefine::WUJIN) {
    ModelSet* m = Models();
    battleModel->wjBuff = m && m->wujinModel ? m->wujinModel->jianBuff : 0;
  }
  Begin(*this, false);
  AddSide(*this, enemies, false, Bosses::Silent);
  thisBattleBuZhenId = buzhenId;
  const int32_t attack = AddSide(*this, heroes, false);
  AddMainPlayer(*this, 1, buzhenId, nullptr, attack, pveFirstMainNuQi);
  StartZhanDou(0);
}

// Replays a recorded battle from its inputs: the seed together with the frames and slots of the
// main-skill uses, which Begin passes to the centre. A seed of 0 would ask for a fresh one, so a
// faithful replay needs the recorded value.
void BattleControl::InitPVEVideo(int32_t suijiSeed, int32_t buzhenId, const StaticBattleEnemyVo& enemyVo,
                                 const std::vector<int32_t>* useFrames, const std::vector<int32_t>* useSkills) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEVideo, this, suijiSeed, buzhenId, enemyVo, useFrames, useSkills);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitPVEVideo", buzhenId);
  std::vector<Built> enemies, heroes;
  if (!formation || !BuildEnemies(*this, "InitPVEVideo", enemyVo, nullptr, enemies) ||
      !BuildHeroes(*this, "InitPVEVideo", *formation, static_cast<int32_t>(enemies.size()) + 1, nullptr, heroes))
    return;
  Begin(*this, false, useFrames, useSkills);
  AddSide(*this, enemies, false, Bosses::EveryWithEvent);
  thisBattleBuZhenId = buzhenId;
  const int32_t attack = AddSide(*this, heroes, false);
  AddMainPlayer(*this, 1, buzhenId, nullptr, attack, 0);
  StartNow(*this, suijiSeed);
}

void BattleControl::InitPVEShenHuaBoss(int32_t buzhenId, int32_t shenHuaBossType, const ModelsByCell* myModels,
                                       const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEShenHuaBoss, this, buzhenId, shenHuaBossType, myModels, enemyModels);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitPVEShenHuaBoss", buzhenId);
  if (!formation) return;
  auto boss = std::make_shared<BattleRoleVo>();
  if (!boss->InitShenHuaBoss(shenHuaBossType, 1))
    return Refuse(*this, "InitPVEShenHuaBoss", "boss " + std::to_string(shenHuaBossType));
  // The single boss does not pass through BuildEnemies, so the bonus is added here. It holds
  // number 1, which is why the heroes below start at 2.
  boss->xianShouSpeed += kInitiative;
  std::vector<Built> enemies = {{boss, FindModel(*boss->initPosV2, enemyModels)}}, heroes;
  if (!BuildHeroes(*this, "InitPVEShenHuaBoss", *formation, 2, myModels, heroes)) return;
  Begin(*this, false);
  AddSide(*this, enemies, true, Bosses::EveryWithEvent);
  thisBattleBuZhenId = buzhenId;
  const int32_t attack = AddSide(*this, heroes, true);
  AddMainPlayer(*this, 1, buzhenId, nullptr, attack, 0);
  StartNow(*this, 0);
}

// The heroes come from the caller, and the temporary formation supplies just their cells and
// order. With poses for heroes 12 and 7 and a list holding 7 and 12, hero 12 is built first.
void BattleControl::InitEVE(const std::vector<SkillMainLevelVo>& skillMains,
                            const std::vector<std::shared_ptr<HeroVo>>& heroVos, const StaticBattleEnemyVo& enemyVo,
                            const ModelsByCell* myModels, const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitEVE, this, skillMains, heroVos, enemyVo, myModels, enemyModels);
  if (ifWorking) return;
  ModelSet* m = Models();
  const std::shared_ptr<BuZhenVo> formation = m && m->buZhenModel ? m->buZhenModel->nowTempBuZhenVo : nullptr;
  if (!formation) return Refuse(*this, "InitEVE", "no formation");
  std::vector<Built> enemies, heroes;
  if (!BuildEnemies(*this, "InitEVE", enemyVo, enemyModels, enemies)) return;
  int32_t next = static_cast<int32_t>(enemies.size()) + 1;
  for (const BuZhenPosVo& pos : formation->poses) {
    for (const std::shared_ptr<HeroVo>& hero : heroVos) {
      // A pose without a matching hero is skipped, not refused. The scan does not stop at a match,
      // so each list entry with that index gets its own fighter on the same cell; the list should
      // hold an index once.
      if (!hero || hero->index != pos.heroIndex) continue;
      auto vo = std::make_shared<BattleRoleVo>();
      if (!vo->InitHero(*hero, pos.x, pos.y, 1, next, *this))
        return Refuse(*this, "InitEVE", "hero " + std::to_string(hero->index));
      ++next;
      heroes.push_back({vo, FindModel(*vo->initPosV2, myModels)});
    }
  }
  Begin(*this, false);
  AddSide(*this, enemies, true, Bosses::EveryWithEvent);
  // The battle is not tied to a formation id: -100 is stored here and -1 goes to the main player,
  // whose skills come from skillMains.
  thisBattleBuZhenId = -100;
  const int32_t attack = AddSide(*this, heroes, true);
  const BattleRoleVo::MainSkills skills = BattleRoleVo::MainSkillsOf(skillMains);
  AddMainPlayer(*this, 1, -1, &skills, attack, 0);
  StartNow(*this, 0);
}

void BattleControl::InitPVP(int32_t buzhenId, const std::vector<int32_t>& poses,
                            const std::vector<std::shared_ptr<HeroVo>>& heroVos,
                            const std::vector<SkillMainLevelVo>& skills, const ModelsByCell* myModels,
                            const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitPVP, this, buzhenId, poses, heroVos, skills, myModels, enemyModels);
}

// Spars against another player's line-up, which is built first and numbered from 1. Both camps get
// a main player, each with the summed attack of its own side.
void BattleControl::InitQieCuo(int32_t buzhenId, const PVPRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                               const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitQieCuo, this, buzhenId, batVideoRoleVoB, myModels, enemyModels);
  if (ifWorking) return;
  ModelSet* m = Models();
  const std::shared_ptr<BuZhenVo> formation = m && m->buZhenModel ? m->buZhenModel->nowTempBuZhenVo : nullptr;
  if (!formation) return Refuse(*this, "InitQieCuo", "no formation");
  std::vector<Built> opponents, heroes;
  int32_t next = 1;
  // The position in `poses` is the cell and the value is the hero's index, with 0 for an empty
  // cell. The field has 40 cells in rows of five; entries beyond that are ignored, and a shorter
  // list leaves the remaining cells empty.
  const size_t cells = std::min<size_t>(batVideoRoleVoB.poses.size(), 40);
  for (size_t c = 0; c < cells; ++c) {
    const int32_t heroIndex = batVideoRoleVoB.poses[c];
    if (heroIndex == 0) continue;
    const HeroVo* hero = nullptr;
    for (const std::shared_ptr<HeroVo>& h : batVideoRoleVoB.heros)
      if (h && h->index == heroIndex) {
        hero = h.get();
        break;
      }
    // The opponent's formation turned through the centre of the field onto rows 4 to 7.
    const int32_t turned = 39 - static_cast<int32_t>(c);
    auto vo = std::make_shared<BattleRoleVo>();
    // A cell naming a hero that is not in the opponent's list refuses the whole battle, unlike an
    // empty cell, which is passed over.
    if (!hero || !vo->InitHero(*hero, turned % 5, turned / 5, 2, next, *this))
      return Refuse(*this, "InitQieCuo", "opponent hero " + std::to_string(heroIndex));
    ++next;
    vo->xianShouSpeed += kInitiative;
    opponents.push_back({vo, FindModel(*vo->initPosV2, enemyModels)});
  }
  // `next` has counted opponents, not cells, so three opponents on scattered cells still leave 4
  // for the first own hero.
  if (!BuildHeroes(*this, "InitQieCuo", *formation, next, myModels, heroes)) return;
  Begin(*this, true);
  const int32_t opponentAttack = AddSide(*this, opponents, true);
  const BattleRoleVo::MainSkills opponentSkills = BattleRoleVo::MainSkillsOf(batVideoRoleVoB.skills);
  // Camp 2's main player is added before any fighter of camp 1. Its skills are passed explicitly,
  // because id -1 names no formation to take them from.
  AddMainPlayer(*this, 2, -1, &opponentSkills, opponentAttack, 0);
  thisBattleBuZhenId = buzhenId;
  const int32_t attack = AddSide(*this, heroes, true);
  // The model pointers need no new test, since a non-null `formation` could only have come through
  // them. The skills are looked up under buzhenId, while the heroes were taken from the temporary
  // formation.
  const BattleRoleVo::MainSkills skills = BattleRoleVo::MainSkillsOf(m->buZhenModel->GetBuZhenVo(buzhenId).get());
  AddMainPlayer(*this, 1, buzhenId, &skills, attack, 0);
  StartNow(*this, 0);
}

// Continues with fighters from an earlier fight: the heroes are built from the saved formation as
// usual, then receive the health and anger given in heroBattleDataVos.
void BattleControl::InitPVEJiCheng(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, int32_t zhujueNuQi,
                                   const std::vector<HeroBattleDataVo>& heroBattleDataVos, const ModelsByCell* myModels,
                                   const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEJiCheng, this, buzhenId, enemyVo, zhujueNuQi, heroBattleDataVos, myModels,
                enemyModels);
  if (ifWorking) return;
  const std::shared_ptr<BuZhenVo> formation = StoredFormation(*this, "InitPVEJiCheng", buzhenId);
  std::vector<Built> enemies, heroes;
  if (!formation || !BuildEnemies(*this, "InitPVEJiCheng", enemyVo, enemyModels, enemies) ||
      !BuildHeroes(*this, "InitPVEJiCheng", *formation, static_cast<int32_t>(enemies.size()) + 1, myModels, heroes))
    return;
  Begin(*this, false);
  AddSide(*this, enemies, true, Bosses::EveryWithEvent);
  thisBattleBuZhenId = buzhenId;
  int32_t attack = 0;
  // Takes the place of AddSide for camp 1, because the carried state has to be written between
  // reading the attack and adding the fighter.
  for (const Built& b : heroes) {
    attack = BattleMath::WrapAdd(attack, b.vo->GetShuXingAtk());
    // The carried state, after the showing attack is taken.
    for (const HeroBattleDataVo& carried : heroBattleDataVos) {
      // Matching is by templateId, and a hero without an entry keeps its built values. Health is
      // replaced but anger is added: 200 built and 300 carried give 500. The loop runs on after a
      // match, so with two entries for one template the last health stands and both angers count.
      if (carried.templateId != b.vo->templateId) continue;
      b.vo->hp = carried.hp;
      b.vo->nuqi = BattleMath::WrapAdd(b.vo->nuqi, carried.nuqi);
    }
    AddBaseActorToCenter(b.model, b.vo);
  }
  // A negative zhujueNuQi becomes 0, so -50 starts the main player at 0 and 300 at 300.
  AddMainPlayer(*this, 1, buzhenId, nullptr, attack, zhujueNuQi > 0 ? zhujueNuQi : 0);
  StartNow(*this, 0);
}

}  // namespace Veyrun
