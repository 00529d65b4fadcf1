/*
 * Serves one guide step at a time and tells the engine when it is done. The four entry points
 * (AddGuideBtn, PanelClose, PanelOpen, BuZhenGuide) pass through Serve, which first puts the
 * former target back. A pointing step then goes from a short timer to PointAtTarget, through an
 * icon fly if it has one, to SetGuideBtn, which reparents the target under the mask. The target's
 * click or release, or the awaited panel event, ends in Advance, which cleans up before it calls
 * GoNextGuide. The click and 3D blocks are static flags shared with the whole UI, so the mask has
 * to clear them when it goes.
 */
#include "tutorial/mask/GuideMaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tutorial/mask/GuideIconFlyPanel.h"
#include "tutorial/mask/dev/GuideTestKey.h"
#include "tables/systems/GuideTables.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"
#include "ui/main/guide/GuideTipComponent.h"

namespace Veyrun {
namespace {

void Log(const std::string& text) { Engine::Debug::LogError("GuideMaskPanel: " + text); }

// The panel a PnClose or PnOpen names.
const BasePanel* PanelOf(const Payload& param) {
  // The payload may carry a plain, a const or a tracked pointer, so each form is tried in turn.
  // Anything else gives null, which both listeners ignore.
  if (auto* panel = param.As<BasePanel*>()) return *panel;
  if (auto* panel = param.As<const BasePanel*>()) return *panel;
  if (auto* ref = param.As<Engine::Ref<BasePanel>>()) return ref->Get();
  return nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void RemoveGuideBtn(Engine::GameObject* target) {
  auto& buttons = Ui::EventListener::guideBtns;
  buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                               [target](const Engine::Ref<Engine::GameObject>& b) { return b.Get() == target; }),
                buttons.end());
}

}  // namespace

Prefab::Node GuideMaskPanel::Describe() {
  VEYRUN_HOTFIX(&GuideMaskPanel::Describe);
  using namespace Prefab;
  using P = GuideMaskPanel;
  return Node("GuideMaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "GuideMaskPanel";
        panel.intPanelId = PANEL_ID::GuideMaskPanel;
        // Steps follow one another at once: the mask never lingers; only the engine closes it.
        panel.useDestroyTween = false;
        panel.closeable = false;
      }))
      .Children({
          Node("colliderObj")
              .Add(Widget().Size(2000, 2000))
              .Add(BoxCollider({2000, 2000, 1}))
              .Bind(&P::colliderObj),
          Node("guideBtnMask").Add(Widget().Size(2000, 2000).Color({0, 0, 0, 0.6f})).Bind(&P::guideBtnMask),
          Node("guideTipUp").Children({GuideTipComponent::Describe(true)}).BindAt("GuideTip", &P::guideTipUp),
          Node("guideTipDown").Children({GuideTipComponent::Describe(true)}).BindAt("GuideTip", &P::guideTipDown),
      });
}

void GuideMaskPanel::Awake() {
  VEYRUN_HOTFIX(&GuideMaskPanel::Awake, this);
  BasePanel::Awake();
  // Both bubbles are built from the same description; this flag is what tells the lower one apart.
  if (GuideTipComponent* down = guideTipDown.Get()) down->below = true;
  SetBlank();
}

void GuideMaskPanel::Start() {
  VEYRUN_HOTFIX(&GuideMaskPanel::Start, this);
  BasePanel::Start();
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &GuideMaskPanel::OnPnClose));
  bus.AddListener(GameEventTypeDefine::PnOpen, CallBackFunctionWithObject::Make(this, &GuideMaskPanel::OnPnOpen));
  // Lets OnDestroy skip the removal for a mask destroyed before it started.
  listening_ = true;
#if VEYRUN_DEV_TOOLS
  GuideTestKey::AttachOnTestPlatform(gameObject());
#endif
}

void GuideMaskPanel::Update() {
  VEYRUN_HOTFIX(&GuideMaskPanel::Update, this);
  if (following_) FollowButton();
}

void GuideMaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&GuideMaskPanel::OnDestroy, this);
  if (listening_) {
    EventCenter& bus = EventCenter::instance();
    bus.RemoveListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &GuideMaskPanel::OnPnClose));
    bus.RemoveListener(GameEventTypeDefine::PnOpen, CallBackFunctionWithObject::Make(this, &GuideMaskPanel::OnPnOpen));
    listening_ = false;
  }
  following_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

