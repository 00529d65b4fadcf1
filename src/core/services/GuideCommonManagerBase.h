#pragma once
// The tutorial engine as the connection and the panel manager see it: at most one armed start row
// and one armed confirm row; the connection disarms a row once it has written its id into a
// request.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Seam.h"
#include "core/StaticGuideOpenVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

// A step row of the tutorial's tables; only the tutorial reads its fields.
struct StaticGuideStepVo;
class GuideStep;

// The tutorial's mask over the screen while a step waits for one button.
class GuideMaskPanelBase {
 public:
  virtual ~GuideMaskPanelBase() = default;
  // The button the current step highlights; empty when the step has none.
  Engine::Ref<Engine::GameObject> btnObj;
  // The guided click on btnObj happened: the guide moves on.
  virtual void OnGuideClick() {}
  // Points at the current step's target; the guide moves on at its click or press.
  virtual void AddGuideBtn(const std::shared_ptr<GuideStep>& step) { (void)step; }
  // Lifts every block; the guide moves on when the step's panel closes.
  virtual void PanelClose(const std::shared_ptr<GuideStep>& step) { (void)step; }
  // The guide moves on when the step's panel opens.
  virtual void PanelOpen(const std::shared_ptr<GuideStep>& step) { (void)step; }
};

// A guide made ready to run from its open row; the tutorial's own steps derive from it and
// bring the rules (start conditions, progress records).
class GuideStep {
 public:
  explicit GuideStep(std::shared_ptr<const StaticGuideOpenVo> openVo) : staticGuideOpenVo(std::move(openVo)) {}
  virtual ~GuideStep() = default;
  // Arms the guide's first step.
  virtual void StartGuide() {
    start = true;
    nowStep = 0;
  }
  // Starts the guide when its start condition holds; nothing once started.
  virtual void CheckStart() {}
  // Leaves the current step for the next; false when the guide has no next step.
  virtual bool GoNext() { return false; }

  std::shared_ptr<const StaticGuideOpenVo> staticGuideOpenVo;
  // The start condition has been met.
  bool start = false;
  // Number of the current step.
  int32_t nowStep = 0;
  // The current step's row; none when the guide has no step numbered nowStep.
  std::shared_ptr<const StaticGuideStepVo> staticGuideStepVo;
  // Every step row of the guide, in table order.
  std::vector<std::shared_ptr<const StaticGuideStepVo>> voList;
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
  // Waits for the moment the started guide's first step is due, then enters it;
  // `checkInScenePanel` also looks at the panels open already.
  virtual void ListenGuideStart(std::shared_ptr<GuideStep> step, bool checkInScenePanel) {
    (void)step;
    (void)checkInScenePanel;
  }
  // Shows the guide's current step at once; false when it has none (the guide is over).
  virtual bool DoGuide(std::shared_ptr<GuideStep> step) {
    (void)step;
    return false;
  }
  // Outside a running step and once guiding started: enters the first open guide that a main tab
  // or a closed panel can start.
  virtual void ForceStart() {}

  // The running step as the battle screens read it: the open id of its guide and its index in
  // that guide (0 the first); both -1 without a running step. `forceGuide`: the guide's open row
  // forces it (map events wait for such a step to end). `stepId`: the step row's table id, -1
  // without a running step or row.
  struct StepState {
    int32_t guideOpenId = -1;
    int32_t nowStep = -1;
    bool forceGuide = false;
    int32_t stepId = -1;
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
