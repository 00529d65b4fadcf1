#pragma once
// Registers the hero skill screens (skill list, preview, skill info with its level row) and the
// hero viewer and strategy guide with its row, under their asset paths. The single skill bubble
// (1005) is registered with the battle screens, which open it most.

namespace Veyrun {

class InstallScope;

class HeroSkillScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
