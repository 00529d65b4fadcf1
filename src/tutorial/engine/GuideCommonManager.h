#pragma once
// The guide engine: which guides of this login may start, when each one's first step is due,
// the steps shown one by one through the guide mask (5007), the progress recorded on the server
// and the follow-ups of a finished guide. At most one guide is current. Main thread only.
//
// A step's pending wait (a panel to open or close, an event, a timer of delay type 2) belongs to
// the engine and goes with its step: a new step, the guide's end and Destroy drop it, so a wait
// never fires for a step that is no longer shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "core/services/GuideCommonManagerBase.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class BasePanel;
class InstallScope;
class TutorialGuideStep;

class GuideCommonManager final : public GuideCommonManagerBase, public Engine::Trackable {
 public:
  using Guide = std::shared_ptr<TutorialGuideStep>;
  using GuideList = std::vector<Guide>;

  // The engine; made on first use, dropped when the tutorial's install ends.
  static GuideCommonManager& Instance();
  // Puts the engine on the guide seam and CheckGuideBreak in the click checks until the scope
  // ends, which puts back what was there and drops the engine.
  static void Install(InstallScope& scope);

  GuideCommonManager() = default;
  ~GuideCommonManager() override;
  GuideCommonManager(const GuideCommonManager&) = delete;
  GuideCommonManager& operator=(const GuideCommonManager&) = delete;

  // The seam.
  bool HasCurrentStep() const override { return nowGuideStep != nullptr; }
  void Destroy() override;
  void Init() override;
  void StartGuide() override;
  std::shared_ptr<GuideStep> MakeGuideStep(std::shared_ptr<const StaticGuideOpenVo> openVo) override;
  void ListenGuideStart(std::shared_ptr<GuideStep> step, bool checkInScenePanel) override;
  bool DoGuide(std::shared_ptr<GuideStep> step) override;
  void ForceStart() override;
  StepState NowGuideStep() const override;
  void GoNextGuide() override;
  GuideMaskPanelBase* GuideMaskPanel() const override;
  // The battle skill guide's flag: a tap on a main-skill cell clicks the mask's target first.
  bool InSkillGuide() const override;

  // Start detection over every guide (one starts per pass) and over those of condition 5 (all
  // that start); also the handlers of the responses that can change a condition.
  void CheckStart(const Payload& obj);
  void CheckStartPackage(const Payload& obj);
  // Makes the guide current and shows its step, unless a guide is current already.
  void EnterGuide(const Guide& guide);
  // A click outside the block: off the target of the mask, it ends the current guide as finished.
  void CheckGuideBreak(Engine::GameObject* clicked);
  // The guides waiting for that one, made and appended to nowGuideList.
  GuideList AddNextGuideStep(const StaticGuideOpenVo& vo);

  bool loaded = false;
  GuideList nowGuideList;
  GuideList nowGuideSpecialOpenList;
  GuideList panelOpenListeningList;
  GuideList panelCloseListeningList;
  GuideList taskFinishListeningList;
  GuideList triggerMainPanelListeningList;
  GuideList triggerZhaoMuEndListeningList;
  GuideList triggerTopPanelListeningList;
  Guide nowGuideStep;
  std::vector<int32_t> listeningEventId;

 private:
  // Triggers of a waiting guide's entry.
  void OnPnOpenTrigger(const Payload& obj);
  void OnPnCloseTrigger(const Payload& obj);
  void OnZhaoMuEndTrigger(const Payload& obj);
  void OnMainTaskFinishTrigger(const Payload& obj);
  void OnGuideEvent(const Payload& obj);
  void Subscribe(bool on);

  // The step's action by its guide type (the mask's operations, a wait for a message…).
  void GuidePanelLogic(const Guide& guide);
  // The guide leaves the lists and its follow-ups are started and listened for.
  void EndGuide(const Guide& guide);
  void ClearListeningLists();
  // The first guide of `list` with an openParam entry equal to `panelId`, entered.
  bool EnterByPanel(const GuideList& list, int32_t panelId);
  void EnterByMainPage(bool firstEntryOnly);
  void EnterByTopPanel();

  // The step's wait on the bus: `accept` sees each payload; the wait goes at the first it takes.
  void WaitFor(int32_t eventId, std::function<bool(const Payload&)> accept, std::function<void()> then);
  void WaitTime(float seconds, std::function<void()> then);
  void DropStepWaits();

  void OpenMask();
  void CloseMask();
  // The mask's operation for the current step, now, or once the mask is there.
  void WithMask(std::function<void(GuideMaskPanelBase&)> operation);
  Engine::GameObject* TimerOwner();

  struct StepWait {
    int32_t eventId;
    CallBackFunctionWithObject listener;
  };
  std::vector<StepWait> stepWaits_;
  uint64_t waitSerial_ = 0;
  Engine::Ref<Engine::GameObject> timerOwner_;
  bool timerPending_ = false;

  Engine::Ref<Engine::GameObject> maskObject_;
  bool maskLoading_ = false;
  std::function<void(GuideMaskPanelBase&)> maskPending_;
};

}  // namespace Veyrun
