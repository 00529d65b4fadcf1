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
// The story panel, the task banners, the progress notice and the map-finish panel, which also
// answer the exploration model's screens.
void InstallTanSuoStory(InstallScope& scope);
}  // namespace ExplorationScreens

}  // namespace Veyrun
