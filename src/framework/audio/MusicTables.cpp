#include "base/SeamStandIn.h"
#include "framework/audio/IMusicTables.h"

namespace Veyrun {

std::optional<int32_t> StandIns::MusicTables::MapBgmId(int32_t mapId) {
  auto at = bgmIds.find(mapId);
  if (at == bgmIds.end()) return std::nullopt;
  return at->second;
}

template class Seam<IMusicTables, StandIns::MusicTables>;

}  // namespace Veyrun