void GuideMaskPanel::RemovePanel() {
  VEYRUN_HOTFIX(&GuideMaskPanel::RemovePanel, this);
  // ResetGuideBtn needs the step's record, and for an autoPlay step it returns without restoring
  // anything, hence the separate RestoreTarget. Where both run, the second finds btnObj empty and
  // does no harm.
  if (nowGuideVo) ResetGuideBtn();
  // Whatever is still lifted goes back first: the mask's children go with it.
  RestoreTarget();
  // Has to follow ResetGuideBtn, whose SetBlank turns the click block on; the other way round the
  // UI would stay blocked after the mask is gone.
  SetBlocks(false, false);
  BasePanel::RemovePanel();
}

// The pointer belongs to the step, so it is good only while nowGuideVo holds that step; don't use
// it after Advance.
const StaticGuideStepVo* GuideMaskPanel::NowRecord() const {
  return nowGuideVo ? nowGuideVo->staticGuideStepVo.get() : nullptr;
}

bool GuideMaskPanel::Forced() const {
  return nowGuideVo && nowGuideVo->staticGuideOpenVo && nowGuideVo->staticGuideOpenVo->forceGuide;
}

void GuideMaskPanel::SetBlocks(bool click, bool touch3d) {
  Ui::EventListener::blockClick = click;
  _3DClickListener::blockClick = touch3d;
}

void GuideMaskPanel::Serve(std::shared_ptr<GuideStep> step) {
  // A step the engine moved past without the target's click leaves its target lifted.
  following_ = false;
  // A pending PointAtTarget of the former step would otherwise fire early, against the new one.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &GuideMaskPanel::PointAtTarget));
  RestoreTarget();
  // Both waits end here, so PanelClose and PanelOpen must set their flag after calling Serve.
  blPnClose = false;
  blPnOpen = false;
  nowGuideVo = std::move(step);
  if (nowGuideVo && !NowRecord())
    Log("guide " + std::to_string(nowGuideVo->staticGuideOpenVo ? nowGuideVo->staticGuideOpenVo->id : 0) +
        " has no record for step " + std::to_string(nowGuideVo->nowStep) + "; the mask stays blank");
}

// Leaves a lifted target and the 3D block alone; RestoreTarget and SetBlocks deal with those. With
// nowGuideTip emptied, FollowButton has nothing to move even if following_ is still set.
void GuideMaskPanel::SetBlank() {
  VEYRUN_HOTFIX(&GuideMaskPanel::SetBlank, this);
  for (GuideTipComponent* tip : {guideTipUp.Get(), guideTipDown.Get()})
    if (tip) tip->gameObject()->SetActive(false);
  nowGuideTip = {};
  SetActive(colliderObj, true);
  Ui::EventListener::blockClick = true;
  SetActive(guideBtnMask, false);
}

void GuideMaskPanel::AddGuideBtn(const std::shared_ptr<GuideStep>& step) {
  VEYRUN_HOTFIX(&GuideMaskPanel::AddGuideBtn, this, step);
  Serve(step);
  const StaticGuideStepVo* record = NowRecord();
  if (!record) return;
  // A forced step with block3d false blocks UI clicks but lets 3D touches through; an unforced
  // step blocks neither.
  if (Forced()) {
    SetActive(guideBtnMask, true);
    SetActive(colliderObj, true);
    SetBlocks(true, record->block3d);
  } else {
    SetBlocks(false, false);
  }
  btnObj = {};
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &GuideMaskPanel::PointAtTarget), kPointDelay, {}, gameObject());
}

