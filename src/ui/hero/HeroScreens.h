#pragma once
// Installs the hero screens: the roster, the detail screen and its show scene.

namespace Veyrun {

class InstallScope;

class HeroScreens {
 public:
  // Registers them until `scope` ends; part of UiLayer::Install.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
