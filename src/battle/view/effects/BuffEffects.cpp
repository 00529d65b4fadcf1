/*
 * Places an interface element over a followed object and removes an object after a countdown. The
 * element's position goes from the world through the battle camera to the screen, then through the
 * interface camera back to a world point. The countdown is armed by Create, cut short by Delete
 * and carried out only in FixedUpdate.
 */
#include "battle/view/effects/BuffEffects.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/fighter/BuffVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/BattleFxCenter.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// --- BuffEffect

void BuffEffect::Create(std::shared_ptr<BuffVo> buff, Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BuffEffect::Create, this, buff, goObj);
  goObject = goObj;
  // The first placement is higher than the later ones: Update lowers the element from 10 to 5
  // above the object.
  PlaceOver(10);
}

void BuffEffect::Update() {
  VEYRUN_HOTFIX(&BuffEffect::Update, this);
  if (!goObject) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  PlaceOver(5);
}

void BuffEffect::PlaceOver(float height) {
  Engine::GameObject* followed = goObject.Get();
  BattleFxCenter* centre = BattleFxCenter::instance;
  Engine::Camera* battleCamera = centre ? centre->mainCamera.Get() : nullptr;
  Engine::Camera* uiCamera = Ui::UICamera::FindCameraForLayer(gameObject()->layer());
  // With either camera missing the element keeps its last position and tries again on the next
  // Update.
  if (!followed || !battleCamera || !uiCamera) return;
  const Engine::Vector3 p = followed->transform()->position();
  Engine::Vector3 screen = battleCamera->WorldToScreenPoint({p.x, p.y + height, p.z});
  // Drops the battle camera's depth, which means nothing to the interface camera.
  screen.z = 0;
  transform()->SetPosition(uiCamera->ScreenToWorldPoint(screen));
}

// --- BuffDelete

void BuffDelete::Create(int32_t l_frames) {
  VEYRUN_HOTFIX(&BuffDelete::Create, this, l_frames);
  // With 0.5 seconds left, a request worth 0.3 keeps 0.5 and one worth 0.8 raises it to 0.8.
  tempTime = std::max(tempTime, BatTool::normalFrameTime * static_cast<float>(l_frames));
  ifWorking = true;
}

void BuffDelete::Delete(int64_t eTime) {
  VEYRUN_HOTFIX(&BuffDelete::Delete, this, eTime);
  // Only empties the timer; one that Create has not armed stays idle.
  tempTime = 0;
}

void BuffDelete::FixedUpdate() {
  VEYRUN_HOTFIX(&BuffDelete::FixedUpdate, this);
  if (!ifWorking) return;
  tempTime -= Engine::Time::fixedDeltaTime() * nowUseSpeed;
  // Exactly zero does not remove, so an emptied timer waits while nowUseSpeed is 0.
  if (tempTime >= 0) return;
  ifWorking = false;
  // At once: nothing else of the object may run in this step.
  Engine::Object::DestroyImmediate(gameObject());
}

}  // namespace Veyrun
