#include "battle/services/IBattleFxCenter.h"

namespace Veyrun {

IBattleFxCenter* IBattleFxCenter::instance = nullptr;

}  // namespace Veyrun
