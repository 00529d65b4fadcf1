#pragma once
// A building's card (21), as the building cell opens it: its name and description. Its open
// button does nothing (the cell opens the building); the close buttons close the card.

#include <memory>

#include "exploration/world/ITanSuoBuildingEventPanel.h"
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
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoBuildingEventPanel : public BasePanel, public ITanSuoBuildingEventPanel {
 public:
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Texture> imgBuilding;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOpen;
  std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo;

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<const StaticTanSuoBuildingVo> row) override;
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
