#pragma once
// What the tier results (the main skill's and a hero's rank or equipment result) reveal alike:
// the tier emblem's animation, named by the tier number when it stays and "<before>to<after>"
// when it changes, with its sound and its small or big effect; the parts shown after their
// delays (the short ones for the same tier); and the skip that shows them all at once. The
// screens keep their fields and slots; these steps work on them. Templates, so this header is for
// the screens' sources only.

#include <cstdint>
#include <string>

#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::TierReveal {

inline constexpr const char* kSoundPrefix = "UI/18-zjwj-";
inline constexpr int32_t kSoundChannel = 1;

// The emblem's clip for a result from tier `lastLevel` to `nowLevel`.
inline std::string ClipOf(int32_t lastLevel, int32_t nowLevel) {
  return lastLevel == nowLevel ? std::to_string(lastLevel)
                               : std::to_string(lastLevel) + "to" + std::to_string(nowLevel);
}

// The emblem's clip with its sound and effect (loaded through `assets`), and the screen P's
// ShowAnim1, ShowAnim2 and ShowAnimEft timed after their delays.
template <class P>
void Play(P& panel, CellAssets& assets, int32_t lastLevel, int32_t nowLevel) {
  const bool same = lastLevel == nowLevel;
  const std::string clip = ClipOf(lastLevel, nowLevel);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSoundPrefix + clip, kSoundChannel);
  if (Engine::SkeletonAnimation* spine = panel.spineWeiJie.Get()) spine->SetAnimation(0, clip, false);
  if (Engine::GameObject* layer = panel.objDelayEft.Get())
    assets.Instantiate(same ? P::kSmallEffect : P::kBigEffect, layer->transform(), [](Engine::GameObject*) {});
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  Engine::GameObject* owner = panel.gameObject();
  timeLine->AddTimeEvent(TimeLineCall::Make(&panel, &P::ShowAnim1), same ? panel.delay1small : panel.delay1big, {},
                         owner);
  timeLine->AddTimeEvent(TimeLineCall::Make(&panel, &P::ShowAnim2), same ? panel.delay2small : panel.delay2big, {},
                         owner);
  timeLine->AddTimeEvent(TimeLineCall::Make(&panel, &P::ShowAnimEft), same ? panel.delayEftsmall : panel.delayEftbig,
                         {}, owner);
}

// The first delayed part shows and the skip now closes.
template <class P>
void ShowFirst(P& panel) {
  ShowObject(panel.objDelay1, true);
  panel.blSkip = true;
}

// A tap on the skip button: false once everything shows (the screen closes then); otherwise
// every part shows, the tweens finish and the emblem hurries to its end.
template <class P>
bool Skip(P& panel) {
  if (panel.blSkip) return false;
  panel.blSkip = true;
  for (auto* layer : {&panel.objDelay1, &panel.objDelay2, &panel.objDelayEft}) ShowObject(*layer, true);
  for (Ui::Tweener* tween : panel.gameObject()->template GetComponentsInChildren<Ui::Tweener>(true)) tween->Finish();
  if (Engine::SkeletonAnimation* spine = panel.spineWeiJie.Get())
    if (Engine::SkeletonAnimation::TrackEntry* entry = spine->GetCurrent(0)) entry->timeScale = P::kSkipSpeed;
  return true;
}

}  // namespace Veyrun::TierReveal
