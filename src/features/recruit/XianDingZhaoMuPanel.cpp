/*
 * Runs the draw screen of one of two recruitment events, both served by the same code and told
 * apart by the model id. Create picks the event, Start looks up its table row and registers the
 * listeners, and the first full refresh follows once the 3D scene has loaded. Later state
 * responses go through ShowView, which reads the model and not the payload. A draw passes from
 * BtnClick through ChouJiang to the server. The pending request id it leaves behind ties together
 * the success notice, the refusal, the lost connection and the timeout, which release the button
 * through SetDrawEnabled.
 */
#include "features/recruit/XianDingZhaoMuPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/common/EventScreenParts.h"
#include "features/recruit/XianDingZhaoMuResultPanel.h"
#include "features/recruit/XianDingZhaoMuScene.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianDingZhaoMuPanel;

// A null label is skipped, so a refresh can run on a screen whose labels are not bound.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Null while there is no table pool, so callers test the result before looking up a hero.
const StaticHeroPool* Heroes() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticHeroPool.get() : nullptr;
}

// Only the first row of the event's table is used; further rows have no effect. The result is null
// when the tables are not there, when the event's pool is null or when it is empty, and Start
// turns that into the broken state.
const StaticXianDingZhaoMuVo* EventRow(int32_t modelId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXianDingZhaoMuPool* pool =
      tables ? (modelId == 1 ? tables->staticXianDingZhaoMuPool : tables->staticXianDingZhaoMu2Pool).get() : nullptr;
  return pool && !pool->datapool.empty() ? &pool->datapool.front() : nullptr;
}

// Uses the same split as EventRow: 1 is the first event and any other id the second, so row and
// model belong to the same event.
XianDingZhaoMuModel* ModelOfEvent(int32_t modelId) {
  return modelId == 1 ? ModelOf(&ModelSet::xianDingZhaoMuModel) : ModelOf(&ModelSet::xianDingZhaoMu2Model);
}

// The end time is part of the key, so a run of the event with another end time shows the guide
// marker again. An end time of 5000 gives "XianDingZhaoMuTip_5000".
std::string TipKey(int64_t endTime) { return P::kTipKeyPrefix + std::to_string(endTime); }

}  // namespace

// Static, so both events share it and it outlives the screen. Start works it out afresh for the
// event being opened.
bool XianDingZhaoMuPanel::getHero = false;

// Ids other than 1 fall to the second event, the same rule as in Create and ResponseOf.
int32_t XianDingZhaoMuPanel::RequestOf(int32_t modelId) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::RequestOf, modelId);
  return modelId == 1 ? Opcodes::REQUEST_XIANDINGZHAOMU : Opcodes::REQUEST_XIANDINGZHAOMU2;
}

// Listen registers ShowView under this code, so a screen refreshes on its own event's state
// response and not on the other's.
int32_t XianDingZhaoMuPanel::ResponseOf(int32_t modelId) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::ResponseOf, modelId);
  return modelId == 1 ? Opcodes::RESPONSE_XIANDINGZHAOMU : Opcodes::RESPONSE_XIANDINGZHAOMU2;
}

