#include "ui/battle/result/ResultScreens.h"

namespace Veyrun {

void ResultScreens::InstallStatistics(InstallScope&) {}

}  // namespace Veyrun
