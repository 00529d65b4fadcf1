#pragma once
// The enemy event panel (20): the card of a map enemy, where the player starts the battle. The
// screen comes with its own issue; until then this is the least its openers call.

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

struct StaticTanSuoEnemyVo;

class TanSuoEnemyEventPanel : public BasePanel {
 public:
  // Shows the map enemy of the row.
  virtual void Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo);
};

}  // namespace Veyrun
