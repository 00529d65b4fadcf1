#include "exploration/ui/progress/TanSuoProgressPanel.h"

#include "base/HotFix.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

Prefab::Node TanSuoProgressPanel::Describe() {
  using namespace Prefab;
  return Node("TanSuoProgressPanel").Add(Script<TanSuoProgressPanel>());
}

void TanSuoProgressPanel::Create(const StaticTanSuoMapVo* staticTanSuoMapVo) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::Create, this, staticTanSuoMapVo);
  (void)staticTanSuoMapVo;
}

}  // namespace Veyrun
