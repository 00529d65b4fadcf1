#include "ui/battle/dev/CeShiPVPPanel.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

Engine::Ref<CeShiPVPPanel> CeShiPVPPanel::instance;

Prefab::Node CeShiPVPPanel::Describe() { return Prefab::Node("CeShiPVPPanel").Add(Prefab::Script<CeShiPVPPanel>()); }

void CeShiPVPPanel::ShangChang(std::shared_ptr<const StaticHeroVo>) {}

void CeShiPVPPanel::ClearOldSelectItem() {}

void CeShiPVPPanel::ChangeNowSelectTiBu(CeShiTiBuItem*) {}

}  // namespace Veyrun

#endif
