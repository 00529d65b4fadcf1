#pragma once
// The collected item's flight (panel 3013): the item the avatar just collected appears at its
// start point and flies to the row of the on-screen task list that needed it; its colour
// background, name and effect go after `iconBgHideTime`, the view itself when the flight ends.
// An item whose row names a fly effect does not fly: it stays at the anchor with its background
// and name. The panel closes itself 3 s after its item view is ready. Every delayed step is a
// rendered-frame timeline entry owned by the panel's object and goes with it.

#include <cstdint>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class TweenPosition;
}

namespace Veyrun {

class DropItem;
class TweenController;

class TanSuoItemFlyPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "TanSuo_SoundEffects/39-sqrwdj";
  static constexpr int32_t kSoundChannel = 1;
  static constexpr const char* kItemTemplate = "UI/PublicPanel/DropItem2";
  static constexpr float kCloseDelay = 3;
  // The quality effects by item colour 1, 2, 3.
  static constexpr const char* kQualityEffects[] = {"Effects/UIFX/Fx_daojubianqiuBlue",
                                                    "Effects/UIFX/Fx_daojubianqiuPurple",
                                                    "Effects/UIFX/Fx_daojubianqiuOrange"};

  float iconBgHideTime = 1;                 // template
  Engine::Ref<TweenController> tcItem;      // template
  Engine::Ref<Ui::TweenPosition> tpItem;    // template
  DropVo dropVo;
  // In the panel's local space.
  Engine::Vector3 startPosition;
  // A world point.
  Engine::Vector3 endPosition;

  // Start and end are world points.
  void Create(const DropVo& dropVo, Engine::Vector3 start, Engine::Vector3 end);
  // Start already in the panel's local space, end a world point.
  void CreateScreenPos(const DropVo& dropVo, Engine::Vector3 start, Engine::Vector3 end);
  void ShowView();
  void DestroyPanel(const Payload& obj);

  static Prefab::Node Describe();

  void OnDestroy() override;

 private:
  // TanSuoItemFlyPanel.cpp
  void OnItemView(Engine::GameObject* view, const std::string& flyEffect, int32_t color);
  // The payload is the item view's reference.
  void HideItemBg(const Payload& obj);
  void DestroyItemView(const Payload& obj);
};

}  // namespace Veyrun
