#pragma once
// The rank-target tip (425): the next target of the rank achievements (group 19), the progress
// toward it from the previous target, stars for the targets claimed, and a claim button once the
// rank has reached it. The exploration main screen opens it and calls Play.
//
// Beyond the plain rules: with every target claimed there is nothing to show, so Play closes the
// tip at once (logged); a previous and next target of equal value give a full bar when the rank
// has reached the target, else an empty one.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengJiuVo;
class SelfProgressBar;

class WeiJieTargetTipPanel : public BasePanel {
 public:
  static constexpr int32_t kGroup = 19;
  // The rank the first target is measured from.
  static constexpr int32_t kFirstFrom = 5;
  static constexpr int32_t kStarCount = 5;
  static constexpr const char* kOpenSound = "UI/17-sfy-jm";

  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie, txtJie, txtDesc;
  Engine::Ref<SelfProgressBar> progressBar;
  Engine::Ref<Engine::GameObject> btnLingQu, btnClose;
  Engine::Ref<Engine::GameObject> objStar;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  std::shared_ptr<ChengJiuVo> nowVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void Play();
  void BtnClick(Engine::GameObject* btn);
  void OnChengJiu(const Payload& unused);

 private:
  void ShowButtons(float progress);

  bool subscribed_ = false;
};

}  // namespace Veyrun
