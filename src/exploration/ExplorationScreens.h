#pragma once
// The exploration layer's scenes and screens, registered by family from the layer's install.

namespace Veyrun {

class InstallScope;

namespace ExplorationScreens {
// The exploration world, 3D scene 6, with its cell templates, and the route arrow template.
void InstallTanSuoScene(InstallScope& scope);
// The exploration main screen (-93) with its components, and its item flight (3013) and hell
// boss defeat (142) panels.
void InstallTanSuoPanel(InstallScope& scope);
// The main screen's answer to the login-time prompt queue: whether it shows its widgets.
void InstallTanSuoStartTip(InstallScope& scope);
// The main screen's rank tip (425), played by the hero screens' rank-target tip.
void InstallTanSuoRankTip(InstallScope& scope);
// The story panel, the task banners, the progress notice and the map-finish panel, which also
// answer the exploration model's screens.
void InstallTanSuoStory(InstallScope& scope);
// The enemy card (20) and its battle confirmation.
void InstallTanSuoFight(InstallScope& scope);
// The buff panels (120 and kin, answering the panel manager's buff seam) and the box, building,
// event-choice and teleport-rank cards.
void InstallTanSuoCards(InstallScope& scope);
// The small map (79), the map list (26) and the map loading screen (4009).
void InstallTanSuoMaps(InstallScope& scope);
// The task markers over cells and the guide markers.
void InstallTanSuoMarkers(InstallScope& scope);
// The side task list's rows, the task list panel (85), the tracked-target arrow and the goal
// guide's map steps.
void InstallTanSuoTasks(InstallScope& scope);
// The progress rewards (15), the progress tips (123) and the task review with its map picker.
void InstallTanSuoProgress(InstallScope& scope);
// The rank jump panel (4007) and, in developer builds, the exploration tools.
void InstallTanSuoTools(InstallScope& scope);
}  // namespace ExplorationScreens

}  // namespace Veyrun
