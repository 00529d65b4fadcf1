/*
 * Reads a task record from JSON through one shared layout, built on first use. Update hands the
 * caller's `notes` to the layout and returns its verdict unchanged.
 */
#include "models/TaskVo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {
namespace {

const JsonLayout<TaskVo>& TaskLayout() {
  // JsonPresence::Id is set on "id" alone, which sets it apart from the keys that may fail without
  // refusing the record.
  static const JsonLayout<TaskVo> layout = JsonLayout<TaskVo>()
                                               .Int32("id", &TaskVo::id, JsonPresence::Id)
                                               .Int32("num", &TaskVo::num)
                                               .Int32("param", &TaskVo::param)
                                               .Bool("hadGetReward", &TaskVo::hadGetReward);
  return layout;
}

}  // namespace

bool TaskVo::Update(const JsonView& data, std::string* notes) {
  VEYRUN_HOTFIX(&TaskVo::Update, this, data, notes);
  return TaskLayout().Read(*this, data, notes);
}

}  // namespace Veyrun
