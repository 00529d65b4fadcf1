/*
 * Runs the tutorial guides, with at most one current at a time in nowGuideStep. Init builds a
 * guide from each table row that is due, StartGuide opens the gate, and server responses then mark
 * guides as started. ListenGuideStart enters a started guide or files it in the list for its
 * trigger, from where panel, page and task events enter it. DoGuide shows the current step after
 * its delay; GoNextGuide moves the step on and raises the event that leads back to DoGuide. When
 * no step can be shown, EndGuide removes the guide and starts those that waited for it.
 */
#include "tutorial/engine/GuideCommonManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/ui/EventListener.h"
#include "tables/systems/GuideTables.h"
#include "tutorial/coaching/GuideBattleFailPanel.h"
#include "tutorial/coaching/MainCoaches.h"
#include "tutorial/engine/GuideDefine.h"
#include "tutorial/engine/GuideRows.h"
#include "tutorial/engine/TutorialGuideStep.h"
#include "ui/battle/formation/BuZhenGuideComponent.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/guide/BattleSkillGuide.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/main/MainPanel.h"

namespace Veyrun {

namespace {

// The main screen's exploration tab, where the coaching after a tutorial step leads back.
constexpr int32_t kExplorationTab = 2;

using Guide = GuideCommonManager::Guide;
using GuideList = GuideCommonManager::GuideList;
using Self = GuideCommonManager;

// Holder that can be looked at without creating the manager, which Install needs when its scope
// ends.
std::unique_ptr<GuideCommonManager>& Held() {
  static std::unique_ptr<GuideCommonManager> held;
  return held;
}

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Compares row ids, not pointers, so two guide objects made from the same row count as duplicates.
bool Has(const GuideList& list, int32_t id) {
  return std::any_of(list.begin(), list.end(), [id](const Guide& g) { return g->staticGuideOpenVo->id == id; });
}

// Matches by pointer. A guide that is not in the list leaves it unchanged, so EndGuide can call
// this on both lists without asking first.
void Remove(GuideList& list, const Guide& guide) {
  list.erase(std::remove(list.begin(), list.end(), guide), list.end());
}

// A guide without a first step gives an empty list, so no panel, page or task id matches it.
const std::vector<int32_t>& FirstParams(const TutorialGuideStep& guide) {
  static const std::vector<int32_t> none;
  const std::shared_ptr<const StaticGuideStepVo> first = guide.FirstStep();
  return first ? first->openParam : none;
}

// The panel PnOpen and PnClose carry.
const BasePanel* PanelOf(const Payload& obj) {
  // The payload may hold the panel in one of three forms. Anything else gives null, which the
  // triggers and the step waits treat as an event that does not concern them.
  if (auto* ref = obj.As<Engine::Ref<BasePanel>>()) return ref->Get();
  if (auto* panel = obj.As<BasePanel*>()) return *panel;
  if (auto* panel = obj.As<const BasePanel*>()) return *panel;
  return nullptr;
}

// Null without an exploration model; TaskFinished then reports the task as not finished.
const std::vector<int32_t>* FinishedTasks() {
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  return tanSuo ? &tanSuo->finishedTaskIds : nullptr;
}

bool TaskFinished(int32_t taskId) {
  const std::vector<int32_t>* finished = FinishedTasks();
  return finished && Lists(*finished, taskId);
}

// The closable panel on top, if any.
const BasePanel* TopPanel() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->GetAllTopPanel() : nullptr;
}

// The main screen's current page; none without a main screen.
const int32_t* MainPage() {
  // Returns a pointer to the live field rather than a copy, so a later read sees a page change.
  // Null also covers a main panel of another type.
  MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  const auto* main = scene ? dynamic_cast<const MainPanel*>(scene->mainPanel.Get()) : nullptr;
  return main ? &main->nowPage : nullptr;
}

// Narrows a step to the type this manager works with. A step of another type is logged under the
// name in `operation`, a null step is not; both give null, as does a guide without its open row.
// Code past this check can read staticGuideOpenVo directly.
Guide Ours(const std::shared_ptr<GuideStep>& step, const char* operation) {
  auto guide = std::dynamic_pointer_cast<TutorialGuideStep>(step);
  if (!guide && step)
    Engine::Debug::LogError(std::string("GuideCommonManager: ") + operation +
                            " given a step not made by MakeGuideStep");
  if (guide && !guide->staticGuideOpenVo) guide.reset();
  return guide;
}

// Responses after which start conditions are tested again. The package response goes to a handler
// of its own, which looks at the special list instead of the full one.
constexpr EventSubscription<Self> kSubscriptions[] = {
    {Opcodes::RESPONSE_MAINTASK, &Self::CheckStart},       {Opcodes::RESPONSE_ROLE_INFO, &Self::CheckStart},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &Self::CheckStart}, {Opcodes::RESPONSE_WUJING, &Self::CheckStart},
    {Opcodes::RESPONSE_DATIE, &Self::CheckStart},          {Opcodes::RESPONSE_PACKAGE, &Self::CheckStartPackage},
};

}  // namespace

