/*
 * Drives a label as a countdown to a moment on the server clock. SetStartTime stores the end, the
 * callback and the two added strings; Update then works out the time left afresh from the clock,
 * so no error builds up over frames. Once less than a second is left, the callback is taken and
 * run, and the label reads "00:00".
 */
#include "framework/tools/text/TimeWarch.h"

#include <cstdint>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "framework/tools/text/TimeText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/WallClock.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void TimeWarch::SetStartTime(int64_t p_time, EndTimeCallBack callBack, std::string lStr, std::string rStr) {
  VEYRUN_HOTFIX(&TimeWarch::SetStartTime, this, p_time, callBack, lStr, rStr);
  SetEnabled(true);
  endTime = p_time;
  this->callBack = std::move(callBack);
  leftAddString = std::move(lStr);
  rightAddString = std::move(rStr);
}

void TimeWarch::Awake() {
  VEYRUN_HOTFIX(&TimeWarch::Awake, this);
  txt_time = gameObject()->GetComponent<Ui::Label>();
}

void TimeWarch::Update() {
  VEYRUN_HOTFIX(&TimeWarch::Update, this);
  Ui::Label* label = txt_time.Get();
  if (!label) {
    // The label may have been added after this component woke.
    txt_time = gameObject()->GetComponent<Ui::Label>();
    label = txt_time.Get();
  }
  if (!label) {
    // The flag keeps this to one log entry, since Update runs every frame.
    if (!reportedNoLabel_) Engine::Debug::LogError("TimeWarch on " + gameObject()->name() + ": no label to write");
    reportedNoLabel_ = true;
    return;
  }
  int64_t now = 0;
  if (DataPool::instance) {
    now = DataPool::instance->GetServerTime();
  } else {
    if (!reportedNoClock_)
      Engine::Debug::LogError("TimeWarch: no DataPool for the server clock; using the device clock");
    reportedNoClock_ = true;
    now = Engine::WallClock::NowUnixMs();
  }
  int64_t diff = 0;
  // Milliseconds become whole seconds, cut toward zero: 1999 left gives 1, while 999 gives 0 and
  // ends the countdown. A difference too large for 64 bits counts as ended when the end is
  // negative and as very far off otherwise.
  const int64_t s = __builtin_sub_overflow(endTime, now, &diff) ? (endTime < 0 ? -1 : INT64_MAX / 1000) : diff / 1000;
  if (s < 1) {
    if (callBack) {
      // Cleared first, so a callback that starts a new countdown keeps its own callback.
      EndTimeCallBack ended = std::move(callBack);
      callBack = nullptr;
      // The callback may destroy this component or its label, so both are looked up again through
      // tracked references before they are used.
      Engine::Ref<TimeWarch> self(this);
      ended();
      if (!self) return;
      label = txt_time.Get();
      if (!label) return;
    }
    label->text.assign("00:00");
    return;
  }
  const int64_t hours = s < 86400 ? s / 3600 : s / 3600 % 24;
  hour = static_cast<int32_t>(hours);
  minute = static_cast<int32_t>(s / 60 % 60);
  second = static_cast<int32_t>(s % 60);
  printTime.assign(minute >= 10 ? ":" : ":0");
  printTime2.assign(second >= 10 ? ":" : ":0");
  stringEndTime = RemainingTimeText(s, false);
  label->text.assign(leftAddString).append(stringEndTime).append(rightAddString);
}

}  // namespace Veyrun
