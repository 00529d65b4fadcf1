#pragma once
// The audio manager's view of the music and exploration-map tables and of the exploration model
// of the current login. The map list of the exploration model and the rows of the music and
// exploration-map tables are not kept yet: until they are, the play list is empty and no map
// names its music; the map the player is on comes from the exploration model.

#include "framework/audio/IMusicTables.h"

namespace Veyrun {

class MusicTables final : public IMusicTables {
 public:
  // The one instance that Models::Install puts in place.
  static MusicTables& instance();

  MusicList GetPlayList() override;
  // 0 while DataPool holds no exploration model.
  int32_t NowMapId() override;
  std::optional<int32_t> MapBgmId(int32_t mapId) override;
};

}  // namespace Veyrun
