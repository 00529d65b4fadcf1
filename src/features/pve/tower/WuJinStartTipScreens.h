#pragma once
// The tower's answers to the login-time prompt queue: the forced opening of the hang-up screen
// (435) and its class, so a chain waiting on its closing moves on. Other questions go to the
// answer installed before.

#include <cstdint>
#include <optional>
#include <typeindex>

#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun {

class WuJinStartTipScreens final : public IStartTipScreens {
 public:
  explicit WuJinStartTipScreens(IStartTipScreens* previous) : previous_(previous) {}

  void WuJinGuaJiInitForce(Engine::GameObject* panel) override;
  std::optional<std::type_index> ScreenClass(int32_t panelId) override;
  bool TanSuoGroupUI(const BasePanel& tanSuoPanel) override;

 private:
  IStartTipScreens& Previous();
  IStartTipScreens* previous_;
};

}  // namespace Veyrun
