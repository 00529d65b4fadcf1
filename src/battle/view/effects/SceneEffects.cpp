/*
 * Places effects in the battle scene and runs the main-skill ones through their lifetime. Create
 * stores the placement, then StartWorking sets the remaining lifetime, gathers the driven parts
 * once and takes the current play speed; FixedUpdate then goes through OnFrame until the lifetime
 * runs out and the object destroys itself. The sub-effect variant shares this cycle but also picks
 * fighters and puts one sub-effect on each. SceneSkill has no clock of its own here: it is placed
 * and shown by Create, or hidden at Start if it was not configured.
 */
#include "battle/view/effects/SceneEffects.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/PlaySpeed.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

// Below this squared length a facing has no direction and the current one stays.
constexpr float kNoFacing = 1e-10f;

void FaceAlong(Engine::Transform* trs, Engine::Vector3 fowV3) {
  if (fowV3.sqrMagnitude() >= kNoFacing) trs->SetRotation(Engine::Quaternion::LookRotation(fowV3));
}

// The attack range from which a fighter counts as ranged.
constexpr int32_t kRangedFrom = 143;

// Range 142 passes for 0 and range 143 for 1. A findParm outside 0 to 2 takes nobody, so with kind
// 1015 no sub-effect is shown.
bool TakenByRange(int32_t findParm, int32_t viewRange) {
  switch (findParm) {
    case 0: return viewRange < kRangedFrom;
    case 1: return viewRange >= kRangedFrom;
    case 2: return true;
    default: return false;
  }
}

// Reads the position from the fighter's battle state, not from its shown object; without a state
// or position the result is a default vector, so the caller gets a point in every case.
Engine::Vector3 LogicPosition(const BaseActive& fighter) {
  return fighter.stateVo && fighter.stateVo->nowPosV2 ? BatTool::GetV3ByV2(*fighter.stateVo->nowPosV2)
                                                      : Engine::Vector3{};
}

// The living allies that are not bosses, most wounded first when more than `n` are wanted from
// them; each one's health percentage is written into its record.
std::vector<BaseActive*> MostWoundedAllies(int32_t camp, size_t n, const BatTool::Fighters& fighters) {
  std::vector<std::pair<BaseActive*, int32_t>> found;
  for (const auto& f : fighters) {
    if (!f || !f->battleRoleVo) continue;
    BattleRoleVo& record = *f->battleRoleVo;
    if (record.now_camp != camp || record.hp < 1 || record.ifBoss) continue;
    const int32_t percent = f->GetHealthPercentage();
    record.tempLoseHpBiLi = percent;
    found.emplace_back(f.get(), percent);
  }
  // With n or fewer candidates the order of the fighter list stays, as the ranking only decides
  // who is dropped.
  if (found.size() > n) {
    // Each entry is exchanged into the sorted part before it: 70, 40, 55 becomes 40, 70, 55 and
    // then 40, 55, 70, so n = 2 keeps 40 and 55. Fighters with equal percentages may change
    // places.
    for (size_t i = 1; i < found.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (found[i].second < found[j].second) std::swap(found[i], found[j]);
    found.resize(n);
  }
  std::vector<BaseActive*> chosen;
  chosen.reserve(found.size());
  for (const auto& [fighter, percent] : found) chosen.push_back(fighter);
  return chosen;
}

}  // namespace

// --- MainSkillFx

void MainSkillFx::HandReset() {
  VEYRUN_HOTFIX(&MainSkillFx::HandReset, this);
  EffectParts::Gather(*gameObject(), false, particles, animators, allTween, playableDirectors);
  // StartWorking gathers only while this is false, so parts added after the first start are not
  // driven unless HandReset is called again.
  ifHadReset = true;
}

void MainSkillFx::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t camp) {
  VEYRUN_HOTFIX(&MainSkillFx::Create, this, stPos, fowV3, camp);
  posV3 = stPos;
  forwardV3 = fowV3;
  fromCamp = camp;
  transform()->SetLocalPosition(stPos);
  FaceAlong(transform(), fowV3);
  StartWorking();
}

bool MainSkillFx::StartWorking() {
  VEYRUN_HOTFIX(&MainSkillFx::StartWorking, this);
  // Reset on every start, so an object that is configured again gets its full lifetime back.
  tempTime = deleteTime;
  ifWorking = true;
  // The part lists must be filled before they are tested and given a speed below.
  if (!ifHadReset) HandReset();
  nowUseSpeed = BattlePlaySpeed();
  if (!playableDirectors.empty()) return false;
  ApplySpeed();
  return true;
}

void MainSkillFx::ApplySpeed() {
  VEYRUN_HOTFIX(&MainSkillFx::ApplySpeed, this);
  EffectParts::ApplySpeed(nowUseSpeed, particles, allTween, animators);
}

