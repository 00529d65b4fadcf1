/*
 * Maps the music table's columns onto row fields and answers lookups in it: a row by id, or a play
 * list that runs from map ids through the map pool's rows to music rows.
 */
#include "tables/PresentationTables.h"

#include <algorithm>

#include "tables/MapTables.h"

namespace Veyrun {

using Tables::TableLayout;

const TableLayout<StaticMusicVo>& StaticMusicVo::Layout() {
  using V = StaticMusicVo;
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
  // Without a map pool no map can name its music, so the list is empty.
  if (!maps) return list;
  for (int32_t mapId : playerMapIds) {
    const StaticTanSuoMapVo* map = maps->GetStaticDataVo(mapId);
    if (!map) continue;
    const int32_t bgmId = map->bgmId;
    // Duplicates are judged by music id, not by map id: maps whose bgmId is 7, 7 and 3 give the
    // pieces 7 and 3.
    if (std::any_of(list.begin(), list.end(), [bgmId](const auto& row) { return row->id == bgmId; })) continue;
    // Hold gives a shared row, so the list stays readable after the store replaces this pool.
    if (const StaticMusicVo* row = GetStaticDataVo(bgmId)) list.push_back(Hold(row));
  }
  return list;
}

// The makers of this file's pools compile here, once.
template class Tables::ListPool<StaticMusicVo>;
template struct Tables::PoolMaker<StaticMusicPool>;
template struct Tables::PoolMaker<StaticBiaoQingPool>;
template struct Tables::PoolMaker<StaticCitySetPool>;
template struct Tables::PoolMaker<StaticRandomNamePool>;
template struct Tables::PoolMaker<StaticBoxShowPool>;

}  // namespace Veyrun
