#pragma once
// The state of the battle being played.
// A shell until its feature lands.

#include "core/ModelBase.h"

namespace Veyrun {

class BattlePlayModel : public ModelBase {};

}  // namespace Veyrun
