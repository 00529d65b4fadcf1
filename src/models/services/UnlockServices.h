#pragma once
// What the unlock rows and the panel manager ask of the models: the player's progress (role
// level, finished exploration tasks, tower floor) and the gates of screens (the arena's hours,
// the unlock row of a panel). Models::Install puts both in place.

#include <cstdint>

#include "framework/ui/IPanelGates.h"
#include "tables/IPlayerProgress.h"

namespace Veyrun {

// Reads the current login's models; without them the role is level 0 with nothing finished.
class ModelPlayerProgress final : public IPlayerProgress {
 public:
  static ModelPlayerProgress& instance();
  int32_t RoleLevel() override;
  bool IsTaskFinished(int32_t taskId) override;
  int32_t TowerLevel() override;
};

class ModelPanelGates final : public IPanelGates {
 public:
  static ModelPanelGates& instance();
  // PVPModel.CheckTime of the current login; true without it.
  bool PvpCheckTime() override;
  // The panel's unlock row, its tip shown when closed; true without the table or the row.
  bool CheckOpen(int32_t panelId) override;
};

}  // namespace Veyrun
