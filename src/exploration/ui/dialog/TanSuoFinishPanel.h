#pragma once
// The map-finish panel (437): the text after a map's final task, taken from the task that follows
// it; it stays until the player closes it.

#include <cstdint>
#include <memory>

#include "framework/ui/BasePanel.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticTanSuoTaskVo;

class TanSuoFinishPanel : public BasePanel, public ITanSuoFinishPanel {
 public:
  Engine::Ref<Ui::Label> txtDesc;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;

  // Shows the first next task of the final task `id`; closes (logged) when there is none.
  void Create(int32_t id) override;
  void ShowView();

  static Prefab::Node Describe();
};

}  // namespace Veyrun