void GuideMaskPanel::PointAtTarget(const Payload&) {
  VEYRUN_HOTFIX(&GuideMaskPanel::PointAtTarget, this, Payload());
  const StaticGuideStepVo* record = NowRecord();
  if (!record) return;
  // A negative id means no fly: -1 points at the target at once, while 0 or more opens the fly
  // panel first.
  if (record->flyId < 0) {
    SetGuideBtn();
    return;
  }
  // An autoPlay step asks for no click, so the screen is uncovered already while the icon flies.
  if (record->autoPlay) {
    SetActive(colliderObj, false);
    Ui::EventListener::blockClick = false;
    SetActive(guideBtnMask, false);
  }
  // The fly panel runs its action after it closed: the target is lifted only then.
  std::shared_ptr<GuideStep> step = nowGuideVo;
  Engine::Ref<GuideMaskPanel> self(this);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Log("no panel manager for the icon fly; the target is pointed at at once");
    SetGuideBtn();
    return;
  }
  ui->CreateAsync(PANEL_ID::GuideIconFlyPanel, [self, step](Engine::GameObject* go) {
    GuideIconFlyPanel* fly = go ? go->GetComponent<GuideIconFlyPanel>() : nullptr;
    GuideMaskPanel* mask = self.Get();
    if (!fly || !mask || mask->nowGuideVo != step || !step->staticGuideStepVo) return;
    fly->Create(*step->staticGuideStepVo, [self, step] {
      // A step the engine moved past meanwhile points at nothing.
      GuideMaskPanel* m = self.Get();
      if (m && m->nowGuideVo == step) m->OnFlyClosed();
    });
  });
}

void GuideMaskPanel::OnFlyClosed() {
  VEYRUN_HOTFIX(&GuideMaskPanel::OnFlyClosed, this);
  SetGuideBtn();
}

void GuideMaskPanel::SetGuideBtn() {
  VEYRUN_HOTFIX(&GuideMaskPanel::SetGuideBtn, this);
  const StaticGuideStepVo* record = NowRecord();
  if (!record) return;
  Engine::Transform* found = GuideTargetsSeam::Get().GetMuBiaoTrasnform(record->posId, -1);
  // A target that exists but is hidden counts as missing.
  Engine::GameObject* target = found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
  btnObj = Engine::Ref<Engine::GameObject>(target);
  if (!target && record->nullContinue) {
    // btnObj is empty here too, so null passes OnGuideClick's comparison and the guide advances as
    // if the target had been clicked.
    OnGuideClick(nullptr);
    return;
  }
  // Nothing is lifted for such a step. btnObj may be set, but lastBtnParent is empty, so a later
  // RestoreTarget won't reparent the object.
  if (record->autoPlay) {
    SetActive(colliderObj, false);
    Ui::EventListener::blockClick = false;
    SetActive(guideBtnMask, false);
    GuideSeam::Get().GoNextGuide();
    return;
  }
  if (!target) return;  // shown until other code moves the guide on

  Engine::Transform* t = target->transform();
  // The sorters are shut down before the target moves and started again after Refresh, so that
  // they set themselves up under the mask. OnDestroy is called directly as a tear-down; the
  // components live on. Sorters that are disabled or inactive are left out, so they aren't started
  // by accident.
  sorters.clear();
  for (SelfNGUIRenderQueueSorter* sorter : target->GetComponentsInChildren<SelfNGUIRenderQueueSorter>())
    if (sorter->enabled() && sorter->gameObject()->activeInHierarchy()) {
      sorter->OnDestroy();
      sorters.emplace_back(sorter);
    }
  // Layer, parent and sibling index must be read before SetParent and ChangeMaskLayer overwrite
  // them; RestoreTarget has no other source for them.
  lastBtnLayer = target->layer();
  lastBtnParent = Engine::Ref<Engine::Transform>(t->parent());
  lastBtnSibling = t->GetSiblingIndex();
  t->SetParent(transform(), true);
  Tools::ChangeMaskLayer(t, gameObject()->layer());
  // Without continueGuide the target is lifted and clickable, but its click doesn't move the guide
  // on; some other caller has to.
  if (record->continueGuide) HookTarget(target, *record);
  // The allow-list entry lets this object take clicks while blockClick is set.
  Ui::EventListener::guideBtns.emplace_back(target);
  Refresh(target);
  for (const auto& ref : sorters)
    if (SelfNGUIRenderQueueSorter* sorter = ref.Get()) sorter->Start();
  SetGuideTip();
}

