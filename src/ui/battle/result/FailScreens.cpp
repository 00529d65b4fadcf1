#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void ResultScreens::InstallFail(InstallScope&) {}

}  // namespace Veyrun
