#pragma once
// One rectangle of the fog of war: a grid of sub-point corner bits uploaded to the GPU, drawn
// through the fog material into a picture a third of the group's size, cross-faded from the
// previous picture over 0.3 s of real time, with the map's decoration texture laid over it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exploration/world/fog/FogData.h"
#include "platform/engine/math/MathTypes.h"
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
class ComputeBuffer;
class GameObject;
class Material;
class RenderTexture;
struct Texture2D;
}  // namespace Engine
class MatPropChanger;
class TanSuo3DScene;

class TanSuo3DFogGroup : public Engine::Behaviour {
 public:
  static constexpr float kLerpSeconds = 0.3f;
  static constexpr const char* kAddTexFolder = "TanSuoMap2/Fog/";
  static constexpr const char* kFogShader = "TanSuo/Fog";
  static constexpr const char* kShowShader = "TanSuo/FogShow";

  ~TanSuo3DFogGroup() override;
  // The object template: this component, its picture holder and what draws it.
  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  // Called once by the controller right after the group is made; x, y are its column and row.
  void Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor, int32_t realWidth, int32_t realHeight,
            int32_t cellRealWidth, int32_t cellRealHeight, int32_t groupCellWidth, int32_t groupCellHeight,
            int32_t x, int32_t y, TanSuo3DScene* tansuoMap);
  // Writes the changed sub-points (those outside the group's grid are dropped, logged) and redraws.
  void AddData(const std::vector<FogData>& data);
  // Whether the group's rectangle touches the screen of the scene's overlay camera.
  bool CheckInScreen();
  void Show();
  void Hide();

  // Settings and state, in the order the fog controller's groups declare them.
  Engine::Ref<Engine::GameObject> imgObject;
  int32_t outline = 2;
  int32_t realWidth = 0;
  int32_t realHeight = 0;
  int32_t cellRealWidth = 0;
  int32_t cellRealHeight = 0;
  int32_t startX = 0;
  int32_t startY = 0;
  Engine::Ref<MatPropChanger> matPropChanger;
  Engine::Vector2 addTexSize{1, 1};
  float leftX = 0;
  float rightX = 0;
  float upY = 0;
  float downY = 0;
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  // Held until the first Show, which passes it on (empty or not) so the textures get built.
  std::optional<std::vector<FogData>> preparedData = std::vector<FogData>{};
  int32_t indexX = 0;
  int32_t indexY = 0;
  std::shared_ptr<Engine::Material> computeMaterial;
  Engine::RenderTexture* texture = nullptr;
  std::unique_ptr<Engine::ComputeBuffer> computeBuffer;
  std::shared_ptr<Engine::ComputeBuffer> computeBufferColor;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::vector<float> mapData;
  Engine::RenderTexture* texture2 = nullptr;
  float targetLerpTime = 0;
  // The decoration pictures made from the loaded assets, kept as long as their handles.
  std::vector<std::unique_ptr<Engine::Texture2D>> addTextures;

 private:
  void InitTexture();
  void LoadAddTex();
  void OnLerp();
  void Unhook();
  void ReleaseAll();
};

}  // namespace Veyrun