// Built on first use. After Install's scope has ended, another call makes a new manager, which has
// to go through Init again.
GuideCommonManager& GuideCommonManager::Instance() {
  std::unique_ptr<GuideCommonManager>& held = Held();
  if (!held) held = std::make_unique<GuideCommonManager>();
  return *held;
}

void GuideCommonManager::Install(InstallScope& scope) {
  scope.Set<GuideSeam>(&Instance());
  // The new hook replaces the earlier one instead of chaining to it; the earlier one is kept to be
  // put back at the end of the scope.
  auto previous = std::exchange(UiToolkit::checks().guideBreak,
                                [](Engine::GameObject* clicked) { Instance().CheckGuideBreak(clicked); });
  // The click hook goes first, because it calls Instance() and could otherwise bring a new manager
  // to life. Held() is asked for the same reason. Destroy runs before the reset so that the
  // listeners are removed while the object still exists.
  scope.OnEnd([previous = std::move(previous)] {
    UiToolkit::checks().guideBreak = previous;
    if (Held()) Held()->Destroy();
    Held().reset();
  });
}

GuideCommonManager::~GuideCommonManager() {
  // Destroy has unsubscribed unless the engine is dropped while running.
  if (loaded) Subscribe(false);
  // The wait callbacks capture `this`, so they must go before the object does. This also has to
  // precede the next line, because a pending timer is found through its owner object.
  if (!stepWaits_.empty() || timerPending_) DropStepWaits();
  if (Engine::GameObject* owner = timerOwner_.Get()) Engine::Object::DestroyImmediate(owner);
}

// ---- preparing and stopping ----

void GuideCommonManager::Init() {
  VEYRUN_HOTFIX(&GuideCommonManager::Init, this);
  // A second Init without a Destroy in between changes nothing, so the listeners are not added
  // twice.
  if (loaded) return;
  loaded = true;
  startGuide = false;
  nowGuideStep.reset();
  injectStartVo.reset();
  injectConfirmVo.reset();
  nowGuideList.clear();
  nowGuideSpecialOpenList.clear();
  ClearListeningLists();
  listeningEventId.clear();
  DropStepWaits();
  Ui::EventListener::blockClick = false;

  // openBtns is read as the ids of finished guides. Without the model nothing counts as finished,
  // and just the rows without a condition get a guide.
  const OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  static const std::vector<int32_t> none;
  const std::vector<int32_t>& finished = open ? open->openBtns : none;
  if (const std::vector<StaticGuideOpenVo>* rows = GuideRows::OpenRows()) {
    for (const StaticGuideOpenVo& row : *rows) {
      if (row.conditionId != 0 && !GuideRows::OpenRow(row.conditionId))
        Engine::Debug::LogWarning("GuideCommonManager: guide " + std::to_string(row.id) + " waits for guide " +
                                  std::to_string(row.conditionId) +
                                  ", which is not in Config/GuideOpen; it never starts");
      // A conditionId of 0 means no prerequisite. For example, row 12 with conditionId 11 is
      // passed over while 11 is unfinished, gets a guide here once 11 is in the list, and is
      // passed over again when 12 itself is. If 11 ends during play, AddNextGuideStep picks up row
      // 12.
      if (Lists(finished, row.id) || (row.conditionId != 0 && !Lists(finished, row.conditionId))) continue;
      if (Has(nowGuideList, row.id) || !GuideRows::Runnable(row.id)) continue;
      // The guide gets its own copy of the row and does not depend on the table vector staying in
      // place.
      auto guide = std::make_shared<TutorialGuideStep>(std::make_shared<const StaticGuideOpenVo>(row));
      nowGuideList.push_back(guide);
      // These guides stand in both lists: the general check covers them too, while the package
      // response tests them alone.
      if (row.openCondition == 5) nowGuideSpecialOpenList.push_back(guide);
    }
  }
  // Comes last, so events find the lists already filled.
  Subscribe(true);
}

// Adding and removing go through the same tables, so a handler entered in either one is also
// dropped by Destroy.
void GuideCommonManager::Subscribe(bool on) {
  SubscribeAll(this, kSubscriptions, on);
  // The task trigger after the start check of the same response.
  static constexpr EventSubscription<Self> kTriggers[] = {
      {GameEventTypeDefine::PnOpen, &Self::OnPnOpenTrigger},
      {GameEventTypeDefine::PnClose, &Self::OnPnCloseTrigger},
      {GameEventTypeDefine::OnZhaoMuEndGuideTrigger, &Self::OnZhaoMuEndTrigger},
      {Opcodes::RESPONSE_MAINTASK, &Self::OnMainTaskFinishTrigger},
      {GameEventTypeDefine::GuideEventCommon, &Self::OnGuideEvent},
  };
  SubscribeAll(this, kTriggers, on);
}

