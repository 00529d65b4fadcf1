#pragma once
// The battle's 3D scene (scene id 2), as the battle screen opens it through the 3D scene
// manager: the view centre (which is the scene component) and the simulation controller on the
// root, the battle camera (the scene's overlay camera, with the two camera shakers) and the
// transforms the centre parents fighters, hit explosions, trails and the map to.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab

namespace Veyrun::BattleView {

Prefab::Node DescribeBattleScene();
// Registers the scene at its asset path (SceneIds::GetSceneString of the battle scene).
void InstallBattleScene(InstallScope& scope);

}  // namespace Veyrun::BattleView
