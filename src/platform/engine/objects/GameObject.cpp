/*
 * Creates, finds, activates, moves and destroys objects, and holds the hierarchy half of Transform
 * and the scene calls that share the same lists. An object in the tree is owned by one list,
 * either its parent's children_ or its scene's roots_. A move takes the pointer out of one list
 * and puts it in another, with parent_ and scene_ updated to match. Changes of effective active
 * state and destruction callbacks go through World.
 */
#include "platform/engine/objects/GameObject.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {
namespace {

using Owned = std::vector<std::unique_ptr<GameObject>>;

// A first child gets room for a few siblings at once: effects parent their pooled pieces one by
// one, and growing by doubling would allocate again for the second, third and fifth.
void Adopt(Owned& list, std::unique_ptr<GameObject> child) {
  constexpr size_t kFirstRoom = 16;
  if (list.capacity() == 0) list.reserve(kFirstRoom);
  list.push_back(std::move(child));
}

// Visits children before their parent and frees nothing, so the lists stay intact during the walk.
void MarkSubtreeDead(GameObject* object, auto&& markOne) {
  for (const auto& child : object->children()) MarkSubtreeDead(child.get(), markOne);
  markOne(object);
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  // The Transform is placed directly instead of through Attach, so it is the first component and
  // transform_ is set before anything else can be added.
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) { tag_ = tag.empty() ? std::string(kUntagged) : std::move(tag); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    go->parent_ = p;
    go->scene_ = p->scene_;
    Adopt(p->children_, std::move(owned));
  } else {
    Scene* scene = World::Get().ActiveScene();
    go->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  return go;
}

namespace {
GameObject* FindIn(const Owned& list, std::string_view name) {
  for (const auto& go : list)
    if (go->activeInHierarchy() && go->name() == name) return go.get();
  return nullptr;
}
// Checks the whole list before going into any child. With roots A and B, where A also has a child
// named B, a search for "B" returns the root.
GameObject* FindDeep(const Owned& list, std::string_view name) {
  if (GameObject* hit = FindIn(list, name)) return hit;
  for (const auto& go : list)
    if (go->activeInHierarchy())
      if (GameObject* hit = FindDeep(go->children(), name)) return hit;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  World& world = World::Get();
  size_t slash = name.find('/');
  for (Scene* scene : {world.ActiveScene(), world.KeptScene()}) {
    if (slash == std::string_view::npos) {
      if (GameObject* hit = FindDeep(scene->roots_, name)) return hit;
      continue;
    }
    // For "HUD/Panel/Icon" this finds the root "HUD" and passes "Panel/Icon" to Transform::Find.
    // Only the first active root of that name is tried in each scene.
    GameObject* root = FindIn(scene->roots_, name.substr(0, slash));
    if (!root) continue;
    Transform* t = root->transform()->Find(name.substr(slash + 1));
    // Transform::Find also matches inactive children, so the result is checked here; an inactive
    // hit moves the search on to the next scene.
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const noexcept {
  for (const GameObject* at = this; at; at = at->parent_)
    if (!at->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool before = activeInHierarchy();
  activeSelf_ = active;
  bool after = activeInHierarchy();
  // Under an inactive ancestor both values are false, so the flag is stored and World is not
  // called. The stored flag counts once the ancestors become active.
  if (before != after && !destroying_) World::Get().Activate(this, after);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner and the list entry are set before World is told, so callbacks run by RunEnable can
  // already use gameObject() and find the component.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    World& world = World::Get();
    world.Register(b);
    if (activeInHierarchy() && !destroying_) world.RunEnable(b);
  }
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
  bool handled = false;
  if (activeInHierarchy()) {
    // The index and the fresh size on every pass allow OnMessage to add components, which may
    // reallocate the vector; a component added this way gets the message too.
    for (size_t i = 0; i < components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(components_[i].get());
      if (b && b->OnMessage(method, argument)) handled = true;
    }
  }
  if (!handled) Debug::LogWarning("SendMessage " + std::string(method) + " has no receiver on " + name());
  return handled;
}

void GameObject::DestroyNow() {
  if (destroying_) return;
  World& world = World::Get();
  // Callbacks run first, while the objects still read as alive. The whole subtree is then marked
  // dead before the erase, so no Ref to a part of it reads as set while the destructors run.
  world.RunDestroyCallbacks(this);
  MarkSubtreeDead(this, [](GameObject* go) {
    for (auto& c : go->components_) c->MarkDead();
    go->MarkDead();
  });
  Owned& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& g) { return g.get() == this; });
  if (it != siblings.end()) siblings.erase(it);  // frees this and the subtree
}

// --- Hierarchy (Transform's side)

namespace {

// Each object stores its own scene pointer, so a move must update the whole subtree. The setter is
// passed in because scene_ is private, and the callers' lambdas have the access this free function
// lacks.
void SetSceneRecursive(GameObject* go, Scene* scene, auto&& set) {
  set(go, scene);
  for (const auto& child : go->children()) SetSceneRecursive(child.get(), scene, set);
}

}  // namespace

void Transform::SetParent(Transform* newParentTransform, bool worldPositionStays) {
  GameObject* self = gameObject();
  GameObject* newParent = newParentTransform ? newParentTransform->gameObject() : nullptr;
  if (newParent == self->parent_) return;
  // Walks from the new parent up to its root. Meeting self, which includes parenting an object to
  // itself, would make a loop that owns itself and that upward walks could not leave.
  for (GameObject* at = newParent; at; at = at->parent_) {
    if (at == self) {
      Debug::LogError("cannot parent " + self->name() + " under its own descendant");
      return;
    }
  }
  // World values are read before parent_ changes, since they are computed through the parent
  // chain.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  bool wasActive = self->activeInHierarchy();

  Owned& from = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [self](const auto& g) { return g.get() == self; });
  if (it == from.end()) return;
  // Ownership is taken out before the erase; erasing the filled slot would destroy the object and
  // its subtree.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);

