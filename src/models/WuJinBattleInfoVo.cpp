/*
 * Reads one tower clear into a fresh object, passes its role name through ShortName, and replaces
 * the record only if ReadClear succeeds.
 */
#include "models/WuJinBattleInfoVo.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuJinBattleInfoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinBattleInfoVo::Update, this, json, reason);
  WuJinBattleInfoVo next;
  if (!next.ReadClear(json, reason)) return false;
  next.roleName = ShortName(next.roleName, "新角色");
  *this = std::move(next);
  return true;
}

}  // namespace Veyrun