Prefab::Node XianDingZhaoMuPanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::Describe);
  using namespace Prefab;
  std::vector<Node> steps;
  // Steps sit 50 apart and centred on the parent: x is -100, -50, 0, 50 and 100 for i from 0 to 4.
  // A different kSteps would need a new start value to stay centred.
  for (int32_t i = 0; i < kSteps; ++i)
    steps.push_back(std::move(Node("step" + std::to_string(i))
                                  .At(-100 + 50.0f * static_cast<float>(i), -120)
                                  .Add(Prefab::Sprite().Size(40, 16))
                                  .Bind(&P::progressList)));
  return Node("XianDingZhaoMuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuPanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(-560, 320)
              .Add(Prefab::Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("objXianDingZhaoMu").At(0, 300).Bind(&P::objXianDingZhaoMu),
          Node("objXianDingZhaoMu2").At(0, 300).Bind(&P::objXianDingZhaoMu2),
          Node("txtCountDown").At(0, 260).Add(Prefab::Label().Size(200, 30), &P::txtCountDown),
          Node("txtRate").At(0, -80).Add(Prefab::Label().Size(100, 30), &P::txtRate),
          Node("progressList").Children(std::move(steps)),
          Node("txtName").At(-400, 100).Add(Prefab::Label().Size(200, 30), &P::txtName),
          Node("txtCV").At(-400, 60).Add(Prefab::Label().Size(200, 30), &P::txtCV),
          Node("imgHeroName").At(-400, 160).Add(Prefab::Texture().Size(200, 80), &P::imgHeroName),
          EventScreenParts::ButtonNode("btnZhaoMu", 0, -260, &P::btnZhaoMu),
          Node("needResource")
              .At(0, -320)
              .Add(Prefab::Widget().Size(200, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          EventScreenParts::ButtonNode("btnChange", 400, -260, &P::btnChange),
          EventScreenParts::ButtonNode("btnFuBen", 540, 100, &P::btnFuBen),
          EventScreenParts::ButtonNode("btnTask", 540, 0, &P::btnTask),
          EventScreenParts::ButtonNode("btnShop", 540, -100, &P::btnShop),
          EventScreenParts::ButtonNode("btnTuJian", -540, -100, &P::btnTuJian),
          EventScreenParts::ButtonNode("btnZhuanJi", -540, -200, &P::btnZhuanJi),
          EventScreenParts::Dot("ptShop", 600, -70, &P::ptShop),
          EventScreenParts::Dot("ptTask", 600, 30, &P::ptTask),
          EventScreenParts::Dot("ptZhuanJi", -480, -170, &P::ptZhuanJi),
          Node("objGuide").At(540, 160).Add(Prefab::Sprite().Size(60, 60)).Bind(&P::objGuide),
          Node("objTip").At(-540, -140).Add(Prefab::Sprite().Size(160, 40)).Bind(&P::objTip),
      });
}

// Must run before Start, which takes the opcode, the table row, the title object and the end time
// from this choice. The id must also stay the same while the screen is listening, because
// OnDestroy builds the list of codes to drop from it again. Ids other than 1 are stored as 2, so
// later tests against 1 have just two outcomes.
void XianDingZhaoMuPanel::Create(int32_t modelId) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::Create, this, modelId);
  modelId_ = modelId == 1 ? 1 : 2;
  nowModel = ModelOfEvent(modelId_);
}

void XianDingZhaoMuPanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::Start, this);
  BasePanel::Start();
  // The callbacks hold this reference and not a bare pointer, since a tap or a finished load can
  // come after the screen is gone; they then find null and do nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnZhaoMu.Get(), btnChange.Get(), btnFuBen.Get(), btnTask.Get(), btnShop.Get(),
                                     btnTuJian.Get(), btnZhuanJi.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  staticXianDingZhaoMuVo = EventRow(modelId_);
  const XianDingZhaoMuModel* model = nowModel.Get();
  // Read once: the countdown and the guide key both use this copy, so the key written on a tap is
  // the one tested here. Without a model it is 0.
  endTime = model ? model->endTime : 0;
  ShowObject(objXianDingZhaoMu, modelId_ == 1);
  ShowObject(objXianDingZhaoMu2, modelId_ != 1);
  const StaticHeroPool* heroes = Heroes();
  // Broken means no event row, no hero pool or no row for the featured hero. The check concerns
  // the featured hero of the table, not the current target, which ShowView looks up for itself.
  broken_ = !staticXianDingZhaoMuVo || !heroes || !heroes->GetStaticDataVo(staticXianDingZhaoMuVo->heroId);
  if (!staticXianDingZhaoMuVo)
    Debug::LogError(std::string("XianDingZhaoMuPanel: ") +
                    (modelId_ == 1 ? "Config/XianDingZhaoMu" : "Config/XianDingZhaoMu2") +
                    " has no row; the screen opens empty and draws nothing");
  else if (broken_)
    Debug::LogError("XianDingZhaoMuPanel: the featured hero " + std::to_string(staticXianDingZhaoMuVo->heroId) +
                    " has no hero row; the screen opens empty and draws nothing");
  // The button stays off for as long as the screen lives. The paths that switch it back on need a
  // pending request, which a broken screen never has, or pass !broken_ themselves.
  if (broken_) SetDrawEnabled(false, nullptr);
  HeroModel* owned = ModelOf(&ModelSet::heroModel);
  getHero = staticXianDingZhaoMuVo && owned && owned->GetHeroVoByTemplateId(staticXianDingZhaoMuVo->heroId);
  // The marker shows as long as nothing is stored under the key. The stored text itself is not
  // looked at, only whether it is empty.
  ShowObject(objGuide, localStorage::getItem(TipKey(endTime)).empty());
  // The handlers for bag and shop updates are called by hand with an empty payload to fill in the
  // ticket cost and the shop dot now, without waiting for the next server message.
  OnPackage({});
  OnShop({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    scenes->CreateAsync(Scenes::XianDingZhaoMuScene, [self](Engine::GameObject* scene) {
      if (P* panel = self.Get()) panel->OnSceneLoaded(scene);
    });
  } else {
    Debug::LogError("XianDingZhaoMuPanel: no 3D scene manager; the target hero is not shown");
  }
}