// Until this has run, ListenGuideStart and ForceStart return without doing anything. It then makes
// a first check itself instead of waiting for the next response; CheckStart does not read the
// payload, so an empty one will do.
void GuideCommonManager::StartGuide() {
  VEYRUN_HOTFIX(&GuideCommonManager::StartGuide, this);
  if (startGuide) return;
  startGuide = true;
  CheckStart({});
}

void GuideCommonManager::Destroy() {
  VEYRUN_HOTFIX(&GuideCommonManager::Destroy, this);
  loaded = false;
  startGuide = false;
  // Cleared before the mask is closed: a mask that is still loading finds no current guide when it
  // arrives and is closed then. The guide lists stay filled until the next Init empties them.
  nowGuideStep.reset();
  DropStepWaits();
  Ui::EventListener::blockClick = false;
  Ui::EventListener::guideBtns.clear();
  CloseMask();
  Subscribe(false);
}

// The result is not put into nowGuideList; it is meant to be handed back to ListenGuideStart or
// DoGuide, which accept no other step type.
std::shared_ptr<GuideStep> GuideCommonManager::MakeGuideStep(std::shared_ptr<const StaticGuideOpenVo> openVo) {
  VEYRUN_HOTFIX(&GuideCommonManager::MakeGuideStep, this, openVo);
  if (!openVo) {
    Engine::Debug::LogError("GuideCommonManager: MakeGuideStep given no guide row");
    return nullptr;
  }
  return std::make_shared<TutorialGuideStep>(std::move(openVo));
}

// ---- detecting starts ----

void GuideCommonManager::CheckStart(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::CheckStart, this, obj);
  // Works on a copy because listening may enter and end a guide on the spot, which edits
  // nowGuideList during the loop.
  const GuideList guides = nowGuideList;
  for (const Guide& guide : guides) {
    const bool was = guide->start;
    guide->CheckStart();
    // Just a change of the flag leads on to listening, so a guide that had started earlier is not
    // filed twice. The loop stops at the first change; guides further down are tested on a later
    // call.
    if (was == guide->start) continue;
    ListenGuideStart(guide, true);
    return;
  }
}

void GuideCommonManager::CheckStartPackage(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::CheckStartPackage, this, obj);
  // Unlike CheckStart, this goes through the whole list and listens for each guide whose flag
  // changes.
  const GuideList guides = nowGuideSpecialOpenList;
  for (const Guide& guide : guides) {
    const bool was = guide->start;
    guide->CheckStart();
    if (was != guide->start) ListenGuideStart(guide, true);
  }
}

void GuideCommonManager::ForceStart() {
  VEYRUN_HOTFIX(&GuideCommonManager::ForceStart, this);
  // Goes around the wait for a panel to close: a started guide with openCondition 2 is entered at
  // once if its current step has the normal or the panel-close trigger. It does nothing while
  // another guide is current.
  if (nowGuideStep || !startGuide) return;
  const GuideList guides = nowGuideList;
  for (const Guide& guide : guides) {
    guide->CheckStart();
    const auto& step = guide->staticGuideStepVo;
    if (!guide->start || guide->staticGuideOpenVo->openCondition != 2 || !step) continue;
    if (step->openType != GuideDefine::TriggerPanelClose && step->openType != GuideDefine::TriggerNormal) continue;
    guide->CheckListen();
    EnterGuide(guide);
    return;
  }
}

// ---- listening ----

