#pragma once
// The walkable-map text and the exploration map, fog-region and art-resource tables.
//
// A walkable-map text has six lines cut at CR LF (a lone LF ends no line; lines after the sixth
// are ignored): "W#H", "CW#CH", the walk layer (W×H digits, row after row, "1" blocked), the fog
// layer ("region|x|y" entries joined by "#", x in -8..W+7 and y in -8..H+7), the mesh layer
// ("x|y|node|linked…" entries joined by "#", node ids unique) and the footprint layer (empty, or
// W×H digits). The record keeps lines 3 to 6 as text; the map grids decode them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/pools/TablePool.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

// One parsed walkable-map text; read-only once built, so a worker may decode it.
struct StaticTanSuoMapDataVo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  std::string mapData;        // walk layer
  std::string fogData;        // fog layer
  std::string meshData;       // mesh layer
  std::string footPrintData;  // footprint layer

  StaticTanSuoMapDataVo() = default;
  // A text outside the limits is logged and leaves the record empty (width 0: no map).
  explicit StaticTanSuoMapDataVo(std::string_view fullString);

  // False with the reason when the text is outside the limits; `out` is then untouched. Any
  // thread.
  static bool TryParse(std::string_view fullString, StaticTanSuoMapDataVo& out, std::string* reason);
};

// One exploration map ("Config/TanSuoMap").
struct StaticTanSuoMapVo {
  int32_t id = 0;
  int32_t taskId = 0;  // task to finish before the map can be chosen; 0 none
  int32_t bossId = 0;  // exploration enemy to defeat first; 0 none
  std::string fileName;
  std::string mapDataPath;  // under "MapData/"
  Tables::IntPair startPos;
  std::string mapName;
  Tables::IntPair eachMapSize;  // one art piece, world units
  std::string fogImageResource;
  std::vector<std::string> footprintList;    // footprint models, by footprint-layer digit
  std::vector<std::string> footYinXiaoList;  // footstep sounds, same order
  int32_t bgmId = 0;
  std::string buzhenScene;
  int32_t finalTaskId = 0;
  int32_t openWeiJie = 0;
  Tables::IntPair mapProgress1;  // x: a map id (0 none), y: its progress needed
  Tables::IntPair mapProgress2;
  int32_t nandu = 0;  // 1: a hell map
  int32_t finalBattleId = 0;
  int32_t tipTaskId = 0;
  std::string heroSceneResource;

  // The parsed map text once InitMapData has loaded it; null before, and after a failed load.
  std::shared_ptr<const StaticTanSuoMapDataVo> mapData() const { return slot_->data; }
  // "地狱" for a hell map, else "".
  std::string GetNanDuName() const;
  // The asset key of the map text.
  std::string MapDataAsset() const;
  // Makes mapData available, then calls `onFinish` (when given), on the main thread; the text is
  // parsed on the asset manager's worker, so the call after a load comes a frame or more later.
  // A missing or malformed text is logged and leaves mapData null; `onFinish` still runs and a
  // later call loads again. A call while a load is pending starts another; each calls its own
  // `onFinish`, in the order of the calls.
  void InitMapData(std::function<void()> onFinish = nullptr) const;

  static const Tables::TableLayout<StaticTanSuoMapVo>& Layout();

 private:
  // Shared with the loads in flight, so a completion finds it even once the pool is gone.
  struct Slot {
    std::shared_ptr<const StaticTanSuoMapDataVo> data;
  };
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

class StaticTanSuoMapPool;
extern template class Tables::ListPool<StaticTanSuoMapVo, StaticTanSuoMapPool>;
class StaticTanSuoMapPool final : public Tables::ListPool<StaticTanSuoMapVo, StaticTanSuoMapPool> {
 public:
  const StaticTanSuoMapVo* GetStaticDataVo(int32_t id) const;
  // The maps of that difficulty, file order.
  std::vector<const StaticTanSuoMapVo*> GetStaticDataList(int32_t nandu) const;
};

// One fog region of a map ("Config/TanSuoFog").
struct StaticTanSuoFogVo {
  static constexpr int32_t kAlways = 0;
  static constexpr int32_t kTaskFinished = 1;
  static constexpr int32_t kRoleLevel = 2;

  int32_t id = 0;  // region id, unique within its map
  int32_t mapId = 0;
  std::vector<int32_t> condition;       // kinds, at least one
  std::vector<int32_t> conditionParam;  // one per kind
  bool walkedOpen = false;              // clears when walked into once its conditions hold

  // Whether every condition holds now; a kind other than 0, 1 and 2 never holds.
  bool CanOpen() const;

  static const Tables::TableLayout<StaticTanSuoFogVo>& Layout();
};

class StaticTanSuoFogPool;
extern template class Tables::ListPool<StaticTanSuoFogVo, StaticTanSuoFogPool>;
class StaticTanSuoFogPool final : public Tables::ListPool<StaticTanSuoFogVo, StaticTanSuoFogPool> {
 public:
  const StaticTanSuoFogVo* GetStaticDataVo(int32_t id, int32_t mapId) const;
  std::vector<const StaticTanSuoFogVo*> GetStaticDataVoByMapId(int32_t mapId) const;
};

// The model and portraits of an exploration cell ("Config/TanSuoArtResource").
struct StaticTanSuoArtResourceVo {
  int32_t id = 0;
  std::string mapResource;  // under "Model/TanSuo2/"
  std::string uiResource;
  std::string name;
  std::string desc;

  static const Tables::TableLayout<StaticTanSuoArtResourceVo>& Layout();
};

class StaticTanSuoArtResourcePool;
extern template class Tables::ListPool<StaticTanSuoArtResourceVo, StaticTanSuoArtResourcePool>;
class StaticTanSuoArtResourcePool final
    : public Tables::ListPool<StaticTanSuoArtResourceVo, StaticTanSuoArtResourcePool> {
 public:
  const StaticTanSuoArtResourceVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
