/*
 * Parses the text of a walkable map and binds the columns of the map, fog and art-resource tables
 * to the records their pools look up. A map row carries only the path of its text: InitMapData
 * asks the asset manager for it, ParseMapText runs TryParse on the worker, and the completion
 * stores the result in the slot the row holds. TryParse fills a local record and hands it over
 * only after its checks on the six lines have passed, so InitMapData stores a complete map or
 * leaves the slot as it was. CanOpen pairs a fog row's conditions with parameters by index, which
 * the row check in the fog layout prepares.
 */
#include "tables/exploration/MapTables.h"

#include <array>
#include <unordered_set>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "base/OutsideText.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/pathfinding/Map.h"
#include "platform/engine/Debug.h"
#include "tables/IPlayerProgress.h"

namespace Veyrun {

using Tables::kEmptyCell;
using Tables::RowCells;
using Tables::SplitCell;
using Tables::TableLayout;

// ---- walkable-map text ----

namespace {

// In order: grid size, cell size, walk layer, fog layer, mesh layer, footprint layer.
constexpr size_t kMapLines = 6;

// Reads a line such as "120#80" into 120 and 80. A third piece fails the line just as a missing
// one does. On failure `first` may already have been written, so callers must drop both values.
bool TwoInts(std::string_view line, int32_t lineNo, int32_t& first, int32_t& second, std::string* reason) {
  std::vector<std::string_view> p = SplitCell(line, '#', false);
  if (p.size() == 2 && NumberParse::Int32(p[0], first) && NumberParse::Int32(p[1], second)) return true;
  // The quote is cut to 40 characters because a damaged text can put a whole map layer on this
  // line.
  if (reason)
    *reason = "line " + std::to_string(lineNo) + " \"" + EscapeForLog(line.substr(0, 40)) +
              "\" is not two whole numbers joined by \"#\"";
  return false;
}

// The first `cells` characters are digits.
bool Digits(std::string_view layer, size_t cells, const char* what, std::string* reason) {
  // Only a short layer is refused. Characters after the first `cells` are neither checked here nor
  // cut off by TryParse, so code that walks the stored layer must stop at width times height.
  if (layer.size() < cells) {
    if (reason)
      *reason = std::string(what) + " has " + std::to_string(layer.size()) + " digits, needs " + std::to_string(cells);
    return false;
  }
  for (size_t i = 0; i < cells; ++i) {
    if (layer[i] < '0' || layer[i] > '9') {
      if (reason) *reason = std::string(what) + ": character " + std::to_string(i) + " is not a digit";
      return false;
    }
  }
  return true;
}

// Calls `each(entry)` for every non-empty entry of a layer joined by "#", until it says false.
template <class Each>
bool ForEachEntry(std::string_view layer, Each&& each) {
  // The bound is `<=` so that an empty layer, or one ending in "#", takes one last pass that finds
  // nothing and ends. An empty layer therefore succeeds without a call, and "a##b" calls `each`
  // twice.
  for (size_t pos = 0; pos <= layer.size();) {
    size_t at = layer.find('#', pos);
    if (at == std::string_view::npos) at = layer.size();
    if (at > pos && !each(layer.substr(pos, at - pos))) return false;
    pos = at + 1;
  }
  return true;
}

// The whole numbers of an entry joined by "|": the first `N` kept, all counted; false when a
// piece is no number.
template <size_t N>
bool EntryInts(std::string_view entry, std::array<int32_t, N>& first, size_t& count) {
  // With N = 3, "4|5|9|12" leaves 4, 5, 9 in `first` and 4 in `count`. The caller judges the
  // length from `count`: fog wants exactly three numbers, mesh at least three.
  count = 0;
  for (size_t pos = 0;;) {
    size_t at = entry.find('|', pos);
    std::string_view piece = entry.substr(pos, at == std::string_view::npos ? std::string_view::npos : at - pos);
    int32_t v = 0;
    // Pieces past the first N are parsed too, so a bad link at the end of a long mesh entry still
    // fails it.
    if (!NumberParse::Int32(piece, v)) return false;
    if (count < N) first[count] = v;
    ++count;
    if (at == std::string_view::npos) return true;
    pos = at + 1;
  }
}

// Checks that each entry is three whole numbers whose second and third are a column and a row. The
// first number is not range-checked.
bool FogLayer(std::string_view layer, int32_t w, int32_t h, std::string* reason) {
  const int32_t m = AStarSpace::Map::kFogMargin;
  return ForEachEntry(layer, [&](std::string_view entry) {
    std::array<int32_t, 3> v{};
    size_t count = 0;
    if (!EntryInts(entry, v, count) || count != 3) {
      if (reason) *reason = "fog entry \"" + EscapeForLog(entry) + "\" is not three whole numbers joined by \"|\"";
      return false;
    }
    // Fog may reach `m` cells outside the grid on each side. With a width of 10 and a margin of 2,
    // columns -2 to 11 pass and 12 fails. The sums rely on TryParse having limited the width and
    // height first.
    if (v[1] < -m || v[1] > w + m - 1 || v[2] < -m || v[2] > h + m - 1) {
      if (reason) *reason = "fog entry \"" + EscapeForLog(entry) + "\" lies beyond the fog margin";
      return false;
    }
    return true;
  });
}

// Checks the form of each entry and that node ids do not repeat. The links after the third number
// need only be whole numbers; they are not matched against the ids in the layer.
bool MeshLayer(std::string_view layer, std::string* reason) {
  std::unordered_set<int32_t> nodes;
  return ForEachEntry(layer, [&](std::string_view entry) {
    std::array<int32_t, 3> v{};
    size_t count = 0;
    if (!EntryInts(entry, v, count) || count < 3) {
      if (reason) *reason = "mesh entry \"" + EscapeForLog(entry) + "\" is not x|y|node id|links… in whole numbers";
      return false;
    }
    // `insert` reports false in `second` when the id is already in the set, so one call both tests
    // and records it.
    if (!nodes.insert(v[2]).second) {
      if (reason) *reason = "mesh node " + std::to_string(v[2]) + " given twice";
      return false;
    }
    return true;
  });
}

}  // namespace

// A text that fails is logged and leaves the members at their defaults, since TryParse writes to
// its target only on success. Code that must tell failure apart calls TryParse itself.
StaticTanSuoMapDataVo::StaticTanSuoMapDataVo(std::string_view fullString) {
  std::string reason;
  if (!TryParse(fullString, *this, &reason)) Engine::Debug::LogError("StaticTanSuoMapDataVo: " + reason);
}

// No hot-fix slot: it runs on the asset manager's worker.
bool StaticTanSuoMapDataVo::TryParse(std::string_view fullString, StaticTanSuoMapDataVo& out, std::string* reason) {
  std::array<std::string_view, kMapLines> lines;
  size_t count = 0;
  // Splits on CR LF only, so a text with bare LF endings counts as one line. Splitting stops at
  // the sixth line, and whatever follows its CR LF is ignored. A text that ends right after the
  // fifth CR LF still has six lines, the last one empty.
  for (size_t pos = 0; count < kMapLines;) {
    size_t at = fullString.find("\r\n", pos);
    lines[count++] = fullString.substr(pos, at == std::string_view::npos ? std::string_view::npos : at - pos);
    if (at == std::string_view::npos) break;
    pos = at + 2;
  }
  if (count < kMapLines) {
    if (reason) *reason = "has " + std::to_string(count) + " lines ending in CR LF, needs six";
    return false;
  }
  StaticTanSuoMapDataVo vo;
  if (!TwoInts(lines[0], 1, vo.width, vo.height, reason) || !TwoInts(lines[1], 2, vo.cellWidth, vo.cellHeight, reason))
    return false;
  // The path grid's own limits: a text it would refuse is no map.
  using AStarSpace::Map;
  // The sides are tested first and the product is taken in 64 bits, so large numbers in the text
  // cannot overflow before they are compared. The layer checks below depend on this having passed.
  if (vo.width <= 0 || vo.width > Map::kMaxSide || vo.height <= 0 || vo.height > Map::kMaxSide ||
      int64_t{vo.width} * vo.height > Map::kMaxCells) {
    if (reason)
      *reason = "grid " + std::to_string(vo.width) + "×" + std::to_string(vo.height) + " outside 1.." +
                std::to_string(Map::kMaxSide) + " a side or " + std::to_string(Map::kMaxCells) + " cells";
    return false;
  }
  // Both sides are at least 1 here, so the casts cannot turn a negative number into a huge count.
  const size_t cells = static_cast<size_t>(vo.width) * static_cast<size_t>(vo.height);
  if (!Digits(lines[2], cells, "walk layer", reason)) return false;
  // The footprint layer is optional: an empty sixth line passes, and footPrintData then stays
  // empty. Once it holds text, it needs a digit for each cell like the walk layer.
  if (!lines[5].empty() && !Digits(lines[5], cells, "footprint layer", reason)) return false;
  if (!FogLayer(lines[3], vo.width, vo.height, reason) || !MeshLayer(lines[4], reason)) return false;
  vo.mapData = lines[2];
  vo.fogData = lines[3];
  vo.meshData = lines[4];
  vo.footPrintData = lines[5];
  // The only write to `out`; each failure above returns with the caller's record untouched.
  out = std::move(vo);
  return true;
}

// ---- map table ----

namespace {

// A map text as the worker leaves it: the record, or why the text that arrived is no map.
struct ParsedMapText {
  // Three outcomes: `data` set for a good map; `arrived` without `data`, with `reason` filled, for
  // a text that failed; neither when there was no text asset to read.
  std::shared_ptr<const StaticTanSuoMapDataVo> data;
  bool arrived = false;
  std::string reason;
};

// On the asset manager's worker: reads the text asset only.
ParsedMapText ParseMapText(const Assets::Asset* loaded) {
  ParsedMapText out;
  const Assets::TextAsset* text = loaded ? loaded->As<Assets::TextAsset>() : nullptr;
  // `arrived` stays false here, which keeps a failed load apart from a text that came but would
  // not parse.
  if (!text) return out;
  out.arrived = true;
  auto vo = std::make_shared<StaticTanSuoMapDataVo>();
  if (StaticTanSuoMapDataVo::TryParse(text->text, *vo, &out.reason)) out.data = std::move(vo);
  return out;
}

// Fills two parallel lists from column 9: "a|b#c|d" gives styles a, c and sounds b, d. The same
// index in both lists belongs to one footprint, so they must grow together. Pieces after the
// second are ignored.
bool ReadFootprints(StaticTanSuoMapVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 9;
  if (!cells.Need(kCell)) return false;
  vo.footprintList.clear();
  vo.footYinXiaoList.clear();
  for (std::string_view entry : SplitCell(cells[kCell], '#', true)) {
    std::vector<std::string_view> p = SplitCell(entry, '|', false);
    if (p.size() < 2) {
      cells.Error(kCell, "footprint \"" + std::string(entry) + "\" needs a style and a sound joined by \"|\"");
      return false;
    }
    vo.footprintList.emplace_back(p[0]);
    vo.footYinXiaoList.emplace_back(p[1]);
  }
  // A row without footprints is refused, so a row that passes has an entry at index 0 in both
  // lists.
  if (vo.footprintList.empty()) {
    cells.Error(kCell, "needs at least one footprint");
    return false;
  }
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoMapVo>& StaticTanSuoMapVo::Layout() {
  using V = StaticTanSuoMapVo;
  // Built once, on the first call, and shared afterwards. Columns 5, 7, 9, 14 and 15 hold joined
  // values and go through `With`; note that eachMapSize is joined by "|" while the other pairs use
  // "#".
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::taskId)
                                           .Int32(2, &V::bossId)
                                           .Text(3, &V::fileName)
                                           .Text(4, &V::mapDataPath)
                                           .Text(6, &V::mapName)
                                           .Text(8, &V::fogImageResource)
                                           .Int32(10, &V::bgmId)
                                           .Text(11, &V::buzhenScene)
                                           .Int32(12, &V::finalTaskId)
                                           .Int32(13, &V::openWeiJie)
                                           .Int32(16, &V::nandu)
                                           .Int32(17, &V::finalBattleId)
                                           .Int32(18, &V::tipTaskId)
                                           .Text(19, &V::heroSceneResource)
                                           .With("startPos", Tables::Pair<V, &V::startPos, 5, '#'>)
                                           .With("eachMapSize", Tables::Pair<V, &V::eachMapSize, 7, '|'>)
                                           .With("footprints", ReadFootprints)
                                           .With("mapProgress1", Tables::Pair<V, &V::mapProgress1, 14, '#'>)
                                           .With("mapProgress2", Tables::Pair<V, &V::mapProgress2, 15, '#'>);
  return layout;
}

std::string StaticTanSuoMapVo::GetNanDuName() const {
  VEYRUN_HOTFIX(&StaticTanSuoMapVo::GetNanDuName, this);
  // Only difficulty 1 has a name; other values give an empty string.
  return nandu == 1 ? "地狱" : "";
}

std::string StaticTanSuoMapVo::MapDataAsset() const {
  VEYRUN_HOTFIX(&StaticTanSuoMapVo::MapDataAsset, this);
  return "MapData/" + mapDataPath;
}

// Loads the map text into the shared slot, which is why a const record can do it. `onFinish` takes
// no result and is called on failure as well, so the caller must look at the map data afterwards.
void StaticTanSuoMapVo::InitMapData(std::function<void()> onFinish) const {
  VEYRUN_HOTFIX(&StaticTanSuoMapVo::InitMapData, this, onFinish);
  // With the map already present `onFinish` runs before this call returns, so callers must not
  // count on it coming later.
  if (slot_->data) {
    if (onFinish) onFinish();
    return;
  }
  const std::string asset = MapDataAsset();
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Engine::Debug::LogError("StaticTanSuoMapVo.InitMapData: no asset loader for " + EscapeForLog(asset));
    if (onFinish) onFinish();
    return;
  }
  // A map text is a megabyte: it is parsed on the asset manager's worker, never in a frame.
  loader->LoadParsedAsync<ParsedMapText>(
      asset, Assets::AssetKind::Text, &ParseMapText,
      [slot = slot_, asset, onFinish = std::move(onFinish)](ParsedMapText parsed) {
        // The lambda works on its own copy of `slot_` and of the asset name, not on `this`. An
        // asset that never arrived is not logged here.
        if (parsed.data) {
          slot->data = std::move(parsed.data);
        } else if (parsed.arrived) {
          Engine::Debug::LogError("StaticTanSuoMapVo.InitMapData: " + EscapeForLog(asset) +
                                  " is no map: " + parsed.reason);
        }
        if (onFinish) onFinish();
      });
}

const StaticTanSuoMapVo* StaticTanSuoMapPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoMapPool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoMapVo& vo) { return vo.id == id; });
}