// ShowView runs even when the scene component is missing, so the name, rate and dots are still
// filled in and only the 3D hero is absent.
void XianDingZhaoMuPanel::OnSceneLoaded(Engine::GameObject* go) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnSceneLoaded, this, go);
  XianDingZhaoMuScene* scene = go ? go->GetComponent<XianDingZhaoMuScene>() : nullptr;
  if (!scene) Debug::LogError("XianDingZhaoMuPanel: scene 19 did not load as the event's hero scene");
  xianDingZhaoMuScene = Engine::Ref<XianDingZhaoMuScene>(scene);
  ShowView({});
}

// Rebuilds the text on every update from the end time stored by Start; a change to the model's end
// time does not reach a screen that is already open.
void XianDingZhaoMuPanel::Update() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::Update, this);
  SetText(txtCountDown, AITool::GetCountDownString(endTime));
}

void XianDingZhaoMuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  EventScreenParts::Leave(gameObject());
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::XianDingZhaoMuScene);
}

// Calls that would not change the state return at once, so handlers are not registered twice or
// removed twice. Both directions go through the same list, which keeps what is added and what is
// removed in step; a new handler needs adding only here.
void XianDingZhaoMuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventScreenParts::Listen(
      {
          {ResponseOf(modelId_), CallBackFunctionWithObject::Make(this, &P::ShowView)},
          {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnSuccess)},
          {Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnPackage)},
          {Opcodes::RESPONSE_SHOP, CallBackFunctionWithObject::Make(this, &P::OnShop)},
          {GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop)},
      },
      on);
}

