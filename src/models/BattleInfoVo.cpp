/*
 * Reads one recorded stage clear from JSON through a table that pairs each short key with a field.
 * The battle type is not in the message: the caller passes it to Update, which stores it beside
 * the fields the table has filled.
 */
#include "models/BattleInfoVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {
namespace {

const JsonLayout<BattleInfoVo>& Layout() {
  static const JsonLayout<BattleInfoVo> layout = JsonLayout<BattleInfoVo>()
                                                     .Text("a", &BattleInfoVo::roleName)
                                                     .Int32("b", &BattleInfoVo::templateId)
                                                     .Int32("c", &BattleInfoVo::clearTime)
                                                     .Int64("d", &BattleInfoVo::zhanli)
                                                     .Int32List("e", &BattleInfoVo::poses)
                                                     .Int32List("f", &BattleInfoVo::heroIds)
                                                     .Int32("g", &BattleInfoVo::skillId);
  return layout;
}

}  // namespace

bool BattleInfoVo::Update(int32_t type, const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&BattleInfoVo::Update, this, type, data, reason);
  if (!Layout().Read(*this, data, reason)) return false;
  // Set last, so a rejected message leaves the old type in place with the old fields.
  battleType = type;
  return true;
}

}  // namespace Veyrun
