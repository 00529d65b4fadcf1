/*
 * Reads one arena opponent from a JSON object: plain fields through a shared layout, heroes and
 * skills through TeamLists. The checks that can refuse the record run before the two lists are
 * filled, and the first failure is the one reported.
 */
#include "models/PVPRoleVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/TeamLists.h"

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
                                                  .Int32List("g", &PVPRoleVo::poses);
  return layout;
}

// Finds a required array. A null result comes with a reason that tells an absent key from a wrong
// type, such as: key "h" missing. The reason pointer itself may be null.
const Json* ArrayAt(const Json& obj, const char* key, std::string* reason) {
  const Json* list = JsonFields::Find(obj, key);
  if (list && list->is_array()) return list;
  if (reason) *reason = std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing");
  return nullptr;
}

}  // namespace

bool PVPRoleVo::Update(const Json& obj, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&PVPRoleVo::Update, this, obj, reason, where);
  if (!JsonFields::IsObject(obj)) {
    if (reason) *reason = "not a JSON object";
    return false;
  }
  // With both "h" and "i" absent, the reason names "h", as the method returns before looking at
  // "i".
  const Json* heroList = ArrayAt(obj, "h", reason);
  if (!heroList) return false;
  const Json* skillList = ArrayAt(obj, "i", reason);
  if (!skillList) return false;
  // The arrays are checked first, so the layout is the last thing that can refuse the record.
  if (!Layout().Read(*this, obj, reason)) return false;
  // A problem inside either list no longer refuses the record; where is passed along to name the
  // element.
  heros = TeamLists::ReadHeroes(*heroList, 1, where, "h");
  skills = TeamLists::ReadSkills(*skillList, where, "i");
  return true;
}

}  // namespace Veyrun
