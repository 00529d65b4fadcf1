/*
 * Driven from outside through a bonus round: OnEnter loads the model and sets its animators to the
 * happy pose, OnHit spawns a coin burst where the tap landed, SetSpeed changes the animation rate,
 * and OnFinish hides the model and plays the end burst. The loads are asynchronous and their
 * callbacks keep a weak reference to the cell, so a handle that arrives after the cell is gone is
 * released on the spot. Handles that arrive in time collect in assetHandles until OnDestroy.
 */
#include "features/recruit/smithing/DaTieHappyTimeCell.h"

#include <utility>

#include "base/HotFix.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "framework/assets/HeldAssets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {
using C = DaTieHappyTimeCell;
}  // namespace

Prefab::Node DaTieHappyTimeCell::Describe() {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::Describe);
  using namespace Prefab;
  return std::move(Node("DaTieHappyTimeCell").Add(Script<C>()).Add(Prefab::BoxCollider({3, 3, 3})));
}

// A negative layer means there is none to use, and the object then keeps the layer it was made
// with.
void DaTieHappyTimeCell::Awake() {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::Awake, this);
  const int layer = DaTieScene::ObjectLayer();
  if (layer >= 0 && gameObject()) gameObject()->SetLayer(layer);
}

// Burst handles are kept as long as the model's, since nothing releases them one by one.
void DaTieHappyTimeCell::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::OnDestroy, this);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

// What is made under this parent becomes a sibling of the cell, not a child. Null when the cell
// sits at the root.
Engine::Transform* DaTieHappyTimeCell::Group() const {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::Group, this);
  Engine::Transform* own = transform();
  return own ? own->parent() : nullptr;
}

void DaTieHappyTimeCell::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void DaTieHappyTimeCell::OnEnter() {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::OnEnter, this);
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(
      kModel, Group(), Engine::Vector3::zero(), Engine::Vector3::one(),
      [self](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
        C* cell = self.Get();
        if (!cell) {
          if (made) Engine::Object::Destroy(made);
          return HeldAssets::Release(handle);
        }
        // The handle is stored before the object is checked, so a load that yields no object still
        // gets its handle released in OnDestroy.
        cell->Hold(std::move(handle));
        if (!made) return;
        cell->objHappy = Engine::Ref<Engine::GameObject>(made);
        cell->animators.clear();
        // The true argument includes inactive children. SetSpeed and OnFinish walk this list, so
        // they act only on a model that has arrived.
        for (Engine::Animator* animator : made->GetComponentsInChildren<Engine::Animator>(true)) {
          cell->animators.emplace_back(animator);
          animator->SetBool(kHappy, true);
        }
      });
}

void DaTieHappyTimeCell::OnHit(int32_t hitTime_, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::OnHit, this, hitTime_, hit);
  hitTime = hitTime_;
  Engine::Ref<C> self(this);
  // Copied out because the hit reference is good only during this call, while the effect arrives
  // later.
  const Engine::Vector3 point = hit.point;
  const Engine::Vector3 normal = hit.normal;
  Tools::CreateGameObjectAsync2(kCoinEffect, Group(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self, point, normal](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
                                  C* cell = self.Get();
                                  if (!cell) {
                                    if (made) Engine::Object::Destroy(made);
                                    return HeldAssets::Release(handle);
                                  }
                                  cell->Hold(std::move(handle));
                                  if (!made) return;
                                  Engine::Transform* ts = made->transform();
                                  ts->SetPosition(point);
                                  // Turns the burst's forward axis along the surface normal, so
                                  // the coins fly away from the face that was tapped.
                                  ts->SetRotation(Engine::Quaternion::LookRotation(normal));
                                });
}

void DaTieHappyTimeCell::OnFinish(int32_t finalPoint) {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::OnFinish, this, finalPoint);
  for (const Engine::Ref<Engine::Animator>& animator : animators)
    if (Engine::Animator* a = animator.Get()) a->SetBool(kHappy, false);
  if (Engine::GameObject* model = objHappy.Get()) model->SetActive(false);
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(kEndEffect, Group(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (C* cell = self.Get())
                                    cell->Hold(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

void DaTieHappyTimeCell::SetSpeed(float speed) {
  VEYRUN_HOTFIX(&DaTieHappyTimeCell::SetSpeed, this, speed);
  for (const Engine::Ref<Engine::Animator>& animator : animators)
    if (Engine::Animator* a = animator.Get()) a->SetSpeed(speed);
}

}  // namespace Veyrun
