#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void ResultScreens::InstallWin(InstallScope&) {}

}  // namespace Veyrun