// Wraps one handler, onPress or onClick as the record says. The lambda keeps its own copy of the
// target's handler, because UnhookTarget moves the member away while the lambda is still running.
// The call into the mask must stay last: it can replace this very callback, and with it the
// captures.
void GuideMaskPanel::HookTarget(Engine::GameObject* target, const StaticGuideStepVo& record) {
  Ui::EventListener* listener = Ui::EventListener::Get(target);
  Engine::Ref<GuideMaskPanel> self(this);
  if (record.press) {
    ownPress_ = listener->onPress;
    hookedPress_ = true;
    listener->onPress = [self, own = ownPress_](Engine::GameObject* obj, bool pressed) {
      if (own) own(obj, pressed);
      if (GuideMaskPanel* mask = self.Get()) mask->OnGuidePress(obj, pressed);
    };
  } else {
    ownClick_ = listener->onClick;
    hookedClick_ = true;
    listener->onClick = [self, own = ownClick_](Engine::GameObject* obj) {
      if (own) own(obj);
      if (GuideMaskPanel* mask = self.Get()) mask->OnGuideClick(obj);
    };
  }
}

// The flags, not the saved handlers, tell whether a hook was made: a target with no handler of its
// own gets its empty one back, and a handler that was never wrapped isn't overwritten.
void GuideMaskPanel::UnhookTarget(Engine::GameObject* target) {
  Ui::EventListener* listener = target->GetComponent<Ui::EventListener>();
  if (listener && hookedClick_) listener->onClick = std::move(ownClick_);
  if (listener && hookedPress_) listener->onPress = std::move(ownPress_);
  ownClick_ = nullptr;
  ownPress_ = nullptr;
  hookedClick_ = false;
  hookedPress_ = false;
}

// Switching off and on makes the target's components go through disable and enable under their new
// parent.
void GuideMaskPanel::Refresh(Engine::GameObject* target) {
  target->SetActive(false);
  target->SetActive(true);
}

void GuideMaskPanel::SetGuideTip() {
  VEYRUN_HOTFIX(&GuideMaskPanel::SetGuideTip, this);
  Engine::GameObject* target = btnObj.Get();
  const StaticGuideStepVo* record = NowRecord();
  if (!target || !record) return;
  const Engine::Vector3 position = target->transform()->position();
  following_ = true;
  // A target in the lower half gets the bubble above it.
  GuideTipComponent* used = position.y <= 0 ? guideTipUp.Get() : guideTipDown.Get();
  GuideTipComponent* other = used == guideTipUp.Get() ? guideTipDown.Get() : guideTipUp.Get();
  if (other) other->gameObject()->SetActive(false);
  nowGuideTip = Engine::Ref<GuideTipComponent>(used);
  if (!used) return;
  used->gameObject()->SetActive(true);
  used->Init(record->desc, position);
}

void GuideMaskPanel::FollowButton() {
  VEYRUN_HOTFIX(&GuideMaskPanel::FollowButton, this);
  Engine::GameObject* target = btnObj.Get();
  GuideTipComponent* tip = nowGuideTip.Get();
  if (target && tip) tip->UpdatePosition(target->transform()->position());
}

void GuideMaskPanel::OnGuideClick() {
  // OnGuideClick is overloaded, so the cast is needed to pick which one's address is taken.
  VEYRUN_HOTFIX_AS(static_cast<void (GuideMaskPanel::*)()>(&GuideMaskPanel::OnGuideClick), "GuideMaskPanel.OnGuideClick",
                   this);
  OnGuideClick(btnObj.Get());
}

void GuideMaskPanel::OnGuideClick(Engine::GameObject* obj) {
  VEYRUN_HOTFIX_AS(static_cast<void (GuideMaskPanel::*)(Engine::GameObject*)>(&GuideMaskPanel::OnGuideClick),
                   "GuideMaskPanel.OnGuideClick", this, obj);
  // Advance forgets the step, so a second click before the next step arrives is ignored here.
  if (!nowGuideVo || obj != btnObj.Get()) return;
  Advance();
}

void GuideMaskPanel::OnGuidePress(Engine::GameObject* obj, bool pressed) {
  VEYRUN_HOTFIX(&GuideMaskPanel::OnGuidePress, this, obj, pressed);
  // The press itself (pressed true) does nothing; the release that follows advances.
  if (pressed || !nowGuideVo || obj != btnObj.Get()) return;
  Advance();
}

