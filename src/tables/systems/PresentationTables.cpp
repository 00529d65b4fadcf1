/*
 * Describes the rows of the music, region, emote and recruitment tables, and answers lookups on
 * them by scanning in file order. The random name pool stands apart: it has no row type and fills
 * two word lists straight from the cells, from which GetName draws. The music pool also works with
 * the exploration map pool, which is passed in for each call, to turn map ids into a play list.
 * All of this presumes that the tables concerned are already loaded.
 */
#include "tables/systems/PresentationTables.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/math/Random.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

using Tables::TableLayout;

const TableLayout<StaticMusicVo>& StaticMusicVo::Layout() {
  using V = StaticMusicVo;
  // Unlike the region list below, mapIds is split with false as its last argument, so empty pieces
  // are not skipped.
  static const TableLayout<V> layout =
      TableLayout<V>().Int32(0, &V::id).Text(1, &V::name).Text(2, &V::path).List(3, &V::mapIds, '|', false);
  return layout;
}

const StaticMusicVo* StaticMusicPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticMusicPool::GetStaticDataVo, this, id);
  return First([id](const StaticMusicVo& vo) { return vo.id == id; });
}

std::vector<std::shared_ptr<const StaticMusicVo>> StaticMusicPool::GetPlayList(std::span<const int32_t> playerMapIds,
                                                                               const StaticTanSuoMapPool* maps) const {
  VEYRUN_HOTFIX(&StaticMusicPool::GetPlayList, this, playerMapIds, maps);
  std::vector<std::shared_ptr<const StaticMusicVo>> list;
  // Without the map table no map can be traced to its music, so the list stays empty.
  if (!maps) return list;
  for (int32_t mapId : playerMapIds) {
    const StaticTanSuoMapVo* map = maps->GetStaticDataVo(mapId);
    if (!map) continue;
    const int32_t bgmId = map->bgmId;
    // Repeats are found by searching the list built so far, which also keeps first-use order: maps
    // whose music is 7, 3 and 7 give 7 and then 3.
    if (std::any_of(list.begin(), list.end(), [bgmId](const auto& row) { return row->id == bgmId; })) continue;
    // Hold turns the pool's plain row pointer into the shared one that the list carries.
    if (const StaticMusicVo* row = GetStaticDataVo(bgmId)) list.push_back(Hold(row));
  }
  return list;
}

// ---------------------------------------------------------------------------------------------
// Regions

const TableLayout<StaticCitySetVo>& StaticCitySetVo::Layout() {
  using V = StaticCitySetVo;
  // The second-level names are cut at "#", and empty pieces fall away: "A##B" gives A and B.
  static const TableLayout<V> layout = TableLayout<V>().Text(0, &V::name1).List(1, &V::name2, '#', true);
  return layout;
}

void StaticCitySetPool::AddData(const Tables::TableLines& lines) {
  VEYRUN_HOTFIX(&StaticCitySetPool::AddData, this, lines);
  Tables::ReadRows<StaticCitySetVo>(lines, [this](StaticCitySetVo&& row) {
    // The name is copied before the row is moved into datapool; after the move it could no longer
    // be relied on. Both lists grow by one per row, so equal indexes belong together.
    cityname1.push_back(row.name1);
    datapool.push_back(std::move(row));
  });
}

const StaticCitySetVo* StaticCitySetPool::GetStaticDataVo(const std::string& name1) const {
  VEYRUN_HOTFIX(&StaticCitySetPool::GetStaticDataVo, this, name1);
  return First([&name1](const StaticCitySetVo& vo) { return vo.name1 == name1; });
}

// ---------------------------------------------------------------------------------------------
// Emotes

const TableLayout<StaticBiaoQingVo>& StaticBiaoQingVo::Layout() {
  using V = StaticBiaoQingVo;
  // A row of six cells has a width without its height: the missing cell is reported.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Text(1, &V::chatString)
                                           .Int32(2, &V::type)
                                           .FlagOne(3, &V::free)
                                           .Text(4, &V::icon)
                                           .Int32(5, &V::width)
                                           .WhenMoreThan(5)
                                           .Int32(6, &V::height)
                                           .WhenMoreThan(5);
  // With five cells both sizes stay 0, and with seven both are read. Height has the same threshold
  // as width, not one higher, and that is what brings a six-cell row to report its missing height.
  return layout;
}

const StaticBiaoQingVo* StaticBiaoQingPool::GetStaticDataVoById(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBiaoQingPool::GetStaticDataVoById, this, id);
  return First([id](const StaticBiaoQingVo& vo) { return vo.id == id; });
}