void GuideCommonManager::ListenGuideStart(std::shared_ptr<GuideStep> step, bool checkInScenePanel) {
  VEYRUN_HOTFIX(&GuideCommonManager::ListenGuideStart, this, step, checkInScenePanel);
  const Guide guide = Ours(step, "ListenGuideStart");
  if (!guide || !startGuide || !guide->start) return;
  // The result matters for the panel-close trigger below, where true means entering now instead of
  // waiting for the close event.
  const bool recorded = guide->CheckListen();
  const std::shared_ptr<const StaticGuideStepVo> first = guide->FirstStep();
  if (!first) return;
  const std::vector<int32_t>& params = first->openParam;
  switch (first->openType) {
    case GuideDefine::TriggerNormal: EnterGuide(guide); break;
    case GuideDefine::TriggerPanelOpen: {
      // Filed before the check of open panels, since the simulated event below looks for guides in
      // this list.
      panelOpenListeningList.push_back(guide);
      const UIManager* ui = UIManager::Instance();
      if (!checkInScenePanel || !ui) break;
      // The panel may be open already, in which case no open event would follow. The first listed
      // panel that is present with ifSart set is therefore reported as if it had just opened. The
      // usual handler takes the first matching guide, which can be one filed earlier than this
      // one.
      for (int32_t id : params) {
        Engine::GameObject* go = ui->GetPanelByIntId(id);
        BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
        if (!panel || !panel->ifSart) continue;
        OnPnOpenTrigger(Payload::Of(Engine::Ref<BasePanel>(panel)));
        break;
      }
      break;
    }
    case GuideDefine::TriggerPanelClose:
      if (recorded)
        EnterGuide(guide);
      else
        panelCloseListeningList.push_back(guide);
      break;
    case GuideDefine::TriggerMainTaskFinish:
      // Filed first, then tested. If another guide is current, EnterGuide returns at once and this
      // one stays in the list for a later task response.
      taskFinishListeningList.push_back(guide);
      if (!params.empty() && TaskFinished(params.front())) EnterGuide(guide);
      break;
    case GuideDefine::TriggerMainPanelIndex: {
      triggerMainPanelListeningList.push_back(guide);
      const int32_t* page = MainPage();
      // The page counts just while no closable panel lies on top of the main screen.
      if (!TopPanel() && page && Lists(params, *page)) EnterGuide(guide);
      break;
    }
    case GuideDefine::TriggerZhaoMuEnd: triggerZhaoMuEndListeningList.push_back(guide); break;
    case GuideDefine::TriggerTopPanel:
      triggerTopPanelListeningList.push_back(guide);
      EnterByTopPanel();
      break;
    default:
      // 5, 7, 8 and others: started, never entered.
      break;
  }
}

// Empties the six trigger lists together. The guides themselves remain in nowGuideList.
void GuideCommonManager::ClearListeningLists() {
  VEYRUN_HOTFIX(&GuideCommonManager::ClearListeningLists, this);
  for (GuideList* list :
       {&panelOpenListeningList, &panelCloseListeningList, &taskFinishListeningList, &triggerMainPanelListeningList,
        &triggerZhaoMuEndListeningList, &triggerTopPanelListeningList})
    list->clear();
}

bool GuideCommonManager::EnterByPanel(const GuideList& list, int32_t panelId) {
  VEYRUN_HOTFIX(&GuideCommonManager::EnterByPanel, this, list, panelId);
  // `list` is usually one of the member lists, which EnterGuide empties; the loop needs a copy.
  // True means that a guide matched, even if EnterGuide declined it because another was current.
  const GuideList guides = list;
  for (const Guide& guide : guides) {
    if (!Lists(FirstParams(*guide), panelId)) continue;
    EnterGuide(guide);
    return true;
  }
  return false;
}

void GuideCommonManager::EnterByTopPanel() {
  VEYRUN_HOTFIX(&GuideCommonManager::EnterByTopPanel, this);
  if (triggerTopPanelListeningList.empty()) return;
  if (const BasePanel* top = TopPanel()) EnterByPanel(triggerTopPanelListeningList, top->intPanelId);
}

void GuideCommonManager::EnterByMainPage(bool firstEntryOnly) {
  VEYRUN_HOTFIX(&GuideCommonManager::EnterByMainPage, this, firstEntryOnly);
  const int32_t* page = MainPage();
  if (!page) return;
  // Copied because entering a guide clears the member list.
  const GuideList guides = triggerMainPanelListeningList;
  for (const Guide& guide : guides) {
    // Asked anew on each turn, since a guide entered in the turn before may have brought up a
    // panel.
    if (TopPanel()) return;
    const std::vector<int32_t>& params = FirstParams(*guide);
    // With firstEntryOnly the page must equal the first parameter, otherwise any parameter will
    // do. For parameters {2, 3} on page 3, the call after a panel close enters the guide and the
    // call after a task response does not.
    const bool due = firstEntryOnly ? (!params.empty() && params.front() == *page) : Lists(params, *page);
    if (!due) continue;
    EnterGuide(guide);
    if (firstEntryOnly) return;
  }
}

void GuideCommonManager::OnPnOpenTrigger(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::OnPnOpenTrigger, this, obj);
  const BasePanel* panel = PanelOf(obj);
  if (!panel) return;
  // Guides waiting for this particular panel come before those waiting for a top panel. Entering
  // one clears both lists, so the second call then finds at most followers of a guide that ended
  // at once.
  if (!panelOpenListeningList.empty()) EnterByPanel(panelOpenListeningList, panel->panelId);
  EnterByTopPanel();
}

