#pragma once
// Registers the main-skill upgrade screen, its breakthrough confirm and tier result under their
// asset paths.

namespace Veyrun {

class InstallScope;

class MainSkillUpScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
