/*
 * Keeps the active flags of a volume's overrides in step with the quality settings. Awake finds
 * the volume and records the flags in originConfig; Start and later calls of ChangeConfig combine
 * that record with the switches. Since the flag's current value is not read there, an override
 * switched off comes back when its switch is on again.
 */
#include "framework/effects/VolumeConfigComponent.h"

#include <typeinfo>

#include "base/HotFix.h"
#include "framework/effects/GuassianBlur.h"
#include "framework/effects/QualityConfig.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

template <class T>
bool Is(const Engine::VolumeComponent& setting) {
  // Matches the exact class only: an object of a class derived from T fails here, whereas the
  // dynamic_cast used for the blur accepts derived ones.
  return typeid(setting) == typeid(T);
}

}  // namespace

void VolumeConfigComponent::Awake() {
  VEYRUN_HOTFIX(&VolumeConfigComponent::Awake, this);
  if (!volume.Get()) volume = gameObject()->GetComponent<Engine::Volume>();
  Init();
}

void VolumeConfigComponent::Start() {
  VEYRUN_HOTFIX(&VolumeConfigComponent::Start, this);
  ChangeConfig();
}

void VolumeConfigComponent::Init() {
  VEYRUN_HOTFIX(&VolumeConfigComponent::Init, this);
  Engine::Volume* held = volume.Get();
  if (!held || !held->profile) return;
  // emplace leaves an existing key alone, so a repeated Init keeps the first recorded flags
  // instead of ones ChangeConfig has altered.
  for (const auto& setting : held->profile->components)
    if (setting) originConfig.emplace(setting, setting->active);
}

void VolumeConfigComponent::ChangeConfig() {
  VEYRUN_HOTFIX(&VolumeConfigComponent::ChangeConfig, this);
  Engine::Volume* held = volume.Get();
  if (!held || !held->profile) return;
  const QualityConfig& q = QualityConfig::Instance();
  for (const auto& setting : held->profile->components) {
    if (!setting) continue;
    auto recorded = originConfig.find(setting);
    // An override without a record, such as one added to the profile after Init, counts as
    // inactive and ends up off.
    const bool origin = recorded != originConfig.end() && recorded->second;
    if (Is<Engine::Bloom>(*setting))
      setting->active = q.checkBloomPost && origin;
    else if (Is<Engine::ColorAdjustments>(*setting))
      setting->active = q.checkColorAdjustPost && origin;
    else if (dynamic_cast<const GuassianBlur*>(setting.get()))
      setting->active = origin && q.checkGuassianBlur && checkGuassianBlur;
    else if (Is<Engine::Vignette>(*setting))
      setting->active = q.checkVignettePost && origin;
    else
      setting->active = q.checkOtherPost && origin;
  }
}

void VolumeConfigComponent::ChangeConfigUnder(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&VolumeConfigComponent::ChangeConfigUnder, root);
  if (!root) return;
  for (VolumeConfigComponent* each : root->GetComponentsInChildren<VolumeConfigComponent>(true)) each->ChangeConfig();
}

}  // namespace Veyrun
