#pragma once
// Effects placed once in the battle scene: main-skill effects, which follow the battle's play
// speed by themselves and are never registered with the view centre, their variant that
// spreads sub-effects over chosen fighters, and ordinary scene-placed skill effects, which the
// register and its timed removal drive.

#include <cstdint>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class ParticleSystem;
class PlayableDirector;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Tweener;
}

namespace Veyrun {

class MainSkillFx : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  std::vector<Engine::Ref<Engine::Animator>> animators;
  std::vector<Engine::Ref<Ui::Tweener>> allTween;
  std::vector<Engine::Ref<Engine::PlayableDirector>> playableDirectors;
  bool ifHadReset = false;
  float jianSuBiLi = 1;  // not used
  // Asset: lifetime in seconds at speed 1.
  float deleteTime = 0;
  // Remaining lifetime.
  float tempTime = 0;
  bool ifWorking = false;
  // The speed last applied; with timeline players, the speed the lifetime counts at.
  float nowUseSpeed = -1;
  // What the last configuration was given; the camp is not read by the plain effect.
  Engine::Vector3 posV3;
  Engine::Vector3 forwardV3;
  int32_t fromCamp = 0;

  // Gathers the parts the effect drives from the object and its active children.
  virtual void HandReset();
  virtual void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t fromCamp);
  // One fixed step of lifetime and speed.
  virtual void OnFrame();
  void FixedUpdate() override;

 protected:
  // Starts the lifetime at the current play speed; false when timeline players drive the
  // effect, which then keeps its parts' own speeds.
  bool StartWorking();
  void ApplySpeed();
};

// Answers the main-skill configuration in place of the plain main-skill effect and places its
// sub-effects on chosen fighters.
class MainAboutAtbSkillFx : public MainSkillFx {
 public:
  // Asset: 14 the strongest enemies (channelling and charging first), 15 the strongest
  // visible enemies, 1014 the most wounded allies, 1015 the strongest allies by range.
  int32_t findTargetByType = 0;
  // Asset, for 1015: 0 melee, 1 ranged, 2 all.
  int32_t findParm = 0;
  // Asset: the sub-effects; their number is the number of fighters wanted.
  std::vector<Engine::Ref<Engine::Transform>> numFxTrsList;
  std::vector<Engine::Vector3> targetV3List;

  void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t fromeCamp) override;
  void MakeSetTrsListPos(int32_t camp);
};

class SceneSkill : public Engine::Behaviour {
 public:
  bool ifWorking = false;
  // Set on the asset: keep the asset's own facing.
  bool thisSkillCantRem = false;
  int32_t fromeCamp = 1;
  // What the last configuration was given.
  Engine::Vector3 posV3;
  Engine::Vector3 forwardV3;

  virtual void Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t t_f_Camp);
  // An unconfigured scene effect stays hidden.
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Veyrun
