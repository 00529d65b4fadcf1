#include "ui/battle/dev/CeShiShuXingPanel.h"

#if VEYRUN_DEV_TOOLS

#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node CeShiShuXingPanel::Describe() {
  return Prefab::Node("CeShiShuXingPanel").Add(Prefab::Script<CeShiShuXingPanel>());
}

void CeShiShuXingPanel::InitCeShiByCeShiVo(std::shared_ptr<CeShiHeroVo>) {}

}  // namespace Veyrun

#endif
