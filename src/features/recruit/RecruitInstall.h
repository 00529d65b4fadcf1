#pragma once
// The standing recruitment pool's screens: the draws with their results, and the hero screens
// (replacement, hero obtained, drop-rate preview), registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Recruit {

void InstallDraws(InstallScope& scope);
void InstallHeroScreens(InstallScope& scope);
// The 3D reveal of a ten draw (scene 9) and the one-hero show (scene 102).
void InstallScenes(InstallScope& scope);

}  // namespace Veyrun::Recruit
