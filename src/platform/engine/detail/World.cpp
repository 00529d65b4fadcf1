/*
 * Runs the life of scene objects and their behaviours: enabling, frame callbacks, routines,
 * delayed destruction and scene loading. The frame phases walk the registry by index and send
 * callbacks through Invoke. Since a callback may create, disable or destroy objects in the middle
 * of a walk, a behaviour that leaves becomes a null hole and a stopped routine is only marked;
 * Compact and the end of RoutinePass remove them later.
 */
#include "platform/engine/detail/World.h"

#include "platform/engine/math/Physics.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/State.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {

World& World::Get() {
  static World world;
  return world;
}

World::World() : active_(new Scene("Untitled")), kept_(new Scene("DontDestroyOnLoad")) {}

// At process exit, whatever the host left alive goes without callbacks, while the registry it
// unregisters from still exists.
World::~World() {
  // The entries point at behaviours the scenes own, so they go first.
  routines_.clear();
  kept_.reset();
  active_.reset();
}

// --- Scenes

Scene* World::ActiveScene() { return active_.get(); }
Scene* World::KeptScene() { return kept_.get(); }

void World::LoadNow(std::string_view name) {
  // Cleared before any callback runs, so a name set by an OnDestroy, the builder or a listener
  // stays pending for the next ApplyPendingLoad.
  pendingLoad.clear();
  // Destroy the old scene's objects with their callbacks, children first.
  while (!active_->roots_.empty()) DestroyNow(active_->roots_.back().get());
  // Only the active scene is replaced; objects in the kept scene live on.
  active_.reset(new Scene(std::string(name)));
  auto it = builders.find(name);
  if (it != builders.end()) {
    it->second(*active_);
  } else {
    Debug::LogWarning("scene '" + std::string(name) + "' has no builder; loaded it empty");
  }
  // A copy, since a listener may add or remove listeners while it runs; such a change counts from
  // the next load.
  auto listeners = loadedListeners;
  for (auto& [id, listener] : listeners) listener(*active_);
}

void World::ApplyPendingLoad() {
  // The name is copied because LoadNow clears pendingLoad first, which would pull the text from
  // under a view of it.
  if (!pendingLoad.empty()) LoadNow(std::string(pendingLoad));
}

// --- Behaviours

void World::Register(Behaviour* behaviour) {
  // Lets Unregister find the slot without a search; Compact rewrites it when slots move.
  behaviour->registryIndex_ = behaviours_.size();
  behaviours_.push_back(behaviour);
}

void World::Unregister(Behaviour* behaviour) {
  size_t i = behaviour->registryIndex_;
  if (i < behaviours_.size() && behaviours_[i] == behaviour) {
    // Nulled, not erased: a pass may be walking the vector, and shifting it would make the walk
    // skip a behaviour.
    behaviours_[i] = nullptr;
    registryHoles_ = true;
  }
  StopRoutines(behaviour);
}

// Awake comes once and does not wait for enabled_. Each flag is set before its callback, so a
// callback that leads back here does not run twice.
void World::RunEnable(Behaviour* b) {
  if (!b->awoken_) {
    b->awoken_ = true;
    Invoke(b, "Awake", [b] { b->Awake(); });
  }
  // Read after Awake, which may have disabled the behaviour or its object.
  if (b->enabled_ && !b->enabledCalled_ && b->gameObject()->activeInHierarchy()) {
    b->enabledCalled_ = true;
    Invoke(b, "OnEnable", [b] { b->OnEnable(); });
  }
}

// OnDisable only answers an OnEnable that was sent, so the two stay paired.
void World::RunDisable(Behaviour* b) {
  if (b->enabledCalled_) {
    b->enabledCalled_ = false;
    Invoke(b, "OnDisable", [b] { b->OnDisable(); });
  }
}

void World::Activate(GameObject* object, bool active) {
  // Components may be added or removed by the callbacks: walk by index over a fresh size.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
    if (!b) continue;
    if (active) {
      RunEnable(b);
    } else {
      RunDisable(b);
      // Deactivating the object ends its routines for good; RunDisable by itself does not touch
      // them.
      StopRoutines(b);
    }
  }
  for (size_t i = 0; i < object->children_.size(); ++i) {
    GameObject* child = object->children_[i].get();
    // A child switched off itself was inactive before and stays so, whatever its parent does.
    if (child->activeSelf_) Activate(child, active);
  }
}

// --- Destruction

void World::ScheduleDestroy(Object* object, double due) {
  // An object is listed once and the earliest time wins: due at 5 and then at 2 gives 2, while a
  // later request for 9 changes nothing.
  for (auto& p : pendingDestroys_) {
    if (p.object.Get() == object) {
      p.due = std::min(p.due, due);
      return;
    }
  }
  pendingDestroys_.push_back({Ref<Object>(object), due});
}

