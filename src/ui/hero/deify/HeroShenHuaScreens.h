#pragma once
// The deification page, its confirm screen and its show scene join the hero screens' install.

namespace Veyrun {

class InstallScope;

class HeroShenHuaScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
