#include "ui/battle/dev/CeShiSetDataComponent.h"

#if VEYRUN_DEV_TOOLS

#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node CeShiSetDataComponent::Describe() {
  return Prefab::Node("setDataComponent").Add(Prefab::Script<CeShiSetDataComponent>());
}

void CeShiSetDataComponent::InitWhenPanelOpen() {}

}  // namespace Veyrun

#endif
