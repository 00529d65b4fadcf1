#pragma once
// The tutorial's mask (screen 5007): a cover over the screen while a guide step is shown. A
// pointing step lifts its target above the cover, onto the mask's layer, with a tip bubble beside
// it, and waits for the target's click or press; a panel step waits for a panel to close or open.
// A forced guide lets only the allow-listed objects take clicks, 3D touches as the step says.
// Everything lifted goes back where it was once the step is done or the mask goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/EventListener.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class GuideTipComponent;
class SelfNGUIRenderQueueSorter;
struct StaticGuideStepVo;

class GuideMaskPanel : public BasePanel, public GuideMaskPanelBase {
 public:
  // Pointing waits this long, so that a screen opened by the previous step has laid itself out.
  static constexpr float kPointDelay = 0.01f;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void AddGuideBtn(const std::shared_ptr<GuideStep>& step) override;
  void PanelClose(const std::shared_ptr<GuideStep>& step) override;
  void PanelOpen(const std::shared_ptr<GuideStep>& step) override;
  // A blank cover without the click catcher.
  void BuZhenGuide(std::shared_ptr<GuideStep> step);
  // As a click on the target (callers without the object: the battle's skill cell).
  void OnGuideClick() override;
  // Acts only for the target (or with neither: a missing target that lets the step go on).
  void OnGuideClick(Engine::GameObject* obj);
  // Acts on the target's release.
  void OnGuidePress(Engine::GameObject* obj, bool pressed);

  // Both bubbles hidden, the click catcher shown, clicks blocked, the dark cover hidden.
  void SetBlank();
  // Looks the step's target up and lifts it (or lets the step go on, or waits).
  void SetGuideBtn();
  // Puts the target back under its parent, on its layer, with its sorters; the mask blank.
  void ResetGuideBtn();
  // The bubble for the target's half of the screen.
  void SetGuideTip();
  // The bubble follows the target.
  void FollowButton();

  // The step being served.
  std::shared_ptr<GuideStep> nowGuideVo;
  Engine::Ref<GuideTipComponent> nowGuideTip;
  // Where the lifted target lived.
  Engine::Ref<Engine::Transform> lastBtnParent;
  int32_t lastBtnLayer = 0;
  int32_t lastBtnSibling = -1;
  std::vector<Engine::Ref<SelfNGUIRenderQueueSorter>> sorters;
  bool blPnClose = false;
  bool blPnOpen = false;

  // Authored.
  Engine::Ref<GuideTipComponent> guideTipUp;    // for targets in the lower half
  Engine::Ref<GuideTipComponent> guideTipDown;  // for targets in the upper half
  Engine::Ref<Engine::GameObject> colliderObj;  // the full-screen click catcher
  Engine::Ref<Engine::GameObject> guideBtnMask;  // the dark cover of a forced step

 private:
  const StaticGuideStepVo* NowRecord() const;
  bool Forced() const;
  void Serve(std::shared_ptr<GuideStep> step);
  void SetBlocks(bool click, bool touch3d);
  // The guide moves on: the step forgotten, the engine told.
  void Advance();
  void PointAtTarget(const Payload& param);
  void OnFlyClosed();
  void OnPnClose(const Payload& param);
  void OnPnOpen(const Payload& param);
  void HookTarget(Engine::GameObject* target, const StaticGuideStepVo& record);
  void UnhookTarget(Engine::GameObject* target);
  void RestoreTarget();
  static void Refresh(Engine::GameObject* target);

  bool following_ = false;
  bool listening_ = false;
  // The target's own handlers, run before the mask's and put back when it is restored.
  Ui::EventListener::VoidDelegate ownClick_;
  Ui::EventListener::BoolDelegate ownPress_;
  bool hookedClick_ = false;
  bool hookedPress_ = false;
};

}  // namespace Veyrun
