#pragma once
// Components live on a GameObject. Behaviours receive the engine's callbacks.
//
// Order of the callbacks (see Player): Awake when the component is added to an active object
// (or when its object first becomes active), OnEnable after it; Start once, before the first
// fixed step or frame it takes part in; then FixedUpdate, Update and LateUpdate while it is
// active and enabled; OnDisable when it stops being so; OnDestroy when it is destroyed, if it
// ever woke. Inactive objects and disabled behaviours receive nothing.

#include <cstdint>
#include <string_view>

#include "platform/engine/objects/Object.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const noexcept { return gameObject_; }
  Transform* transform() const;

 protected:
  Component();
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a resumable routine owned by this behaviour; its first part runs now.
  // It stops when the behaviour is destroyed or its object is deactivated.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A box collider of this object began to overlap `other` on a fixed step, one of the two being
  // a trigger (Physics::SimulateTriggers).
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The engine's message call by method name with one text argument; false when not handled.
  virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

 protected:
  Behaviour();

 private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  size_t registryIndex_ = 0;
};

}  // namespace Veyrun::Engine
