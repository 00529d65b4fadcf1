#pragma once
// The item-source screen (panel 88), as the resource check opens it for a missing resource.

#include "base/Seam.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}
class DropVo;

class IItemGetMethodPanel {
 public:
  virtual ~IItemGetMethodPanel() = default;
  // Configures the created screen for the missing resource.
  virtual void Create(Engine::GameObject* panel, const DropVo& dropVo) = 0;
};

namespace StandIns {
class ItemGetMethodPanel;
}
using ItemGetMethodSeam = Seam<IItemGetMethodPanel, StandIns::ItemGetMethodPanel>;
extern template class Seam<IItemGetMethodPanel, StandIns::ItemGetMethodPanel>;

}  // namespace Veyrun
