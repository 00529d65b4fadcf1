#pragma once
// Installs the guardian-star screens: page 5 of the detail screen, the six tier maps, the
// upgrade (13), success (133), overview (12) and battle win (2015) screens.

namespace Veyrun {

class InstallScope;

class GuardianScreens {
 public:
  // Registers them until `scope` ends; part of HeroScreens::Install.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
