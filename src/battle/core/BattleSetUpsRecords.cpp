// The set-ups of battles the server resolved and sends as a record: both sides' fighters copied
// from the record (keeping their own camps, numbers and initiative), main players from the
// sides' main skills, started with the record's seed at once or once the models are loaded.
// The arena and boss records and the main-skill replay have no running guard: called on a live
// battle they reset it (the centre frees its executions, halos and fighters in that order).

#include <algorithm>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleSetUpSteps.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "models/records/BatVideoRoleVo.h"

namespace Veyrun {

using namespace SetUps;

namespace {

// Applied with min, so it only lowers: a record with 4500 starts at 3000, one with 800 keeps 800.
// Only ShownRecord uses it; the other set-ups pass the record's value unchanged, or 0.
constexpr int32_t kRecordAngerCap = 3000;

// A shown record: arena (player-versus-player rules, waits when the enemy models are missing)
// or a boss record; start anger capped.
void ShownRecord(BattleControl& control, const char* setUp, bool arena, int32_t suijiSeed, const BatVideoRoleVo& a,
                 const BatVideoRoleVo& b, const BattleControl::ModelsByCell* myModels,
                 const BattleControl::ModelsByCell* enemyModels) {
  control.hadAddAllWait = false;
  if (arena) {
    // Written before the records are copied, so these values stay changed even if copying then
    // fails.
    control.battleModel->zhanLiCamp1 = a.zhanli;
    control.battleModel->zhanLiCamp2 = b.zhanli;
    control.thisPvpModelOK = enemyModels && !enemyModels->empty();
  }
  // An arena record with a null or empty enemy map copies camp 2 with no models at all; a boss
  // record hands its map on as it came.
  const bool enemyModelsUsed = !arena || control.thisPvpModelOK;
  std::vector<Built> camp2, camp1;
  // Camp 2 goes first, and a failure there skips camp 1. Either failure returns before Begin, with
  // hadAddAllWait not yet set to true.
  if (!CopyRecords(control, setUp, b, true, enemyModelsUsed ? enemyModels : nullptr, camp2) ||
      !CopyRecords(control, setUp, a, true, myModels, camp1))
    return;
  Begin(control, arena);
  const int32_t attack2 = AddSide(control, camp2, true, Bosses::EveryWithEvent);
  const BattleRoleVo::MainSkills skills2 = BattleRoleVo::MainSkillsOf(b.skills);
  // AddSide's result feeds the same side's main player, so the side has to be added first.
  AddMainPlayer(control, 2, -1, &skills2, attack2, std::min(b.chuShiNuQi, kRecordAngerCap));
  const int32_t attack1 = AddSide(control, camp1, true);
  const BattleRoleVo::MainSkills skills1 = BattleRoleVo::MainSkillsOf(a.skills);
  AddMainPlayer(control, 1, -1, &skills1, attack1, std::min(a.chuShiNuQi, kRecordAngerCap));
  // Set ahead of both ways of starting, so the immediate start and the waiting path alike find it
  // true.
  control.hadAddAllWait = true;
  // Only the immediate start receives suijiSeed here; the waiting path is called without it.
  if (control.thisPvpModelOK) return StartNow(control, suijiSeed);
  control.WhenNoModelTryStartBat();
}

}  // namespace

void BattleControl::InitJJCVideoWithPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                                        const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                                        const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitJJCVideoWithPfb, this, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, myModels,
                enemyModels);
  ShownRecord(*this, "InitJJCVideoWithPfb", true, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, myModels, enemyModels);
}

void BattleControl::InitPVEVideoWithPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                                        const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                                        const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitPVEVideoWithPfb, this, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, myModels,
                enemyModels);
  // Without the arena flag neither zhanLi field is written, and a missing or empty enemy map is
  // not checked for here.
  ShownRecord(*this, "InitPVEVideoWithPfb", false, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, myModels, enemyModels);
}