std::vector<const StaticTanSuoMapVo*> StaticTanSuoMapPool::GetStaticDataList(int32_t nandu) const {
  VEYRUN_HOTFIX(&StaticTanSuoMapPool::GetStaticDataList, this, nandu);
  return All([nandu](const StaticTanSuoMapVo& vo) { return vo.nandu == nandu; });
}

// ---- fog regions ----

namespace {

// Works on the two lists that columns 2 and 3 have filled, so it has to run after them. Two
// conditions with one parameter are refused; with three parameters they pass and the third goes
// unused.
bool CheckFogParams(StaticTanSuoFogVo& vo, const RowCells& cells) {
  if (vo.condition.empty()) {
    cells.Error(2, "needs at least one condition");
    return false;
  }
  if (vo.conditionParam.size() < vo.condition.size()) {
    cells.Error(3, "has " + std::to_string(vo.conditionParam.size()) + " parameters for " +
                       std::to_string(vo.condition.size()) + " conditions");
    return false;
  }
  return true;
}

}  // namespace

const TableLayout<StaticTanSuoFogVo>& StaticTanSuoFogVo::Layout() {
  using V = StaticTanSuoFogVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::mapId)
                                           .List(2, &V::condition, '#', true)
                                           .List(3, &V::conditionParam, '#', true)
                                           .FlagOne(4, &V::walkedOpen)
                                           .With("parameters", CheckFogParams);
  return layout;
}

