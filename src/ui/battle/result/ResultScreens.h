#pragma once
// The screens that follow a battle, registered by family from the battle screens' install.

namespace Veyrun {

class InstallScope;

namespace ResultScreens {
// The victory panel and the wait while the server verifies the battle.
void InstallWin(InstallScope& scope);
// The defeat panel, the plain result notice, the MVP component and the MVP setting.
void InstallFail(InstallScope& scope);
// The background continuous challenge and its reward summary.
void InstallSimple(InstallScope& scope);
// The statistics panels and the level record panel.
void InstallStatistics(InstallScope& scope);
}  // namespace ResultScreens

}  // namespace Veyrun