void BattleControl::InitManHuangVideoNoPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                                           const BatVideoRoleVo& batVideoRoleVoB, const std::vector<int32_t>* useFrames,
                                           const std::vector<int32_t>* useSkis) {
  VEYRUN_HOTFIX(&BattleControl::InitManHuangVideoNoPfb, this, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, useFrames,
                useSkis);
  // The seed is the replay model's; the screen keeps suijiSeed for the test bench.
  (void)suijiSeed;
  hadAddAllWait = false;
  std::vector<Built> camp2, camp1;
  // Both sides are copied with null for the models, since this set-up receives none.
  if (!CopyRecords(*this, "InitManHuangVideoNoPfb", batVideoRoleVoB, true, nullptr, camp2) ||
      !CopyRecords(*this, "InitManHuangVideoNoPfb", batVideoRoleVoA, true, nullptr, camp1))
    return;
  Begin(*this, false, useFrames, useSkis);
  // Camp 2's returned attack is dropped because only camp 1 gets a main player here.
  AddSide(*this, camp2, false);
  thisBattleBuZhenId = -1;
  const int32_t attack = AddSide(*this, camp1, false);
  const BattleRoleVo::MainSkills skills = BattleRoleVo::MainSkillsOf(batVideoRoleVoA.skills);
  // The start anger goes in uncapped: a recorded 4500 stays 4500 here, where a shown record would
  // pass 3000.
  AddMainPlayer(*this, 1, -1, &skills, attack, batVideoRoleVoA.chuShiNuQi);
  StartWhenLoaded(*this);
}

void BattleControl::InitPVPXueZhan(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                                   const BatVideoRoleVo& batVideoRoleVoB) {
  VEYRUN_HOTFIX(&BattleControl::InitPVPXueZhan, this, suijiSeed, batVideoRoleVoA, batVideoRoleVoB);
  // Checked before any write, so a call during a running battle changes neither hadAddAllWait nor
  // the zhanLi values.
  if (ifWorking) return;
  (void)suijiSeed;
  hadAddAllWait = false;
  battleModel->zhanLiCamp1 = batVideoRoleVoA.zhanli;
  battleModel->zhanLiCamp2 = batVideoRoleVoB.zhanli;
  std::vector<Built> camp2, camp1;
  if (!CopyRecords(*this, "InitPVPXueZhan", batVideoRoleVoB, false, nullptr, camp2) ||
      !CopyRecords(*this, "InitPVPXueZhan", batVideoRoleVoA, false, nullptr, camp1))
    return;
  Begin(*this, true);
  const int32_t attack2 = AddSide(*this, camp2, false);
  const BattleRoleVo::MainSkills skills2 = BattleRoleVo::MainSkillsOf(batVideoRoleVoB.skills);
  // Both main players start with 0 anger; the records' chuShiNuQi is not read by this set-up.
  AddMainPlayer(*this, 2, -1, &skills2, attack2, 0);
  const int32_t attack1 = AddSide(*this, camp1, false);
  const BattleRoleVo::MainSkills skills1 = BattleRoleVo::MainSkillsOf(batVideoRoleVoA.skills);
  AddMainPlayer(*this, 1, -1, &skills1, attack1, 0);
  StartWhenLoaded(*this);
}

void BattleControl::InitShenHuaBossVideo(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                                         const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                                         const ModelsByCell* enemyModels) {
  VEYRUN_HOTFIX(&BattleControl::InitShenHuaBossVideo, this, suijiSeed, batVideoRoleVoA, batVideoRoleVoB, myModels,
                enemyModels);
  if (ifWorking) return;
  // Only the first fighter of record B is looked at. An empty list and an entry that yields no
  // fighter both end as null, so the one check below covers them.
  const std::shared_ptr<BattleRoleVo> first =
      batVideoRoleVoB.heros.empty() ? nullptr : ReplayFighter::RecordOf(batVideoRoleVoB.heros.front());
  if (!first) return Refuse(*this, "InitShenHuaBossVideo", "record B without a boss fighter");
  // The boss is rebuilt from its type, not copied.
  auto boss = std::make_shared<BattleRoleVo>();
  // Only the type and the index are taken from the recorded fighter; its other values are not
  // passed on.
  if (!boss->InitShenHuaBoss(first->shenHuaBossType, first->index))
    return Refuse(*this, "InitShenHuaBossVideo", "boss " + std::to_string(first->shenHuaBossType));
  // The model is looked up by the boss's own initPosV2, which is dereferenced, so this must follow
  // the successful InitShenHuaBoss above.
  std::vector<Built> camp2 = {{boss, FindModel(*boss->initPosV2, enemyModels)}}, camp1;
  if (!CopyRecords(*this, "InitShenHuaBossVideo", batVideoRoleVoA, false, myModels, camp1)) return;
  Begin(*this, false);
  // The boss side has no main player, so AddSide's result is not kept.
  AddSide(*this, camp2, true, Bosses::EveryWithEvent);
  const int32_t attack = AddSide(*this, camp1, true);
  const BattleRoleVo::MainSkills skills = BattleRoleVo::MainSkillsOf(batVideoRoleVoA.skills);
  AddMainPlayer(*this, 1, -1, &skills, attack, batVideoRoleVoA.chuShiNuQi);
  StartNow(*this, suijiSeed);
}

}  // namespace Veyrun
