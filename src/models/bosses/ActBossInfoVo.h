#pragma once
// One recorded clear of a boss (the boss ladder's best clear of a level, the ultimate boss's
// records): the common clear keys plus "h" the damage dealt. A name longer than 9 UTF-16 units
// shows as "Dravik".

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "models/records/BattleInfoVo.h"

namespace Veyrun {

class ActBossInfoVo : public BattleClearVo {
 public:
  int64_t makeDmg = 0;

  // Keys "a" to "h", each kept when it cannot be read (noted in `reason`); false (record
  // unchanged) only when the record is no object.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The empty record: zeros, an empty name and new empty lists.
  void CreateKong();
};

}  // namespace Veyrun