// The hero part is redone only when the target changes, while rate and dots are refreshed on each
// call that finds a model. heroId starts at 0, so the first target with a nonzero id counts as a
// change.
void XianDingZhaoMuPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::ShowView, this, unused);
  const XianDingZhaoMuModel* model = nowModel.Get();
  if (!model) return;
  if (!broken_ && model->nowHeroId != heroId) {
    const StaticHeroPool* heroes = Heroes();
    const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(model->nowHeroId) : nullptr;
    // heroId is left alone here, so the previous hero stays consistent with its name and art, and
    // the next refresh tries the lookup again.
    if (!row) {
      Debug::LogError("XianDingZhaoMuPanel: the target hero " + std::to_string(model->nowHeroId) +
                      " has no hero row; the hero shown stays");
    } else {
      heroId = model->nowHeroId;
      staticHeroVo = row;
      if (XianDingZhaoMuScene* scene = xianDingZhaoMuScene.Get()) scene->Create(*row);
      SetText(txtName, row->name);
      SetText(txtCV, row->cv);
      pictures_.NewShow();
      // The art's name is the hero's icon name with an "a" added: icon "h01" loads "XDZM/h01a".
      pictures_.LoadTexture(ResourcePathStartDefine::GetPicRes("XDZM/" + row->icon + "a"), imgHeroName);
    }
  }
  SetText(txtRate, std::to_string(model->nowRate) + "%");
  // The five steps stand for 20 percent apiece, so together they span a rate of 0 to 100. Changing
  // kSteps or kRatePerStep alone breaks that match.
  EventScreenParts::ShowSegments(progressList, model->nowRate, kRatePerStep);
  // The shop dot is not set here; OnShop handles it, because it follows the shop response.
  const RedPointManager& dots = RedPointManager::Instance();
  ShowObject(ptTask, modelId_ == 1 ? dots.blXianDingZhaoMu : dots.blXianDingZhaoMu2);
  ShowObject(ptZhuanJi, modelId_ == 1 ? dots.blXianDingZhaoMuZhuanJi : dots.blXianDingZhaoMuZhuanJi2);
}

// Shows the same cost that ChouJiang checks, one zhaomuquanId item. The two are built separately,
// so a change of price has to be made in both.
void XianDingZhaoMuPanel::OnPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnPackage, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost || !staticXianDingZhaoMuVo) return;
  cost->Create({DropVo(ResourceType::DROP_COMMONITEM, staticXianDingZhaoMuVo->zhaomuquanId, 1)}, true);
}

void XianDingZhaoMuPanel::OnShop(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnShop, this, unused);
  const RedPointManager& dots = RedPointManager::Instance();
  ShowObject(ptShop, modelId_ == 1 ? dots.blXianDingZhaoMuShop : dots.blXianDingZhaoMuShop2);
}

// The hit area itself is the state; there is no separate flag that could drift from what the
// player can tap.
bool XianDingZhaoMuPanel::drawEnabled() const {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::drawEnabled, this);
  return EventScreenParts::HitAreaOn(btnZhaoMu);
}

// Switching on also ends the wait: it clears the pending request and removes the timeout.
// Switching off touches only the hit area, and ChouJiang records the request afterwards. A null
// reason means nothing is logged, as after a normal draw answer.
void XianDingZhaoMuPanel::SetDrawEnabled(bool on, const char* why) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::SetDrawEnabled, this, on, why);
  EventScreenParts::SetHitArea(btnZhaoMu, on);
  // Has to come before the reset below, since it tests the pending id to log only when a draw was
  // really waiting.
  if (on && why && pendingRequest_ != 0)
    Debug::LogWarning(std::string("XianDingZhaoMuPanel: the draw button works again: ") + why);
  if (on) {
    pendingRequest_ = 0;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout));
  }
}

// Checks the state again although the button was already tested, because the call may come from
// the confirm dialog some time after the tap. The guards run before the resource check, and
// nothing is locked until the packet has been handed over, so an early return leaves the button
// usable.
void XianDingZhaoMuPanel::ChouJiang() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::ChouJiang, this);
  if (broken_ || !staticXianDingZhaoMuVo || pendingRequest_ != 0) return;
  const std::vector<DropVo> cost{DropVo(ResourceType::DROP_COMMONITEM, staticXianDingZhaoMuVo->zhaomuquanId, 1)};
  if (!ResourceType::GetResourceEnough(cost, true, 1)) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("XianDingZhaoMuPanel: no entry object; the draw is not sent");
    return;
  }
  XianDingZhaoMuPacket pkt(modelId_);
  pkt.operate = XianDingZhaoMuPacket::OPERATE_CHOUJIANG;
  main->Send(pkt);
  SetDrawEnabled(false, nullptr);
  // Keeps the packet's own id, which OnSuccess compares with the request id of an error notice to
  // recognise a refusal of this draw.
  pendingRequest_ = pkt.pktId;
  // Numbers the draws so that a timeout can tell whether it belongs to the current one.
  ++requestSerial_;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout), kAnswerWait, Payload(requestSerial_),
                           gameObject());
}

