#pragma once
// The main-skill table, as the skill descriptions read the next level's row.

#include <cstdint>

#include "base/Seam.h"

namespace Veyrun {

struct StaticSkillVoBase;

class IMainSkillTable {
 public:
  virtual ~IMainSkillTable() = default;
  // The row of that id and level, else the id's last row; nullptr for an id the table does not
  // hold. The row lives as long as the table.
  virtual const StaticSkillVoBase* GetStaticDataVo(int32_t id, int32_t level) = 0;
};

namespace StandIns {
class MainSkillTable;
}
using MainSkillTableSeam = Seam<IMainSkillTable, StandIns::MainSkillTable>;
extern template class Seam<IMainSkillTable, StandIns::MainSkillTable>;

}  // namespace Veyrun
