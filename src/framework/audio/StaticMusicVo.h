#pragma once
// One row of the music table: the background music the player can hear and choose. The clip
// is the asset "music/" + `path`. The table's reader lives with the tables.

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun {

namespace Tables {
template <class Row>
class TableLayout;
}  // namespace Tables

struct StaticMusicVo {
  int32_t id = 0;
  std::string name;  // shown in the music choice list
  std::string path;
  std::vector<int32_t> mapIds;  // not read by the client

  static const Tables::TableLayout<StaticMusicVo>& Layout();
};

}  // namespace Veyrun
