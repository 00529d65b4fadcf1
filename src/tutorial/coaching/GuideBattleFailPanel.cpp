/*
 * Runs the coaching as a loop of delayed steps. StartGuide picks the coaches and makes the first
 * one current; CheckGuide hides the tips and sets a timer; NextStep then asks the current coach
 * for a step and points at its target. A tap on the target, reported by CheckClick, or a server
 * answer the step waits for leads back to CheckGuide. When a coach has no more steps the next in
 * the queue takes over, and with an empty queue the panel closes itself. The flags of the current
 * step decide which of these signals count.
 */
#include "tutorial/coaching/GuideBattleFailPanel.h"

#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tutorial/coaching/BattleFailGuide.h"
#include "tutorial/coaching/HeroCoaches.h"
#include "tutorial/coaching/MainCoaches.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/main/guide/GuideTipComponent.h"

namespace Veyrun {

Engine::Ref<GuideBattleFailPanel> GuideBattleFailPanel::instance;

Prefab::Node GuideBattleFailPanel::Describe() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Describe);
  using namespace Prefab;
  using P = GuideBattleFailPanel;
  // No background and no close background: taps reach the screens below, and the top-panel
  // lookup never finds the coaching itself.
  return Node("GuideBattleFailPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "GuideBattleFailPanel";
        panel.intPanelId = PANEL_ID::GuideBattleFailPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("guideTipUp").Children({GuideTipComponent::Describe(true)}).BindAt("GuideTip", &P::guideTipUp),
          Node("guideTipDown").Children({GuideTipComponent::Describe(true)}).BindAt("GuideTip", &P::guideTipDown),
      });
}

void GuideBattleFailPanel::Awake() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Awake, this);
  BasePanel::Awake();
  instance = this;
  if (GuideTipComponent* down = guideTipDown.Get()) down->below = true;
  HideTips();
  // The order matters twice: without an Init call StartGuide prefers earlier coaches, and
  // Init(type) takes a position in this list. SetBattleType also expects BFGMainLevel at
  // `kMainLevelCoach`, so a coach inserted or moved here shifts the meaning of those numbers.
  allGuideList.clear();
  allGuideList.push_back(std::make_unique<BFGHeroLevel>());
  allGuideList.push_back(std::make_unique<BFGHeroEquip>());
  allGuideList.push_back(std::make_unique<BFGHeroShenQi>());
  allGuideList.push_back(std::make_unique<BFGHeroShenGe>());
  allGuideList.push_back(std::make_unique<BFGHeroShenHua>());
  allGuideList.push_back(std::make_unique<BFGMainSkill>());
  allGuideList.push_back(std::make_unique<BFGChenLiePin>());
  allGuideList.push_back(std::make_unique<BFGTuJian>());
  allGuideList.push_back(std::make_unique<BFGMainLevel>());
}

void GuideBattleFailPanel::Start() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Start, this);
  BasePanel::Start();
  Listen(true);
  // To affect which coaches are chosen, Init has to run after Awake, which fills the list, and
  // before this call, which reads `inited` and the queue.
  StartGuide();
}

void GuideBattleFailPanel::Update() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Update, this);
  // The tip follows a target that moves, for instance in a scrolling list. Both references read as
  // null once their object is gone, and then nothing is moved.
  Engine::Transform* target = nowTransform.Get();
  GuideTipComponent* tip = nowGuidwTip.Get();
  if (target && tip) tip->UpdatePosition(target->position());
}

void GuideBattleFailPanel::OnDestroy() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnDestroy, this);
  Listen(false);
  // A NextStep may still be waiting on the timer; it was registered under this game object, so it
  // is removed here before it can run on a destroyed panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  nowTransform = {};
  BasePanel::OnDestroy();
}

void GuideBattleFailPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Listen, this, on);
  // Makes repeated calls harmless: handlers are not added twice, and OnDestroy may run without
  // Start having registered them.
  if (on == listening_) return;
  listening_ = on;
  using P = GuideBattleFailPanel;
  // One table serves both directions, so what is added is exactly what is removed. A new event
  // needs its entry here, a handler and a flag that NextStep copies.
  const std::pair<int32_t, void (P::*)(const Payload&)> handlers[] = {
      {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnCheckEventHero},
      {Opcodes::RESPONSE_ROLE_SKILL, &P::OnCheckEventSkill},
      {Opcodes::RESPONSE_CHENLIEPIN, &P::OnCheckEventChenLiePin},
      {Opcodes::RESPONSE_HERO_TUJIAN, &P::OnCheckEventTuJianGuan},
      {Opcodes::RESPONSE_ROLE_INFO, &P::OnCheckEventRoleInfo},
      {GameEventTypeDefine::FailGuideEventCommon, &P::OnCheckEventCommon},
  };
  EventCenter& bus = EventCenter::instance();
  for (const auto& [event, handler] : handlers) {
    if (on)
      bus.AddListener(event, CallBackFunctionWithObject::Make(this, handler));
    else
      bus.RemoveListener(event, CallBackFunctionWithObject::Make(this, handler));
  }
}

