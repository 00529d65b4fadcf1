#pragma once
// The PvE mode screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Pve {

// The endless tower: its screen and 3D backdrop, the hang-up, speed-up, result, record and task
// screens, and its answers to the login-time prompt queue.
void InstallTower(InstallScope& scope);

}  // namespace Veyrun::Pve
