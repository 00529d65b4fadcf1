/*
 * Reads one entry into a fresh object and takes it over only when both reads succeed, so a failed
 * Update leaves the old values untouched. CreateKong puts every field back to its default.
 */
#include "models/ActBossInfoVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

bool ActBossInfoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ActBossInfoVo::Update, this, json, reason);
  static const JsonLayout<ActBossInfoVo> damage = JsonLayout<ActBossInfoVo>().Int64("h", &ActBossInfoVo::makeDmg);
  ActBossInfoVo next;
  if (!next.ReadClear(json, reason) || !damage.Read(next, json, reason)) return false;
  next.roleName = ShortName(next.roleName, "Dravik");
  *this = std::move(next);
  return true;
}

void ActBossInfoVo::CreateKong() {
  VEYRUN_HOTFIX(&ActBossInfoVo::CreateKong, this);
  *this = ActBossInfoVo();
}

}  // namespace Veyrun
