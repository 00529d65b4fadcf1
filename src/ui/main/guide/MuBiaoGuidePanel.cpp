/*
 * Runs the pointer guide on screen. The Create overloads prepare a walker or a one-step pointer
 * and call GoNextGuide, which arms the wait of the coming step by timer or event; SetNextGuide
 * then takes the step and shows a tip at its target. A click on that target, reported through
 * CheckClick, starts the next round, and a click elsewhere ends the guide. closing_ marks a panel
 * on its way out, so the static calls no longer find it and late timers do nothing.
 */
#include "ui/main/guide/MuBiaoGuidePanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "ui/main/guide/GuideTipComponent.h"
#include "ui/main/guide/MuBiaoGuide.h"

namespace Veyrun {
namespace {

using CreateByGoal = void (MuBiaoGuidePanel::*)(int32_t);
using CreateById = void (MuBiaoGuidePanel::*)(int32_t, int32_t, int32_t);
using CreatePointer = void (MuBiaoGuidePanel::*)(Engine::Transform*, Engine::Vector3, const std::string&);

void Log(const std::string& text) { Engine::Debug::LogError("MuBiaoGuidePanel: " + text); }

// Adding and removing each build the callback afresh, so both use this helper to name the same
// panel and method.
CallBackFunctionWithObject DelayListener(MuBiaoGuidePanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &MuBiaoGuidePanel::SetNextGuideDelay);
}

}  // namespace

Engine::Ref<MuBiaoGuidePanel> MuBiaoGuidePanel::instance;

MuBiaoGuidePanel* MuBiaoGuidePanel::Current() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::Current);
  MuBiaoGuidePanel* panel = instance.Get();
  // A closing panel counts as none, even while `instance` still refers to it.
  return panel && !panel->closing_ ? panel : nullptr;
}

Prefab::Node MuBiaoGuidePanel::Describe() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::Describe);
  using namespace Prefab;
  using P = MuBiaoGuidePanel;
  // Each wrapper node holds its own child named GuideTip, so the two bindings reach different
  // components. Neither tip has a sized box, so the sideways limit applies to the box's centre.
  return Node("MuBiaoGuidePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MuBiaoGuidePanel";
        // DestroyPanel looks the panel up under this same id.
        panel.intPanelId = PANEL_ID::MuBiaoGuidePanel;
        // The guide is driven by taps and must not linger after its end.
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("guideTipUp").Children({GuideTipComponent::Describe()}).BindAt("GuideTip", &P::guideTipUp),
          Node("guideTipDown").Children({GuideTipComponent::Describe()}).BindAt("GuideTip", &P::guideTipDown),
      });
}

void MuBiaoGuidePanel::CheckClick(Engine::Transform* clickTrans) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::CheckClick, clickTrans);
  MuBiaoGuidePanel* panel = Current();
  // While a step's delay runs there is no target, so clicks neither advance nor end the guide.
  if (!panel || !panel->nowTransform) return;
  // Exactly the object pointed at: a child of it counts as elsewhere.
  if (panel->nowTransform.Get() == clickTrans)
    panel->GoNextGuide();
  else
    DestroyPanel();
}

int32_t MuBiaoGuidePanel::GetNowGuideId() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::GetNowGuideId);
  const MuBiaoGuidePanel* panel = Current();
  // This is the id of the task row. A walker may have switched its own, for example from 25 to 26,
  // and that does not show here.
  return panel && panel->staticMuBiaoTaskVo ? panel->staticMuBiaoTaskVo->guideId : -1;
}

int32_t MuBiaoGuidePanel::GetParam(int32_t guideId, int32_t index) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::GetParam, guideId, index);
  const MuBiaoGuidePanel* panel = Current();
  if (!panel || !panel->staticMuBiaoTaskVo || panel->staticMuBiaoTaskVo->guideId != guideId) return -1;
  // An index other than 1 gives param2.
  return index == 1 ? panel->staticMuBiaoTaskVo->param1 : panel->staticMuBiaoTaskVo->param2;
}

void MuBiaoGuidePanel::SeekGuide() { VEYRUN_HOTFIX(&MuBiaoGuidePanel::SeekGuide); }

void MuBiaoGuidePanel::DestroyPanel() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::DestroyPanel);
  MuBiaoGuidePanel* panel = Current();
  if (!panel) return;
  // Set before the destruction starts, so a nested call finds no current panel and returns.
  panel->closing_ = true;
  panel->nowTransform = {};
  UIManager* ui = UIManager::Instance();
  // The manager destroys the panel when its entry for the id is this very object; otherwise the
  // object is destroyed directly.
  if (ui && ui->GetPanelByIntId(PANEL_ID::MuBiaoGuidePanel) == panel->gameObject())
    ui->Destroy(PANEL_ID::MuBiaoGuidePanel);
  else
    Engine::Object::Destroy(panel->gameObject());
}

