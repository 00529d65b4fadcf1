#pragma once
// The standing recruitment pool's screens: the draws with their results, and the hero screens
// (replacement, hero obtained, drop-rate preview), registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Recruit {

void InstallDraws(InstallScope& scope);
void InstallHeroScreens(InstallScope& scope);
// The limited recruitment event: its screen, draw result, rules screen and hero scene (19).
void InstallLimited(InstallScope& scope);

}  // namespace Veyrun::Recruit
