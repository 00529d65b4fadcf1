/*
 * Builds models from built-in resources by path. The public methods go through BuiltinModel, which
 * loads the asset, creates the object and adds the AnimationCode; they differ in the path they
 * form and in what they adjust afterwards. A null from it is passed on to the caller.
 */
#include "framework/anim/AnimationFactory.h"

#include "base/HotFix.h"
#include "framework/anim/AnimationCode.h"
#include "framework/assets/ResourceManager.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

Engine::GameObject* BuiltinModel(const std::string& url) {
  BuiltinResources::AssetPtr asset = BuiltinResources::Load(url);
  // A failed load and a failed creation both end as null here, so one check below reports either.
  Engine::GameObject* go =
      asset ? Tools::CreateGameObjectByObject(asset.get(), nullptr, Engine::Vector3::zero(), Engine::Vector3::one())
            : nullptr;
  if (!go) {
    Engine::Debug::LogError("AnimationFactory: no built-in model " + url);
    return nullptr;
  }
  // Added once the model exists, as AnimationCode looks for the Animator on this same object when
  // it awakes.
  go->AddComponent<AnimationCode>();
  return go;
}

}  // namespace

Engine::GameObject* AnimationFactory::GetAnimationModel(const std::string& url, const std::string& material) {
  VEYRUN_HOTFIX(&AnimationFactory::GetAnimationModel, url, material);
  Engine::GameObject* go = BuiltinModel(url);
  if (!go) return nullptr;
  // The argument true also searches inactive children; a model without a skinned mesh is returned
  // without the warning.
  if (auto* skinned = go->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
    Engine::Debug::LogWarning("AnimationFactory: " + material + " is not a material; " + url + " shows none");
    skinned->sharedMaterial = nullptr;
  }
  return go;
}

Engine::GameObject* AnimationFactory::GetMonsterAnimationModel(int32_t monsterType) {
  VEYRUN_HOTFIX(&AnimationFactory::GetMonsterAnimationModel, monsterType);
  // Type 12 loads "Model/monster12".
  return BuiltinModel(kMonsterPath + std::to_string(monsterType));
}

Engine::GameObject* AnimationFactory::GetRoleAnimationModel(int32_t roleId) {
  VEYRUN_HOTFIX(&AnimationFactory::GetRoleAnimationModel, roleId);
  return GetMonsterAnimationModel(roleId);
}

Engine::GameObject* AnimationFactory::CreateMonster(int32_t monsterType, Engine::Transform* parent,
                                                    Engine::Vector3 scale, Engine::Vector3 position) {
  VEYRUN_HOTFIX(&AnimationFactory::CreateMonster, monsterType, parent, scale, position);
  Engine::GameObject* go = BuiltinModel(kMonsterPath + std::to_string(monsterType));
  if (!go) return nullptr;
  if (parent) {
    const int layer = parent->gameObject()->layer();
    go->SetLayer(layer);
    for (const auto& child : go->children()) child->SetLayer(layer);
  }
  Engine::Transform* t = go->transform();
  t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler(0, 180, 0));
  // Passing false keeps the local rotation just set, so the half turn is relative to the parent. A
  // null parent leaves the model at the top of the scene.
  t->SetParent(parent, false);
  t->SetLocalScale(scale);
  t->SetLocalPosition(position);
  return go;
}

}  // namespace Veyrun
