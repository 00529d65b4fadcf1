#pragma once
// The PvE mode screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Pve {

// The deification trial and the two-faced boss: their screens, cells, marker and scenes (the
// deification trial's walkable hub among them), and the damage result screen both modes end on.
void InstallDamageBosses(InstallScope& scope);

// The walkable maps of the daily dungeon and the race trial: their scenes (10 and 11) with their
// hubs, their stage roots, cells and the daily dungeon's map screen.
void InstallTrialMaps(InstallScope& scope);

// The daily dungeons' menus, the dungeon list and the daily tasks.
void InstallDailyDungeons(InstallScope& scope);

// The race trial: its list, enter, map, challenge, result, record and reward screens, the map's
// two markers, and the level the battle's level bar reads.
void InstallRaceTrial(InstallScope& scope);

// The endless tower: its screen and 3D backdrop, the hang-up, speed-up, result, record and task
// screens, and its answers to the login-time prompt queue.
void InstallTower(InstallScope& scope);

// The abyss season: its season, result, entry and challenge screens, the final-boss confirm and
// win screens.
void InstallAbyss(InstallScope& scope);

// The boss raid: its list screen and rows, the boss info screen and the raid result screen.
void InstallBossRaid(InstallScope& scope);

// The boss raid's rewards and purchases: the box, settlement, mail, shop and the attack and
// summon purchase screens.
void InstallBossRaidRewards(InstallScope& scope);

// The two boss ladders: the endless boss's screen, rows and panels, the ultimate boss's screen,
// scene, skip, tip, preview, defeat and damage-step screens, both record panels, and the
// activity menu's preview call.
void InstallBossLadders(InstallScope& scope);

// The tower's advance trial: its screen and 3D backdrop, level cell, result panel and daily box.
void InstallTowerAdvance(InstallScope& scope);

}  // namespace Veyrun::Pve
