#pragma once
// The show of a risen contest tier after a preliminary fight (and of a step within one tier): the
// old and the new tier, the points gained and against the new band's top, revealed in stages with
// the emblem's rise animation, sounds and an effect. A tap before the first stage reveals all;
// the next tap closes.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class WeiMianZhanDuanWeiChangePanel : public BasePanel {
 public:
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_xuezhanUpxiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_xuezhanUp";
  static constexpr const char* kSoundStem = "UI/173-xzwj-";

  float delay1small = 1.3f;
  float delay1big = 3;
  float delay2small = 1.3f;
  float delay2big = 3;
  float delayEftsmall = 1.3f;
  float delayEftbig = 3;

  Engine::Ref<Engine::SkeletonAnimation> rankAnim;
  Engine::Ref<Ui::Sprite> imgIconLast, imgIconNow;
  Engine::Ref<Engine::GameObject> groupDelay1, groupDelay2, groupDelayEft;
  Engine::Ref<Engine::GameObject> objWin, objLose, btnSkip;
  Engine::Ref<Ui::Label> txtJiFen, txtAdd;
  bool blSkip = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void ShowAnim1(const Payload& unused = {});
  void ShowAnim2(const Payload& unused = {});
  void ShowAnimEft(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  CellAssets effects_;
};

}  // namespace Veyrun
