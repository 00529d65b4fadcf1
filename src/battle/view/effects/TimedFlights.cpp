/*
 * Moves two kinds of projectile along curves on engine time, then removes them through delayed
 * timeline calls. In both, Create builds the curve, Update turns elapsed time into a fraction of
 * it, and arrival schedules a closing call. FlySkill re-aims at its defender while that fighter
 * exists; the fireball first rises, then arcs to a fixed point and ends in two calls, FlyOver and
 * then Des. OnDestroy withdraws calls that may still be pending, as they are bound to the object.
 * The script registration checks Lua arguments before they reach the fireball's Create.
 */
#include "battle/view/effects/TimedFlights.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/EffectMotion.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"

namespace Veyrun {

// --- FlySkill

void FlySkill::Create(std::shared_ptr<BaseSkillExecute> skiBase, Engine::Vector3 startV3, Engine::Vector3 endV3,
                      std::weak_ptr<BaseActive> defence) {
  VEYRUN_HOTFIX(&FlySkill::Create, this, skiBase, startV3, endV3, defence);
  target = std::move(defence);
  skillUnitBase = skiBase;
  const std::shared_ptr<BaseActive> defender = target.lock();
  // The defender's anchor wins over the given end point, which serves only when the defender is
  // already gone.
  endPos = defender ? EffectMotion::Anchor(*defender, 3) : endV3;
  // A skill created at frame 60 and ending at frame 90 flies 30 * 0.0333 = 0.999 s from this
  // moment. Without an execution the time is 0 and the first Update ends the flight.
  startTime = Engine::Time::time();
  // 0.0333 s a frame, not a third of a tenth.
  flyTime = skiBase ? static_cast<float>(skiBase->endFrame - skiBase->createFrame) * 0.0333f : 0;
  // The bend lies a third of the way along the ground and 1 above the start: from (0, 0, 0) to (9,
  // 0, 3) it is (3, 1, 1).
  const Engine::Vector3 control(startV3.x + (endPos.x - startV3.x) / 3, startV3.y + 1,
                                startV3.z + (endPos.z - startV3.z) / 3);
  bez = Bezier(startV3, control, endPos);
  flying = true;
}

void FlySkill::Update() {
  VEYRUN_HOTFIX(&FlySkill::Update, this);
  if (!flying) return;
  const float e = Engine::Time::time() - startTime;
  // Once the defender is gone the lock fails and the flight goes on to the last end point it had.
  if (const std::shared_ptr<BaseActive> defender = target.lock()) {
    endPos = EffectMotion::Anchor(*defender, 3);
    bez.UpdateTargetPos(endPos);
  }
  if (e < flyTime) {
    transform()->SetLocalPosition(bez.GetPointAtTime(e / flyTime));
    // The projectile faces the point it will reach 0.05 s later, capped at the curve's end: in a 1
    // s flight, 0.5 s looks at 0.55 and 0.97 s looks at 1.
    const float ahead = e + 0.05f < flyTime ? (e + 0.05f) / flyTime : 1;
    EffectMotion::Face(transform(), bez.GetPointAtTime(ahead));
    return;
  }
  // Cleared first, so later frames return early and the deletion is scheduled once.
  flying = false;
  EffectMotion::Schedule(TimeLineCall::Make(this, &FlySkill::DeleteEft), flyEndDeleteTime, gameObject(), "FlySkill");
}

void FlySkill::DeleteEft(const Payload& obj) {
  VEYRUN_HOTFIX(&FlySkill::DeleteEft, this, obj);
  Engine::Object::Destroy(gameObject());
}

void FlySkill::OnDestroy() {
  VEYRUN_HOTFIX(&FlySkill::OnDestroy, this);
  EffectMotion::Unschedule(TimeLineCall::Make(this, &FlySkill::DeleteEft));
}

// --- FuChouHuoQiuEft

FuChouCallback ScriptFuChouCallback(Lua::FunctionRef fn) {
  return [fn = std::move(fn)] {
    // Tested at the call and not when the callback is built, because the script environment can go
    // away while the fireball is in flight.
    if (!fn) {
      Engine::Debug::LogError("FuChouHuoQiuEft: the script callback's environment is gone; not called");
      return;
    }
    const Lua::CallResult result = XluaCallCsTool::getLuaEnv().Call(fn, {});
    if (!result.status)
      Engine::Debug::LogError("FuChouHuoQiuEft: the script callback failed: " + result.status.Describe());
  };
}

void FuChouHuoQiuEft::Create(Engine::Vector3 v31, Engine::Vector3 v32, FuChouCallback callback, bool ifCameraMove) {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::Create, this, v31, v32, callback, ifCameraMove);
  cb = std::move(callback);
  originPos = v31;
  startUpTime = Engine::Time::time();
  // The curve begins upY above the origin, just where the rise ends, so the ball does not jump.
  // The control point is height above the middle of that start and the landing: with origin and
  // landing at y 0, upY 10 and height 20 it lies at y 25.
  bez = Bezier({v31.x, v31.y + upY, v31.z},
               {(v31.x + v32.x) / 2, height + (v32.y + v31.y + upY) / 2, (v31.z + v32.z) / 2}, v32);
  tsCamera =
      BattleFxCenter::instance ? BattleFxCenter::instance->mainCameraTransform : Engine::Ref<Engine::Transform>();
  cameraMove = ifCameraMove;
}