void GuideBattleFailPanel::SetBattleType(int32_t type) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::SetBattleType, this, type);
  battleType = type;
  // Before Awake the list is empty; the type is then kept in `battleType` but reaches no coach.
  if (allGuideList.size() <= static_cast<size_t>(kMainLevelCoach)) return;
  if (auto* mainLevel = dynamic_cast<BFGMainLevel*>(allGuideList[kMainLevelCoach].get()))
    mainLevel->SetBattleType(type);
}

void GuideBattleFailPanel::Init(int32_t type) {
  VEYRUN_HOTFIX_AS(static_cast<void (GuideBattleFailPanel::*)(int32_t)>(&GuideBattleFailPanel::Init),
                   "GuideBattleFailPanel.Init", this, type);
  // Set before the index is checked, so even a refused index turns off the automatic choice. If
  // nothing else was queued, StartGuide finds an empty queue and closes the panel.
  inited = true;
  if (type < 0 || type >= static_cast<int32_t>(allGuideList.size())) {
    Engine::Debug::LogError("GuideBattleFailPanel: no coach at index " + std::to_string(type) + "; none is added");
    return;
  }
  BattleFailGuide* coach = allGuideList[static_cast<size_t>(type)].get();
  // The queue holds plain pointers; `allGuideList` owns the coach. One that does not apply at this
  // moment is dropped and not asked again later.
  if (coach->CheckGuide()) nowGuideList.push_back(coach);
}

void GuideBattleFailPanel::Init(std::shared_ptr<BattleFailGuide> battleFailGuide) {
  // The cast picks this overload, and the hot-fix name differs from that of the other Init so that
  // the two can be told apart.
  VEYRUN_HOTFIX_AS(
      static_cast<void (GuideBattleFailPanel::*)(std::shared_ptr<BattleFailGuide>)>(&GuideBattleFailPanel::Init),
      "GuideBattleFailPanel.InitGuide", this, battleFailGuide);
  inited = true;
  if (!battleFailGuide) return;
  if (battleFailGuide->CheckGuide()) nowGuideList.push_back(battleFailGuide.get());
  // Ownership is taken even when the coach was not queued. The plain pointer queued above stays
  // valid because moving the shared pointer does not move the coach.
  handed_.push_back(std::move(battleFailGuide));
}

void GuideBattleFailPanel::CheckClick(Engine::Transform* clickTrans) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::CheckClick, clickTrans);
  GuideBattleFailPanel* panel = instance.Get();
  // Until a first target is set there is nothing to compare with, so early taps are ignored and do
  // not close the coaching.
  if (!panel || !panel->nowTransform.Get()) return;
  if (clickTrans != panel->nowTransform.Get()) {
    panel->Close();
    return;
  }
  // A step that waits for an answer is not advanced by the tap; the matching handler does that.
  // `checkEventRoleInfo` is left out on purpose of its rule: such a step ends on the tap as well
  // as on the answer.
  if (panel->checkEventCommon || panel->checkEventHero || panel->checkEventSkill || panel->checkEventChenLiePin ||
      panel->checkEventTuJianGuan)
    return;
  panel->CheckGuide();
}

void GuideBattleFailPanel::StartGuide() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::StartGuide, this);
  nextDelay = kFirstDelay;
  HideTips();
  // Takes the first coaches in list order that apply, up to `kChosen`. The queue is left alone
  // after an Init, because it then holds what the opener asked for.
  if (!inited) {
    nowGuideList.clear();
    for (const auto& coach : allGuideList) {
      if (coach->CheckGuide()) nowGuideList.push_back(coach.get());
      if (nowGuideList.size() >= kChosen) break;
    }
  }
  if (nowGuideList.empty()) {
    Close();
    return;
  }
  nowGuide = nowGuideList.front();
  // The current coach leaves the queue, which from here on holds only those still waiting.
  nowGuideList.erase(nowGuideList.begin());
  nowGuide->StartGuide();
  CheckGuide();
}

void GuideBattleFailPanel::CheckGuide() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::CheckGuide, this);
  HideTips();
  // The coach is asked after the delay, so its answer reflects the screen as it is by then.
  // Without a timeline no step is scheduled and the tips stay hidden.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &GuideBattleFailPanel::NextStep), nextDelay, {}, gameObject());
}