void MuBiaoGuidePanel::Create(int32_t taskType) {
  VEYRUN_HOTFIX_AS(static_cast<CreateByGoal>(&MuBiaoGuidePanel::Create), "MuBiaoGuidePanel.Create", this, taskType);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticMuBiaoTaskVo* row =
      store && store->staticMuBiaoTaskPool ? store->staticMuBiaoTaskPool->GetStaticDataVo(taskType) : nullptr;
  if (row)
    staticMuBiaoTaskVo = *row;
  else {
    staticMuBiaoTaskVo.reset();
    Log("goal " + std::to_string(taskType) + " has no row in \"Config/MuBiaoTask\"; no guide");
  }
  // With no row InitGuide leaves no walker, and GoNextGuide then closes the panel.
  InitGuide(true);
  GoNextGuide();
}

void MuBiaoGuidePanel::Create(int32_t guideId, int32_t param1, int32_t param2) {
  VEYRUN_HOTFIX_AS(static_cast<CreateById>(&MuBiaoGuidePanel::Create), "MuBiaoGuidePanel.Create", this, guideId, param1,
                   param2);
  // A row made by hand stands in for the table's, so GetNowGuideId and GetParam answer for this
  // guide too.
  StaticMuBiaoTaskVo row;
  row.guideId = guideId;
  row.param1 = param1;
  row.param2 = param2;
  row.repeatTime = 1;
  staticMuBiaoTaskVo = std::move(row);
  // False keeps the walker from changing the exploration model's tracking flags.
  InitGuide(false);
  GoNextGuide();
}

void MuBiaoGuidePanel::Create(Engine::Transform* btn, Engine::Vector3 position, const std::string& desc) {
  VEYRUN_HOTFIX_AS(static_cast<CreatePointer>(&MuBiaoGuidePanel::Create), "MuBiaoGuidePanel.Create", this, btn,
                   position, desc);
  UIManager* ui = UIManager::Instance();
  Engine::Camera* camera = ui ? ui->Camera.Get() : nullptr;
  // `position` is in screen coordinates and is converted to world space; without a camera it is
  // used unchanged.
  singlePosition = camera ? camera->ScreenToWorldPoint(position) : position;
  singleGuideDesc = desc;
  singleGuide = true;
  nowTransform = Engine::Ref<Engine::Transform>(btn);
  GoNextGuide();
}

MuBiaoGuidePanel::MuBiaoGuidePanel() = default;
MuBiaoGuidePanel::~MuBiaoGuidePanel() = default;

void MuBiaoGuidePanel::Awake() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::Awake, this);
  MuBiaoGuidePanelBase::Awake();
  instance = Engine::Ref<MuBiaoGuidePanel>(this);
  if (GuideTipComponent* down = guideTipDown.Get()) down->below = true;
  HideTips();
}

void MuBiaoGuidePanel::Update() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::Update, this);
  Engine::Transform* target = nowTransform.Get();
  GuideTipComponent* tip = nowGuidwTip.Get();
  if (!target || !tip) return;
  // A one-step pointer with a text stays at its fixed point, while a walker's step follows its
  // target as it moves.
  tip->UpdatePosition(singleGuideDesc.empty() ? target->position() : singlePosition);
}

void MuBiaoGuidePanel::OnDestroy() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::OnDestroy, this);
  MuBiaoGuidePanelBase::OnDestroy();
  // The timers were added with this object as owner, so this drops the ones still pending.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EventCenter& bus = EventCenter::instance();
  // An id is listed once for each step that waited on it, so it may come up here more than once.
  for (int32_t id : eventCodes) bus.RemoveListener(id, DelayListener(this));
  eventCodes.clear();
  nowTransform = {};
  nowGuide.reset();
  // A newer panel may have taken over `instance` in its Awake; it must not be cleared then.
  if (instance.Get() == this) instance = {};
}

void MuBiaoGuidePanel::InitGuide(bool mubiaoGuide) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::InitGuide, this, mubiaoGuide);
  nowGuide.reset();
  if (!staticMuBiaoTaskVo) return;
  const StaticMuBiaoTaskVo& row = *staticMuBiaoTaskVo;
  // The last two arguments become param2 and param3, which a map step passes on as id and item
  // type: kTanSuoCell67 asks for 10019 of type 5.
  switch (row.activeType) {
    case kWeiJieUp: nowGuide = std::make_unique<MBGWeiJieUp>(); break;
    case kTanSuoCellA:
    case kTanSuoCellB: nowGuide = std::make_unique<MBGTanSuoCell>(row.guideId, row.param1, -1, -1); break;
    case kTanSuoCell66: nowGuide = std::make_unique<MBGTanSuoCell>(row.guideId, row.param1, 0, 1); break;
    case kTanSuoCell67: nowGuide = std::make_unique<MBGTanSuoCell>(row.guideId, row.param1, 10019, 5); break;
    case kTanSuoCell68: nowGuide = std::make_unique<MBGTanSuoCell>(row.guideId, row.param1, 0, 7); break;
    case kTanSuoProgress: nowGuide = std::make_unique<MBGTanSuoProgress>(row.guideId, row.param1); break;
    default: nowGuide = std::make_unique<MuBiaoGuide>(row.guideId, row.param1); break;
  }
  nowGuide->StartGuide();
  // GoNext is what reads this flag, so setting it after StartGuide is in time.
  nowGuide->mubiaoTracking = mubiaoGuide;
}

