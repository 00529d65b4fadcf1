#pragma once
// Effect components that fly on the battle's clock: skill and normal-attack bullets, mortar
// arcs, frame-locked bullets, straight and out-and-back shots. `Create` takes the flight; each
// fixed step moves it in closed form (an interpolation or a curve point) without allocating,
// so a paused battle (speed 0) freezes them. On arrival a flight spawns its explosion where it
// has one and is removed `flyEndDeleteTime` seconds of game time later. The fighters are held
// weakly, as a late completion or a long flight may outlive them.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "framework/effects/SkillFxBase.h"
#include "framework/tools/geometry/Bezier.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BaseActive;

// An empty marker component of flying assets.
class BaseSingleMoveSkill : public Engine::Behaviour {};

class BulletSkill : public SkillFxBase {
 public:
  std::weak_ptr<BaseActive> atkActor;
  std::weak_ptr<BaseActive> target;
  // Seconds.
  float allFlyTime = 0;
  float flyJinDu = 0;
  float tempTime = 0;
  // Asset: seconds between arrival and removal.
  float flyEndDeleteTime = 0;
  // Asset: the explosion lands where the bullet ends instead of on the target.
  bool ifBaoZhaAOE = false;
  // Asset: curved flight.
  bool ifBEZ = false;
  Bezier bez;
  Engine::Vector3 startV3;
  Engine::Vector3 endPos;
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset template
  Engine::Ref<Engine::GameObject> tuoWeiFxObj;    // asset trail child
  bool flying = false;
  // "" when the bullet was instantiated from a template rather than taken from a pool.
  std::string bulFxUrl;

  virtual void Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence, const std::string& fxUrl,
                      int32_t flyNeedFrames);
  // Removal: back to the pool, or destroyed without a pool path.
  void DeleteEft(const Payload& obj);
  void FixedUpdate() override;
  void OnDestroy() override;
};

class ZhiFeiSkill : public SkillFxBase {
 public:
  float flyEndDeleteTime = 0;  // asset
  // Asset: a flight duration that overrides the logic one when positive.
  float allFxFlyTime = 0;
  float allFlyTime = 0;
  float tempTime = 0;
  Engine::Vector3 startPos;
  Engine::Vector3 endPos;
  // Unit direction; zero for a shot onto its start.
  Engine::Vector3 flyForward;
  // World units per second.
  float flySpeed = 0;
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset template
  bool flying = false;
  Engine::Ref<Engine::GameObject> tuoWeiFxObj;  // asset

  // Fewer than one frame is flown at the speed of one frame (logged).
  virtual void Create(Engine::Vector3 st_Pos, Engine::Vector3 end_Pos, int32_t fly_fm);
  void DeleteEft(const Payload& obj);
  void FixedUpdate() override;
  void OnDestroy() override;
};

class PingPangSkill : public SkillFxBase {
 public:
  float allFlyTime = 0;
  float tempTime = 0;
  float flyJinDu = 0;
  float flyEndDeleteTime = 0;  // asset
  Engine::Vector3 startPos;
  // The turning point.
  Engine::Vector3 guaiDianPos;
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset, not used
  bool flying = false;

  virtual void Create(Engine::Vector3 st_Pos, Engine::Vector3 guaiWan_Pos, int32_t flyAllFrames);
  void DeleteEft(const Payload& obj);
  void FixedUpdate() override;
  void OnDestroy() override;
};

class PaiJiPaoSkill : public SkillFxBase {
 public:
  float allFlyTime = 0;
  float flyJinDu = 0;
  float tempTime = 0;
  // Asset: arc height.
  float max_H = 5;
  float flyEndDeleteTime = 0;  // asset
  Bezier bez;
  Engine::Vector3 startV3;
  Engine::Vector3 endPos;
  int32_t randomIndex = 0;                        // not used
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset template
  // Asset: the explosion lands on the ground point rather than at the shell.
  bool baoDianDown = true;
  Engine::Ref<Engine::GameObject> tuoWeiFxObj;  // asset
  bool flying = false;
  Engine::Vector3 endBaoDianPos;

  virtual void Create(Engine::Vector3 startFlyV3, Engine::Vector3 endFlyV3, int32_t flyNeedFrames);
  void DeleteEft(const Payload& obj);
  void FixedUpdate() override;
  void OnDestroy() override;
};

// Locked to the view's logic frame counter rather than to a clock.
class NvYaoBullet : public SkillFxBase {
 public:
  std::weak_ptr<BaseActive> atkActor;
  std::weak_ptr<BaseActive> target;
  int64_t startFlyFrame = 0;
  int64_t endFlyFrame = 0;
  float flyJinDu = 0;
  // On the ground plane.
  Engine::Vector3 startV3;
  Engine::Vector3 endPos;
  bool ifWorking = false;
  bool flying = false;
  float flyEndDeleteTime = 0;  // asset
  // Asset: logic frames between Create and departure.
  int32_t waitStartFrame = 0;
  // Asset: logic distance units per logic frame (40 a world unit); 0 or less arrives on
  // departure (logged).
  int32_t flySpeed = 0;
  bool ifBaoZhaAOE = false;                       // asset
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset template
  Engine::Ref<Engine::GameObject> tuoWeiFxObj;    // asset

  virtual void Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence);
  void DeleteEft(const Payload& obj);
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Arrive(const BaseActive* hit);
};

}  // namespace Veyrun
