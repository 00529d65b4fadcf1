#pragma once
// Registers the equipment screens: the detail screen's page 1, the equipment panel with its
// attribute bars and rows, and the grade breakthrough confirm.

namespace Veyrun {

class InstallScope;

class EquipScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
