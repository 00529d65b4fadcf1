#pragma once
// The enemy event panel (20): the card of a map enemy, where the player starts the battle. The
// screen comes with its own issue; until then this is the least its openers call.

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

struct StaticTanSuoEnemyVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoEnemyEventPanel : public BasePanel {
 public:
  // Shows the map enemy of the row.
  virtual void Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo);
  // Shows the fight task an NPC gives. Not virtual, so that screens replacing the first form hide
  // nothing; tests read it through its slot.
  void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
              std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo);
};

}  // namespace Veyrun
