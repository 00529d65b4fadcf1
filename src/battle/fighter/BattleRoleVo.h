#pragma once
// The fighter record every battle uses: an ActiveVo with the builders of each kind of fighter.

#include <cstdint>

#include "battle/fighter/ActiveVo.h"

namespace Veyrun {

class BattleRoleVo : public ActiveVo {
 public:
  // The attack of the record as built: every attack attribute summed, to a tenth, as a whole
  // number.
  int32_t GetShuXingAtk() const;
};

}  // namespace Veyrun
