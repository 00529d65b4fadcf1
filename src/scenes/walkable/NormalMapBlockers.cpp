#include "scenes/walkable/NormalMapBlockers.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {
namespace {

// A bare copy of a blocking collider's object at the same world placement: the collider alone,
// so nothing of the blocker's model comes along.
Engine::GameObject* CopyCollider(const Engine::BoxCollider& original, Engine::Transform* parent) {
  const Engine::GameObject* from = original.gameObject();
  const Engine::Transform* placed = from->transform();
  Engine::GameObject* copy = Engine::GameObject::Create(from->name(), parent);
  copy->SetTag(from->tag());
  copy->SetLayer(from->layer());
  copy->transform()->SetPosition(placed->position());
  copy->transform()->SetRotation(placed->rotation());
  // The parent's scale is the copy's to undo: the world size is what bars.
  const Engine::Vector3 parentScale = parent ? parent->lossyScale() : Engine::Vector3::one();
  const Engine::Vector3 world = placed->lossyScale();
  copy->transform()->SetLocalScale({world.x / parentScale.x, world.y / parentScale.y, world.z / parentScale.z});
  auto* box = copy->AddComponent<Engine::BoxCollider>();
  box->center = original.center;
  box->size = original.size;
  box->isTrigger = original.isTrigger;
  box->enabled = original.enabled;
  return copy;
}

}  // namespace

void NormalMapBlockers::Start() {
  VEYRUN_HOTFIX(&NormalMapBlockers::Start, this);
  Normal3DBaseCell::Start();
}

void NormalMapBlockers::OnDestroy() {
  VEYRUN_HOTFIX(&NormalMapBlockers::OnDestroy, this);
  ClearTemp();
  Normal3DBaseCell::OnDestroy();
}

void NormalMapBlockers::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_, Normal3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&NormalMapBlockers::Create, this, aStarPath_, tansuoMap_);
  Normal3DBaseCell::Create(std::move(aStarPath_), tansuoMap_);
  GetCollider();
}

void NormalMapBlockers::ShowClickEvent() {
  VEYRUN_HOTFIX(&NormalMapBlockers::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
}

void NormalMapBlockers::Show() {
  VEYRUN_HOTFIX(&NormalMapBlockers::Show, this);
  gameObject()->SetActive(true);
}

void NormalMapBlockers::Hide() {
  VEYRUN_HOTFIX(&NormalMapBlockers::Hide, this);
  gameObject()->SetActive(false);
}

void NormalMapBlockers::ClearTemp() {
  VEYRUN_HOTFIX(&NormalMapBlockers::ClearTemp, this);
  for (const Engine::Ref<Engine::GameObject>& copy : tempCollider)
    if (Engine::GameObject* go = copy.Get()) Engine::Object::Destroy(go);
  tempCollider.clear();
}

void NormalMapBlockers::OnDisable() {
  VEYRUN_HOTFIX(&NormalMapBlockers::OnDisable, this);
  // A blocker hidden twice without being shown keeps one set of copies.
  ClearTemp();
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Engine::Transform* root = scenes ? scenes->transform() : nullptr;
  if (!root && !colliders.empty())
    Engine::Debug::LogError("NormalMapBlockers: no 3D scene manager; the barrier copies stand at the scene root");
  for (const Engine::Ref<Engine::Collider>& held : colliders) {
    const auto* box = dynamic_cast<const Engine::BoxCollider*>(held.Get());
    if (!box || !box->gameObject()->CompareTag(kBlockerTag)) continue;
    tempCollider.emplace_back(CopyCollider(*box, root));
  }
}

void NormalMapBlockers::OnEnable() {
  VEYRUN_HOTFIX(&NormalMapBlockers::OnEnable, this);
  ClearTemp();
}

}  // namespace Veyrun
