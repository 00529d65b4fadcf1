#pragma once
// The recruitment screens and scenes: the standing pool's draws with their results, its hero
// screens (replacement, hero obtained, drop-rate preview), the limited recruitment event and the
// 3D reveal scenes, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Recruit {

void InstallDraws(InstallScope& scope);
void InstallHeroScreens(InstallScope& scope);

// The limited recruitment event: its screen, draw result, rules screen and hero scene (19).
void InstallLimited(InstallScope& scope);

// The limited recruitment event's dungeon with its formation tip and stage popups, and its
// tasks with the points boxes.
void InstallLimitedEvents(InstallScope& scope);

// The 3D reveal of a ten draw (scene 9) and the one-hero show (scene 102).
void InstallScenes(InstallScope& scope);

// The smithing screens: the result screens (158, 159) and the hammer purchase (160).
void InstallSmithingScreens(InstallScope& scope);

// The smithing game's 3D scene (24) with its ore cell and bonus object.
void InstallSmithingScene(InstallScope& scope);

// The 15-day and 30-day event screens (178, 1022) and their list rows.
void InstallTimedEvents(InstallScope& scope);

}  // namespace Veyrun::Recruit
