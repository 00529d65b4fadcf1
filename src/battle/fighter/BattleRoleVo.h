#pragma once
// The fighter record every battle uses: an ActiveVo with the builders of each kind of fighter.

#include "battle/fighter/ActiveVo.h"

namespace Veyrun {

class BattleRoleVo : public ActiveVo {
 public:
};

}  // namespace Veyrun
