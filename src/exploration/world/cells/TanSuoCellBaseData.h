#pragma once
// The data of one map object without its 3D object: the row, the map, the scene and the path
// finder are kept, the screen test runs on the object's own position and extents, and the cell
// is created from its template only when the object first has to be shown. The scene creates its
// cells directly today; these holders let it switch to lazy creation.
//
// Beyond the plain rules: a holder remembers a creation under way, so a `Show` while the cell is
// still being made starts no second one; a `Remove` during the creation, or the holder's end,
// destroys the cell when it arrives instead of letting a removed object appear.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

namespace AStarSpace {
class AStarPath;
}
class TanSuo3DBaseCell;
class TanSuo3DBuildingCell;
class TanSuo3DChuanSongCell;
class TanSuo3DEnemyCell;
class TanSuo3DNPCCell;
class TanSuo3DResourceCell;
class TanSuo3DScene;
struct StaticTanSuoBuildingVo;
struct StaticTanSuoChuanSongVo;
struct StaticTanSuoEnemyVo;
struct StaticTanSuoItemVo;
struct StaticTanSuoMapVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoResourceVo;

class TanSuoCellBaseData {
 public:
  static constexpr float kLeftX = -100;
  static constexpr float kRightX = 100;
  static constexpr float kUpY = 100;
  static constexpr float kDownY = -100;

  // ---- Fields, in the order of their table.
  // The cell, for whoever links one; the kinds fill only their own `cell`.
  Engine::Ref<TanSuo3DBaseCell> baseCell;
  // The node answered while no cell is linked.
  AStarSpace::Node nowNode;
  std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  std::shared_ptr<AStarSpace::AStarPath> aStarPath;
  Engine::Vector3 nowPosition;
  float leftX = kLeftX;
  float rightX = kRightX;
  float upY = kUpY;
  float downY = kDownY;
  // While set, the object counts as on screen.
  bool playingEvent = false;

  TanSuoCellBaseData() = default;
  TanSuoCellBaseData(const TanSuoCellBaseData&) = delete;
  TanSuoCellBaseData& operator=(const TanSuoCellBaseData&) = delete;
  virtual ~TanSuoCellBaseData() = default;

  // ---- Virtual operations, in slot order.
  // Keeps the four references; the position is the row's origin on the ground.
  virtual void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
                      std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                      std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap);
  // Whether the object's extents reach the screen of the scene's overlay camera.
  virtual bool CheckInScreen();
  virtual void Show(bool forceShow);
  virtual void Hide();
  virtual void Remove();
  // The linked cell's model is there and active; false without a link.
  virtual bool GetVisiblity();
  virtual AStarSpace::Node GetNowNode();
  virtual void StopPlayAnim(bool loop);
  virtual void StopCheckState();
  virtual void AddMapData();

 protected:
  // The row's extents (left, right, up, down) unless all are zero.
  void TakeModelEdge(const std::array<int32_t, 4>& modelEdge);

  // Reads empty once the holder is gone, for the creations it started.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool creating_ = false;
  // A Remove came while the cell was being made: it goes when it arrives.
  bool removedWhileCreating_ = false;
};

// One holder kind: `Self` names its slots and its row field, `Cell` is the cell it makes.
template <class Self, class Cell, class Row>
class TanSuoCellData : public TanSuoCellBaseData {
 public:
  Engine::Ref<Cell> cell;

  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  bool CheckInScreen() override;
  // Starts making the cell when there is none and none is under way; passes the show on once
  // the cell exists.
  void Show(bool forceShow) override;
  void Hide() override;
  void Remove() override;
  // Keeps the row (the enemy and NPC holders also take its extents).
  void Init(std::shared_ptr<const Row> row);

 private:
  // The template's copy under the scene's cell layer, at the object's position.
  void StartCreation();
  // The template's copy has arrived (null when it could not be made).
  void OnCellCreated(Engine::GameObject* copy);
};

class TanSuoCellEnemyData;
extern template class TanSuoCellData<TanSuoCellEnemyData, TanSuo3DEnemyCell, StaticTanSuoEnemyVo>;
class TanSuoCellEnemyData final : public TanSuoCellData<TanSuoCellEnemyData, TanSuo3DEnemyCell, StaticTanSuoEnemyVo> {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/Cell/TanSuo3DEnemyCell";
  static constexpr bool kTakesModelEdge = true;
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;
  static constexpr auto kRow = &TanSuoCellEnemyData::staticTanSuoEnemyVo;
};

class TanSuoCellNPCData;
extern template class TanSuoCellData<TanSuoCellNPCData, TanSuo3DNPCCell, StaticTanSuoNPCVo>;
class TanSuoCellNPCData final : public TanSuoCellData<TanSuoCellNPCData, TanSuo3DNPCCell, StaticTanSuoNPCVo> {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/Cell/TanSuo3DNPCCell";
  static constexpr bool kTakesModelEdge = true;
  std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo;
  static constexpr auto kRow = &TanSuoCellNPCData::staticTanSuoNPCVo;
};

class TanSuoCellResourceData;
extern template class TanSuoCellData<TanSuoCellResourceData, TanSuo3DResourceCell, StaticTanSuoResourceVo>;
class TanSuoCellResourceData final
    : public TanSuoCellData<TanSuoCellResourceData, TanSuo3DResourceCell, StaticTanSuoResourceVo> {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/Cell/TanSuo3DResourceCell";
  static constexpr bool kTakesModelEdge = false;
  std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo;
  static constexpr auto kRow = &TanSuoCellResourceData::staticTanSuoResourceVo;
};

class TanSuoCellBuildingData;
extern template class TanSuoCellData<TanSuoCellBuildingData, TanSuo3DBuildingCell, StaticTanSuoBuildingVo>;
class TanSuoCellBuildingData final
    : public TanSuoCellData<TanSuoCellBuildingData, TanSuo3DBuildingCell, StaticTanSuoBuildingVo> {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/Cell/TanSuo3DBuildingCell";
  static constexpr bool kTakesModelEdge = false;
  std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo;
  static constexpr auto kRow = &TanSuoCellBuildingData::staticTanSuoBuildingVo;
};

class TanSuoCellChuanSongData;
extern template class TanSuoCellData<TanSuoCellChuanSongData, TanSuo3DChuanSongCell, StaticTanSuoChuanSongVo>;
class TanSuoCellChuanSongData final
    : public TanSuoCellData<TanSuoCellChuanSongData, TanSuo3DChuanSongCell, StaticTanSuoChuanSongVo> {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/Cell/TanSuo3DChuanSongCell";
  static constexpr bool kTakesModelEdge = false;
  std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo;
  static constexpr auto kRow = &TanSuoCellChuanSongData::staticTanSuoChuanSongVo;
};

}  // namespace Veyrun