void GuideCommonManager::OnPnCloseTrigger(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::OnPnCloseTrigger, this, obj);
  const BasePanel* panel = PanelOf(obj);
  if (!panel) return;
  // Null for a panel other than the victory screen, which leaves the tower filter below switched
  // off.
  const auto* win = dynamic_cast<const BattleWinPanel*>(panel);
  const bool towerWin = win && win->battleType == BattleTypeDefine::WUJIN;
  const GuideList guides = panelCloseListeningList;
  for (const Guide& guide : guides) {
    if (!Lists(FirstParams(*guide), panel->panelId)) continue;
    // After a tower victory only a tower guide is due.
    if (towerWin && guide->staticGuideOpenVo->openCondition != 7) continue;
    EnterGuide(guide);
    break;
  }
  // Also reached after a guide was entered above; while that one is current, EnterGuide turns
  // further ones away.
  EnterByMainPage(false);
  EnterByTopPanel();
}

void GuideCommonManager::OnMainTaskFinishTrigger(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::OnMainTaskFinishTrigger, this, obj);
  const GuideList guides = taskFinishListeningList;
  for (const Guide& guide : guides) {
    // The first parameter is the task id. Whether it is finished is read from the exploration
    // model and not from the payload, so the response must have reached the model before this
    // runs.
    const std::vector<int32_t>& params = FirstParams(*guide);
    if (params.empty() || !TaskFinished(params.front())) continue;
    EnterGuide(guide);
    break;
  }
  EnterByMainPage(true);
}

void GuideCommonManager::OnZhaoMuEndTrigger(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::OnZhaoMuEndTrigger, this, obj);
  if (!triggerZhaoMuEndListeningList.empty()) EnterGuide(triggerZhaoMuEndListeningList.front());
}

// ---- entering and showing ----

void GuideCommonManager::EnterGuide(const Guide& guide) {
  VEYRUN_HOTFIX(&GuideCommonManager::EnterGuide, this, guide);
  // Keeps a second guide from replacing the current one; callers need not test for it.
  if (nowGuideStep || !guide) return;
  // Has to happen before DoGuide and EndGuide: EndGuide may file follow-up guides in these lists,
  // and clearing them afterwards would lose those.
  ClearListeningLists();
  // A guide that cannot show its step is over at once, rather than current with nothing shown.
  if (!DoGuide(guide)) EndGuide(guide);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnGoNextGuide);
}

// Shows the guide's present step, at entry and again after each advance. False means there is
// nothing to show, and the caller then has to call EndGuide.
bool GuideCommonManager::DoGuide(std::shared_ptr<GuideStep> step) {
  VEYRUN_HOTFIX(&GuideCommonManager::DoGuide, this, step);
  const Guide guide = Ours(step, "DoGuide");
  if (!guide) return false;
  // Waits left from the step before would otherwise fire into this one.
  DropStepWaits();
  // No step row remains, so the guide is over.
  if (!guide->staticGuideStepVo) {
    CloseMask();
    return false;
  }
  // Set before the mask is requested, because the load callback closes a mask that arrives without
  // a current guide.
  nowGuideStep = guide;
  OpenMask();
  const StaticGuideStepVo& row = *guide->staticGuideStepVo;
  // Holds its own reference to the guide, so GuidePanelLogic can compare it with the current one
  // when the wait ends.
  const auto act = [this, guide] { GuidePanelLogic(guide); };
  // One float column serves as seconds, panel id or event id, depending on the delay type: 2.5 is
  // a wait of 2.5 seconds, but as an id it is cut to 2. Whole numbers are exact in a float up to
  // 16777216.
  const int32_t panelId = static_cast<int32_t>(row.delayParam);
  const auto panelIs = [panelId](const Payload& obj) {
    const BasePanel* panel = PanelOf(obj);
    return panel && panel->intPanelId == panelId;
  };
  switch (row.delayType) {
    case GuideDefine::DelayNone: act(); break;
    case GuideDefine::DelayPanelOpen: WaitFor(GameEventTypeDefine::PnOpen, panelIs, act); break;
    case GuideDefine::DelayTime: WaitTime(row.delayParam, act); break;
    case GuideDefine::DelayEvent:
      WaitFor(
          static_cast<int32_t>(row.delayParam), [](const Payload&) { return true; }, act);
      break;
    case GuideDefine::DelayPanelClose: WaitFor(GameEventTypeDefine::PnClose, panelIs, act); break;
    default:
      Engine::Debug::LogError("GuideCommonManager: guide " + std::to_string(guide->staticGuideOpenVo->id) + " step " +
                              std::to_string(row.step) + " has delay type " + std::to_string(row.delayType) +
                              ", which none is; the guide ends");
      // The guide is still current at this point; EndGuide, which the caller runs on false, clears
      // it.
      CloseMask();
      return false;
  }
  return true;
}

