#pragma once
// The PvE mode screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Pve {

// The daily dungeons' menus, the dungeon list and the daily tasks.
void InstallDailyDungeons(InstallScope& scope);

}  // namespace Veyrun::Pve
