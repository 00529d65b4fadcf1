#pragma once
// Effect components that fly: skill and normal-attack bullets, mortar arcs, frame-locked
// bullets, straight and out-and-back shots. `Create` takes the flight; the fighters are held
// weakly, as a late completion or a long flight may outlive them.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/effects/SkillFxBase.h"
#include "platform/engine/MathTypes.h"

namespace Veyrun {

class BaseActive;

class BulletSkill : public SkillFxBase {
 public:
  std::weak_ptr<BaseActive> atkActor;
  std::weak_ptr<BaseActive> target;
  // Seconds.
  float allFlyTime = 0;
  // "" when the bullet was instantiated from a template rather than taken from a pool.
  std::string bulFxUrl;

  virtual void Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence, const std::string& fxUrl,
                      int32_t flyNeedFrames);
};

class PaiJiPaoSkill : public SkillFxBase {
 public:
  Engine::Vector3 startV3;
  Engine::Vector3 endPos;
  float allFlyTime = 0;

  virtual void Create(Engine::Vector3 startFlyV3, Engine::Vector3 endFlyV3, int32_t flyNeedFrames);
};

class NvYaoBullet : public SkillFxBase {
 public:
  std::weak_ptr<BaseActive> atkActor;
  std::weak_ptr<BaseActive> target;

  virtual void Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence);
};

class ZhiFeiSkill : public SkillFxBase {
 public:
  Engine::Vector3 startPos;
  Engine::Vector3 endPos;
  float allFlyTime = 0;

  virtual void Create(Engine::Vector3 st_Pos, Engine::Vector3 end_Pos, int32_t fly_fm);
};

class PingPangSkill : public SkillFxBase {
 public:
  Engine::Vector3 startPos;
  // The turning point.
  Engine::Vector3 guaiDianPos;
  float allFlyTime = 0;

  virtual void Create(Engine::Vector3 st_Pos, Engine::Vector3 guaiWan_Pos, int32_t flyAllFrames);
};

}  // namespace Veyrun
