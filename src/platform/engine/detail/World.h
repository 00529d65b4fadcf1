/*
 * Declares the single World that owns the active and kept scenes, and defines Invoke, which
 * shields the engine from exceptions in behaviour callbacks. A behaviour is in the registry from
 * Register to Unregister, and the frame phases call it in between. The scenes own the objects; the
 * registry and the routine entries only point at behaviours.
 */
#pragma once
// The engine's object world: scenes, the behaviour registry, pending destruction and routines.
// Internal to the engine layer; the host loop drives it through Player.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Engine {

class World {
 public:
  static World& Get();

  int32_t NextInstanceId() { return nextInstanceId_++; }

  // Scenes.
  Scene* ActiveScene();
  Scene* KeptScene();
  void LoadNow(std::string_view name);
  // The transparent comparison lets LoadNow look up a string_view without building a string.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  // Empty means no load is waiting.
  std::string pendingLoad;
  std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners;
  int nextListenerId = 1;

  // Behaviours.
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void Activate(GameObject* object, bool active);  // callbacks for a change of activeInHierarchy
  void RunEnable(Behaviour* behaviour);
  void RunDisable(Behaviour* behaviour);

  // Destruction.
  void ScheduleDestroy(Object* object, double due);
  void DestroyNow(Object* object);
  void RunDestroyCallbacks(GameObject* object);
  void RunBehaviourDestroy(Behaviour* behaviour);
  void DestroyAll();

  // Routines.
  RoutineId StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Behaviour* owner);

  // Frame phases, in the order the host runs them.
  void StartPass();
  void FixedPass();
  void UpdatePass();
  void RoutinePass();
  void LatePass();
  void ApplyPendingLoad();
  void DestroyPass();
  void BroadcastPause(bool paused);
  // OnTriggerEnter(other) on the started, enabled behaviours of `go`.
  void SendTriggerEnter(GameObject* go, Collider* other);
  void BroadcastQuit();

  void Reset();

  // An exception is logged and goes no further, so the rest of the pass still runs: an object
  // "Door" whose Start throws "no key" logs "Door.Start: no key".
  template <class Fn>
  void Invoke(Behaviour* behaviour, const char* phase, Fn&& fn);

 private:
  World();
  ~World();
  void Compact();

  struct PendingDestroy {
    Ref<Object> object;
    // On the clock of Time::timeAsDouble, which DestroyPass compares it with.
    double due;
  };
  struct RoutineEntry {
    RoutineId id;
    // Not owned, and may dangle once `stopped` is set, so test that first.
    Behaviour* owner;
    Routine routine;
    bool stopped = false;
    bool running = false;
  };

  // Members are destroyed in reverse order, which would take the registry below before the scenes
  // whose behaviours unregister from it; hence the explicit resets in the destructor.
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  // Null where a behaviour has left since the last Compact.
  std::vector<Behaviour*> behaviours_;
  bool registryHoles_ = false;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutineId_ = 1;
  int32_t nextInstanceId_ = 1;
};

template <class Fn>
inline void World::Invoke(Behaviour* behaviour, const char* phase, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    std::string owner = behaviour->gameObject() ? behaviour->gameObject()->name() : std::string("?");
    Debug::LogException(owner + "." + phase + ": " + e.what());
  } catch (...) {
    std::string owner = behaviour->gameObject() ? behaviour->gameObject()->name() : std::string("?");
    Debug::LogException(owner + "." + phase + ": unknown exception");
  }
}

}  // namespace Veyrun::Engine
