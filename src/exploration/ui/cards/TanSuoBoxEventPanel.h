#pragma once
// A treasure box's card (24): its name and description and an open button that reports the
// box (op 5, kept while offline) and closes the card. No screen opens it today; an opener passes
// the box's resource row.

#include <memory>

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

struct StaticTanSuoResourceVo;

class TanSuoBoxEventPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Texture> imgBox;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOpen;
  std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo;

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<const StaticTanSuoResourceVo> row);
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
