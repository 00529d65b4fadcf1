#pragma once
// Flights on engine time, every rendered frame, which the battle speed and pause never reach:
// a curved flight timed by a skill execution's frames, and the scripted fireball that rises,
// arcs to its landing point, lands, calls its owner back and ends, optionally with the battle
// camera following it. Neither is spawned by the client's own code; scripts may build the
// fireball's callback, which then runs protected in the script environment.

#include <functional>
#include <memory>

#include "base/Payload.h"
#include "framework/tools/geometry/Bezier.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/lua/LuaValue.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Lua {
class State;
}

namespace Veyrun {

class BaseActive;
class BaseSkillExecute;

class FlySkill : public Engine::Behaviour {
 public:
  std::weak_ptr<BaseActive> target;
  // Engine seconds.
  float startTime = 0;
  float flyTime = 0;
  float flyEndDeleteTime = 0;  // asset
  Bezier bez;
  std::weak_ptr<BaseSkillExecute> skillUnitBase;
  Engine::Vector3 endPos;
  Engine::Ref<Engine::GameObject> baoDianObject;  // asset, not used
  bool flying = false;

  virtual void Create(std::shared_ptr<BaseSkillExecute> skiBase, Engine::Vector3 startV3, Engine::Vector3 endV3,
                      std::weak_ptr<BaseActive> defence);
  void DeleteEft(const Payload& obj);
  void Update() override;
  void OnDestroy() override;
};

// The fireball's end callback: no arguments, no result.
using FuChouCallback = std::function<void()>;

// A script function as a fireball callback: it runs in the restricted script environment as a
// protected call; an error is logged with its traceback and the fireball goes on to its end.
FuChouCallback ScriptFuChouCallback(Lua::FunctionRef fn);

class FuChouHuoQiuEft : public Engine::Behaviour {
 public:
  // Asset: extra height of the arc's control point.
  float height = 0;
  // Asset: arc duration, seconds.
  float flyTime = 1;
  // Asset: seconds between landing and the callback.
  float endTime = 0;
  // Asset: rise speed and height of the launch.
  float upSpeed = 1;
  float upY = 0;
  Engine::Ref<Engine::GameObject> endEft;  // asset template: the landing effect
  FuChouCallback cb;
  Bezier bez;
  float startTime = 0;
  float startUpTime = 0;
  // The landing has not been scheduled yet.
  bool ifFlyOver = true;
  bool up = true;
  Engine::Vector3 originPos;
  float friction = 0;
  Engine::Ref<Engine::Transform> tsCamera;
  // Asset: below this height the camera follows closely.
  float cameraY = 0;
  bool cameraMove = false;

  virtual void Create(Engine::Vector3 v31, Engine::Vector3 v32, FuChouCallback callback, bool ifCameraMove);
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // The landing and the end, run through the rendered-frame timeline.
  void FlyOver(const Payload& obj);
  void Des(const Payload& obj);

  // `FuChouHuoQiuEft:Create(from, to, fn, cameraMove)` for scripts; points are tables {x, y, z}.
  static void RegisterScripts(Lua::State& state);
};

}  // namespace Veyrun
