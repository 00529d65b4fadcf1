#pragma once
// Registers the biography, bonds and partner introduction screens with their rows, and answers
// the jump tool's biography seam with the real screen.

#include <cstdint>

#include "framework/tools/jump/IHeroBiographySetUp.h"

namespace Veyrun {

class InstallScope;

// A jump's hero id to the biography it opened: the hero's template row into
// HeroZhuanJiPanel.Create. An id without a row, or a screen that is not the biography, is
// logged and the screen left as it is.
class HeroZhuanJiJump final : public IHeroBiographySetUp {
 public:
  void Create(Engine::GameObject* panel, int32_t heroId) override;
};

class HeroInfoScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
