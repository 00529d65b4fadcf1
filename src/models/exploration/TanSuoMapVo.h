#pragma once
// One exploration map as the player has it: what has been cleared, defeated, opened and
// claimed there, the battle buffs in force, and its progress entries with the points earned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

struct StaticTanSuoMapVo;
struct StaticTanSuoProgressVo;

class TanSuoProgressVo {
 public:
  std::shared_ptr<const StaticTanSuoProgressVo> staticTanSuoProgressVo;
  int32_t progress = 0;  // how many of the row's parameters are done
};

class TanSuoMapVo {
 public:
  // One map object of response 1201; false with the reason, nothing changed, when it is no
  // object or its map id "a" cannot be read. Another key that cannot be read keeps its list,
  // noted in `reason`.
  // The progress entries, the points and the red dot are left as they are.
  bool Update(const Json& json, std::string* reason = nullptr);
  // Builds the progress entries once from the map's progress rows, then recounts them against
  // the finished tasks, defeated enemies and opened boxes, and sums the claimed points.
  void UpdateTanSuoProgress(const std::vector<int32_t>& finishTaskId);
  // The red dot: a progress or box reward of this map can be claimed.
  void UpdateTip();
  // The map's table row, looked up on first use and kept; null without one.
  const StaticTanSuoMapVo* staticTanSuoMapVo();

  int32_t mapId = 0;
  std::vector<int32_t> fogIndexes;
  std::vector<int32_t> openFogIds;
  std::vector<int32_t> killEnemys;
  std::vector<int32_t> openBoxes;
  std::vector<int32_t> lingquBoxProgressList;
  std::vector<int32_t> lingquProgressList;
  std::vector<TanSuoProgressVo> progressVoList;
  std::vector<TanSuoProgressVo> boxProgressVoList;
  std::vector<int32_t> buffIds;
  int32_t totalJiFen = 0;
  bool tip = false;
  std::vector<int32_t> openChuanSongId;

 private:
  std::shared_ptr<const StaticTanSuoMapVo> _staticTanSuoMapVo;
};

}  // namespace Veyrun
