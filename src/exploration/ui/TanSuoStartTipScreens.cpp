// The exploration screen answers the login-time prompt queue's question whether it shows its own
// widgets; the queue's other questions stay with whatever answered before.

#include <cstdint>
#include <optional>
#include <typeindex>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun {

class TanSuoStartTipScreens final : public IStartTipScreens {
 public:
  explicit TanSuoStartTipScreens(IStartTipScreens* previous) : previous_(previous) {}

  void WuJinGuaJiInitForce(Engine::GameObject* panel) override {
    VEYRUN_HOTFIX(&TanSuoStartTipScreens::WuJinGuaJiInitForce, this, panel);
    Previous().WuJinGuaJiInitForce(panel);
  }
  std::optional<std::type_index> ScreenClass(int32_t panelId) override {
    VEYRUN_HOTFIX(&TanSuoStartTipScreens::ScreenClass, this, panelId);
    return Previous().ScreenClass(panelId);
  }
  // The screen's widgets show while its `groupUI` is active; a screen of another class has none.
  bool TanSuoGroupUI(const BasePanel& tanSuoPanel) override {
    VEYRUN_HOTFIX(&TanSuoStartTipScreens::TanSuoGroupUI, this, tanSuoPanel);
    const auto* screen = dynamic_cast<const TanSuoPanel2*>(&tanSuoPanel);
    const Engine::GameObject* group = screen ? screen->groupUI.Get() : nullptr;
    return group && group->activeSelf();
  }

 private:
  IStartTipScreens& Previous() {
    return previous_ ? *previous_ : static_cast<IStartTipScreens&>(StartTipScreensSeam::standIn());
  }
  IStartTipScreens* previous_;
};

void ExplorationScreens::InstallTanSuoStartTip(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoStartTip, scope);
  scope.Wrap<StartTipScreensSeam, TanSuoStartTipScreens>();
}

}  // namespace Veyrun