void GuideCommonManager::GuidePanelLogic(const Guide& guide) {
  VEYRUN_HOTFIX(&GuideCommonManager::GuidePanelLogic, this, guide);
  // Ignores a call for a guide that is no longer current or has no step left.
  if (guide != nowGuideStep || !guide->staticGuideStepVo) return;
  const StaticGuideStepVo& row = *guide->staticGuideStepVo;
  switch (row.guideType) {
    case GuideDefine::ClickBtn: WithMask([guide](GuideMaskPanelBase& mask) { mask.AddGuideBtn(guide); }); break;
    case GuideDefine::PanelClose: WithMask([guide](GuideMaskPanelBase& mask) { mask.PanelClose(guide); }); break;
    case GuideDefine::PanelOpen: WithMask([guide](GuideMaskPanelBase& mask) { mask.PanelOpen(guide); }); break;
    case GuideDefine::WaitMessage:
      _3DClickListener::blockClick = row.block3d;
      // Notes the awaited event for the duration of the wait. Whatever payload it carries, its
      // first occurrence clears the note and advances the guide.
      listeningEventId.push_back(row.param);
      WaitFor(
          row.param, [](const Payload&) { return true; },
          [this] {
            listeningEventId.clear();
            GoNextGuide();
          });
      break;
    case GuideDefine::OpenFailGuide: {
      CloseMask();
      // Copied out of the row because the callback may run after GoNextGuide below has moved the
      // guide to another step.
      const int32_t coach = row.param;
      if (UIManager* ui = UIManager::Instance())
        ui->CreateAsync(PANEL_ID::GuideBattleFailPanel, [coach](Engine::GameObject* panel) {
          if (!panel) return;
          BattleCoachSetUpSeam::Get().Init(panel, coach);
          // The chosen coach is followed by the way back to the exploration tab.
          if (auto* coaching = panel->GetComponent<GuideBattleFailPanel>())
            coaching->Init(std::make_shared<BFGMainMenu>(kExplorationTab));
        });
      // Does not wait for the coaching panel; the next step may begin while it is still loading.
      GoNextGuide();
      break;
    }
    case GuideDefine::OpenBuZhanGuide: {
      // This step needs the formation screen to be open already. Otherwise the error is logged and
      // the step stays current.
      Engine::GameObject* go = UIManager::Instance() ? UIManager::Instance()->GetPanelByIntId(PANEL_ID::BuZhenPanel)
                                                     : nullptr;
      BuZhenPanel* formation = go ? go->GetComponent<BuZhenPanel>() : nullptr;
      if (BuZhenGuideComponent* drag = formation ? formation->buZhenGuideComponent.Get() : nullptr)
        drag->StartGuide(row.posId);
      else
        Engine::Debug::LogError("GuideCommonManager: guide " + std::to_string(guide->staticGuideOpenVo->id) +
                                " step " + std::to_string(row.step) +
                                " starts a formation guide, but no formation screen is open");
      break;
    }
    default:
      // The step stays shown until other code advances it.
      break;
  }
}

// ---- advancing and ending ----

void GuideCommonManager::GoNextGuide() {
  VEYRUN_HOTFIX(&GuideCommonManager::GoNextGuide, this);
  if (!nowGuideStep) return;
  // Moves just the step pointer. The event on the next line makes OnGuideEvent show the new step
  // or end the guide, so advancing depends on the subscriptions being active.
  nowGuideStep->GoNext();
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEventCommon);
}

void GuideCommonManager::OnGuideEvent(const Payload& obj) {
  VEYRUN_HOTFIX(&GuideCommonManager::OnGuideEvent, this, obj);
  if (!nowGuideStep) return;
  // A copy, not the member: EndGuide takes its argument by reference and resets nowGuideStep,
  // which would empty the argument midway. Other code raising this event without advancing has the
  // same step shown again.
  const Guide guide = nowGuideStep;
  if (!DoGuide(guide)) EndGuide(guide);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnGoNextGuide);
}

void GuideCommonManager::EndGuide(const Guide& guide) {
  VEYRUN_HOTFIX(&GuideCommonManager::EndGuide, this, guide);
  DropStepWaits();
  // Collected while the ended guide is still listed, so a row that names itself as its condition
  // is not made again.
  const GuideList next = AddNextGuideStep(*guide->staticGuideOpenVo);
  Remove(nowGuideList, guide);
  Remove(nowGuideSpecialOpenList, guide);
  // Must come before the loop, or EnterGuide would refuse the followers because a guide is still
  // current.
  if (nowGuideStep == guide) nowGuideStep.reset();
  for (const Guide& follow : next) {
    follow->CheckStart();
    ListenGuideStart(follow, true);
  }
}

