/*
 * Answers the audio side's music questions by reading DataPool and StaticDataPool afresh on each
 * call. Nothing is cached, so an answer follows the models and tables in place at that moment. A
 * missing table or model gives an empty or zero answer instead of a failure.
 */
#include "models/services/MusicTables.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "tables/systems/PresentationTables.h"

namespace Veyrun {

MusicTables& MusicTables::instance() {
  VEYRUN_HOTFIX(&MusicTables::instance);
  static MusicTables tables;
  return tables;
}

MusicList MusicTables::GetPlayList() {
  VEYRUN_HOTFIX(&MusicTables::GetPlayList, this);
  StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticMusicPool) return {};
  std::vector<int32_t> playerMaps;
  DataPool* pool = DataPool::instance;
  // Without a login's models playerMaps stays empty, yet the music table is still asked.
  if (pool && pool->models && pool->models->tanSuoModel)
    for (const auto& map : pool->models->tanSuoModel->mapVos) playerMaps.push_back(map->mapId);
  // The map table may be null here; only the music table is required above.
  return tables->staticMusicPool->GetPlayList(playerMaps, tables->staticTanSuoMapPool.get());
}

int32_t MusicTables::NowMapId() {
  VEYRUN_HOTFIX(&MusicTables::NowMapId, this);
  DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->tanSuoModel ? pool->models->tanSuoModel->nowMapId : 0;
}

std::optional<int32_t> MusicTables::MapBgmId(int32_t mapId) {
  VEYRUN_HOTFIX(&MusicTables::MapBgmId, this, mapId);
  StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapVo* row =
      tables && tables->staticTanSuoMapPool ? tables->staticTanSuoMapPool->GetStaticDataVo(mapId) : nullptr;
  if (!row) return std::nullopt;
  // A row whose bgmId is 0 still returns a value, unlike an unknown map.
  return row->bgmId;
}

}  // namespace Veyrun