void FuChouHuoQiuEft::Update() {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::Update, this);
  const float now = Engine::Time::time();
  if (up) {
    // A launch without rise height is risen at once.
    friction = upY > 0 ? (now - startUpTime) * upSpeed / upY : 1;
    // At upSpeed 5 and upY 10 the fraction is 0.5 after one second and 1 after two; until the top
    // is reached the arc below is not touched.
    const Engine::Vector3 top = originPos + Engine::Vector3(0, upY, 0);
    transform()->SetLocalPosition(EffectMotion::Lerp(originPos, top, friction));
    if (transform()->localPosition().y < top.y) return;
    up = false;
    // The arc's clock starts in the frame that ends the rise, so with a positive flyTime the code
    // below begins at fraction 0.
    startTime = now;
  }
  const float u = flyTime > 0 ? (now - startTime) / flyTime : 1;
  transform()->SetLocalPosition(bez.GetPointAtTime(u < 1 ? u : 1));
  // Update keeps running after arrival and holds the ball at the curve's end; the flag lets only
  // the first such frame schedule the landing.
  if (u >= 1 && ifFlyOver) {
    ifFlyOver = false;
    EffectMotion::Schedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::FlyOver), endTime, gameObject(),
                           "FuChouHuoQiuEft");
  }
}

void FuChouHuoQiuEft::LateUpdate() {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::LateUpdate, this);
  if (!cameraMove) return;
  Engine::Transform* camera = tsCamera.Get();
  if (!camera) return;
  const Engine::Vector3 ball = transform()->position();
  // Below cameraY the camera takes its height from the ball: a ball at (10, 20, 30) puts it at
  // (10, 180, -60). From cameraY upwards it keeps its own height and follows only in x and z.
  if (ball.y < cameraY)
    camera->SetPosition(ball + Engine::Vector3(0, 160, -90));
  else
    camera->SetPosition({ball.x, camera->position().y, ball.z - 90});
}

void FuChouHuoQiuEft::FlyOver(const Payload& obj) {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::FlyOver, this, obj);
  // Taken first: the callback may set a new one.
  if (const FuChouCallback call = cb) call();
  // The landing effect goes under the fireball's parent, not the fireball, so it is not destroyed
  // along with it 0.2 s later.
  EffectMotion::SpawnUnder(endEft.Get(), transform()->parent(), transform()->localPosition());
  EffectMotion::Unschedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::FlyOver));
  EffectMotion::Schedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::Des), 0.2f, gameObject(), "FuChouHuoQiuEft");
}

void FuChouHuoQiuEft::Des(const Payload& obj) {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::Des, this, obj);
  // The lines below still use this object's members, so they rely on Destroy not freeing it before
  // the method returns.
  Engine::Object::Destroy(gameObject());
  if (Engine::Transform* camera = tsCamera.Get()) camera->SetRotation(Engine::Quaternion::Euler(60, 0, 0));
  EffectMotion::Unschedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::Des));
}

void FuChouHuoQiuEft::OnDestroy() {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::OnDestroy, this);
  // The object can be destroyed at either stage, so both calls are withdrawn.
  EffectMotion::Unschedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::FlyOver));
  EffectMotion::Unschedule(TimeLineCall::Make(this, &FuChouHuoQiuEft::Des));
}

namespace {

// A point as scripts give it: a table {x = …, y = …, z = …} of numbers.
std::optional<Engine::Vector3> ScriptPoint(const Lua::Value& v) {
  const auto* json = std::get_if<Lua::JsonValue>(&v);
  if (!json || !*json || !(*json)->is_object()) return std::nullopt;
  Engine::Vector3 p;
  for (auto [key, field] : {std::pair{"x", &p.x}, std::pair{"y", &p.y}, std::pair{"z", &p.z}}) {
    const auto it = (*json)->find(key);
    // All three coordinates are required: {x = 1, y = 2} is refused as a whole, not filled up with
    // 0.
    if (it == (*json)->end() || !it->is_number()) return std::nullopt;
    *field = it->get<float>();
  }
  return p;
}

}  // namespace

void FuChouHuoQiuEft::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&FuChouHuoQiuEft::RegisterScripts, state);
  state.RegisterClass<FuChouHuoQiuEft>("FuChouHuoQiuEft")
      .Method("Create", [](FuChouHuoQiuEft& self, std::span<const Lua::Value> args) -> Lua::NativeReply {
        // Arguments are checked before Create runs, so a refused call leaves the fireball as it
        // was.
        const std::optional<Engine::Vector3> from = ScriptPoint(Lua::Arg(args, 0));
        const std::optional<Engine::Vector3> to = ScriptPoint(Lua::Arg(args, 1));
        if (!from || !to) return Lua::NativeReply::Fail("FuChouHuoQiuEft:Create: points are tables {x, y, z}");
        FuChouCallback callback;
        // With nil the callback stays empty, which FlyOver tests for before calling.
        if (const auto* fn = std::get_if<Lua::FunctionRef>(&Lua::Arg(args, 2)))
          callback = ScriptFuChouCallback(*fn);
        else if (!std::holds_alternative<Lua::Nil>(Lua::Arg(args, 2)))
          return Lua::NativeReply::Fail("FuChouHuoQiuEft:Create: the callback is a function or nil");
        // A value that is not a boolean counts as false, so the camera does not follow.
        const auto* follow = std::get_if<bool>(&Lua::Arg(args, 3));
        self.Create(*from, *to, std::move(callback), follow && *follow);
        return {};
      });
}

}  // namespace Veyrun
