/*
 * Formats the trial's countdown and attempts texts from plain numbers, taking the current time
 * from the server clock in DataPool.
 */
#include "features/pve/deification_trial/ShenHuaShiLianText.h"

#include <cmath>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun {

// Days and hours from one day up, hours and minutes below that. 90000 seconds give 1 day and 1
// hour; 3661 give 1 hour and 2 minutes, because a started minute counts as whole.
std::string ShenHuaShiLianText::CountdownText(int32_t t) {
  VEYRUN_HOTFIX(&ShenHuaShiLianText::CountdownText, t);
  constexpr int32_t kDay = 86400;
  const int32_t hours = (t % kDay) / 3600;
  if (t >= kDay || t <= -kDay)
    return AITool::SetNumTo2Lenth(t / kDay) + "天" + AITool::SetNumTo2Lenth(hours) + "小时后开启";
  const float minutes = std::ceil(static_cast<float>(t % kDay % 3600) / 60.0f);
  return AITool::SetNumTo2Lenth(hours) + "小时" + AITool::SetNumTo2Lenth(static_cast<int64_t>(minutes)) + "分后开启";
}

int32_t ShenHuaShiLianText::NowSeconds() {
  VEYRUN_HOTFIX(&ShenHuaShiLianText::NowSeconds);
  DataPool* pool = DataPool::instance;
  return pool ? static_cast<int32_t>(pool->GetServerTime() / 1000) : 0;
}

std::string ShenHuaShiLianText::GetTargetTimeString(int32_t targetTime) {
  VEYRUN_HOTFIX(&ShenHuaShiLianText::GetTargetTimeString, targetTime);
  // Wraps as the 32-bit seconds do; a target and a clock within range never get there.
  const int32_t left = static_cast<int32_t>(static_cast<int64_t>(targetTime) - NowSeconds());
  return CountdownText(left);
}

std::string ShenHuaShiLianText::AttemptsText(int32_t used, int32_t limit) {
  VEYRUN_HOTFIX(&ShenHuaShiLianText::AttemptsText, used, limit);
  // Widened to 64 bits so the subtraction cannot overflow. 2 used of 5 reads "3/5".
  return std::to_string(static_cast<int64_t>(limit) - used) + "/" + std::to_string(limit);
}

}  // namespace Veyrun
