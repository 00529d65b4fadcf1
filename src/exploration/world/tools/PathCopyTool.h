#pragma once
// A map designer's aid: put on an object whose children are the placed cells of a map, it parses
// the map's walkable-map text, measures the walk from every cell to every teleport and copies the
// list to the system clipboard, one line per cell: its name, ",", then the teleports nearest
// first, joined by "|". Only developer builds carry it: the clipboard is readable by every other
// application.

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace AStarSpace {
class AStarPath;
class Map;
class MeshNavigation;
class PathTool;
}  // namespace AStarSpace

class TanSuo3DBaseCell;
struct StaticTanSuoMapDataVo;

// One teleport in a cell's line.
struct PathInfo {
  std::string name;
  float pathLength = 0;
};

class PathCopyTool : public Engine::Behaviour {
 public:
  static constexpr const char* kLoadedLog = "加载地图数据成功";
  // The native layer's command that puts its text on the system clipboard.
  static constexpr const char* kClipboardCommand = "CopyToClipboard";
  static constexpr float kDepthScale = 1.3054f;

  // Settings: the map's walkable-map text.
  std::string mapDataString;
  std::vector<Engine::Ref<TanSuo3DBaseCell>> baseCells;
  std::vector<Engine::Ref<TanSuo3DBaseCell>> chuanSongCells;
  std::shared_ptr<AStarSpace::AStarPath> astar;
  std::shared_ptr<AStarSpace::MeshNavigation> mesh;
  std::shared_ptr<AStarSpace::PathTool> pathTool;
  std::shared_ptr<const StaticTanSuoMapDataVo> mapData;
  std::shared_ptr<AStarSpace::Map> map;

  void OnEnable() override;

  // Builds the list and copies it; nothing is copied while the map text cannot be read.
  void FindPath();
  // Every cell of the object and its active children, in order: teleports apart.
  void SetCells();

  // The walk between two node points summed along the route; 0 for fewer than two nodes.
  float PathLength(const TanSuo3DBaseCell& from, const TanSuo3DBaseCell& to) const;

 private:
  // Parses the text and builds the path finders at once; false, logged, when it cannot.
  bool LoadMapData();
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