// The order matters. ResetGuideBtn still reads the step's record, so the step is dropped after it.
// GoNextGuide comes last because it may hand in the next step, which a later reset would wipe.
void GuideMaskPanel::Advance() {
  // Done here as well because ResetGuideBtn returns early for an autoPlay step.
  if (Engine::GameObject* target = btnObj.Get()) RemoveGuideBtn(target);
  ResetGuideBtn();
  nowGuideVo.reset();
  GuideSeam::Get().GoNextGuide();
}

void GuideMaskPanel::ResetGuideBtn() {
  VEYRUN_HOTFIX(&GuideMaskPanel::ResetGuideBtn, this);
  following_ = false;
  const StaticGuideStepVo* record = NowRecord();
  // An autoPlay step has already uncovered the screen; SetBlank would bring the click catcher and
  // the block back.
  if (record && record->autoPlay) return;
  SetBlank();
  RestoreTarget();
}

// Undoes SetGuideBtn from the saved fields alone, without the record, so it also works once the
// step has changed. btnObj is emptied first, which makes a repeated call a no-op.
void GuideMaskPanel::RestoreTarget() {
  Engine::GameObject* target = btnObj.Get();
  btnObj = {};
  if (!target) {
    lastBtnParent = {};
    sorters.clear();
    return;
  }
  RemoveGuideBtn(target);
  UnhookTarget(target);
  for (const auto& ref : sorters)
    if (SelfNGUIRenderQueueSorter* sorter = ref.Get()) sorter->OnDestroy();
  // If the old parent is gone, the target stays under the mask, but its sorters are still
  // restarted.
  if (Engine::Transform* parent = lastBtnParent.Get()) {
    Engine::Transform* t = target->transform();
    t->SetParent(parent, true);
    // Must follow SetParent, since the index counts among the parent's children: a button that was
    // third goes back to index 2.
    if (lastBtnSibling >= 0) t->SetSiblingIndex(lastBtnSibling);
    Tools::ChangeMaskLayer(t, lastBtnLayer);
    Refresh(target);
  }
  for (const auto& ref : sorters)
    if (SelfNGUIRenderQueueSorter* sorter = ref.Get()) sorter->Start();
  lastBtnParent = {};
  lastBtnSibling = -1;
  sorters.clear();
}

void GuideMaskPanel::PanelClose(const std::shared_ptr<GuideStep>& step) {
  VEYRUN_HOTFIX(&GuideMaskPanel::PanelClose, this, step);
  Serve(step);
  // The player has to reach the panel to close it, so the catcher and both blocks go.
  SetActive(colliderObj, false);
  SetBlocks(false, false);
  blPnClose = true;
}

void GuideMaskPanel::PanelOpen(const std::shared_ptr<GuideStep>& step) {
  VEYRUN_HOTFIX(&GuideMaskPanel::PanelOpen, this, step);
  // Cover and blocks stay as the previous step left them.
  Serve(step);
  blPnOpen = true;
}

void GuideMaskPanel::BuZhenGuide(std::shared_ptr<GuideStep> step) {
  VEYRUN_HOTFIX(&GuideMaskPanel::BuZhenGuide, this, step);
  Serve(step);
  // SetBlank leaves clicks blocked by the flag; only the catcher object is taken away again.
  SetBlank();
  SetActive(colliderObj, false);
}

void GuideMaskPanel::OnPnClose(const Payload& param) {
  VEYRUN_HOTFIX(&GuideMaskPanel::OnPnClose, this, param);
  const BasePanel* closed = PanelOf(param);
  const StaticGuideStepVo* record = NowRecord();
  if (!blPnClose || !closed || !record || closed->intPanelId != record->param) return;
  // Cleared before Advance, because the engine may serve another closing step from inside it and
  // set the flag anew.
  blPnClose = false;
  SetBlank();
  Advance();
}

void GuideMaskPanel::OnPnOpen(const Payload& param) {
  VEYRUN_HOTFIX(&GuideMaskPanel::OnPnOpen, this, param);
  const BasePanel* opened = PanelOf(param);
  const StaticGuideStepVo* record = NowRecord();
  // Unlike for closing, a panel with id 0 is ignored, even if the step's param is 0.
  if (!blPnOpen || !opened || !record || opened->intPanelId == 0 || opened->intPanelId != record->param) return;
  blPnOpen = false;
  SetBlank();
  Advance();
}

}  // namespace Veyrun
