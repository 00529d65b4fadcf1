/*
 * Shows a guide text on a small panel and keeps it over a world anchor on screen. Create stores
 * the row and the anchor, writes the text and places the marker at once. After that the owner
 * calls OnFrame, whose result tells it whether to keep its reference.
 */
#include "exploration/ui/markers/TanSuoGuideCell.h"

#include "base/HotFix.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Prefab::Node TanSuoGuideCell::Describe() {
  VEYRUN_HOTFIX(&TanSuoGuideCell::Describe);
  using namespace Prefab;
  return Node("TanSuoGuideCell")
      .Add(Script<TanSuoGuideCell>())
      .Children({
          Node("bg").At(0, 40).Add(Sprite("TanSuoPanel2", "guideBg").Size(200, 48).Depth(1)),
          Node("txtDesc").At(0, 40).Add(Label().FontSize(22).Depth(2), &TanSuoGuideCell::txtDesc),
      });
}

void TanSuoGuideCell::Start() { VEYRUN_HOTFIX(&TanSuoGuideCell::Start, this); }

void TanSuoGuideCell::OnDestroy() { VEYRUN_HOTFIX(&TanSuoGuideCell::OnDestroy, this); }

void TanSuoGuideCell::Create(const StaticTanSuoGuideVo& row, Engine::Transform* anchor) {
  VEYRUN_HOTFIX(&TanSuoGuideCell::Create, this, row, anchor);
  staticTanSuoGuideVo = row;
  followedTrans = anchor;
  ShowView();
  // In place from the start.
  OnFrame();
}

void TanSuoGuideCell::ShowView() {
  VEYRUN_HOTFIX(&TanSuoGuideCell::ShowView, this);
  if (Ui::Label* label = txtDesc.Get()) label->text = staticTanSuoGuideVo.desc;
}

bool TanSuoGuideCell::Place() {
  VEYRUN_HOTFIX(&TanSuoGuideCell::Place, this);
  Engine::Transform* anchor = followedTrans.Get();
  if (!anchor) return false;
  Engine::Camera* camera = followedCamera.Get();
  if (!camera)
    if (_3DSceneManager* stack = _3DSceneManager::Instance.Get()) camera = stack->_3DCamera.Get();
  // A missing camera does not end the marker: it keeps its last position and Place tries again on
  // the next call. A missing anchor is the one case that returns false.
  if (!camera) return true;
  const Engine::Vector3 p = camera->WorldToScreenPoint(anchor->position());
  float s = 1;
  if (UIManager* ui = UIManager::Instance(); ui && ui->uiScreenScale > 0) s = ui->uiScreenScale;
  // Screen pixels count from a corner and the local position from the centre, so half the screen
  // comes off before the division by the UI scale. At 1920 by 1080 with scale 1.5, pixel (1560,
  // 840) gives (400, 200).
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // Not clamped: an anchor off screen takes its marker off screen.
  transform()->SetLocalPosition({(p.x - w * 0.5f) / s, (p.y - h * 0.5f) / s, 0});
  return true;
}

bool TanSuoGuideCell::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoGuideCell::OnFrame, this);
  if (Place()) return true;
  Engine::Object::Destroy(gameObject());
  return false;
}

}  // namespace Veyrun