void World::RunBehaviourDestroy(Behaviour* b) {
  RunDisable(b);
  StopRoutines(b);
  if (b->awoken_) Invoke(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void World::RunDestroyCallbacks(GameObject* object) {
  object->destroying_ = true;
  for (size_t i = 0; i < object->children_.size(); ++i) RunDestroyCallbacks(object->children_[i].get());
  for (size_t i = 0; i < object->components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
    if (b) RunBehaviourDestroy(b);
  }
}

void World::DestroyNow(Object* object) { object->DestroyNow(); }

void World::DestroyPass() {
  if (pendingDestroys_.empty()) {
    // Materials and registry holes can be waiting even when no object is scheduled.
    detail::DestroyPendingMaterials();
    Compact();
    return;
  }
  double now = Time::timeAsDouble();
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& p : pendingDestroys_) {
    // The object is already gone, for instance with its parent or its scene.
    if (!p.object) continue;
    (p.due <= now ? due : later).push_back(std::move(p));
  }
  // Put back before anything is destroyed: an OnDestroy that schedules another object appends
  // here, and that request is handled by the next pass.
  pendingDestroys_ = std::move(later);
  // Each reference is read again, as an earlier destroy in this loop may have taken a child that
  // was due too.
  for (auto& p : due)
    if (Object* o = p.object.Get()) DestroyNow(o);
  // After the objects, so that materials their OnDestroy released go in this same pass.
  detail::DestroyPendingMaterials();
  Compact();
}

void World::DestroyAll() {
  while (!active_->roots_.empty()) DestroyNow(active_->roots_.back().get());
  while (!kept_->roots_.empty()) DestroyNow(kept_->roots_.back().get());
  pendingDestroys_.clear();
  Compact();
}

// --- Routines

RoutineId World::StartRoutine(Behaviour* owner, Routine routine) {
  // 0 stands for no routine; real ids start at 1.
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = owner;
  entry->routine = std::move(routine);
  // The entry is on the heap, so this pointer holds even when the step below starts more routines
  // and the vector grows. Listing the entry before that step lets StopRoutine find it from inside.
  RoutineEntry* raw = entry.get();
  RoutineId id = raw->id;
  routines_.push_back(std::move(entry));
  raw->running = true;
  // The first step runs inside this call; later ones come from RoutinePass.
  bool done = raw->routine.Step();
  raw->running = false;
  if (done) raw->stopped = true;
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& e : routines_)
    if (e->id == id) e->stopped = true;
}

void World::StopRoutines(const Behaviour* owner) {
  for (auto& e : routines_)
    if (e->owner == owner) e->stopped = true;
}

void World::RoutinePass() {
  // The count is taken first: a routine started during the pass has already had its first step and
  // waits for the next pass.
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineEntry* e = routines_[i].get();
    // Must come before the owner is read, since a stopped entry's owner may be destroyed.
    if (e->stopped) continue;
    // Only the object's activity is asked, so the routines of a disabled behaviour on an active
    // object go on.
    if (!e->owner->gameObject() || !e->owner->gameObject()->activeInHierarchy()) continue;
    e->running = true;
    bool done = e->routine.Step();
    e->running = false;
    if (done) e->stopped = true;
  }
  // An entry still inside its step is kept, since erasing it would destroy a routine that is
  // executing.
  std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
}

// --- Frame phases

void World::StartPass() {
  // The size is read afresh each turn, so a behaviour registered by another's Start can get its
  // own in this same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    Invoke(b, "Start", [b] { b->Start(); });
  }
}

void World::FixedPass() {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) Invoke(b, "FixedUpdate", [b] { b->FixedUpdate(); });
  }
}

void World::UpdatePass() {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) Invoke(b, "Update", [b] { b->Update(); });
  }
}

void World::LatePass() {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) Invoke(b, "LateUpdate", [b] { b->LateUpdate(); });
  }
}

void World::SendTriggerEnter(GameObject* go, Collider* other) {
  if (!go) return;
  // Collected before any callback, since OnTriggerEnter may destroy a listener or change the
  // component list; each is checked again just before its call.
  std::vector<Ref<Behaviour>> listeners;
  for (const auto& c : go->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.emplace_back(b);
  for (const Ref<Behaviour>& each : listeners) {
    Behaviour* b = each.Get();
    if (b && b->started_ && b->isActiveAndEnabled())
      Invoke(b, "OnTriggerEnter", [b, other] { b->OnTriggerEnter(other); });
  }
}

// Unlike the update passes, this also reaches behaviours whose Start has not run.
void World::BroadcastPause(bool paused) {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) Invoke(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  }
}

void World::BroadcastQuit() {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) Invoke(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
}

void World::Compact() {
  if (registryHoles_) {
    std::erase(behaviours_, nullptr);
    // Slots have moved down: with a hole at 1, the behaviour from 2 now sits at 1.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
    registryHoles_ = false;
  }
}

void World::Reset() {
  // Runs the OnDestroy callbacks, so it precedes the clears, which also drop what those callbacks
  // left behind. The id counters are not reset, so an old routine id matches no new routine.
  DestroyAll();
  Physics::ResetTriggers();
  routines_.clear();
  active_.reset(new Scene("Untitled"));
  builders.clear();
  pendingLoad.clear();
  loadedListeners.clear();
}

}  // namespace Veyrun::Engine
