#pragma once
// Two small buff components the client's own code never adds: an interface element that
// follows a fighter model on screen, and a removal timed in logic frames that follows the
// battle speed and pause.

#include <cstdint>
#include <memory>

#include "framework/effects/SkillFxBase.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class BuffVo;

class BuffEffect : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtDesc;  // asset, not used
  Engine::Ref<Engine::GameObject> goObject;

  // `buff` is not read.
  virtual void Create(std::shared_ptr<BuffVo> buff, Engine::GameObject* goObj);
  // Follows the object; removes itself once the object is gone.
  void Update() override;

 private:
  // Onto the interface point over the battle camera's view of the object raised by `height`.
  void PlaceOver(float height);
};

class BuffDelete : public SkillFxBase {
 public:
  int32_t remberLifeTime = 0;  // not used
  // Remaining seconds at speed 1.
  float tempTime = 0;
  bool ifWorking = false;

  // Arms a removal after `l_frames` logic frames; an armed longer one is kept.
  virtual void Create(int32_t l_frames);
  // Removes at the next fixed step the battle moves in; `eTime` is not read.
  virtual void Delete(int64_t eTime);
  void FixedUpdate() override;
};

}  // namespace Veyrun