// The success package also carries answers to other requests, so the notice is sorted first: a
// draw result, a refusal of the pending draw, or something to ignore. A result carries a response
// code in requestId, while a refusal carries the request's packet id, hence the two different
// comparisons.
void XianDingZhaoMuPanel::OnSuccess(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnSuccess, this, unused);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  const bool drawAnswer =
      tip.successType == 1 &&
      (tip.requestId == Opcodes::RESPONSE_XIANDINGZHAOMU || tip.requestId == Opcodes::RESPONSE_XIANDINGZHAOMU2) &&
      tip.param1 == 1;
  // No pending request is required here, so a result that arrives after the 10 second wait has run
  // out is still shown.
  if (drawAnswer) {
    SetDrawEnabled(!broken_, nullptr);
    ShowResult();
    return;
  }
  // Any other answer to the draw request refuses it.
  if (pendingRequest_ != 0 && tip.requestId == pendingRequest_ && tip.successType != 1) {
    Debug::LogWarning("XianDingZhaoMuPanel: the server answered the draw with notice " +
                      std::to_string(tip.successType) + " (" + std::to_string(tip.param1) + ")");
    SetDrawEnabled(true, "the draw was refused");
  }
}

// Hides the 3D scene while the result is up. It is switched on again by the callback given to the
// result screen, or in the branch for a failed load.
void XianDingZhaoMuPanel::ShowResult() {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::ShowResult, this);
  UIManager* ui = UIManager::Instance();
  DataPool* pool = DataPool::instance;
  if (!ui || !pool || !pool->tipData) return;
  // Rewards, request id and target are copied before the load starts. The callback may run later,
  // when the pool could hold another notice or ShowView could have moved to a new target.
  std::vector<DropVo> rewards = DropVo::GetList(pool->tipData->param2);
  const int32_t requestId = pool->tipData->requestId;
  const int32_t target = heroId;
  Engine::Ref<P> self(this);
  ui->CreateAsync(PANEL_ID::XianDingZhaoMuResultPanel, [self, rewards, target, requestId](Engine::GameObject* go) {
    auto* result = go ? go->GetComponent<XianDingZhaoMuResultPanel>() : nullptr;
    if (!result) {
      Debug::LogError("XianDingZhaoMuPanel: screen 114 did not open as the draw result");
      if (P* panel = self.Get())
        if (XianDingZhaoMuScene* scene = panel->xianDingZhaoMuScene.Get()) scene->gameObject()->SetActive(true);
      return;
    }
    result->requestId = requestId;
    result->Create(rewards, target, [self] {
      if (P* panel = self.Get())
        if (XianDingZhaoMuScene* scene = panel->xianDingZhaoMuScene.Get()) scene->gameObject()->SetActive(true);
    });
  });
  if (XianDingZhaoMuScene* scene = xianDingZhaoMuScene.Get()) scene->gameObject()->SetActive(false);
}

// Without a pending draw a lost connection changes nothing, which also keeps a broken screen's
// button off.
void XianDingZhaoMuPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnNetDrop, this, unused);
  if (pendingRequest_ != 0) SetDrawEnabled(true, "the connection was lost");
}

// Acts only for the draw still waiting. If the timer of draw 3 fires while draw 4 is pending, 3
// differs from 4 and the button stays locked.
void XianDingZhaoMuPanel::OnAnswerTimeout(const Payload& serial) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::OnAnswerTimeout, this, serial);
  if (pendingRequest_ == 0 || serial.AsInt() != requestSerial_) return;
  SetDrawEnabled(true, "no answer within 10 s");
}

void XianDingZhaoMuPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianDingZhaoMuPanel::BtnClick, this, btn);
  if (!btn) return;
  UIManager* ui = UIManager::Instance();
  // Read at the top because the marker is hidden at the end of the method; the dungeon branch
  // needs to know whether it was showing at the tap.
  const bool guideShown = objGuide && objGuide.Get()->activeSelf();
  if (btn == btnZhaoMu.Get()) {
    if (!drawEnabled()) return;  // its hit area is off while a draw waits for its answer
    HeroModel* heroes = ModelOf(&ModelSet::heroModel);
    const HeroVo* own = heroes && staticHeroVo ? heroes->GetHeroVoByTemplateId(staticHeroVo->id) : nullptr;
    // A hero that is not owned counts as 0. With a suipianNeed of 22, a count of 21 draws at once
    // and 22 asks for confirmation first. The count is that of the current target, not of the
    // featured hero.
    const int64_t got = own ? own->getsuipianNum : 0;
    if (!staticHeroVo || got < staticHeroVo->suipianNeed) {
      ChouJiang();
    } else if (ui) {
      ConfirmRequest request;
      request.desc = kFullText;
      request.exceptGuide = true;
      Engine::Ref<P> self(this);
      request.OK = CallBackFunctionWithObject::Named(this, "XianDingZhaoMuPanel.ConfirmDraw", [self](const Payload&) {
        if (P* panel = self.Get()) panel->ChouJiang();
      });
      ui->CreateConfirmPanel(std::move(request));
    }
  } else if (btn == btnTask.Get()) {
    // Opening the tasks dismisses the tip only while the ptZhuanJi dot is lit; otherwise the tip
    // stays.
    if (ptZhuanJi && ptZhuanJi.Get()->activeSelf()) ShowObject(objTip, false);
    if (ui) ui->CreateAsync(PANEL_ID::XianDingZhaoMuTaskPanel);
  } else if (btn == btnFuBen.Get()) {
    // Only this button stores the key. Other buttons hide the marker for now, and it returns the
    // next time the screen is opened.
    if (guideShown) localStorage::setItem(TipKey(endTime), "false");
    if (ui) ui->CreateAsync(PANEL_ID::XianDingZhaoMuFuBenPanel);
  } else if (btn == btnShop.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::ChongZhiXianDingZhaoMuPanel);
  } else if (btn == btnChange.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::XianDingZhaoMuChangePanel);
  } else if (btn == btnTuJian.Get()) {
    // Taken at the tap, so the album shows the hero the player saw even if the target changes
    // while the page loads.
    const StaticHeroVo* target = staticHeroVo;
    if (ui)
      ui->CreateAsync(
          PANEL_ID::HuoBanTuJianPanel,
          [target](Engine::GameObject* go) {
            auto* page = go ? go->GetComponent<IHeroAlbumTarget>() : nullptr;
            if (page) page->Create(target, nullptr, false);
          },
          false, nowLayer);
  } else if (btn == btnZhuanJi.Get()) {
    const StaticHeroVo* target = staticHeroVo;
    if (ui)
      ui->CreateAsync(PANEL_ID::HeroZhuanJiPanel, [target](Engine::GameObject* go) {
        auto* page = go ? go->GetComponent<HeroZhuanJiPanel>() : nullptr;
        if (page) page->Create(target);
      });
  }
  // Reached after a tap on any of the buttons, except a draw tap refused because the hit area is
  // off, which returns earlier.
  ShowObject(objGuide, false);
}

// The close button covers the whole 1280 by 720 area, so a tap anywhere on it closes the screen.
Prefab::Node XianDingZhaoMuRulePanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRulePanel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuRulePanel")
      .Add(Panel(0))
      .Add(Script<XianDingZhaoMuRulePanel>([](XianDingZhaoMuRulePanel& panel) {
        panel.panelIdString = "XianDingZhaoMuRulePanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuRulePanel;
      }))
      .Children({Node("BtnCloseBg")
                     .Add(Prefab::Widget().Size(1280, 720))
                     .Add(BoxCollider({1280, 720, 0}))
                     .Add(Button())
                     .Bind(&BasePanel::btnCloseBgs)});
}

}  // namespace Veyrun
