#pragma once
// A self-updating countdown on a label's object: every rendered frame while enabled it writes
// the time left to `endTime` (server clock) in the remaining-time layout, between the added
// strings. When less than one second is left it calls the end callback once and shows "00:00".
// It reuses its buffers, so a frame costs no allocation once the texts have reached their size.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Ui {
class Label;
}

class TimeWarch final : public Engine::Behaviour {
 public:
  using EndTimeCallBack = std::function<void()>;

  // Enables the component and starts a countdown to `p_time` (epoch milliseconds).
  void SetStartTime(int64_t p_time, EndTimeCallBack callBack, std::string lStr, std::string rStr);

  void Awake() override;
  void Update() override;

  Engine::Ref<Ui::Label> txt_time;
  int64_t endTime = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  std::string printTime;
  std::string printTime2;
  std::string stringEndTime;
  std::string leftAddString;
  std::string rightAddString;
  EndTimeCallBack callBack;

 private:
  bool reportedNoClock_ = false;
  bool reportedNoLabel_ = false;
};

}  // namespace Veyrun
