#include "ui/battle/dev/CeShiPVPHeroList.h"

#if VEYRUN_DEV_TOOLS

#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node CeShiPVPHeroList::Describe() {
  return Prefab::Node("ceShiPVPHeroList").Add(Prefab::Script<CeShiPVPHeroList>());
}

void CeShiPVPHeroList::UpdateView(bool) {}

}  // namespace Veyrun

#endif
