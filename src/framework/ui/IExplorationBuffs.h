#pragma once
// The exploration buff windows and map-buff rows, as the panel manager's success notices open
// them. Until the exploration layer installs them a stand-in answers as an absent table would.

#include <cstdint>
#include <optional>

#include "base/Seam.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class IExplorationBuffs {
 public:
  virtual ~IExplorationBuffs() = default;
  // The map-buff row's `canUse`; none when the table holds no row of that id.
  virtual std::optional<bool> CanUse(int32_t buffId) = 0;
  // TanSuoUseBuffPanel.Create / TanSuoGetBuffPanel.Create with that row.
  virtual void ConfigureBuffPanel(Engine::GameObject* panel, int32_t buffId) = 0;
};

namespace StandIns {
class ExplorationBuffs;
}
using ExplorationBuffsSeam = Seam<IExplorationBuffs, StandIns::ExplorationBuffs>;
extern template class Seam<IExplorationBuffs, StandIns::ExplorationBuffs>;

}  // namespace Veyrun