GuideCommonManager::GuideList GuideCommonManager::AddNextGuideStep(const StaticGuideOpenVo& vo) {
  VEYRUN_HOTFIX(&GuideCommonManager::AddNextGuideStep, this, vo);
  GuideList made;
  const std::vector<StaticGuideOpenVo>* rows = GuideRows::OpenRows();
  if (!rows) return made;
  const OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  for (const StaticGuideOpenVo& row : *rows) {
    // Takes the rows that waited for the ended guide: after guide 11, rows 12 and 13 with
    // conditionId 11 both get one. As new guides join the list right away, a repeated row id is
    // made once.
    if (row.conditionId != vo.id || Has(nowGuideList, row.id) || !GuideRows::Runnable(row.id)) continue;
    if (open && Lists(open->openBtns, row.id)) continue;
    auto guide = std::make_shared<TutorialGuideStep>(std::make_shared<const StaticGuideOpenVo>(row));
    nowGuideList.push_back(guide);
    made.push_back(guide);
  }
  return made;
}

void GuideCommonManager::CheckGuideBreak(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&GuideCommonManager::CheckGuideBreak, this, clicked);
  GuideMaskPanelBase* mask = GuideMaskPanel();
  Engine::GameObject* target = mask ? mask->btnObj.Get() : nullptr;
  // Without a highlighted button no click breaks the guide. With one, a click on anything else
  // ends the whole guide, not just the step; a null `clicked` counts as elsewhere.
  if (!nowGuideStep || !target || clicked == target) return;
  // Keeps the guide alive and the argument valid while EndGuide resets the member.
  const Guide guide = nowGuideStep;
  CloseMask();
  guide->FinishGuide();
  EndGuide(guide);
}

// ---- what other screens read ----

GuideCommonManagerBase::StepState GuideCommonManager::NowGuideStep() const {
  VEYRUN_HOTFIX(&GuideCommonManager::NowGuideStep, this);
  if (!nowGuideStep) return {};
  // A current guide without a step row reports -1 as its step id; with no current guide the whole
  // state is the default one.
  const int32_t stepId = nowGuideStep->staticGuideStepVo ? nowGuideStep->staticGuideStepVo->id : -1;
  return {nowGuideStep->staticGuideOpenVo->id, nowGuideStep->nowStep, nowGuideStep->staticGuideOpenVo->forceGuide,
          stepId};
}

GuideMaskPanelBase* GuideCommonManager::GuideMaskPanel() const {
  VEYRUN_HOTFIX(&GuideCommonManager::GuideMaskPanel, this);
  // Null until the load callback has stored the panel, so callers must expect no mask even after
  // OpenMask. WithMask covers that gap.
  Engine::GameObject* go = maskObject_.Get();
  return go ? go->GetComponent<GuideMaskPanelBase>() : nullptr;
}

bool GuideCommonManager::InSkillGuide() const {
  VEYRUN_HOTFIX(&GuideCommonManager::InSkillGuide, this);
  // Read from the battle skill guide's own flag; it says nothing about nowGuideStep.
  return BattleSkillGuide::InSkillGuide;
}

// ---- step waits ----

void GuideCommonManager::WaitFor(int32_t eventId, std::function<bool(const Payload&)> accept,
                                 std::function<void()> then) {
  VEYRUN_HOTFIX(&GuideCommonManager::WaitFor, this, eventId, accept, then);
  // The serial number makes the name unique, which lets the callback find its own entry in
  // stepWaits_ although it cannot capture the listener being built from it.
  const std::string name = "GuideCommonManager.wait" + std::to_string(++waitSerial_);
  // Shared by the copies of the callback, so a copy still held by a running dispatch cannot act a
  // second time.
  auto fired = std::make_shared<bool>(false);
  CallBackFunctionWithObject listener = CallBackFunctionWithObject::Named(
      this, name, [this, eventId, name, accept = std::move(accept), then = std::move(then), fired](const Payload& obj) {
        // An event that is not accepted, such as another panel opening, leaves the wait in place.
        if (*fired || !accept(obj)) return;
        *fired = true;
        // The entry is taken out before `then` runs, because `then` may show the next step, which
        // drops the remaining waits and adds new ones.
        auto it = std::find_if(stepWaits_.begin(), stepWaits_.end(),
                               [&](const StepWait& w) { return w.listener.operation().name == name; });
        if (it != stepWaits_.end()) {
          EventCenter::instance().RemoveListener(eventId, it->listener);
          stepWaits_.erase(it);
        }
        // A wait outlives nothing: without a current guide it has nothing to do.
        if (nowGuideStep) then();
      });
  // Registered before the move on the next line, which leaves `listener` without its content.
  EventCenter::instance().AddListener(eventId, listener);
  stepWaits_.push_back({eventId, std::move(listener)});
}

