#pragma once
// One guide in progress with the engine's rules: its start condition, its step rows, the packet
// step at which it counts as finished and the records of its start and its end on the server.

#include <memory>

#include "core/services/GuideCommonManagerBase.h"

namespace Veyrun {

class TutorialGuideStep final : public GuideStep {
 public:
  using GuideStep::GuideStep;

  // Step 0 becomes current, with the guide's rows loaded; the confirm injection is armed when
  // step 0 is the packet step.
  void StartGuide() override;
  // Starts the guide when its condition holds; nothing once started.
  void CheckStart() override;
  // Finishes the guide when the packet step is left; false when no step follows.
  bool GoNext() override;

  // When the guide begins listening: true for a forced guide whose start was recorded before;
  // otherwise a forced guide's start is recorded now (armed for "gId" or sent as its own request).
  bool CheckListen();
  // The guide counts as finished: recorded, and told the server unless a request carries "gBtn".
  void FinishGuide();
  bool CheckStartSpecial() const;

  // The row of that step number; none without one.
  std::shared_ptr<const StaticGuideStepVo> StepRow(int32_t step) const;
  // The first step's row (what the guide waits for before it is entered).
  std::shared_ptr<const StaticGuideStepVo> FirstStep() const { return StepRow(0); }

 private:
  bool IsPacketStep() const;
  void ArmConfirm();
};

}  // namespace Veyrun
