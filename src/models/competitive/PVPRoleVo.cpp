/*
 * Reads one player with a team in two steps: the layout takes the plain fields and the cell list,
 * then TeamLists builds the heroes and skills from their own arrays. The layout goes first because
 * its failure ends the read before either team list is touched. A reused record keeps its earlier
 * heroes or skills when the matching array cannot be found, while a new record stays empty.
 */
#include "models/competitive/PVPRoleVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/role/TeamLists.h"

namespace Veyrun {
namespace {

const JsonLayout<PVPRoleVo>& Layout() {
  static const JsonLayout<PVPRoleVo> layout = JsonLayout<PVPRoleVo>()
                                                  .Int32("a", &PVPRoleVo::jifen)
                                                  .Text("b", &PVPRoleVo::roleName)
                                                  .Int32("c", &PVPRoleVo::level)
                                                  .Text("d", &PVPRoleVo::roleId)
                                                  .Int32("e", &PVPRoleVo::zhanli)
                                                  .Int32("f", &PVPRoleVo::templateId)
                                                  .Int32Slots("g", &PVPRoleVo::poses);
  return layout;
}

}  // namespace

bool PVPRoleVo::Update(const Json& obj, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&PVPRoleVo::Update, this, obj, reason, where);
  if (!Layout().Read(*this, obj, reason)) return false;
  // The 1 passed on is the camp given to the heroes, marking them as another player's.
  if (const Json* heroList = Models::FindArray(obj, "h", where, 0))
    heros = TeamLists::ReadHeroes(*heroList, 1, where, "h");
  if (const Json* skillList = Models::FindArray(obj, "i", where, 0))
    skills = TeamLists::ReadSkills(*skillList, where, "i");
  return true;
}

}  // namespace Veyrun
