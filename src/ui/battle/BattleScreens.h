#pragma once
// The battle screens' assets: the battle atlas and the screen descriptions.

namespace Veyrun {

class InstallScope;

class BattleScreens {
 public:
  // Registers them until `scope` ends; part of UiLayer::Install.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