// True only when all conditions hold. Each condition takes the parameter at its own index, so
// kAlways still needs a placeholder in the parameter column. `walkedOpen` plays no part here.
bool StaticTanSuoFogVo::CanOpen() const {
  VEYRUN_HOTFIX(&StaticTanSuoFogVo::CanOpen, this);
  IPlayerProgress& progress = PlayerProgressSeam::Get();
  size_t held = 0;
  for (size_t i = 0; i < condition.size() && i < conditionParam.size(); ++i) {
    const int32_t param = conditionParam[i];
    switch (condition[i]) {
      case kAlways: ++held; break;
      case kTaskFinished: held += progress.IsTaskFinished(param) ? 1 : 0; break;
      case kRoleLevel: held += progress.RoleLevel() >= param ? 1 : 0; break;
      // An unknown condition code adds nothing to `held`, so the region stays shut instead of
      // opening by mistake.
      default: break;
    }
  }
  // For a role-level parameter of 30 and a task that is finished, level 29 gives 1 of 2 and false,
  // level 30 gives 2 of 2 and true. Without conditions 0 equals 0 would open the region, a case
  // CheckFogParams refuses in table rows.
  return held == condition.size();
}

const StaticTanSuoFogVo* StaticTanSuoFogPool::GetStaticDataVo(int32_t id, int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoFogPool::GetStaticDataVo, this, id, mapId);
  // A region is matched by id and map together, so the same id on two maps does not mix them up.
  return First([id, mapId](const StaticTanSuoFogVo& vo) { return vo.id == id && vo.mapId == mapId; });
}

