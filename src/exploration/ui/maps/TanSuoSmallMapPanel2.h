#pragma once
// The small map (79): the current map's picture under the fog of war, a marker per cell of the
// scene and the frame of what the camera shows. A press or drag on the picture moves the scene
// camera there. The fog is copied (border dropped) into a GPU buffer and drawn through the
// panel's own copy of the fog material on every fog change.
//
// The fog copy and the marker placement wait for the picture-ready step, which comes after
// Create with asynchronous loading; a marker whose cell left the world is dropped at the next
// frame or node update. A map without its picture keeps the authored frame: no fog layer, the
// markers placed over it (logged).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Engine {
class ComputeBuffer;
class Material;
class RenderTexture;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DScene;
class TanSuoSmallMapCell2;
class TanSuoSmallMapFog;
struct StaticTanSuoMapVo;

class TanSuoSmallMapPanel2 : public BasePanel {
 public:
  static constexpr const char* kPictureFolder = "xiaoditu/";
  static constexpr const char* kFogShader = "TanSuo/SmallMapFog";
  static constexpr float kDepthScale = 1.3054f;
  static constexpr int32_t kFogBorder = 2;
  static constexpr int32_t kInstantMoveTeleport = 1;

  static bool smallMapShow;

  int32_t originHeight = 402;
  Engine::Ref<Engine::Transform> tsCell;
  Engine::Ref<Ui::Widget> widgetBg;
  Engine::Ref<Engine::Transform> objBottom;
  Engine::Ref<Engine::Transform> objTop;
  Engine::Ref<Ui::Texture> imgMap;
  Engine::Ref<Ui::Widget> widgetJinKuang;
  Engine::Ref<TanSuoSmallMapFog> imgFog;
  Engine::Ref<Ui::Sprite> imgWindow;
  Engine::Ref<Engine::GameObject> objWindow;
  std::shared_ptr<Engine::Material> computeShader;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtTanLuoLv;
  Engine::Ref<Engine::GameObject> btnShunYi;
  std::vector<Engine::Ref<TanSuoSmallMapCell2>> cells;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  Engine::Ref<TanSuo3DScene> map;
  std::unique_ptr<Engine::RenderTexture> fogRT;
  int32_t imgMapWidth = 0;
  int32_t imgMapHeight = 0;
  std::unique_ptr<Engine::ComputeBuffer> computeBuffer;
  float rate = 0;
  float imgMapWidthHalf = 0;
  float imgMapHeightHalf = 0;
  std::shared_ptr<Engine::Material> cloneComputeShader;

  static Prefab::Node Describe();

  ~TanSuoSmallMapPanel2() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void Create(std::shared_ptr<const StaticTanSuoMapVo> row, TanSuo3DScene* scene);
  TanSuoSmallMapCell2* GetCell(const TanSuo3DBaseCell* cell) const;
  TanSuoSmallMapCell2* GetCell(int32_t type, int32_t id) const;
  void ShowView();
  void OnPictureReady(const Assets::Asset* asset, Assets::AssetHandlePtr handle);
  void CreateCell(TanSuo3DBaseCell* cell);
  Engine::Vector3 GetCellRealPosition(float x, float y) const;
  void OnTanSuoCellAdd(const Payload& obj);
  void OnTanSuoCellRemove(const Payload& obj);
  void OnTanSuoUpdateFog(const Payload& obj = {});
  void UpdateNode(const Payload& obj = {});
  void UpdateWindow(const Payload& obj = {});
  void OnFrame();
  Engine::Vector3 GetNowClickPosition();
  void BtnPress(Engine::GameObject* target, bool pressed);
  void BtnDrag(Engine::GameObject* target, Engine::Vector2 delta);
  void MoveMainCharactor(Engine::GameObject* button);

  // Whether the picture-ready step has run.
  bool pictureReady() const { return pictureReady_; }

 private:
  // Drops markers whose cell is gone.
  void DropLostMarkers();
  std::vector<int32_t> fogCopy_;
  bool pictureReady_ = false;
  bool filling_ = false;
  bool listening_ = false;
  // Bumped on every Create: a picture of an earlier fill is not taken.
  uint64_t fill_ = 0;
};

}  // namespace Veyrun
