#pragma once
// Whether a screen may open now, as the panel manager and the panel catalogue ask: the arena's
// opening hours and the system-open table. Until the layers that own them install theirs, the
// stand-in keeps the arena open and every screen unlocked.

#include <cstdint>

#include "base/Seam.h"

namespace Veyrun {

class IPanelGates {
 public:
  virtual ~IPanelGates() = default;
  // PVPModel.CheckTime: whether the arena may be entered now.
  virtual bool PvpCheckTime() = 0;
  // The system-open table's verdict for the panel (showing the condition as a tip when locked);
  // true without the table or without a row for the panel.
  virtual bool CheckOpen(int32_t panelId) = 0;
};

namespace StandIns {
class PanelGates;
}
using PanelGatesSeam = Seam<IPanelGates, StandIns::PanelGates>;
extern template class Seam<IPanelGates, StandIns::PanelGates>;

}  // namespace Veyrun
