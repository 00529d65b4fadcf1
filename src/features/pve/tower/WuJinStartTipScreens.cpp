/*
 * Claims the hang-up screen's questions and hands the rest down a chain of handlers. ScreenClass
 * and TanSuoGroupUI fall through to Previous(), which answers with the handler given at
 * construction or, if that is null, the seam's own default object, so callers get a reference
 * without a null check.
 */
#include "features/pve/tower/WuJinStartTipScreens.h"

#include "base/HotFix.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void WuJinStartTipScreens::WuJinGuaJiInitForce(Engine::GameObject* panel) {
  VEYRUN_HOTFIX(&WuJinStartTipScreens::WuJinGuaJiInitForce, this, panel);
  // A null panel and one without the component end alike: an error is logged and nothing is
  // opened.
  if (auto* screen = panel ? panel->GetComponent<WuJinGuaJiPanel>() : nullptr) {
    screen->InitForce();
    return;
  }
  Engine::Debug::LogError("WuJinStartTipScreens: the forced hang-up prompt got no hang-up screen");
}

std::optional<std::type_index> WuJinStartTipScreens::ScreenClass(int32_t panelId) {
  VEYRUN_HOTFIX(&WuJinStartTipScreens::ScreenClass, this, panelId);
  if (panelId == PANEL_ID::WuJinGuaJiPanel) return std::type_index(typeid(WuJinGuaJiPanel));
  return Previous().ScreenClass(panelId);
}

bool WuJinStartTipScreens::TanSuoGroupUI(const BasePanel& tanSuoPanel) {
  VEYRUN_HOTFIX(&WuJinStartTipScreens::TanSuoGroupUI, this, tanSuoPanel);
  return Previous().TanSuoGroupUI(tanSuoPanel);
}

IStartTipScreens& WuJinStartTipScreens::Previous() {
  return previous_ ? *previous_ : static_cast<IStartTipScreens&>(StartTipScreensSeam::standIn());
}

}  // namespace Veyrun
