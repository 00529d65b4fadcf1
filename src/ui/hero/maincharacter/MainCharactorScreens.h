#pragma once
// Registers the main character's screen and scene, the rank-up result with its skill pop-up and
// icon, the unlock tips and the rank-target tip under their asset paths.

namespace Veyrun {

class InstallScope;

class MainCharactorScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
