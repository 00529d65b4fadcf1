#pragma once
// One icon of the rank-up result's systems row: a system (locked while only previewed) or an
// exploration map, with its name.

#include <memory>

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
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSystemOpenVo;
struct StaticTanSuoMapVo;

class MainWeiJieSystemOpenIcon : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MainCharactorPanel/MainWeiJieSystemOpenIcon";

  Engine::Ref<Engine::GameObject> objLock;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  std::shared_ptr<const StaticSystemOpenVo> staticSystemOpenVo;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<const StaticSystemOpenVo> system, bool ifLock);
  void Create(std::shared_ptr<const StaticTanSuoMapVo> map);
};

}  // namespace Veyrun
