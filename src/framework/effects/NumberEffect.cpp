/*
 * Shows one pooled number or state text at a time. Create picks the group to show, fills its
 * sprites, sets the remaining time and restarts the tweens; FixedUpdate counts that time down and
 * returns the object to the pool. ifWorking links the two: it is set once the display is ready and
 * cleared before the object is parked. Because the same object is used again, each use has to undo
 * what the last one left visible.
 */
#include "framework/effects/NumberEffect.h"

#include <array>

#include "base/HotFix.h"
#include "framework/effects/IBattleFxReads.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

enum class Marker { None, Crit, Lose, Add };

// One look shared by two number types. A look with a single type repeats it, as in {4, 4}.
struct NumberKind {
  std::array<int32_t, 2> kinds;
  const char* prefix;
  int32_t spacing;
  Marker marker;
};

// 4 is a heal; a kind not listed keeps the previous prefix and spacing and shows no marker.
constexpr NumberKind kKinds[] = {
    {{0, 0}, "SHSZ_ps", 16, Marker::None},
    {{1, 6}, "SHSZ_BJ", 16, Marker::Crit},
    {{2, 3}, "SHSZ_JN", 16, Marker::Lose},
    {{4, 4}, "SHSZ_zy", 16, Marker::Add},
};

void SetShown(const Engine::Ref<Engine::GameObject>& group, bool shown) {
  if (Engine::GameObject* go = group.Get()) go->SetActive(shown);
}

// Also puts the sprite's alpha back to 1, so a fade left from an earlier use does not carry over.
void ShowMarker(const Engine::Ref<Engine::GameObject>& group, const Engine::Ref<Ui::Sprite>& sprite) {
  Engine::GameObject* go = group.Get();
  if (!go) return;
  go->SetActive(true);
  if (Ui::Sprite* s = sprite.Get()) s->SetAlpha(1);
}

}  // namespace

// Does nothing while a use is running, so the caller's new value is dropped, not queued. Exactly
// one of the two groups is on afterwards.
void NumberEffect::Create(int32_t numberType, int64_t value, int32_t buffType) {
  VEYRUN_HOTFIX(&NumberEffect::Create, this, numberType, value, buffType);
  if (ifWorking) return;
  gameObject()->SetActive(true);
  if (buffType == -1) {
    SetShown(groupNumber, true);
    SetShown(groupBuff, false);
    ShowViewUINumber(numberType, value);
    tempTime = kNumberLifetime;
  } else {
    SetShown(groupNumber, false);
    SetShown(groupBuff, true);
    ShowViewUIBuff(buffType);
    tempTime = kBuffLifetime;
  }
  ifWorking = true;
  for (const Engine::Ref<Ui::Tweener>& ref : allTween)
    if (Ui::Tweener* tween = ref.Get()) {
      // Rewinds first: on a reused object the tweens still stand where the last use left them.
      tween->ResetToBeginning();
      tween->PlayForward();
    }
}

// Finds the first row that holds the type and takes its look. Type 6 matches {1, 6}, giving prefix
// "SHSZ_BJ", spacing 16 and the marker in groupBj; type 5 matches no row, so only nowType changes.
void NumberEffect::UpdateParmByType(int32_t numberType) {
  VEYRUN_HOTFIX(&NumberEffect::UpdateParmByType, this, numberType);
  nowType = numberType;
  for (const NumberKind& kind : kKinds) {
    if (kind.kinds[0] != numberType && kind.kinds[1] != numberType) continue;
    spName = kind.prefix;
    jianGeCha = kind.spacing;
    switch (kind.marker) {
      case Marker::Crit: ShowMarker(groupBj, baoJiSpr); break;
      case Marker::Lose: ShowMarker(groupLose, jianHaoSpr); break;
      case Marker::Add: ShowMarker(groupAdd, jiaHaoSpr); break;
      case Marker::None: break;
    }
    return;
  }
}

void NumberEffect::ShowViewUINumber(int32_t numberType, int64_t value) {
  VEYRUN_HOTFIX(&NumberEffect::ShowViewUINumber, this, numberType, value);
  // All markers go off first, because UpdateParmByType only ever switches one on.
  SetShown(groupBj, false);
  SetShown(groupLose, false);
  SetShown(groupAdd, false);
  UpdateParmByType(numberType);
  const std::string text = std::to_string(value);
  for (size_t i = 0; i < nums.size(); ++i) {
    Ui::Sprite* digit = nums[i].Get();
    if (!digit) continue;
    // Text fills the places from the left and unused places are hidden. With five places, 305 sets
    // the first three and switches off the last two.
    if (i >= text.size()) {
      digit->gameObject()->SetActive(false);
      continue;
    }
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit->spriteName = spName + c;
    } else {
      // The digit atlases hold 0 to 9 only (a negative value's "-").
      digit->spriteName.clear();
      // Logged once per component; the flag is not reset between uses, so a pooled object cannot
      // flood the log.
      if (!warnedSprite_) {
        warnedSprite_ = true;
        Engine::Debug::LogError("NumberEffect: no sprite " + spName + c + " for " + text + "; left blank");
      }
    }
    digit->gameObject()->SetActive(true);
  }
  // Moves the row left as it grows: with spacing 16 one digit gives x 0 and three digits give 16 *
  // (1 - 3) = -32. The height is kept and z is set to 0.
  if (Engine::Transform* t = numTrs.Get(); t && !text.empty()) {
    const Engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({static_cast<float>(jianGeCha * (1 - static_cast<int32_t>(text.size()))), p.y, 0});
  }
}

void NumberEffect::ShowViewUIBuff(int32_t buffType) {
  VEYRUN_HOTFIX(&NumberEffect::ShowViewUIBuff, this, buffType);
  Ui::Sprite* sprite = buffSpr.Get();
  if (!sprite) return;
  sprite->spriteName = BattleFxReadsSeam::Get().GetNumberFxStrById(buffType);
  sprite->SetAlpha(1);
}

void NumberEffect::HandReset() {
  VEYRUN_HOTFIX(&NumberEffect::HandReset, this);
  // Emptied first, so a second call does not list the same tweens twice.
  allTween.clear();
  for (Ui::Tweener* tween : gameObject()->GetComponentsInChildren<Ui::Tweener>(true)) allTween.emplace_back(tween);
}

void NumberEffect::FixedUpdate() {
  VEYRUN_HOTFIX(&NumberEffect::FixedUpdate, this);
  if (!ifWorking) return;
  tempTime -= Engine::Time::fixedDeltaTime();
  if (tempTime >= 0) return;
  // Cleared before parking, so that the next user of the pooled object can call Create at once.
  ifWorking = false;
  gameObject()->SetActive(false);
  // Made once: the path is too long for a string kept in place, and a number is parked often.
  static const std::string poolPath = kPoolPath;
  if (ActivePool* pool = ActivePool::instance)
    pool->PutRes(poolPath, gameObject(), false);
  else
    Engine::Debug::LogError("NumberEffect: no object pool; the number stays hidden where it is");
}

}  // namespace Veyrun
