#pragma once
// The audio manager's view of the music and exploration-map tables and of the exploration model
// of the current login: the map the player is on from the exploration model, a map's music from
// the exploration-map table, the play list from the music table over the player's maps. The
// exploration model keeps no list of the player's maps yet: until it does, the play list is empty.

#include "framework/audio/IMusicTables.h"

namespace Veyrun {

class MusicTables final : public IMusicTables {
 public:
  // The one instance that Models::Install puts in place.
  static MusicTables& instance();

  MusicList GetPlayList() override;
  // 0 while DataPool holds no exploration model.
  int32_t NowMapId() override;
  // None without the table or its row.
  std::optional<int32_t> MapBgmId(int32_t mapId) override;
};

}  // namespace Veyrun