void MainSkillFx::OnFrame() {
  VEYRUN_HOTFIX(&MainSkillFx::OnFrame, this);
  const float playSpeed = BattlePlaySpeed();
  const float step = Engine::Time::fixedDeltaTime();
  const bool directed = !playableDirectors.empty();
  // Made while paused, the effect would count its lifetime at 0 for good: the speed is taken
  // again once the battle moves.
  if (directed && nowUseSpeed <= 0 && playSpeed > 0) nowUseSpeed = playSpeed;
  // Uses the speed noted before this step, so without timeline players a change found below counts
  // from the next step on. With deleteTime 2, speed 2 and a step of 0.02, each step takes off 0.04
  // and the effect ends after about 50 steps.
  tempTime -= step * nowUseSpeed;
  // The directors move by the battle's current speed, so they get a step of 0 while it is paused,
  // whatever speed the lifetime counts at.
  EffectParts::AdvanceDirectors(playableDirectors, static_cast<double>(step * playSpeed));
  if (tempTime <= 0) {
    // The cleared flag keeps a later FixedUpdate from running OnFrame again, and the return leaves
    // the parts of a destroyed object alone.
    ifWorking = false;
    Engine::Object::Destroy(gameObject());
    return;
  }
  // Speeds go to the parts only on a change, so a steady battle costs one comparison a step.
  if (!directed && playSpeed != nowUseSpeed) {
    nowUseSpeed = playSpeed;
    ApplySpeed();
  }
}

void MainSkillFx::FixedUpdate() {
  VEYRUN_HOTFIX(&MainSkillFx::FixedUpdate, this);
  if (ifWorking) OnFrame();
}

// --- MainAboutAtbSkillFx

void MainAboutAtbSkillFx::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t fromeCamp) {
  VEYRUN_HOTFIX(&MainAboutAtbSkillFx::Create, this, stPos, fowV3, fromeCamp);
  posV3 = stPos;
  forwardV3 = fowV3;
  fromCamp = fromeCamp;
  // The sub-effects are placed in the effect space itself.
  transform()->SetLocalPosition({});
  FaceAlong(transform(), fowV3);
  // Timeline players carry their own placement.
  if (StartWorking()) MakeSetTrsListPos(fromeCamp);
}

// Chosen fighter i goes with sub-effect i. With three sub-effects and two fighters found, 0 and 1
// are placed and shown and 2 is hidden.
void MainAboutAtbSkillFx::MakeSetTrsListPos(int32_t camp) {
  VEYRUN_HOTFIX(&MainAboutAtbSkillFx::MakeSetTrsListPos, this, camp);
  const size_t n = numFxTrsList.size();
  if (n == 0) {
    Engine::Debug::LogWarning("MainAboutAtbSkillFx: " + gameObject()->name() + " has no sub-effects to place");
    return;
  }
  targetV3List.clear();
  // Any camp other than 1 has camp 1 as its enemy.
  const int32_t enemyCamp = camp == 1 ? 2 : 1;
  const BatTool::Fighters fighters =
      BattleFxCenter::instance ? BattleFxCenter::instance->GetAllActiveList() : BatTool::Fighters{};
  std::vector<BaseActive*> chosen;
  switch (findTargetByType) {
    case 14:
      chosen = BatTool::GetActorListByAtkAndStateInCamp(enemyCamp, static_cast<int32_t>(n), false, fighters);
      break;
    case 15:
      chosen = BatTool::GetActorListByAtkInCamp(enemyCamp, false, fighters);
      if (chosen.size() > n) chosen.resize(n);
      break;
    case 1014: chosen = MostWoundedAllies(camp, n, fighters); break;
    // The filter runs while the list is filled, so fighters of the wrong range use up none of the
    // n places and the rest keep their order.
    case 1015:
      for (BaseActive* f : BatTool::GetActorListByAtkInCamp(camp, true, fighters))
        if (chosen.size() < n && TakenByRange(findParm, f->battleRoleVo->viewRange)) chosen.push_back(f);
      break;
    // The chosen list stays empty here, so the loop below hides the sub-effects instead of leaving
    // them at an old place.
    default:
      Engine::Debug::LogWarning("MainAboutAtbSkillFx: " + gameObject()->name() + " chooses by unknown kind " +
                                std::to_string(findTargetByType) + "; no sub-effect shown");
      break;
  }
  for (BaseActive* f : chosen) targetV3List.push_back(LogicPosition(*f));
  for (size_t i = 0; i < n; ++i) {
    Engine::Transform* sub = numFxTrsList[i].Get();
    // A lost sub-effect still uses up its index: its fighter goes without, and the later pairs do
    // not move up.
    if (!sub) {
      Engine::Debug::LogWarning("MainAboutAtbSkillFx: " + gameObject()->name() + " lacks sub-effect " +
                                std::to_string(i));
      continue;
    }
    if (i < targetV3List.size()) {
      sub->SetLocalPosition(targetV3List[i]);
      // A reused effect may have hidden this one last time.
      sub->gameObject()->SetActive(true);
    } else {
      sub->gameObject()->SetActive(false);
    }
  }
}

// --- SceneSkill

void SceneSkill::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t t_f_Camp) {
  VEYRUN_HOTFIX(&SceneSkill::Create, this, stPos, fowV3, t_f_Camp);
  posV3 = stPos;
  forwardV3 = fowV3;
  transform()->SetLocalPosition(stPos);
  if (!thisSkillCantRem) FaceAlong(transform(), fowV3);
  fromeCamp = t_f_Camp;
  // Set before the object is activated, because Start hides an object whose flag is still false.
  // If Start has already hidden it, the activation below shows it again.
  ifWorking = true;
  gameObject()->SetActive(true);
}

void SceneSkill::Start() {
  VEYRUN_HOTFIX(&SceneSkill::Start, this);
  if (!ifWorking) gameObject()->SetActive(false);
}

void SceneSkill::OnDestroy() {
  VEYRUN_HOTFIX(&SceneSkill::OnDestroy, this);
  ifWorking = false;
}

}  // namespace Veyrun
