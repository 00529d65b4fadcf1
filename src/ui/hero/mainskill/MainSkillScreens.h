#pragma once
// Registers the main skills lists, their rows, the skill info screen and the stage preview under
// their asset paths.

namespace Veyrun {

class InstallScope;

class MainSkillScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
