#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun {

void BenchScreens::InstallBench(InstallScope&) {}

}  // namespace Veyrun

#endif
