#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void ResultScreens::InstallSimple(InstallScope&) {}

}  // namespace Veyrun
