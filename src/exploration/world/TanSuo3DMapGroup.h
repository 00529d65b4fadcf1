#pragma once
// One ground tile object: loads its picture the first time it is shown and keeps it when hidden,
// so scrolling back costs no reload. A tap on it raises the map-click event with the map row.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Prefab {
class Node;
}

namespace Assets {
class AssetHandle;
}
namespace Engine {
class GameObject;
}
struct StaticTanSuoMapVo;
class TanSuo3DScene;

class TanSuo3DMapGroup : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/TanSuo3DMapGroup";
  static constexpr const char* kPictureFolder = "PicRes/TanSuoMap2/";

  // The object template: this component, its picture holder and what draws it.
  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  void Create(int32_t eachMapWidth, int32_t eachMapHeight, std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              int32_t index, TanSuo3DScene* tansuoMap);
  void ShowMap();
  void Hide();
  // The tile object's own screen test.
  bool CheckInScreen();
  // A tap: raises the map click with the map row when btn is this tile's object.
  void BtnClick(Engine::GameObject* btn);

  int32_t index = 0;
  Engine::Ref<Engine::GameObject> imgObject;
  bool showed = false;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  int32_t outline = 20;
  float leftX = 0;
  float rightX = 0;
  float upY = 0;
  float downY = 0;
  Engine::Ref<Engine::GameObject> imgObj;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  float halfEachMapWidth = 0;
  float halfEachMapHeight = 0;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  // The picture's load is under way or done: it is asked for once.
  bool pictureRequested = false;
};

}  // namespace Veyrun
