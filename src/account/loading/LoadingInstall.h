#pragma once
// The loading screens: their descriptions under their asset paths, and the two loading scenes
// that hold them, which a host registers (after any engine reset) with RegisterLoadingScenes.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

inline constexpr const char* kLoadingPanelPath = "UI/LoadingPanel/LoadingPanel";
inline constexpr const char* kLoadingBattlePanelPath = "UI/LoadingPanel/LoadingBattlePanel";

// Part of Account::Install: undone when `scope` ends.
void InstallLoading(InstallScope& scope);
// "PreLoadScene" holds the loading screen, "BattleLoadScene" the battle loading screen.
void RegisterLoadingScenes();

}  // namespace Veyrun::Account
