/*
 * Marks the spot where an object stood, for scripts that want to point it out. The registered
 * script method checks its arguments and calls Create, which stores the object, its position and
 * an optional time limit. Update then compares the object's position with the stored one and
 * switches the marker. A null object, a lost or hidden object and the time limit all end in Close.
 */
#include "ui/battle/guide/EnemyPosTipPanel.h"

#include <cmath>
#include <span>
#include <variant>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = EnemyPosTipPanel;

// Shared by Create and OnDestroy, so the call that is removed is the same one that was added.
TimeLineCall Closing(P* panel) { return TimeLineCall::Make(panel, &P::Close); }

}  // namespace

Prefab::Node EnemyPosTipPanel::Describe() {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::Describe);
  using namespace Prefab;
  return Node("EnemyPosTipPanel")
      .Add(Panel(0))
      .Add(Script<EnemyPosTipPanel>([](EnemyPosTipPanel& panel) {
        panel.panelIdString = "EnemyPosTipPanel";
        panel.useDestroyTween = false;
      }))
      .Children({Node("obj").Bind(&P::obj).Children({Node("txtDesc").At(0, 60).Add(Label(), &P::txtDesc)})});
}

void EnemyPosTipPanel::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::RegisterScripts, state);
  state.RegisterClass<EnemyPosTipPanel>("EnemyPosTipPanel")
      .Method("Create", [](EnemyPosTipPanel& self, std::span<const Lua::Value> args) -> Lua::NativeReply {
        // Either a game object or a transform is accepted; a transform stands for the object it
        // belongs to.
        const auto* follow = std::get_if<Lua::ObjectValue>(&Lua::Arg(args, 0));
        Engine::GameObject* go = follow ? follow->As<Engine::GameObject>() : nullptr;
        if (!go)
          if (Engine::Transform* t = follow ? follow->As<Engine::Transform>() : nullptr) go = t->gameObject();
        if (!go) return Lua::NativeReply::Fail("EnemyPosTipPanel:Create: the first argument is a game object");
        float destroyTime = 0;
        // Integers and finite doubles are taken as the time, and nil leaves it at 0. Infinity, NaN
        // and other types end in the error.
        const Lua::Value& time = Lua::Arg(args, 1);
        if (const auto* i = std::get_if<int64_t>(&time))
          destroyTime = static_cast<float>(*i);
        else if (const auto* d = std::get_if<double>(&time); d && std::isfinite(*d))
          destroyTime = static_cast<float>(*d);
        else if (!std::holds_alternative<Lua::Nil>(time))
          return Lua::NativeReply::Fail("EnemyPosTipPanel:Create: the time is a number or nil");
        self.Create(go, destroyTime);
        return {};
      });
}

void EnemyPosTipPanel::Create(Engine::GameObject* follow, float destroyTime) {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::Create, this, follow, destroyTime);
  followObj = Engine::Ref<Engine::GameObject>(follow);
  followTs = Engine::Ref<Engine::Transform>(follow ? follow->transform() : nullptr);
  created_ = true;
  if (!follow) {
    Engine::Debug::LogError("EnemyPosTipPanel.Create: no object to follow; closed");
    Close({});
    return;
  }
  // Recorded once: the marker does not follow the object, and it shows again if the object comes
  // back to this spot.
  startPos = follow->transform()->position();
  if (Engine::GameObject* marker = obj.Get()) marker->transform()->SetPosition(startPos);
  // With 0 or less nothing is scheduled, and the panel lasts until the object goes or is hidden.
  if (destroyTime > 0)
    if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->AddTimeEvent(Closing(this), destroyTime, {}, gameObject());
}

void EnemyPosTipPanel::Update() {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::Update, this);
  // Before Create there is no followed object, and the check below would close the panel on its
  // first update.
  if (!created_) return;
  Engine::GameObject* follow = followObj.Get();
  Engine::Transform* at = followTs.Get();
  if (!follow || !at || !follow->activeInHierarchy()) {
    Close({});
    return;
  }
  const Engine::Vector3 d = at->position() - startPos;
  // Both sides are squared lengths, so the limit is a shift of 0.00001. A move of 0.001 gives
  // 0.000001, which is above 1e-10, and the marker hides.
  const bool still = d.x * d.x + d.y * d.y + d.z * d.z < kStillDistance;
  if (Engine::GameObject* marker = obj.Get(); marker && marker->activeSelf() != still) marker->SetActive(still);
}

void EnemyPosTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::OnDestroy, this);
  // The panel may close before its time, so the pending call on it is withdrawn.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Closing(this));
  BasePanel::OnDestroy();
}

void EnemyPosTipPanel::Close(const Payload& obj) {
  VEYRUN_HOTFIX(&EnemyPosTipPanel::Close, this, obj);
  (void)obj;
  // Stops Update from asking for a second close while the destruction is pending.
  created_ = false;
  Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
