#pragma once
// One row of the music table: the background music the player can hear and choose. The clip
// is the asset "music/" + `path`. The table's reader lives with the tables.

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun {

struct StaticMusicVo {
  int32_t id = 0;
  std::string name;
  std::string path;
  std::vector<int32_t> mapIds;
};

}  // namespace Veyrun
