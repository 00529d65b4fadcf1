#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticBattleBuffVo;

class TanSuoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1201: The exploration maps, the current map and the avatar's cell.
  bool UpdateMap(const Json& json);
  // 1202: The exploration task list, keeping the tracked task when still present.
  bool UpdateTask(const Json& json);
  // Reacts to a rise of the role level.
  void UpdateRoleLevel();
  // Re-checks every unfinished exploration task.
  void CheckTaskFinish();
  // The exploration buffs the player carries into a dungeon battle; none until exploration
  // keeps them.
  std::vector<const StaticBattleBuffVo*> GetBuffList() const { return {}; }

  // Ids of the exploration tasks the player has finished; filled by the exploration messages
  // once that feature lands.
  std::vector<int32_t> finishedTaskIds;
  int32_t nowMapId = 0;
};

}  // namespace Veyrun
