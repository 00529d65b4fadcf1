#pragma once
// The fog of war over the exploration map: a grid of fog cells (m × m walk nodes each, with a
// border of two cells) cleared around the avatar and region by region, every cleared cell
// reported to the logic server so that the next visit starts from the same fog.
//
// The grid lines up with the walk map's region layer only at m = 4 (the region layer's border of
// 8 nodes is the fog grid's border of 2 cells), so m is always 4.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace AStarSpace {
class Map;
}
namespace Engine {
class ComputeBuffer;
class GameObject;
struct Texture2D;
}
class TanSuo3DScene;
class TanSuoMapVo;
struct FogData;
class TanSuo3DFogGroup;

// The clearing footprint for a radius in fog cells: the square of side 2r + 1 without the
// offsets where |i| + |j| > 1.5 r, column by column.
std::vector<Engine::Vector2Int> FogOutline(int32_t radius);

// The fog colour table from an atlas of 4 × 4 tiles of cellWidth × cellHeight pixels (pixels row
// by row, width × height): the 16 tiles one after another, each row by row, then every pixel once
// more. An atlas too small for the tiles gives an empty table and false.
bool FogColorTable(const std::vector<Engine::Color>& pixels, int32_t width, int32_t height, int32_t cellWidth,
                   int32_t cellHeight, std::vector<Engine::Color>& out);

// Whether the server keeps the state of this map record: it is the model's record of its map. A
// locked map is shown over a record of the scene's own, and nothing of it is reported.
bool FogRecordReported(const std::shared_ptr<TanSuoMapVo>& record);

// Sends an exploration fog request (operate 2 or 3) for this record, queued while offline.
void SendFogRequest(const std::shared_ptr<TanSuoMapVo>& record, int32_t operate, int32_t id);

class TanSuo3DFogController : public Engine::Behaviour {
 public:
  static constexpr int32_t kCellMultiply = 4;
  static constexpr int32_t kBorder = 2;

  void Awake() override;
  void OnDestroy() override;

  // Forgets the regions opened by walking on the previous map.
  virtual void ResetWalkedOpen();
  virtual void Init(std::shared_ptr<TanSuoMapVo> mapVo, std::shared_ptr<AStarSpace::Map> mapData, TanSuo3DScene* scene);
  // Makes the group objects Init will need for `mapData` ahead, a few each rendered frame, hidden
  // under the controller until Init places and sets them up (it makes any still missing), so that
  // no frame makes them all. The scene's map load calls it once the walk grid is filled.
  void PrepareGroups(const AStarSpace::Map& mapData);
  void Update() override;
  // Arms region id: it opens when the avatar's footprint reaches it.
  void AddWalkedOpenFog(int32_t id);
  // Culls the fog pieces to the camera's view.
  virtual void CheckInScreen();
  // Whether the node's fog cell is cleared.
  virtual bool GetNodeOpen(AStarSpace::Node node);
  // Whether the node lies outside every closed region.
  bool GetNodeCanOpen(AStarSpace::Node node);
  // Fog cell (x, y); 1 (cleared) outside the grid.
  int32_t GetMapData(int32_t x, int32_t y);
  // Clears the visual fog around walk node pos: the footprint, or the given offsets. A node whose
  // footprint was applied in full is not looked at again.
  virtual void SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>* list = nullptr);

  // Clears fog cells by grid index; with report each newly cleared one is sent and 100042 raised.
  void ClearFog(const std::vector<int32_t>& indexes, bool report);
  // Applies a footprint at walk node pos; true when one of its cells lay in a closed region.
  bool ClearFog(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>& list);
  // Opens armed region id: reports it and clears its fog cells.
  void ClearFog(int32_t id);
  // Hands changed sub-points to the groups that hold them.
  void UpdateFogGroup(std::vector<FogData>& updateList);
  // Reports one cleared fog cell.
  void SendOpenFogPacket(int32_t index);
  // Builds the colour table of the fog atlas once.
  void SetFogColor();

  // Settings.
  const Engine::Texture2D* fogTexture = nullptr;
  // Without a template the groups are plain objects with the group component.
  Engine::Ref<Engine::GameObject> fogGroupTemplate;
  int32_t viewRadius = 10;  // walk nodes in the settings; fog cells once awake
  int32_t groupRealWidth = 720;
  int32_t groupRealHeight = 1280;
  // The grid.
  std::vector<int32_t> mapData;
  int32_t cellMultiply = kCellMultiply;
  int32_t cellRealWidth = 32;
  int32_t cellRealHeight = 32;
  std::vector<uint16_t> walkedData;  // [X + Y · Width] of the walk map
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  std::vector<Engine::Ref<TanSuo3DFogGroup>> fogGroups;
  int32_t groupWidth = 0;
  int32_t groupHeight = 0;
  std::vector<Engine::Vector2Int> outlineList;
  std::vector<Engine::Vector2Int> insideList;
  std::vector<Engine::Color> color;
  std::shared_ptr<Engine::ComputeBuffer> colorBuffer;
  std::shared_ptr<TanSuoMapVo> nowMap;
  TanSuo3DScene* tansuoMap = nullptr;
  std::shared_ptr<AStarSpace::Map> map;
  std::vector<int32_t> walkedOpenfogs;

 private:
  // Falls back to the one multiplier the index rules hold for.
  void CheckMultiply();
  // Whether index names a fog cell that may be cleared (inside, not in row or column 0).
  bool ClearableIndex(int32_t index) const;
  static void AddSubPoints(std::vector<FogData>& out, int32_t cx, int32_t cy);
  // The groups of a previous map go; the new ones cover the grid row by row.
  void MakeGroups();
  // A group object under the controller, not yet set up.
  TanSuo3DFogGroup* NewGroup();
  bool awake_ = false;
  std::vector<Engine::Ref<TanSuo3DFogGroup>> preparedGroups_;
  int32_t groupsToPrepare_ = 0;
};

}  // namespace Veyrun
