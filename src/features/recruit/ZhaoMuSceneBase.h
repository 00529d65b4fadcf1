#pragma once
// What the recruitment screens ask of the recruitment 3D scenes: the draw reveal (scene 9) and
// the one-hero show (scene 102). The scenes derive from these bases; a screen reaches the one
// open through `_3DSceneManager::Get3DScene` and a cast, and finds none until it is open.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class ChouJiangVo;
struct StaticHeroVo;

// Scene 9: plays the draw timeline and reveals `vo`'s cards; raises ZhaoMuRewardFinish (100147)
// when the last card shows; its close sends the pool's End and then runs `onDestroy`.
class ZhaoMuSceneBase : public Base3DScene {
 public:
  virtual void ShowResult(int32_t zhaomuId, const ChouJiangVo& vo, std::function<void()> onDestroy) = 0;
  // Rewinds and stops the timeline and its sound.
  virtual void ResetToBeinning() = 0;
  // The reveal's give-up question is due: today's tag not set, replacements left, a card that
  // offers its replace button.
  virtual bool CheckConfirm() const = 0;
  // The replace buttons of the reveal's cards (its reward component's items), in card order.
  virtual std::vector<Engine::Ref<Engine::GameObject>> ChangeButtons() const = 0;
};

// Scene 102: the hero's model with its show-up and quality effects.
class ZhaoMuRewardSceneBase : public Base3DScene {
 public:
  virtual void Create(const StaticHeroVo& hero) = 0;
  // Removes the shown effects and forgets the hero.
  virtual void Clear() = 0;
};

}  // namespace Veyrun
