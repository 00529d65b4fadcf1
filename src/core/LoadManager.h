#pragma once
// Moves between engine scenes through a loading scene, which then loads the target that the
// entry object holds in CurLoadLevelName.

#include <string_view>

namespace Veyrun {

class LoadManager {
 public:
  // Through "PreLoadScene". Pending delayed calls of the rendered-frame queue are dropped.
  static void LoadSceen(std::string_view scName);
  // Through "BattleLoadScene".
  static void LoadBattleSceen(std::string_view scName);
};

}  // namespace Veyrun
