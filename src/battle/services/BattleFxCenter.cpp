/*
 * Defines the class's static instance pointer, which starts out null.
 */
#include "battle/services/BattleFxCenter.h"

namespace Veyrun {

BattleFxCenter* BattleFxCenter::instance = nullptr;

}  // namespace Veyrun
