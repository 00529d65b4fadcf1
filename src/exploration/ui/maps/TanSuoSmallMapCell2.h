#pragma once
// One marker of the small map: the sprite of a 3D cell's task state or kind, the avatar's turn,
// and for an opened teleport a tap that asks to teleport there. It reads its cell through a weak
// reference, so a cell that left the world leaves an empty marker the panel drops.

#include <cstdint>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class BoxCollider;
class GameObject;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DMainCharactorCell;
class TanSuo3DScene;

class TanSuoSmallMapCell2 : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoSmallMapPanel2/TanSuoSmallMapCell2";
  static constexpr const char* kTeleportQuestion = "是否传送到该传送点";
  // The angle a yaw of 0 shows the avatar's marker at.
  static constexpr float kAvatarBaseAngle = 60;

  enum Type : int32_t { kNone = 0, kAvatar = 1, kResource = 2, kEnemy = 3, kBuilding = 4, kNpc = 5, kTeleport = 6 };

  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Engine::BoxCollider> boxCollider;
  Engine::Ref<TanSuo3DBaseCell> tanSuoBaseCell;
  Engine::Ref<TanSuo3DMainCharactorCell> mainCell;
  Engine::Ref<TanSuo3DScene> tanSuoMap;
  int32_t type = kNone;
  int32_t id = 0;
  bool active = true;

  static Prefab::Node Describe();

  void Create(TanSuo3DScene* scene, TanSuo3DBaseCell* cell);
  void SetActive(bool shown);
  void ShowView();
  // The avatar's marker turns with the avatar.
  void Update() override;
  void BtnClick(Engine::GameObject* clicked);
  // The confirmed teleport.
  void Teleport();

  // The sprite of a task state's marker, empty for a state that keeps the sprite.
  static const char* StateSprite(int32_t state);
  // The sprite of an enemy kind (the fourth "#" field of `extra`); null when it keeps the sprite.
  static const char* KindSprite(const std::string& extra);

 private:
  bool clickBound_ = false;
};

}  // namespace Veyrun
