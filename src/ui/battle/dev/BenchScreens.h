#pragma once
// The developer's battle test bench, registered by family from the battle screens' install; it
// exists only in developer builds.

#if VEYRUN_DEV_TOOLS

namespace Veyrun {

class InstallScope;

namespace BenchScreens {
// The bench screen and its grid.
void InstallBench(InstallScope& scope);
// The test hero's attributes, the bench settings, the skill views and the live damage list.
void InstallHero(InstallScope& scope);
// The all-hero list and the PVE picker.
void InstallList(InstallScope& scope);
// The game-master command panel.
void InstallGM(InstallScope& scope);
// The balance test runs and their totals panel.
void InstallRuns(InstallScope& scope);
// The enemy attribute panel and the test battles' result view.
void InstallResults(InstallScope& scope);
}  // namespace BenchScreens

}  // namespace Veyrun

#endif