void MuBiaoGuidePanel::GoNextGuide() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::GoNextGuide, this);
  if (closing_) return;
  if (singleGuide) {
    // The pointer shows at once; its button stays the target.
    SetGuidePosition(singlePosition, singleGuideDesc);
    // With the flag cleared, a click on the button comes back here and goes on to the walker; if
    // there is none, the panel closes.
    singleGuide = false;
    return;
  }
  // Dropping the target stops Update from moving the tip and makes CheckClick ignore clicks until
  // the next step is shown.
  nowTransform = {};
  const StaticMuBiaoJumpVo* row = nowGuide ? nowGuide->GetNowJumoVo() : nullptr;
  if (!row) {
    DestroyPanel();
    return;
  }
  HideTips();
  if (row->delayType == StaticMuBiaoJumpVo::kDelaySeconds) {
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &MuBiaoGuidePanel::SetNextGuide), row->delayParam, {},
                             gameObject());
  } else if (row->delayType == StaticMuBiaoJumpVo::kDelayEvent) {
    const int32_t id = row->DelayEventId();
    eventCodes.push_back(id);
    EventCenter& bus = EventCenter::instance();
    // Removing first keeps a single subscription when two steps wait for the same event; otherwise
    // one raise would arm two timers.
    bus.RemoveListener(id, DelayListener(this));
    bus.AddListener(id, DelayListener(this));
  }
}

// The event does not take the step itself but starts a timer of kEventDelay, and its payload is
// not used.
void MuBiaoGuidePanel::SetNextGuideDelay(const Payload& obj) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::SetNextGuideDelay, this, obj);
  // Left subscribed: each later raise arms the next step again.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &MuBiaoGuidePanel::SetNextGuide), kEventDelay, {}, gameObject());
}

void MuBiaoGuidePanel::SetNextGuide(const Payload& obj) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::SetNextGuide, this, obj);
  if (closing_) return;
  gameObject()->SetActive(true);
  if (!nowGuide) return;
  Engine::Ref<Engine::Transform> target;
  bool next = nowGuide->GoNext(target);
  // The tab shown now is where the player already is: its step is skipped without waiting.
  if (next && nowGuide->CheckMainPanelClick(target.Get())) next = nowGuide->GoNext(target);
  if (!next) {
    DestroyPanel();
    return;
  }
  if (closing_) return;  // a map step ended the guide
  Engine::Transform* t = target.Get();
  if (!t || !t->gameObject()->activeInHierarchy()) return;  // the guide waits, without a pointer
  // A step of the walker follows its target, not an earlier one-step pointer's point.
  singleGuideDesc.clear();
  nowTransform = target;
  // GoNext advanced nowStep without a new lookup, so this is still the row just taken, or the
  // second one after a skipped tab.
  const StaticMuBiaoJumpVo* row = nowGuide->staticMuBiaoJumpVo;
  SetGuidePosition(t->position(), row ? row->desc : std::string());
}

void MuBiaoGuidePanel::SetGuidePosition(Engine::Vector3 position, const std::string& desc) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::SetGuidePosition, this, position, desc);
  HideTips();
  // A step without text shows no bubble, yet its target is already set, so clicks on it still
  // count.
  if (desc.empty()) return;
  // Above the centre line (y > 0) the box hangs below the arrow, away from the top edge; at y 0 or
  // less it stands above.
  GuideTipComponent* tip = position.y > 0 ? guideTipDown.Get() : guideTipUp.Get();
  if (!tip) return;
  tip->gameObject()->SetActive(true);
  tip->Init(desc, position);
  nowGuidwTip = Engine::Ref<GuideTipComponent>(tip);
}

void MuBiaoGuidePanel::HideTips() {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::HideTips, this);
  for (GuideTipComponent* tip : {guideTipUp.Get(), guideTipDown.Get()})
    if (tip) tip->gameObject()->SetActive(false);
  // Without a current tip Update does nothing until SetGuidePosition picks one again.
  nowGuidwTip = {};
}

}  // namespace Veyrun
