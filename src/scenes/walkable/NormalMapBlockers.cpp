/*
 * Keeps a way barred while its blocker is hidden, by swapping the blocker's own colliders for
 * copies. Hide and Show only switch the object's active state; OnDisable then makes the copies and
 * OnEnable removes them. Both clear tempCollider first, so at most one set exists at a time.
 */
#include "scenes/walkable/NormalMapBlockers.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {
void NormalMapBlockers::Start() {
  VEYRUN_HOTFIX(&NormalMapBlockers::Start, this);
  Normal3DBaseCell::Start();
}

// The copies live outside this object, so destroying the blocker would not take them along; they
// are cleared here before the base tears down.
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

// Hiding alone does not open the way, since it leads to OnDisable making copies. Call ClearTemp
// after Hide, not before, to let the avatar through.
void NormalMapBlockers::Hide() {
  VEYRUN_HOTFIX(&NormalMapBlockers::Hide, this);
  gameObject()->SetActive(false);
}

void NormalMapBlockers::ClearTemp() {
  VEYRUN_HOTFIX(&NormalMapBlockers::ClearTemp, this);
  WalkerSteps::DestroyCopies(tempCollider);
}

void NormalMapBlockers::OnDisable() {
  VEYRUN_HOTFIX(&NormalMapBlockers::OnDisable, this);
  // A blocker hidden twice without being shown keeps one set of copies.
  ClearTemp();
  if (!_3DSceneManager::Instance && !colliders.empty())
    Engine::Debug::LogError("NormalMapBlockers: no 3D scene manager; the way is open while the blocker is hidden");
  WalkerSteps::CopyBlockers(transform(), colliders, kBlockerTag, tempCollider);
}

void NormalMapBlockers::OnEnable() {
  VEYRUN_HOTFIX(&NormalMapBlockers::OnEnable, this);
  ClearTemp();
}

}  // namespace Veyrun