  Scene* scene = newParent ? newParent->scene_ : (self->scene_ ? self->scene_ : World::Get().ActiveScene());
  self->parent_ = newParent;
  SetSceneRecursive(self, scene, [](GameObject* go, Scene* s) { go->scene_ = s; });
  Adopt(newParent ? newParent->children_ : scene->roots_, std::move(owned));

  // Position and rotation are converted to the new parent's space, but the local scale is kept, so
  // the world scale can change. Without this step the local values carry over and the object may
  // move.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  bool isActive = self->activeInHierarchy();
  if (wasActive != isActive) World::Get().Activate(self, isActive);
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  const Owned& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == self) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  Owned& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final position after removal. Moving A to 2 in [A, B, C] leaves [B, C], and
  // inserting at 2 gives [B, C, A]; this is why the upper bound is size - 1.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto owned = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

// The large index is clamped to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// --- Scenes

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  // Returns a copy of the pointers, so changes to the root list do not disturb a caller's loop.
  // The scene still owns the objects.
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& go : roots_) roots.push_back(go.get());
  return roots;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
  // A second builder under the same name replaces the first.
  World::Get().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
  auto& b = World::Get().builders;
  return b.find(name) != b.end();
}

// Only the name is stored, so a later request replaces one still waiting.
void SceneManager::LoadScene(std::string_view name) { World::Get().pendingLoad = std::string(name); }

void SceneManager::LoadSceneNow(std::string_view name) { World::Get().LoadNow(name); }

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

Scene* SceneManager::GetKeptScene() { return World::Get().KeptScene(); }

const std::string& SceneManager::pendingLoad() { return World::Get().pendingLoad; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects (" + object->name() + ")");
    return;
  }
  World& world = World::Get();
  Scene* kept = world.KeptScene();
  if (object->scene_ == kept) return;
  Owned& from = object->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [object](const auto& g) { return g.get() == object; });
  if (it == from.end()) return;
  auto owned = std::move(*it);
  from.erase(it);
  // The children move with the root. No activation call is needed, because the active state
  // depends on the parent chain and not on the scene.
  SetSceneRecursive(object, kept, [](GameObject* go, Scene* s) { go->scene_ = s; });
  kept->roots_.push_back(std::move(owned));
}

bool SceneManager::IsKeptAcrossLoads(const GameObject* object) {
  return object && object->scene() == World::Get().KeptScene();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  World& world = World::Get();
  int id = world.nextListenerId++;
  world.loadedListeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  // An unknown id removes nothing.
  std::erase_if(World::Get().loadedListeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace Veyrun::Engine
