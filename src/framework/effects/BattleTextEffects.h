#pragma once
// Small sprite and label effects of battles and reward screens: a state icon, the kill-streak
// counter, a gold amount that goes by itself after 0.5 s, and a gold total that rolls up to
// its value in 0.8 s.

#include <cstdint>

#include "base/Payload.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SpecialStateUIEft : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Sprite> showIcon;

  // Stun, silence, charm and freeze have an icon; any other type leaves the sprite as it is.
  void Create(int32_t buffType);
};

class LianShaEffect : public DeleteEft {
 public:
  Engine::Ref<Ui::Sprite> uISprite;

  // "3sha" for 3.
  void Create(int32_t num);
};

class GetGold : public Engine::Behaviour {
 public:
  static constexpr float kLifetime = 0.5f;
  Engine::Ref<Ui::Label> txtGold;

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t gold);
  void DestroySelf(const Payload& obj);
};

class ResultGoldFly : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtGoldNum;
  float changeTime = 0.1f;
  float totalTime = 0.8f;
  int32_t nowNum = 0;
  int32_t toNum = 0;
  float startTime = 0;
  float originTime = 0;

  void Create(int32_t goldNum);
  // Shows a random step towards the target every `changeTime`, the target once `totalTime`
  // has passed. Steps never pass the target; a target not above the shown value takes none.
  void Update() override;
};

}  // namespace Veyrun
