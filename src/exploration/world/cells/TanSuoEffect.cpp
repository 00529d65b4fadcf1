/*
 * Registers each effect for a frame callback that compares its projected extents with the screen
 * and toggles its object to match. The group's Start finds the scene and passes it through Init to
 * its effects; an effect that never got Init is never toggled. OnDestroy takes the callback back.
 */
#include "exploration/world/cells/TanSuoEffect.h"

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void TanSuoEffect::Init(TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuoEffect::Init, this, tansuoMap_);
  tansuoMap = tansuoMap_;
  // Owned by the effect's object, so it keeps running while the effect is switched off.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &TanSuoEffect::OnFrame));
}

// Without a scene or camera the effect counts as on screen, so it stays visible.
bool TanSuoEffect::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoEffect::CheckInScreen, this);
  const TanSuo3DScene* scene = tansuoMap.Get();
  const Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr;
  if (!camera) return true;
  const Engine::Transform* at = transform();
  // The extents are local points, so they turn and scale with the object before being projected.
  const auto project = [&](Engine::Vector3 local) { return camera->WorldToScreenPoint(at->TransformPoint(local)); };
  // Each test asks whether the extent facing one screen edge is already past it: an upper point
  // projected to y = -1 means the effect lies below the screen, while y = 0 still counts as
  // visible.
  if (project({0, upY, 0}).y < 0) return false;
  if (project({rightX, 0, 0}).x < 0) return false;
  if (project({leftX, 0, 0}).x > static_cast<float>(Engine::Screen::width())) return false;
  if (project({0, downY, 0}).y > static_cast<float>(Engine::Screen::height())) return false;
  return true;
}

void TanSuoEffect::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoEffect::OnDestroy, this);
  // Names the same owner object and method as the registration in Init. The manager may already be
  // gone at shutdown, hence the check.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuoEffect::OnFrame));
}

void TanSuoEffect::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoEffect::OnFrame, this);
  const bool inScreen = CheckInScreen();
  Engine::GameObject* go = gameObject();
  // The state is set only when it changes, not on every frame.
  if (go->activeSelf() != inScreen) go->SetActive(inScreen);
}

void TanSuoEffectGroup::Init(TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuoEffectGroup::Init, this, tansuoMap_);
  // Entries that are empty or whose effect is gone are skipped.
  for (const Engine::Ref<TanSuoEffect>& ref : effects)
    if (TanSuoEffect* effect = ref.Get()) effect->Init(tansuoMap_);
}

// Placed while the exploration scene is not open, the group stays as it is.
void TanSuoEffectGroup::Start() {
  VEYRUN_HOTFIX(&TanSuoEffectGroup::Start, this);
  // A missing manager, a closed scene and a scene of another type all end as null here, and then
  // no effect is registered.
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (auto* scene = dynamic_cast<TanSuo3DScene*>(scenes ? scenes->Get3DScene(Scenes::TanSuo3DScene) : nullptr))
    Init(scene);
}

}  // namespace Veyrun
