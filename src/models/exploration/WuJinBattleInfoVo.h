#pragma once
// One recorded clear of a tower floor: the common clear keys, a name longer than 9 UTF-16 units
// showing as "新角色".

#include <string>

#include "base/Json.h"
#include "base/JsonView.h"
#include "models/records/BattleInfoVo.h"

namespace Veyrun {

class WuJinBattleInfoVo : public BattleClearVo {
 public:
  // Keys "a" to "g", each kept when it cannot be read (noted in `reason`); false (record
  // unchanged) only when the record is no object.
  bool Update(const JsonView& json, std::string* reason = nullptr);
};

}  // namespace Veyrun
