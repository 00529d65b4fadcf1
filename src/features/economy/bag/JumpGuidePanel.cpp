/*
 * Puts a marker at a world position and closes the panel on the next press anywhere. Create stores
 * the position and ShowView moves the marker there, while OnFrame, hooked up in Start, looks for a
 * press each time it runs. The hooked_ flag pairs that hook with its removal in OnDestroy.
 */
#include "features/economy/bag/JumpGuidePanel.h"

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = JumpGuidePanel;

// Made in one place so that adding and removing name the same object and method.
FrameAction FrameHook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }

// Only the start of a press counts: a finger that is already down and merely held or moved does
// not close the panel.
bool AnyPressThisFrame() {
  if (Engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < Engine::Input::touchCount(); ++i)
    if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace

Prefab::Node JumpGuidePanel::Describe() {
  VEYRUN_HOTFIX(&JumpGuidePanel::Describe);
  using namespace Prefab;
  return Node("JumpGuidePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "JumpGuidePanel";
        panel.intPanelId = PANEL_ID::JumpGuidePanel;
      }))
      .Children({
          Node("objTip").Add(Sprite().Size(80, 80).Depth(5)).Bind(&P::objTip),
      });
}

void JumpGuidePanel::Start() {
  VEYRUN_HOTFIX(&JumpGuidePanel::Start, this);
  BasePanel::Start();
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), FrameHook(this));
    hooked_ = true;
  }
}

void JumpGuidePanel::OnDestroy() {
  VEYRUN_HOTFIX(&JumpGuidePanel::OnDestroy, this);
  // The manager is fetched again because it may be gone by now; then there is nothing to remove.
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FrameHook(this));
  hooked_ = false;
  BasePanel::OnDestroy();
}

void JumpGuidePanel::Create(Engine::Vector3 worldPosition) {
  VEYRUN_HOTFIX(&JumpGuidePanel::Create, this, worldPosition);
  position = worldPosition;
  ShowView();
}

void JumpGuidePanel::ShowView() {
  VEYRUN_HOTFIX(&JumpGuidePanel::ShowView, this);
  if (Engine::Transform* tip = objTip.Get()) tip->SetPosition(position);
}

void JumpGuidePanel::OnFrame() {
  VEYRUN_HOTFIX(&JumpGuidePanel::OnFrame, this);
  if (!AnyPressThisFrame()) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::JumpGuidePanel);
}

}  // namespace Veyrun
