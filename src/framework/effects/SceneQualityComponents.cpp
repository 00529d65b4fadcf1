/*
 * Applies the stored reflection factor and effect level to scene objects as they wake or start.
 * Both components read QualityConfig at that moment and keep no copy, so calling their public
 * methods again picks up the current values.
 */
#include "framework/effects/SceneQualityComponents.h"

#include "base/HotFix.h"
#include "framework/effects/QualityConfig.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

// Clears the active flag of every object in the tree, not just the root's, so switching the root
// back on alone does not bring the parts below it back.
void DeactivateHierarchy(Engine::Transform& root) {
  root.gameObject()->SetActive(false);
  for (int i = 0; i < root.childCount(); ++i)
    if (Engine::Transform* child = root.GetChild(i)) DeactivateHierarchy(*child);
}

}  // namespace

void ReflectionConfigComponent::Awake() {
  VEYRUN_HOTFIX(&ReflectionConfigComponent::Awake, this);
  if (!reflectionRenderer.Get()) reflectionRenderer = gameObject()->GetComponent<Engine::PlanarReflectionRenderer>();
}

void ReflectionConfigComponent::Start() {
  VEYRUN_HOTFIX(&ReflectionConfigComponent::Start, this);
  ChangeConfig();
}

void ReflectionConfigComponent::ChangeConfig() {
  VEYRUN_HOTFIX(&ReflectionConfigComponent::ChangeConfig, this);
  Engine::PlanarReflectionRenderer* renderer = reflectionRenderer.Get();
  if (!renderer) return;
  const float factor = QualityConfig::Instance().reflectionQuality;
  // Only an exact 0 turns the renderer off; its multiplier then keeps the last value. A stored
  // 0.05 would be passed on unchanged.
  if (factor == 0) {
    renderer->SetEnabled(false);
    return;
  }
  renderer->SetEnabled(true);
  renderer->renderOutputResolutionMultiplier = factor;
}

void EftQualityComponent::Awake() {
  VEYRUN_HOTFIX(&EftQualityComponent::Awake, this);
  CheckQuality();
}

// Only ever hides: a second call after the level has risen does not show parts hidden earlier.
void EftQualityComponent::CheckQuality() {
  VEYRUN_HOTFIX(&EftQualityComponent::CheckQuality, this);
  if (forceShow) return;
  switch (QualityConfig::Instance().eftQuality) {
    case 0: DeactivateHierarchy(*transform()); break;
    case 1:
      for (const auto& part : lowEfts)
        if (Engine::GameObject* object = part.Get()) object->SetActive(false);
      break;
    default: break;
  }
}

}  // namespace Veyrun
