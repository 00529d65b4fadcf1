/*
 * Reads a boss clear in two passes, the shared keys through ReadClear and then the damage, and
 * shortens the name last, once it has been read.
 */
#include "models/bosses/ActBossInfoVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

bool ActBossInfoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ActBossInfoVo::Update, this, json, reason);
  static const JsonLayout<ActBossInfoVo> damage = JsonLayout<ActBossInfoVo>().Int64("h", &ActBossInfoVo::makeDmg);
  if (!ReadClear(json, reason)) return false;
  // The result is dropped, so an unreadable "h" does not reject the record.
  damage.Read(*this, json, reason);
  roleName = ShortName(roleName, "Dravik");
  return true;
}

void ActBossInfoVo::CreateKong() {
  VEYRUN_HOTFIX(&ActBossInfoVo::CreateKong, this);
  *this = ActBossInfoVo();
}

}  // namespace Veyrun