void GuideBattleFailPanel::NextStep(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::NextStep, this, Payload());
  std::optional<BattleFailGuideInfo> step;
  // The coach is asked even when a tutorial guide is open; its step is then dropped by the test
  // below.
  if (nowGuide) step = nowGuide->GetNextStep();
  const UIManager* ui = UIManager::Instance();
  // A running tutorial guide ends the coach in progress.
  if (!step || (ui && ui->HadOpenPanel(PANEL_ID::GuideMaskPanel))) {
    if (nowGuideList.empty()) {
      Close();
      return;
    }
    nowGuide = nowGuideList.front();
    nowGuideList.erase(nowGuideList.begin());
    // The next coach is also asked after a delay, the one left by the last step shown, since
    // `nextDelay` is not reset here.
    CheckGuide();
    return;
  }
  // All flags are overwritten with each step, so an answer that only an earlier step waited for no
  // longer advances anything.
  checkEventCommon = step->checkEventCommon;
  checkEventHero = step->checkEventHero;
  checkEventSkill = step->checkEventSkill;
  checkEventChenLiePin = step->checkEventChenLiePin;
  checkEventTuJianGuan = step->checkEventTuJianGuan;
  checkEventRoleInfo = step->checkEventRoleInfo;
  if (step->buttonId < 0) {
    GoSpecial(step->buttonId);
  } else {
    // A control the coach found itself comes first; the lookup by id serves steps made from an id.
    Engine::Transform* target = step->buttonTransform.Get();
    if (!target) target = GuideTargetsSeam::Get().GetMuBiaoTrasnform(step->buttonId, -1);
    // No target: nothing is shown and the previous one stays current.
    if (target) SetGuidePosition(target, step->desc, step->hideBg);
  }
  // The delay of a step is the wait after it, before the following question: a step with 1.1 is
  // shown now, and the next one is asked for 1.1 after its tap or answer.
  nextDelay = step->delay;
}

void GuideBattleFailPanel::SetGuidePosition(Engine::Transform* ts, const std::string& desc, bool hideBG) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::SetGuidePosition, this, ts, desc, hideBG);
  // Set before the early return, so a step without a text has no tip but still has a target that
  // taps are compared with.
  nowTransform = ts;
  HideTips();
  if (!ts || desc.empty()) return;
  const Engine::Vector3 at = ts->position();
  // The sign of the world height picks the tip: a target at y 0 or -2 gets `guideTipUp`, one at y
  // 2 gets `guideTipDown`.
  GuideTipComponent* tip = at.y <= 0 ? guideTipUp.Get() : guideTipDown.Get();
  if (!tip) return;
  tip->gameObject()->SetActive(true);
  tip->Init(desc, at);
  nowGuidwTip = tip;
  tip->SetHideBg(hideBG);
}

void GuideBattleFailPanel::GoSpecial(int32_t id) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::GoSpecial, this, id);
  // Other negative ids do nothing but close the panel, which happens on every path through this
  // method.
  if (id == BFGMainLevel::kGoWeakestEnemy) {
    if (TanSuo3DScene* scene = BFGMainLevel::ExplorationScene()) {
      scene->trackingCell = scene->GetLowLevelEnemy();
      scene->GetTrackingRoute();
      TanSuo3DMainCharactorCell* hero = scene->mainCharactor.Get();
      // A missing hero or tracking component skips just the effect; the auto-tracking event is
      // still sent.
      if (TanSuo3DTrackingComponent* tracking = hero ? hero->trackingComponent.Get() : nullptr)
        tracking->ShowEft(2, 0, false);
      EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
    } else {
      Engine::Debug::LogWarning("GuideBattleFailPanel: no exploration scene to head for its weakest enemy");
    }
  }
  Close();
}

void GuideBattleFailPanel::OnCheckEventCommon(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventCommon, this, Payload());
  // The handlers share this pattern: the answer's content is not read, and its arrival counts only
  // if the current step set the matching flag. The same answers also arrive in ordinary play and
  // must not push the coaching forward.
  if (checkEventCommon) CheckGuide();
}

void GuideBattleFailPanel::OnCheckEventHero(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventHero, this, Payload());
  if (checkEventHero) CheckGuide();
}

void GuideBattleFailPanel::OnCheckEventSkill(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventSkill, this, Payload());
  if (checkEventSkill) CheckGuide();
}

void GuideBattleFailPanel::OnCheckEventChenLiePin(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventChenLiePin, this, Payload());
  if (checkEventChenLiePin) CheckGuide();
}

void GuideBattleFailPanel::OnCheckEventTuJianGuan(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventTuJianGuan, this, Payload());
  if (checkEventTuJianGuan) CheckGuide();
}

void GuideBattleFailPanel::OnCheckEventRoleInfo(const Payload&) {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::OnCheckEventRoleInfo, this, Payload());
  if (checkEventRoleInfo) CheckGuide();
}

void GuideBattleFailPanel::HideTips() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::HideTips, this);
  // Tips are only switched off. `nowTransform` keeps its target, so CheckClick goes on comparing
  // taps with it during the wait for the next step.
  for (GuideTipComponent* tip : {guideTipUp.Get(), guideTipDown.Get()})
    if (tip) tip->gameObject()->SetActive(false);
}

void GuideBattleFailPanel::Close() {
  VEYRUN_HOTFIX(&GuideBattleFailPanel::Close, this);
  // The panel is destroyed through the manager by its id, so callers return right after Close and
  // do not touch the queue again.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::GuideBattleFailPanel);
}

}  // namespace Veyrun
