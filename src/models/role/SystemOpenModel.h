#pragma once
// Which features are unlocked in this login: one record per unlock row, opened once its row's
// conditions hold and open from then on (an unlock is never taken back until logout replaces the
// models). Refreshed whenever the role level, the finished exploration tasks or the tower floor
// may have changed. Until the first refresh of a login, and while the unlock table is empty,
// every feature counts as open: the server enforces the unlocks.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

namespace Panels {
enum PANEL_ID : int32_t;
}
struct StaticSystemOpenVo;

struct SystemOpenVo {
  int32_t panelId = 0;
  std::shared_ptr<const StaticSystemOpenVo> staticVo;
  bool open = false;
};

class SystemOpenModel : public ModelBase {
 public:
  // Builds the records on the first call that finds the unlock table; re-checks the closed ones.
  void Update();
  // Whether the feature of that panel is open: the first record of the panel decides; true
  // when no record names the panel.
  bool CheckOpen(Panels::PANEL_ID panelId) const;
  // Whether the feature of that unlock row is open; true when no record has that row id.
  bool CheckOpen(int32_t id) const;

  std::vector<SystemOpenVo> systemOpenVos;
};

}  // namespace Veyrun