const StaticBiaoQingVo* StaticBiaoQingPool::GetStaticDataVoByChatString(const std::string& chatString) const {
  VEYRUN_HOTFIX(&StaticBiaoQingPool::GetStaticDataVoByChatString, this, chatString);
  return First([&chatString](const StaticBiaoQingVo& vo) { return vo.chatString == chatString; });
}

std::vector<const StaticBiaoQingVo*> StaticBiaoQingPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticBiaoQingPool::GetStaticDataVoByType, this, type);
  return All([type](const StaticBiaoQingVo& vo) { return vo.type == type; });
}

// ---------------------------------------------------------------------------------------------
// Recruitment odds

const TableLayout<StaticBoxShowVo>& StaticBoxShowVo::Layout() {
  using V = StaticBoxShowVo;
  static const TableLayout<V> layout =
      TableLayout<V>().Int32(0, &V::poolId).Int32(1, &V::heroId).Int32(2, &V::color).Text(3, &V::rate);
  return layout;
}

std::vector<const StaticBoxShowVo*> StaticBoxShowPool::GetStaticDataVo(int32_t poolId) const {
  VEYRUN_HOTFIX(&StaticBoxShowPool::GetStaticDataVo, this, poolId);
  // A pool has one row per hero, so all matches are returned and not just the first.
  return All([poolId](const StaticBoxShowVo& vo) { return vo.poolId == poolId; });
}

// ---------------------------------------------------------------------------------------------
// Random names

void StaticRandomNamePool::AddData(const Tables::TableLines& lines) {
  VEYRUN_HOTFIX(&StaticRandomNamePool::AddData, this, lines);
  Tables::ForEachRowLine(lines, [this](const Tables::RowCells& cells) {
    // Counts each row line, even one whose two cells are empty, so it can be larger than either
    // list.
    ++rowCount;
    // The cells are views into the table text, so the words are copied into strings of their own.
    // The size test comes first because a row may have fewer cells.
    if (cells.size() > 0 && !cells[0].empty()) xingrongci.emplace_back(cells[0]);
    if (cells.size() > 1 && !cells[1].empty()) names.emplace_back(cells[1]);
  });
}

void StaticRandomNamePool::SetUniformSource(UniformSource source) {
  VEYRUN_HOTFIX(&StaticRandomNamePool::SetUniformSource, this, source);
  // An empty function switches back to the engine's generator, since GetName tests draw_ before
  // each use.
  draw_ = std::move(source);
}

std::string StaticRandomNamePool::GetName() const {
  VEYRUN_HOTFIX(&StaticRandomNamePool::GetName, this);
  auto pick = [this](const std::vector<std::string>& list) -> std::string {
    if (list.empty()) return "";
    // The draw takes a 32-bit count, so a longer list is capped at the largest such value instead
    // of wrapping to a negative one.
    const int32_t count = static_cast<int32_t>(std::min<size_t>(list.size(), std::numeric_limits<int32_t>::max()));
    const int32_t index = draw_ ? draw_(count) : Engine::Random::Range(0, count);
    // A source that strays out of range picks nothing rather than reading past the list.
    return index >= 0 && index < count ? list[static_cast<size_t>(index)] : std::string();
  };
  // The first part is drawn in a statement of its own because C++ does not fix the order in which
  // the operands of + are evaluated. This way a source that yields 2 and then 0 gives
  // xingrongci[2] followed by names[0]. An empty list uses up no draw.
  std::string first = pick(xingrongci);
  return first + pick(names);
}

// The makers of this file's pools compile here, once.
template class Tables::ListPool<StaticMusicVo, StaticMusicPool>;
// These match the extern template lines in the header and must be kept in step with them.
template class Tables::ListPool<StaticCitySetVo, StaticCitySetPool>;
template class Tables::ListPool<StaticBiaoQingVo, StaticBiaoQingPool>;
template class Tables::ListPool<StaticBoxShowVo, StaticBoxShowPool>;
template struct Tables::PoolMaker<StaticMusicPool>;
template struct Tables::PoolMaker<StaticBiaoQingPool>;
template struct Tables::PoolMaker<StaticCitySetPool>;
// This pool has a maker but no ListPool line, as it derives from TablePoolBase directly.
template struct Tables::PoolMaker<StaticRandomNamePool>;
template struct Tables::PoolMaker<StaticBoxShowPool>;

}  // namespace Veyrun
