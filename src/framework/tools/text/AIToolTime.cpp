// AITool: time texts and countdowns.

#include <cstdlib>
#include <limits>
#include <string>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"

namespace Veyrun {
namespace {

// Milliseconds from the DataPool clock while an instance exists. Without one it logs and falls
// back to the device's Unix time, so a countdown still gets a value.
int64_t ServerNowMs() {
  if (DataPool::instance) return DataPool::instance->GetServerTime();
  Engine::Debug::LogError("AITool: no DataPool for the server clock; using the device clock");
  return Engine::WallClock::NowUnixMs();
}

// Whole seconds to `target`, the remainder dropped: up to 999 ms past still counts 0.
int64_t SecondsLeft(int64_t target) {
  int64_t diff = 0;
  // Signed overflow is undefined in C++, so the builtin does the subtraction and reports when the
  // result does not fit.
  if (__builtin_sub_overflow(target, ServerNowMs(), &diff)) {
    Engine::Debug::LogError("AITool: countdown target " + std::to_string(target) + " is out of range");
    // The subtraction overflows only when target and clock have opposite signs, so the target's
    // sign tells which limit to clamp to.
    diff = target < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return diff / 1000;
}

// The hours come in separately because callers pass either total hours or the hours left within a
// day. Minutes and seconds are taken from the full count: hours 1 with 3725 seconds gives
// "01:02:05".
std::string Clock(int64_t hours, int64_t seconds) {
  return AITool::SetNumTo2Lenth(hours) + ":" + AITool::SetNumTo2Lenth(seconds / 60 % 60) + ":" +
         AITool::SetNumTo2Lenth(seconds % 60);
}

std::string Words(int64_t hours, int64_t seconds) {
  return AITool::SetNumTo2Lenth(hours) + "小时" + AITool::SetNumTo2Lenth(seconds / 60 % 60) + "分" +
         AITool::SetNumTo2Lenth(seconds % 60) + "秒";
}

}  // namespace

std::string AITool::SetNumTo2Lenth(int64_t num) {
  VEYRUN_HOTFIX(&AITool::SetNumTo2Lenth, num);
  std::string text = std::to_string(num);
  // Only a one-character text is padded: 7 gives "07", while 123 and -5 stay as they are.
  return text.size() == 1 ? "0" + text : text;
}

std::string AITool::GetTimeString(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetTimeString, target);
  MyDateTime date(target / 1000, 8);
  return std::to_string(date._month) + "/" + std::to_string(date._day) + " " + SetNumTo2Lenth(date._hour) + ":" +
         SetNumTo2Lenth(date._minute);
}

int64_t AITool::GetLocalTimeStamp(int32_t zone) {
  VEYRUN_HOTFIX(&AITool::GetLocalTimeStamp, zone);
  // The offset is widened before the multiplication so that the product is formed in 64 bits.
  int64_t localMs = Engine::WallClock::NowUnixMs() + static_cast<int64_t>(Engine::WallClock::UtcOffsetSeconds()) * 1000;
  int64_t ms = localMs - static_cast<int64_t>(zone) * 3'600'000;
  // Nearest second, a tie going to the even one.
  int64_t seconds = ms / 1000;
  // The remainder takes the sign of the dividend, so times before 1970 are moved to a rest of 0 to
  // 999. For -1500, seconds -1 and rest -500 become -2 and 500; -2 is even and stays.
  int64_t rest = ms % 1000;
  if (rest < 0) {
    rest += 1000;
    seconds -= 1;
  }
  if (rest > 500 || (rest == 500 && (seconds & 1) != 0)) seconds += 1;
  return seconds;
}

std::string AITool::GetCountDownString(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "00:00:00";
  // From a full day on, only days are shown, counting the started one: 90000 seconds give "2 天".
  if (s >= 86400) return std::to_string(s / 86400 + 1) + " 天";
  return Clock(s / 3600, s);
}

std::string AITool::GetCountDownString2(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString2, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "0天00小时00分00秒";
  // Days are cut, not rounded up, and the hours restart each day: 90061 seconds give "1
  // 天01小时01分01秒".
  return std::to_string(s / 86400) + " 天" + Words(s % 86400 / 3600, s);
}

std::string AITool::GetCountDownString3(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString3, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "00:00:00";
  if (s >= 86400) return std::to_string(s / 86400) + " 天" + Clock(s % 86400 / 3600, s);
  return Clock(s / 3600, s);
}

std::string AITool::GetCountDownString4(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString4, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "00小时00分00秒";
  // No day part here, so the hours run past 23: 90061 seconds give "25小时01分01秒".
  return Words(s / 3600, s);
}

std::string AITool::GetCountDownString5(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString5, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "00:00:00";
  return Clock(s / 3600, s);
}

std::string AITool::GetCountDownString6(int64_t target) {
  VEYRUN_HOTFIX(&AITool::GetCountDownString6, target);
  int64_t s = SecondsLeft(target);
  if (s < 0) return "0天";
  // The started day counts, so 0 seconds left still gives "1 天"; "0天" needs a target at least one
  // whole second past.
  return std::to_string(s / 86400 + 1) + " 天";
}

}  // namespace Veyrun
