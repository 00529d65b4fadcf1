#pragma once
// Effects that remove, show or hide themselves after a time. DeleteEft and DelayShow count in
// fixed steps times the battle speed of their SkillFxBase, so a speed of 0 keeps their time;
// the others count game time. Delayed calls are owned by the effect's object: none runs once it
// is gone.

#include <string>

#include "base/Payload.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class SpriteFrameAnimation;
}  // namespace Veyrun::Engine

namespace Veyrun {

// Destroys its object `eftTime` seconds after its first frame.
class BaseEffect : public Engine::Behaviour {
 public:
  float eftTime = 1;

  void Start() override;
  void OnDestroy() override;
  // The delayed call; the argument is not used.
  void Destroy(const Payload& obj);
};

// Destroys its object after `deleteTime` seconds (2 when 0) of fixed steps.
class SimpleDeleteEft : public Engine::Behaviour {
 public:
  float deleteTime = 0;
  float tempTime = 0;
  bool ifWorking = false;

  void Start() override;
  void FixedUpdate() override;
  void DestroyThis(const Payload& obj);
};

// A skill effect's lifetime, following the battle speed: at its end a pooled effect is
// deactivated, any other destroyed; meanwhile its timelines follow the same clock.
class DeleteEft : public SkillFxBase {
 public:
  // Seconds; 0 means 2 (stored back).
  float deleteTime = 0;
  bool ifUseFxOwnTime = false;
  // The seconds an effect keeps once its skill's logic ends.
  float whenLogEndDelTime = 0;
  // Carried with the template; nothing reads them.
  std::string yinXiao;
  bool ifWaitDelState = false;
  float tempTime = 0;
  bool ifWorking = false;

  void Start() override;
  void FixedUpdate() override;
  // The skill's logic has ended.
  void StopAndDestoryThisFx();
  // The charge has ended.
  void StopFxWhenXuLiJieShu();
  // Restarts the lifetime.
  void ChangeDeleTime();

 private:
  void JumpToLogEnd();
  void DeactivateAndDestroy();
};

// Keeps `showObj` disabled for `delay` seconds of battle time after each enabling.
class DelayShow : public SkillFxBase {
 public:
  Engine::Ref<Engine::Behaviour> showObj;
  float delay = 0;
  bool ifWorking = false;
  float tempTime = 0;

  void OnEnable() override;
  void FixedUpdate() override;
};

// Hides its object when created and shows it, with its sprite animation from the first frame,
// `delay` seconds later.
class DelayShowAnim : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SpriteFrameAnimation> anim;
  float delay = 0;

  void Awake() override;
  void OnDestroy() override;
  void Show(const Payload& obj);
};

// Deactivates its object (and `obj`) `hideTime` seconds after each activation.
class HideEft : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> obj;
  float hideTime = 2;
  float nowTime = 0;
  bool hide = true;

  void Update() override;
};

}  // namespace Veyrun