void GuideCommonManager::WaitTime(float seconds, std::function<void()> then) {
  VEYRUN_HOTFIX(&GuideCommonManager::WaitTime, this, seconds, then);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError("GuideCommonManager: no time line; a delayed step acts at once");
    // Losing the delay is preferred to a guide that stays stuck on this step.
    then();
    return;
  }
  timerPending_ = true;
  const TimeLineCall call =
      TimeLineCall::Named(this, "GuideCommonManager.delay", [this, then = std::move(then)](const Payload&) {
        // Cleared before `then`, which may start another timer and set the flag again.
        timerPending_ = false;
        if (nowGuideStep) then();
      });
  // Tied to an owner object, through which DropStepWaits can cancel it.
  timeLine->AddTimeEvent(call, seconds, {}, TimerOwner());
}

void GuideCommonManager::DropStepWaits() {
  VEYRUN_HOTFIX(&GuideCommonManager::DropStepWaits, this);
  // Moved out first, so the loop runs over a list that nothing else changes.
  std::vector<StepWait> waits = std::move(stepWaits_);
  stepWaits_.clear();
  for (const StepWait& w : waits) EventCenter::instance().RemoveListener(w.eventId, w.listener);
  // The flag spares the time line a search when no timer is running. Removal goes by owner and so
  // covers whatever is scheduled under that object.
  if (timerPending_) {
    timerPending_ = false;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      if (Engine::GameObject* owner = timerOwner_.Get()) timeLine->RemoveTimeEventByGameobject(owner);
  }
}

Engine::GameObject* GuideCommonManager::TimerOwner() {
  VEYRUN_HOTFIX(&GuideCommonManager::TimerOwner, this);
  if (Engine::GameObject* owner = timerOwner_.Get()) return owner;
  Engine::GameObject* owner = Engine::GameObject::Create("GuideCommonManager");
  // The owner has to outlive scene changes, or a delay running across one would lose it. If it is
  // gone all the same, the next call makes another.
  Engine::SceneManager::DontDestroyOnLoad(owner);
  timerOwner_ = owner;
  return owner;
}

// ---- the mask ----

void GuideCommonManager::OpenMask() {
  VEYRUN_HOTFIX(&GuideCommonManager::OpenMask, this);
  // Repeated calls are harmless: a mask that is present or on its way is not requested again.
  if (maskObject_.Get() || maskLoading_) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("GuideCommonManager: no panel manager; the guide mask is not opened");
    return;
  }
  // Set before the request, since the callback clears it and could run before CreateAsync returns.
  maskLoading_ = true;
  ui->CreateAsync(PANEL_ID::GuideMaskPanel,
                  [self = Engine::Ref<Engine::Trackable>(this), this](Engine::GameObject* go) {
                    // The manager may be gone by the time the panel arrives; no member is touched
                    // before this check.
                    if (!self.Get()) return;
                    maskLoading_ = false;
                    if (!go) {
                      Engine::Debug::LogError("GuideCommonManager: the guide mask did not open");
                      maskPending_ = nullptr;
                      return;
                    }
                    maskObject_ = go;
                    // Closed (or the guide over) while it loaded.
                    if (!nowGuideStep) {
                      // CloseMask cannot stop a load under way, so the late panel is removed here.
                      // It was stored just above so that CloseMask can find it.
                      CloseMask();
                      return;
                    }
                    // The slot is emptied before the operation runs, so an operation queued from
                    // inside it is kept.
                    if (auto pending = std::exchange(maskPending_, nullptr))
                      if (GuideMaskPanelBase* mask = GuideMaskPanel()) pending(*mask);
                  });
}

void GuideCommonManager::CloseMask() {
  VEYRUN_HOTFIX(&GuideCommonManager::CloseMask, this);
  // A queued operation belongs to the mask being closed and must not run on the next one.
  maskPending_ = nullptr;
  Engine::GameObject* go = maskObject_.Get();
  // Cleared before the destruction, so GuideMaskPanel reports no mask from here on.
  maskObject_ = nullptr;
  if (!go) return;
  // The panel manager destroys by id, which is right just when the panel under that id is this
  // object. Otherwise the object is destroyed directly and the registered panel is left alone.
  if (UIManager* ui = UIManager::Instance(); ui && ui->GetPanelByIntId(PANEL_ID::GuideMaskPanel) == go)
    ui->Destroy(PANEL_ID::GuideMaskPanel);
  else
    Engine::Object::Destroy(go);
}

void GuideCommonManager::WithMask(std::function<void(GuideMaskPanelBase&)> operation) {
  VEYRUN_HOTFIX(&GuideCommonManager::WithMask, this, operation);
  if (GuideMaskPanelBase* mask = GuideMaskPanel()) {
    operation(*mask);
    return;
  }
  // There is one slot: a later operation replaces one still waiting, so the mask comes up showing
  // the latest request. OpenMask starts a load if none is running.
  maskPending_ = std::move(operation);
  OpenMask();
}

}  // namespace Veyrun
