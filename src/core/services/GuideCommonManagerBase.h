#pragma once
// The tutorial engine as the connection and the panel manager see it: at most one armed start row
// and one armed confirm row; the connection disarms a row once it has written its id into a
// request.

#include <cstdint>
#include <memory>
#include <utility>

#include "base/Seam.h"
#include "core/StaticGuideOpenVo.h"
#include "core/StaticGuideStepVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class GuideStep;

// The tutorial's mask over the screen while a step waits for one button.
class GuideMaskPanelBase {
 public:
  virtual ~GuideMaskPanelBase() = default;
  // The button the current step highlights; empty when the step has none.
  Engine::Ref<Engine::GameObject> btnObj;
  // The guided click on btnObj happened: the guide moves on.
  virtual void OnGuideClick() {}
  // The step's kinds the engine hands over: point at the step's target; wait for the panel of
  // the step's `param` to close; to open.
  virtual void AddGuideBtn(std::shared_ptr<GuideStep> step) { (void)step; }
  virtual void PanelClose(std::shared_ptr<GuideStep> step) { (void)step; }
  virtual void PanelOpen(std::shared_ptr<GuideStep> step) { (void)step; }
};

// A guide made ready to run from its open row; the tutorial's own steps derive from it.
class GuideStep {
 public:
  explicit GuideStep(std::shared_ptr<const StaticGuideOpenVo> openVo) : staticGuideOpenVo(std::move(openVo)) {}
  virtual ~GuideStep() = default;
  // Arms the guide's first step.
  virtual void StartGuide() { started = true; }

  std::shared_ptr<const StaticGuideOpenVo> staticGuideOpenVo;
  bool started = false;
  // The number of the step shown and its record (null when the guide has no such step).
  int32_t nowStep = 0;
  const StaticGuideStepVo* staticGuideStepVo = nullptr;
};

class GuideCommonManagerBase {
 public:
  virtual ~GuideCommonManagerBase() = default;
  std::shared_ptr<const StaticGuideOpenVo> injectStartVo;
  std::shared_ptr<const StaticGuideOpenVo> injectConfirmVo;
  // Whether a tutorial step is running (the back key then closes nothing).
  virtual bool HasCurrentStep() const { return false; }
  // Stops the engine: the running guide ends and no step follows (a minor logged out mid-step).
  virtual void Destroy() {}
  // Once until Destroy: loads the guide list and subscribes the triggers.
  virtual void Init() {}
  // Once: guides may start; enters the first one due.
  virtual void StartGuide() {}
  // Whether guides may start (StartGuide sets it; a developer tool may set it directly).
  bool startGuide = false;
  // A step of the tutorial's own kind for that guide row.
  virtual std::shared_ptr<GuideStep> MakeGuideStep(std::shared_ptr<const StaticGuideOpenVo> openVo) {
    return std::make_shared<GuideStep>(std::move(openVo));
  }
  // Waits for the step's start condition, then runs it; `force` runs it whatever the condition.
  virtual void ListenGuideStart(std::shared_ptr<GuideStep> step, bool force) {
    (void)step;
    (void)force;
  }
  // Shows the step at once.
  virtual void DoGuide(std::shared_ptr<GuideStep> step) { (void)step; }
  // Outside a running step and once guiding started: enters the first open guide that a main tab
  // or a closed panel can start.
  virtual void ForceStart() {}

  // The running step as the battle screens read it: the open id of its guide and its index in
  // that guide (0 the first); both -1 without a running step. `forceGuide`: the guide's open row
  // forces it (map events wait for such a step to end).
  struct StepState {
    int32_t guideOpenId = -1;
    int32_t nowStep = -1;
    bool forceGuide = false;
  };
  virtual StepState NowGuideStep() const { return {}; }
  // Advances the running guide to its next step; nothing without one.
  virtual void GoNextGuide() {}
  // The current mask panel; null without one.
  virtual GuideMaskPanelBase* GuideMaskPanel() const { return nullptr; }
  // True while the battle skill tutorial waits for the guided tap on a main-skill cell.
  virtual bool InSkillGuide() const { return false; }
};

namespace StandIns {
class GuideCommonManager;
}
using GuideSeam = Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;
extern template class Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;

}  // namespace Veyrun
