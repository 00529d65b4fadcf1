#pragma once
// The low-frame-rate watcher of the main scene, on an object of its own. It samples the frame
// rate in windows of 3 s of real time from the first battle screen on, until 100 samples or the
// first battle result screen closes, then judges once per installation (the engine preference
// "RealTimeQualityTest" = 1 keeps it from being created again). Two or more samples under 30
// frames per second, with multi-sampling on and a target of at least 30, earn the prompt
// QualityTestCheckConfirmPanel 0.5 s after a result screen closes, unless a tutorial step is
// running then (the next result screen retries). Otherwise it destroys itself. Everything it
// registers is owned by its object and goes with it. Main thread only.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class RealTimeQualityTest : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "RealTimeQualityTest";
  static constexpr const char* kPrefKey = "RealTimeQualityTest";
  static constexpr float kPromptDelay = 0.5f;

  int32_t minFrameRate = 30;
  float checkSec = 3.0f;
  int32_t maxListCount = 100;
  std::vector<float> frameRates;
  int32_t count = 0;
  double targetTime = 0;  // real time at which the current window ends
  bool checkStart = false;
  bool checkEnd = false;

  // A new watcher on a new object, unless the device was judged already; the watcher or null.
  static RealTimeQualityTest* CheckCreate();

  void Awake() override;
  void OnDestroy() override;

  void OnPnOpen(const Payload& obj);
  void OnPnClose(const Payload& obj);
  // The frame hook while sampling.
  void CheckFrame();
  // Ends the sampling and judges it, once.
  void EndCheck();
  // The delayed prompt.
  void ShowConfirm(const Payload& obj);
};

}  // namespace Veyrun
