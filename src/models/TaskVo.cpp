#include "models/TaskVo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

const JsonLayout<TaskVo>& TaskLayout() {
  static const JsonLayout<TaskVo> layout = JsonLayout<TaskVo>()
                                               .Int32("id", &TaskVo::id)
                                               .Int32("num", &TaskVo::num)
                                               .Int32("param", &TaskVo::param)
                                               .Bool("hadGetReward", &TaskVo::hadGetReward);
  return layout;
}

}  // namespace

bool TaskVo::Update(const Json& data) {
  VEYRUN_HOTFIX(&TaskVo::Update, this, data);
  std::string reason;
  if (TaskLayout().Read(*this, data, &reason)) return true;
  Engine::Debug::LogError("TaskVo.Update: " + reason);
  return false;
}

}  // namespace Veyrun
