/*
 * Reads one floor clear through the base class, then shortens the name; a failed read returns
 * before that.
 */
#include "models/exploration/WuJinBattleInfoVo.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuJinBattleInfoVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinBattleInfoVo::Update, this, json, reason);
  if (!ReadClear(json, reason)) return false;
  roleName = ShortName(roleName, "新角色");
  return true;
}

}  // namespace Veyrun
