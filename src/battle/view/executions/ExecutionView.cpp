/*
 * Holds the shared steps from which execution views build their start, hit and end. Start steps
 * spawn the effect named in the skill's table row, and the kept variant stores the object and
 * sound for the end steps to release. An effect is delivered through a callback, so a life token
 * guards against one that comes after its execution is gone. Without a view centre or an effect
 * row, the start and hit steps show nothing.
 */
#include "battle/view/executions/ExecutionView.h"

#include <string>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/SkillDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::ViewStyles {
namespace {

constexpr int32_t kNormalAttackLevel = 1;

// The text "null" in a table counts as no effect, just like an empty entry.
bool NoEffect(const std::string& url) { return url.empty() || url == "null"; }

// The start spawn at the row's own position code.
void SpawnStart(BaseSkillExecute& unit, bool mainSkill, BattleFxCenter::SpawnCallback keep) {
  BattleFxCenter* centre = BattleFxCenter::instance;
  const StaticEffectVo* row = unit.skiEffectVo;
  if (!centre || !row || row->eftFxUrl.empty()) return;
  // The lock is optional: without it the spawn gets no key actor and a default facing.
  const SkiLockTargetData* lock = unit.targetData.get();
  centre->GetFxObjBySkillTypeAndPos(row->eftFxUrl, row->eftFxPos, unit.ownActive, lock ? lock->keyActor : nullptr,
                                    PointOf(unit.startPos), PointOf(unit.fxEndPos), PointOf(unit.nowSkiPos),
                                    PointOf(lock ? lock->keyTagFow : nullptr), unit.needFrame, mainSkill,
                                    std::move(keep));
}

}  // namespace

// Returns a reference in both cases; the static fallback outlives the call, where a local one
// would not.
const BattleV2& PointOf(const std::shared_ptr<BattleV2>& v) {
  static const BattleV2 zero;
  return v ? *v : zero;
}

// A level 1 attack with ifPuGongQiangHua set does not count as plain, nor does a unit without a
// skill record.
bool PlainNormalAttack(const BaseSkillExecute& unit) {
  return unit.skillVo && unit.skillVo->battleJudgeLv == kNormalAttackLevel && !unit.skillVo->ifPuGongQiangHua;
}

bool MainSkill(const BaseSkillExecute& unit) { return unit.skillVo && unit.skillVo->ifMainSkill; }

void PlaySound(const BaseSkillExecute& unit) {
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (centre && unit.skiEffectVo && !unit.skiEffectVo->soundEffect.empty())
    centre->GetAduioWhenInBattle(unit.skiEffectVo->soundEffect);
}

void StartOneShot(BaseSkillExecute& unit) {
  SpawnStart(unit, MainSkill(unit), nullptr);
  PlaySound(unit);
}

void StartKept(BaseSkillExecute& unit, ExecutionViewState& view, bool mainSkill, bool withSound,
               void (*arrived)(BaseSkillExecute&)) {
  // The token is owned by the view state and the callback holds it only weakly. When the state
  // dies the token expires, and the callback returns before it touches its raw pointers to unit
  // and view.
  if (!view.viewAlive) view.viewAlive = std::make_shared<char>();
  std::weak_ptr<char> alive = view.viewAlive;
  SpawnStart(unit, mainSkill, [alive, self = &unit, kept = &view, arrived](Engine::GameObject* obj) {
    // An effect arriving after its execution is gone lives to its own timer.
    if (alive.expired() || !obj) return;
    // Stored before the hook runs, because a hook such as the fan's reads the effect from here.
    kept->effectUnitfxObj = obj;
    if (arrived) arrived(*self);
  });
  BattleFxCenter* centre = BattleFxCenter::instance;
  const StaticEffectVo* row = unit.skiEffectVo;
  if (!withSound || !centre || !row || row->soundEffect.empty()) return;
  // The sound handle goes into the view and its name into the unit; ReleaseSound needs the two
  // together.
  view.remSoundEffect = centre->GetAduioWhenInBattle(row->soundEffect);
  unit.remSoundName = row->soundEffect;
}

// Unlike the other starts it ignores the row's position code, passes no target and no main-skill
// flag, and uses the fixed facing (0, 1).
void StartShell(BaseSkillExecute& unit) {
  BattleFxCenter* centre = BattleFxCenter::instance;
  const StaticEffectVo* row = unit.skiEffectVo;
  if (centre && row && !row->eftFxUrl.empty())
    centre->GetFxObjBySkillTypeAndPos(row->eftFxUrl, SkillDefine::SkiFxStay_PaiJiPaoDan, unit.ownActive, nullptr,
                                      PointOf(unit.startPos), PointOf(unit.fxEndPos), PointOf(unit.nowSkiPos),
                                      BattleV2(0, 1), unit.needFrame, false, nullptr);
  PlaySound(unit);
}

void StandardHits(const BaseSkillExecute& unit, const std::vector<BaseActive*>& allEftActors) {
  BattleFxCenter* centre = BattleFxCenter::instance;
  const StaticEffectVo* row = unit.skiEffectVo;
  if (!centre || !row || NoEffect(row->baoDianFxUrl)) return;
  const bool mainSkill = MainSkill(unit);
  for (size_t i = 0; i < allEftActors.size(); ++i) {
    BaseActive* actor = allEftActors[i];
    bool met = false;
    // An actor hit several times gets one explosion per call: for the list A, B, A the third entry
    // matches the first and is skipped.
    for (size_t j = 0; j < i && !met; ++j) met = allEftActors[j] == actor;
    if (!met) centre->GetFxObjSkillBaoDianBySkillUrl(row->baoDianFxUrl, row->baoDianFxStay, actor, mainSkill);
  }
}

void FadeKept(ExecutionViewState& view) {
  Engine::GameObject* fx = view.effectUnitfxObj.Get();
  DeleteEft* eft = fx ? fx->GetComponent<DeleteEft>() : nullptr;
  // Without a DeleteEft the reference is kept, so DestroyKept can still remove the object.
  if (!eft) return;
  eft->StopAndDestoryThisFx();
  // Dropped once the fade has begun, so that a following DestroyKept does not cut it short.
  view.effectUnitfxObj = nullptr;
}

void DestroyKept(ExecutionViewState& view) {
  if (Engine::GameObject* fx = view.effectUnitfxObj.Get()) Engine::Object::Destroy(fx);
  view.effectUnitfxObj = nullptr;
}

void ReleaseSound(BaseSkillExecute& unit, ExecutionViewState& view) {
  StopKeptSound(view.remSoundEffect, unit.remSoundName);
}

// Turns a raw fighter pointer into a weak reference through the battle centre, so an effect can
// notice that the fighter is gone. Without a battle or centre the result is empty.
std::weak_ptr<BaseActive> Held(const BaseSkillExecute& unit, BaseActive* fighter) {
  const BattleControl* control = unit.battleControl;
  if (!control || !control->battleCenter) return {};
  return control->battleCenter->HeldOf(fighter);
}

}  // namespace Veyrun::ViewStyles
