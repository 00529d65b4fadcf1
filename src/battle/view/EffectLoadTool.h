#pragma once
// Completion operations of pooled effect loads and the records the spawning code hands them.
// Each operation configures the effect component the asset carries, registers the effect with
// the view centre so it follows battle speed, pause and skip, then calls the requester back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BaseActive;

using EffectLoadedCallback = std::function<void(Engine::GameObject*)>;

// Base of every record, so a completion can tell a record of another type.
struct EffectLoadedVo {
  virtual ~EffectLoadedVo() = default;
};

// A flying effect. Fighters are held weakly: a late completion may find them gone.
struct FlySkillLoadedVo : EffectLoadedVo {
  std::weak_ptr<BaseActive> attackActor;
  std::weak_ptr<BaseActive> targetActor;
  Engine::Vector3 startV3;
  Engine::Vector3 endV3;
  int32_t flyFrames = 0;
  std::string fxUrl;
  bool ifMainSkill = false;
  EffectLoadedCallback cb;
};

// An effect placed in the scene at a position and facing.
struct SeceneSkillLoadedVo : EffectLoadedVo {
  Engine::Vector3 posV3;
  // The zero vector leaves the facing unchanged.
  Engine::Vector3 forwardV3;
  int32_t fxUrl = 0;  // carried, never read
  bool ifMainSkill = false;
  int32_t fromeCamp = 0;
  EffectLoadedCallback cb;
};

// A link effect between two fighters.
struct EftToTargetVo : EffectLoadedVo {
  std::string url;
  std::weak_ptr<BaseActive> eftShip;
  std::weak_ptr<BaseActive> targetShip;
  bool ifMainSkill = false;
  EffectLoadedCallback cb;
};

// A treasure box dropped in battle.
struct Box3DLoadedVo : EffectLoadedVo {
  Engine::Vector3 startV3;
  Engine::Vector3 endV3;
  float jiaoDu = 270;  // final yaw, degrees
};

struct LookChangeLoadedVo : EffectLoadedVo {
  Engine::Vector3 lookV3;
};

// One floating number waiting for its number object (the battle screen builds it).
struct NumberEffectLoadedVo : EffectLoadedVo {
  Engine::Vector3 convasPos;
  Engine::Vector3 pos;
  int64_t num = -1;  // damage is 64-bit
  int32_t numberType = -1;
  int32_t buffType = -1;
};

// The pool's completion signature: a record travels as Payload::Of(std::shared_ptr<Record>);
// an operation handed a record of another type skips the configuration, logged.
class EffectLoadTool {
 public:
  static void BulletSkillLoaded(Engine::GameObject* obj, const Payload& parm);
  static void PaiJiPaoSkillLoaded(Engine::GameObject* obj, const Payload& parm);
  static void NvYaoBulletLoaded(Engine::GameObject* obj, const Payload& parm);
  static void ZhiFeiSkillLoaded(Engine::GameObject* obj, const Payload& parm);
  static void PingPangSkillLoaded(Engine::GameObject* obj, const Payload& parm);
  static void SeceneSkillLoaded(Engine::GameObject* obj, const Payload& parm);
  static void LineEffectLoaded(Engine::GameObject* obj, const Payload& parm);
  static void LineEffectTunShiLoaded(Engine::GameObject* obj, const Payload& parm);
  static void LineShaShaEffectLoaded(Engine::GameObject* obj, const Payload& parm);
  static void Battle3DBoxLoaded(Engine::GameObject* obj, const Payload& parm);
  static void LookChangeLoaded(Engine::GameObject* obj, const Payload& parm);
  static void Battle3DWuXianBiLoaded(Engine::GameObject* obj, const Payload& parm);
};

}  // namespace Veyrun
