#pragma once
// The compact rank view placed on other screens: the step number, the experience bar, the tier
// icon and the next unlock, refreshed on every role message (1001); the host screen calls
// ShowView for the first fill.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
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

struct StaticZhuJueWeiJieVo;

class MainWeiJieComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtWeiJieName, txtExp;
  Engine::Ref<Ui::Sprite> imgProgress, imgWeiJie;
  Engine::Ref<Engine::GameObject> groupOpenSystem;
  Engine::Ref<Ui::Label> txtOpenSystem;
  Engine::Ref<Engine::GameObject> groupWeiJie, groupBoss;  // left to the host screen
  std::shared_ptr<const StaticZhuJueWeiJieVo> staticZhuJueWeiJieVo;
  int32_t lastLevel = 0;

  // A view of this shape, named `name`, for the screens that carry one.
  static Prefab::Node Describe(const std::string& name = "MainWeiJieComponent");

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