std::vector<const StaticTanSuoFogVo*> StaticTanSuoFogPool::GetStaticDataVoByMapId(int32_t mapId) const {
  VEYRUN_HOTFIX(&StaticTanSuoFogPool::GetStaticDataVoByMapId, this, mapId);
  return All([mapId](const StaticTanSuoFogVo& vo) { return vo.mapId == mapId; });
}

// ---- art resources ----

const TableLayout<StaticTanSuoArtResourceVo>& StaticTanSuoArtResourceVo::Layout() {
  using V = StaticTanSuoArtResourceVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Text(1, &V::mapResource)
                                           .Text(2, &V::uiResource)
                                           .Text(3, &V::name)
                                           .Text(4, &V::desc);
  return layout;
}

const StaticTanSuoArtResourceVo* StaticTanSuoArtResourcePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoArtResourcePool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoArtResourceVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticTanSuoMapVo, StaticTanSuoMapPool>;
template class Tables::ListPool<StaticTanSuoFogVo, StaticTanSuoFogPool>;
template class Tables::ListPool<StaticTanSuoArtResourceVo, StaticTanSuoArtResourcePool>;
template struct Tables::PoolMaker<StaticTanSuoMapPool>;
template struct Tables::PoolMaker<StaticTanSuoFogPool>;
template struct Tables::PoolMaker<StaticTanSuoArtResourcePool>;

}  // namespace Veyrun
