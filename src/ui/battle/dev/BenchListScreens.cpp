#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun {

void BenchScreens::InstallList(InstallScope&) {}

}  // namespace Veyrun

#endif
