#pragma once
// What the audio manager reads of the tables and models of later layers: the play list (the
// music of the player's exploration maps, one row per piece, in the maps' order), the map the
// player is on and the music that belongs to a map. The model layer installs it; until then the
// stand-in answers with what tests put in it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Seam.h"
#include "framework/audio/StaticMusicVo.h"

namespace Veyrun {

using MusicList = std::vector<std::shared_ptr<const StaticMusicVo>>;

class IMusicTables {
 public:
  virtual ~IMusicTables() = default;
  // StaticMusicPool.GetPlayList: a new list.
  virtual MusicList GetPlayList() = 0;
  // TanSuoModel.nowMapId.
  virtual int32_t NowMapId() = 0;
  // bgmId of the exploration map row; none without a row.
  virtual std::optional<int32_t> MapBgmId(int32_t mapId) = 0;
};

namespace StandIns {
class MusicTables final : public IMusicTables {
 public:
  MusicList GetPlayList() override { return playList; }
  int32_t NowMapId() override { return nowMapId; }
  std::optional<int32_t> MapBgmId(int32_t mapId) override;

  MusicList playList;
  int32_t nowMapId = 0;
  std::map<int32_t, int32_t> bgmIds;  // map id → music id
};
}  // namespace StandIns

using MusicTablesSeam = Seam<IMusicTables, StandIns::MusicTables>;
extern template class Seam<IMusicTables, StandIns::MusicTables>;

}  // namespace Veyrun
