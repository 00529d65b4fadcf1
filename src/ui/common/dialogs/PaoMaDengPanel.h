#pragma once
// The marquee: one announcement crosses the 720-unit design screen right to left at 90 units a
// second on a strip W = printed width + 350 wide, from x 360 to −(W + 360). Six seconds before
// it has left, the manager drops it from its queue and the next one starts (`ShowNext`).
// Children: "container" (the moving strip) with "bg" (the backdrop) and "lbDesc".

#include <functional>
#include <string>

#include "base/Payload.h"
#include "framework/ui/PublicPanels.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class PaoMaDengPanel : public PaoMaDengPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/PaoMaDengPanel";
  static constexpr float kHalfScreen = 360;
  static constexpr int32_t kPadding = 350;
  static constexpr float kSpeed = 90;
  // How long before the strip has left the next one starts.
  static constexpr float kOverlap = 6;
  static Prefab::Node Describe();

  Engine::Ref<Ui::Widget> container;
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<Ui::Label> txtDesc;
  float waitTime = 0;
  float nextTime = 1;
  Engine::Ref<Ui::Sprite> spBg;
  std::function<void()> cb;

  void Create(const std::string& desc, std::function<void()> cb) override;
  void OnDestroy() override;
  void ShowNext(const Payload& obj);
  void DestroyPanel(const Payload& obj);
};

}  // namespace Veyrun
