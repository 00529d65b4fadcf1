/*
 * Runs the recruitment screen: it sends single and ten-draw requests, shows their results and lets
 * the player draw again. A press goes through a ticket or give-up check, then SendDraw posts the
 * packet and DrawSent marks the panel busy until ReleaseBusy clears that state. The listeners set
 * up in Start bring the answer to ShowView, which passes the rewards to ShowResult. One reward
 * opens a separate result screen, while several are revealed in a 3D scene that loads on its own
 * schedule, so a reveal may have to wait for it. Async callbacks hold an Engine::Ref and look the
 * panel up again, because it may be gone by the time they run.
 */
#include "features/recruit/ZhaoMuPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "core/ResponseSuccessData.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/ZhaoMuRewardPanel.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/economy/ChouJiangModel.h"
#include "models/role/OpenSystemModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/widgets/CommonResourceCell.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ZhaoMuPanel;

// The id RemovePanel looks for in openBtns; while it is absent, closing the panel raises
// OnZhaoMuEndGuideTrigger.
constexpr int32_t kOpenBtnZhaoMuEnd = 38;

// A label that is not bound is skipped, so callers need no null check of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The widget and its box collider share one size, 200 by 80, so the touch area matches the
// laid-out area; change both together. The field pointer is where the built object is stored, and
// BtnClick later compares against it.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Prefab::Widget().Size(200, 80)).Add(BoxCollider({200, 80, 0})).Add(Button()).Bind(field));
}

// Null when the tables or the pool are not there, or when the lookup finds no row. CheckTickets
// logs that case and counts the price as 0.
const StaticChouJiangVo* PriceRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhaoMuPool* pool = tables ? tables->staticZhaoMuPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// The confirm OK of a diamond purchase: the tip when the diamonds are short, else the draw.
void AskDiamonds(std::string text, int64_t price, std::function<void()> action) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("ZhaoMuPanel: no panel manager for the diamond question; nothing sent");
    return;
  }
  // The request carries no purchase of its own: OK runs the action, and for this panel the action
  // sends the draw packet itself.
  ConfirmRequest request;
  request.desc = std::move(text);
  request.exceptGuide = true;
  request.OK = CallBackFunctionWithObject::Named(nullptr, "ZhaoMuPanel.BuyTickets",
                                                 [price, action = std::move(action)](const Payload&) {
                                                   // The balance is read when OK is pressed, not when
                                                   // the question opens, so diamonds spent or gained in
                                                   // between count. The price stays the one named in
                                                   // the text. With a price of 300, a balance of 299
                                                   // gives the tip and 300 goes on to the action.
                                                   RoleVo* role = ModelOf(&ModelSet::roleVo);
                                                   if (!role || role->zuanshi < price) {
                                                     if (UIManager* m = UIManager::Instance())
                                                       m->CreateTipsPanel(P::kNoDiamondTip);
                                                     return;
                                                   }
                                                   if (action) action();
                                                 });
  ui->CreateConfirmPanel(std::move(request));
}

}  // namespace

// Static, so it outlives a panel. True means a draw was sent and its rewards have yet to be
// presented; ShowView shows a result only while it is set.
bool ZhaoMuPanel::canPlay = false;

// The two button pairs sit in different groups: btnOne and btnTen under groupUI, btnOne2 and
// btnTen2 under groupShiLianUI. The ten-draw reveal can therefore hide the first pair and still
// offer the second. Moving a button between groups changes when it can be pressed.
Prefab::Node ZhaoMuPanel::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::Describe);
  using namespace Prefab;
  return Node("ZhaoMuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhaoMuPanel";
        panel.intPanelId = PANEL_ID::ZhaoMuPanel;
      }))
      .Children({
          Node("BtnClose").At(-560, 320).Add(Prefab::Widget().Size(80, 80)).Add(BoxCollider({80, 80, 0})).Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("groupUI").Bind(&P::groupUI).Children({
              ButtonNode("btnOne", -200, -260, &P::btnOne),
              ButtonNode("btnTen", 200, -260, &P::btnTen),
              ButtonNode("btnInfo", -540, 200, &P::btnInfo),
              ButtonNode("btnTiHuanQuan", 540, 200, &P::btnTiHuanQuan),
              Node("redpointTiHuanQuan").At(600, 240).Add(Prefab::Sprite().Size(24, 24)).Bind(&P::redpointTiHuanQuan),
              Node("txtBaoDi").At(0, -180).Add(Prefab::Label().Size(200, 30), &P::txtBaoDi),
              Node("txtTiHuanTime").At(0, -140).Add(Prefab::Label().Size(200, 30), &P::txtTiHuanTime),
              Node("imgTiHuan").At(0, -110).Add(Prefab::Sprite().Size(300, 16).Fill(0), &P::imgTiHuan),
              Node("txtTiHuanNum").At(200, -140).Add(Prefab::Label().Size(100, 30), &P::txtTiHuanNum),
              Node("danchouquanCell")
                  .At(400, 320)
                  .Add(Prefab::Widget().Size(200, 40), &CommonResourceCell::widget)
                  .Add(Script<CommonResourceCell>([](CommonResourceCell& cell) {
                         // Type and id tell the cell which item it stands for. Tickets() reads the
                         // count back from this cell, so the ticket check depends on these two
                         // values.
                         cell.resourceType = ResourceType::DROP_COMMONITEM;
                         cell.resourceId = P::kTicketItem;
                       }),
                       &P::danchouquanCell)
                  .Children({
                      Node("Icon").At(-70, 0).Add(Prefab::Texture().Size(40, 40), &CommonResourceCell::texIcon),
                      Node("Num").Add(Prefab::Label().Size(100, 30), &CommonResourceCell::txtNum),
                  }),
          }),
          Node("groupShiLianUI")
              .Bind(&P::groupShiLianUI)
              .Add(Script<TweenController>(), &P::tcShiLianUI)
              .Children({
                  ButtonNode("btnOne2", -200, -300, &P::btnOne2),
                  ButtonNode("btnTen2", 200, -300, &P::btnTen2),
              }),
      });
}

void ZhaoMuPanel::Start() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::Start, this);
  BasePanel::Start();
  // A panel destroyed in the middle of a draw can leave the static flag true; without this reset
  // the new panel would present a result for a draw it never sent.
  canPlay = false;
  // The draw-again buttons stay hidden until OnZhaoMuRewardFinish.
  ShowObject(groupShiLianUI, false);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    Engine::Ref<P> self(this);
    // The load may end before or after Init. If Init already found several rewards,
    // waitingForScene_ is set and OnSceneLoaded presents them; if the scene is there first, Init
    // presents them directly.
    scenes->CreateAsync(Scenes::ZhaoMuScene, [self](Engine::GameObject* scene) {
      if (P* panel = self.Get()) panel->OnSceneLoaded(scene);
    });
  } else {
    Debug::LogError("ZhaoMuPanel: no 3D scene manager; the ten-draw reveal cannot be shown");
  }
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnOne.Get(), btnOne2.Get(), btnTen.Get(), btnTen2.Get(), btnInfo.Get(), btnTiHuanQuan.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Listening starts before Init, so an answer or bag update that arrives from here on is not
  // missed.
  Listen(true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  Init();
}

void ZhaoMuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnDestroy, this);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuScene);
  BasePanel::OnDestroy();
  Listen(false);
  // Both timers of this panel, the answer wait and the delayed pointer, are registered with its
  // game object, so this one call drops them together. A new timer must be registered the same way
  // to be covered.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void ZhaoMuPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  // Without an openSystemModel the guide counts as not done, and the trigger is raised.
  const bool guided =
      open && std::find(open->openBtns.begin(), open->openBtns.end(), kOpenBtnZhaoMuEnd) != open->openBtns.end();
  if (!guided) EventCenter::instance().CallEvent(GameEventTypeDefine::OnZhaoMuEndGuideTrigger, Payload());
}

void ZhaoMuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::Listen, this, on);
  // A repeated call with the same value does nothing, so a listener is neither added twice nor
  // removed twice.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // The table is rebuilt on each call, so removal relies on Make giving an equal callback for the
  // same object and method. Using one table for both directions keeps the added and removed sets
  // identical.
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_CHOUJIANG, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnPackage)},
      {GameEventTypeDefine::ZhaoMuRewardFinish, CallBackFunctionWithObject::Make(this, &P::OnZhaoMuRewardFinish)},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnServerNotice)},
      {GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop)},
  };
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

void ZhaoMuPanel::Init() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::Init, this);
  ChouJiangModel* model = ModelOf(&ModelSet::choujiangModel);
  // The pointer fetched here is kept, and ShowView and ShowUI read later answers through it.
  // Without a model, an empty vo lets the rest of the panel work with no rewards.
  zhaoMuVo = model ? model->GetZhaoMuVo(kPoolId) : std::make_shared<ChouJiangVo>();
  // Rewards already present when the panel opens come from an earlier draw, so they are shown with
  // play off and without canPlay being set.
  if (!zhaoMuVo->reward.empty()) ShowResult(false);
  ShowUI();
  // Sets the red point once from the current bag instead of waiting for the next package message.
  OnPackage({});
}

void ZhaoMuPanel::ShowUI() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ShowUI, this);
  if (!zhaoMuVo) return;
  // Draws left until the guarantee: the limit kBaoDiTimes less the count so far. The limit is
  // widened to 64 bits before the subtraction.
  SetText(txtBaoDi, std::to_string(static_cast<int64_t>(kBaoDiTimes) - zhaoMuVo->baodiTime));
  SetText(txtTiHuanTime, std::to_string(zhaoMuVo->tihuanTime) + "/100");
  // The divisor is a floating 100.0 because an integer division would leave the bar empty until
  // 100. A tihuanTime of 35 shows "35/100" and fills 0.35 of the bar.
  if (Ui::Sprite* bar = imgTiHuan.Get()) bar->fillAmount = static_cast<float>(zhaoMuVo->tihuanTime / 100.0);
  SetText(txtTiHuanNum, std::to_string(zhaoMuVo->tihuanNum));
}

void ZhaoMuPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ShowView, this, unused);
  if (canPlay && zhaoMuVo) {
    // An answer without rewards leaves the flag set, so the next one can still be presented. An
    // answer with rewards clears it, so further answers only refresh the counters until another
    // draw is sent.
    canPlay = zhaoMuVo->reward.empty();
    ShowResult(true);
  }
  ShowUI();
}

void ZhaoMuPanel::OnPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnPackage, this, unused);
  PackageModel* bag = ModelOf(&ModelSet::packageModel);
  PackageModel::Item entry = bag ? bag->GetItemByTemplateId(kReplaceTicketItem) : nullptr;
  ShowObject(redpointTiHuanQuan, entry && entry->num > 0);
}

void ZhaoMuPanel::OnZhaoMuRewardFinish(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnZhaoMuRewardFinish, this, unused);
  ShowObject(groupShiLianUI, true);
  if (TweenController* tc = tcShiLianUI.Get()) {
    // The tween is rewound first, so the group animates from the start after each reveal and not
    // only after the first.
    tc->ResetToBeginning();
    tc->PlayForward();
  }
}

// The number of rewards, not the button pressed, picks the presentation: exactly one opens screen
// 106, more than one goes to the 3D scene. The play flag reaches only the single-draw screen. An
// empty list returns without touching the busy state.
void ZhaoMuPanel::ShowResult(bool play) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ShowResult, this, play);
  if (!zhaoMuVo || zhaoMuVo->reward.empty()) return;
  if (zhaoMuVo->reward.size() == 1) {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
      Debug::LogError("ZhaoMuPanel: no panel manager to show the single-draw result");
      return;
    }
    Engine::Ref<P> self(this);
    std::shared_ptr<ChouJiangVo> vo = zhaoMuVo;
    // A result screen still closing when the next one opens must not show the scene behind it.
    const int32_t serial = ++resultSerial_;
    ui->CreateAsync(PANEL_ID::ZhaoMuRewardPanel, [self, vo, play, serial](Engine::GameObject* go) {
      auto* result = go ? go->GetComponent<ZhaoMuRewardPanel>() : nullptr;
      if (!result) {
        Debug::LogError("ZhaoMuPanel: screen 106 did not open as a single-draw result screen");
        if (P* panel = self.Get()) panel->ReleaseBusy("the result screen did not open");
        return;
      }
      result->Create(kDanChou, vo, play, [self, serial] {
        if (P* panel = self.Get(); panel && panel->resultSerial_ == serial) panel->ShowSceneObject(true);
      });
      if (P* panel = self.Get()) {
        panel->ShowSceneObject(false);
        panel->ReleaseBusy(nullptr);
      }
    });
    return;
  }
  ZhaoMuSceneBase* scene = zhaomuScene.Get();
  if (!scene) {
    // The reveal needs the scene; it is presented once the scene has loaded.
    waitingForScene_ = true;
    return;
  }
  waitingForScene_ = false;
  // Hides the normal buttons for the length of the reveal; ResetShiLian brings them back.
  ShowObject(groupUI, false);
  Engine::Ref<P> self(this);
  scene->ShowResult(kShiLian, *zhaoMuVo, [self] {
    if (P* panel = self.Get()) panel->ResetShiLian();
  });
  ReleaseBusy(nullptr);
}

void ZhaoMuPanel::OnSceneLoaded(Engine::GameObject* go) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnSceneLoaded, this, go);
  ZhaoMuSceneBase* scene = go ? go->GetComponent<ZhaoMuSceneBase>() : nullptr;
  if (!scene) {
    Debug::LogError("ZhaoMuPanel: scene 9 did not load as a recruitment scene; the ten-draw reveal cannot be shown");
    // A ten-draw result that was waiting can no longer be shown, so the buttons are freed at once
    // instead of at the timeout.
    if (waitingForScene_) ReleaseBusy("no recruitment scene");
    waitingForScene_ = false;
    return;
  }
  zhaomuScene = Engine::Ref<ZhaoMuSceneBase>(scene);
  // ShowSceneObject may have been called before there was a scene to hide. The remembered wish is
  // applied now, before any waiting reveal starts.
  if (sceneHidden_) go->SetActive(false);
  if (waitingForScene_) ShowResult(false);
}

void ZhaoMuPanel::ShowSceneObject(bool shown) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ShowSceneObject, this, shown);
  // Stored even when no scene exists yet, so that OnSceneLoaded can apply it.
  sceneHidden_ = !shown;
  if (ZhaoMuSceneBase* scene = zhaomuScene.Get()) scene->gameObject()->SetActive(shown);
}

// Returns the panel from the ten-draw reveal to its normal state. It runs as the callback given to
// the scene and also from draw-again. It clears both the busy state and canPlay, so it has to come
// before DrawSent, never after.
void ZhaoMuPanel::ResetShiLian() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ResetShiLian, this);
  ReleaseBusy(nullptr);
  canPlay = false;
  ShowSceneObject(true);
  ShowObject(groupUI, true);
  ShowObject(groupShiLianUI, false);
  if (ZhaoMuSceneBase* scene = zhaomuScene.Get()) scene->ResetToBeinning();
}

int64_t ZhaoMuPanel::Tickets() const {
  VEYRUN_HOTFIX(&ZhaoMuPanel::Tickets, this);
  const CommonResourceCell* cell = danchouquanCell.Get();
  return cell ? cell->num : 0;
}

void ZhaoMuPanel::CheckTickets(bool ten, int64_t tickets, int32_t shilianTime, std::function<void()> action) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::CheckTickets, ten, tickets, shilianTime, action);
  if (!ten) {
    if (tickets >= 1) {
      if (action) action();
      return;
    }
    const StaticChouJiangVo* row = PriceRow(kDanChou);
    if (!row) Debug::LogError("ZhaoMuPanel: no price row 1 of Config/ChouJiang; the question names 0 diamonds");
    const int64_t price = row ? row->price : 0;
    AskDiamonds("单抽券不足，是否立即消耗" + std::to_string(price) + "钻石购买1张单抽券并招募", price, std::move(action));
    return;
  }
  // The question is skipped with 10 or more tickets, and also when shilianTime is below 1,
  // whatever the ticket count.
  if (tickets > 9 || shilianTime < 1) {
    if (action) action();
    return;
  }
  const StaticChouJiangVo* row = PriceRow(kShiLian);
  if (!row) Debug::LogError("ZhaoMuPanel: no price row 2 of Config/ChouJiang; the question names 0 diamonds");
  // Only the missing tickets are charged, and a negative count is treated as none, so the number
  // lies between 1 and 10. With 7 tickets and a row price of 100, missing is 3 and the question
  // names 300 diamonds.
  const int64_t missing = 10 - std::max<int64_t>(tickets, 0);
  const int64_t price = (row ? row->price : 0) * missing;
  AskDiamonds("单抽券不足，是否立即消耗" + std::to_string(price) + "钻石购买" + std::to_string(missing) + "张单抽券并招募",
              price, std::move(action));
}

void ZhaoMuPanel::CheckDanChou(std::function<void()> action) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::CheckDanChou, this, action);
  // A press is dropped without a message while a draw is still waiting for its answer.
  if (ifClick) return;
  CheckTickets(false, Tickets(), zhaoMuVo ? zhaoMuVo->shilianTime : 0, std::move(action));
}

void ZhaoMuPanel::CheckShiLian(std::function<void()> action) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::CheckShiLian, this, action);
  if (ifClick) return;
  CheckTickets(true, Tickets(), zhaoMuVo ? zhaoMuVo->shilianTime : 0, std::move(action));
}

// Returns the packet's pktId, which OnServerNotice later matches against a refusal, or 0 when
// nothing was sent. DrawSent takes 0 as a sign not to start waiting.
int32_t ZhaoMuPanel::SendDraw(int32_t operate, int32_t id) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::SendDraw, operate, id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ZhaoMuPanel: no entry object; recruitment request " + std::to_string(operate) + " of " +
                    std::to_string(id) + " not sent");
    return 0;
  }
  ChouJiangHeroPacket pkt;
  pkt.id = id;
  pkt.operate = operate;
  main->Send(pkt);
  return pkt.pktId;
}

void ZhaoMuPanel::DrawSent(int32_t request) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::DrawSent, this, request);
  if (request == 0) return;
  ifClick = true;
  canPlay = true;
  pendingRequest_ = request;
  // The serial travels in the timer's payload, so a timer from an earlier draw cannot end the wait
  // of a later one: a timeout carrying 4 is ignored once the serial is 5.
  ++requestSerial_;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout), kAnswerWait, Payload(requestSerial_),
                           gameObject());
}

// The one place that ends the wait. A null reason is the normal end and logs nothing; a text is
// logged only if the panel was really busy. canPlay is left alone, so a result that arrives after
// a timeout is still presented by ShowView.
void ZhaoMuPanel::ReleaseBusy(const char* why) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ReleaseBusy, this, why);
  if (why && ifClick) Debug::LogWarning(std::string("ZhaoMuPanel: the draw buttons work again: ") + why);
  ifClick = false;
  pendingRequest_ = 0;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout));
}

void ZhaoMuPanel::OnServerNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnServerNotice, this, unused);
  DataPool* pool = DataPool::instance;
  // The notice is read from the shared DataPool, not from the payload, and it may answer any
  // request. It counts only while a draw is pending and its requestId matches.
  if (!ifClick || pendingRequest_ == 0 || !pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  // Type 1 is the reward notice that goes with a result; any other answer to the draw refuses it.
  if (tip.requestId != pendingRequest_ || tip.successType == 1) return;
  Debug::LogWarning("ZhaoMuPanel: the server answered the draw with notice " + std::to_string(tip.successType) +
                    " (" + std::to_string(tip.param1) + ")");
  ReleaseBusy("the draw was refused");
}

void ZhaoMuPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnNetDrop, this, unused);
  if (ifClick) ReleaseBusy("the connection was lost");
}

void ZhaoMuPanel::OnAnswerTimeout(const Payload& serial) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::OnAnswerTimeout, this, serial);
  if (!ifClick || serial.AsInt() != requestSerial_) return;
  ReleaseBusy("no result within 10 s");
}

void ZhaoMuPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ZhaoMuPanel::BtnClick, this, btn);
  // This check also keeps a null press from matching a button reference that was never bound,
  // since that one reads as null too.
  if (!btn) return;
  Engine::Ref<P> self(this);
  // Builds the action that CheckTickets runs later, perhaps only after the diamond question, hence
  // the fresh lookup of the panel.
  auto draw = [self](int32_t id) {
    return [self, id] {
      if (P* panel = self.Get()) panel->DrawSent(SendDraw(ChouJiangHeroPacket::Start, id));
    };
  };
  // End always names the ten-draw, since that is the result being left, while Start carries the
  // draw chosen next: btnOne2 sends End for kShiLian, then Start for kDanChou.
  auto drawAgain = [self](int32_t id) {
    return [self, id] {
      P* panel = self.Get();
      if (!panel) return;
      SendDraw(ChouJiangHeroPacket::End, kShiLian);
      // Must stand between the two requests. After DrawSent it would wipe the pending request and
      // canPlay, and the new result would not be shown.
      panel->ResetShiLian();
      panel->DrawSent(SendDraw(ChouJiangHeroPacket::Start, id));
    };
  };
  UIManager* ui = UIManager::Instance();
  if (btn == btnOne.Get()) {
    CheckDanChou(draw(kDanChou));
  } else if (btn == btnTen.Get()) {
    CheckShiLian(draw(kShiLian));
  } else if (btn == btnInfo.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::ZhaoMuInfoPanel);
  } else if (btn == btnTiHuanQuan.Get()) {
    PackageModel* bag = ModelOf(&ModelSet::packageModel);
    std::shared_ptr<PackageVo> entry = bag ? bag->GetItemByTemplateId(kReplaceTicketItem) : nullptr;
    // The item screen also opens when the player holds no replacement ticket; it then gets an
    // entry made here with the item's id and a count of 0.
    if (!entry) {
      entry = std::make_shared<PackageVo>();
      entry->recordId = kReplaceTicketItem;
      entry->num = 0;
    }
    if (ui)
      ui->CreateAsync(PANEL_ID::ItemUsePanel, [entry](Engine::GameObject* go) {
        auto* target = go ? go->GetComponent<ItemUseTarget>() : nullptr;
        if (!target) {
          Debug::LogError("ZhaoMuPanel: screen 2003 takes no bag entry; the replacement ticket is not shown");
          return;
        }
        target->Create(entry);
      });
  } else if (btn == btnOne2.Get() || btn == btnTen2.Get()) {
    const bool ten = btn == btnTen2.Get();
    std::function<void()> action = drawAgain(ten ? kShiLian : kDanChou);
    ZhaoMuSceneBase* scene = zhaomuScene.Get();
    if (scene && scene->CheckConfirm()) {
      if (!ui) return;
      ui->CreateAsync(PANEL_ID::TagConfirmPanel, [self, action](Engine::GameObject* go) {
        auto* confirm = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
        if (!confirm) {
          Debug::LogError("ZhaoMuPanel: screen 103 is no day-tag question; the draw-again waits");
          return;
        }
        confirm->Create(kGiveUpText, action,
                        [self] {
                          if (P* panel = self.Get()) panel->ShowChangePointer();
                        },
                        ConfirmKey(), "继续替换", "放弃");
      });
    } else if (ten) {
      CheckShiLian(std::move(action));
    } else {
      CheckDanChou(std::move(action));
    }
  }
}

void ZhaoMuPanel::ShowChangePointer() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ShowChangePointer, this);
  ZhaoMuSceneBase* scene = zhaomuScene.Get();
  if (!scene) return;
  Engine::Ref<Engine::GameObject> target;
  // Takes the first replace button that is visible at the moment, in the order the scene lists
  // them. With none visible, no pointer is shown.
  for (const Engine::Ref<Engine::GameObject>& button : scene->ChangeButtons())
    if (button && button.Get()->activeInHierarchy()) {
      target = button;
      break;
    }
  if (!target) return;
  Engine::Ref<ZhaoMuSceneBase> sceneRef(scene);
  // The pointer opens after a delay, so button and scene are held as references and looked up
  // again when the timer fires. If the button is gone by then, nothing opens.
  auto open = TimeLineCall::Named(this, "ZhaoMuPanel.OpenChangePointer", [target, sceneRef](const Payload&) {
    Engine::GameObject* button = target.Get();
    UIManager* ui = UIManager::Instance();
    if (!button || !ui) return;
    Engine::Vector3 point = button->transform()->position();
    if (ZhaoMuSceneBase* s = sceneRef.Get())
      if (Engine::Camera* camera = s->overlayCamera.Get()) point = camera->WorldToScreenPoint(point);
    point.z = 0;
    Engine::Ref<Engine::Transform> anchor(button->transform());
    ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [anchor, point](Engine::GameObject* go) {
      auto* guide = go ? go->GetComponent<MuBiaoGuidePanelBase>() : nullptr;
      if (guide) guide->Create(anchor.Get(), point, "继续替换");
    });
  });
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->AddTimeEvent(open, kPointerDelay, Payload(), gameObject());
}

std::string ZhaoMuPanel::ConfirmKey() {
  VEYRUN_HOTFIX(&ZhaoMuPanel::ConfirmKey);
  // The account and server prefix keeps the remembered answer separate for each account on the
  // same device.
  return GameMain::AccountServerKey() + kConfirmSuffix;
}

// The type is stored before the view is refreshed, although ShowView does not read it.
void ZhaoMuConfirmPanel::Create(int32_t type_) {
  VEYRUN_HOTFIX(&ZhaoMuConfirmPanel::Create, this, type_);
  type = type_;
  ShowView();
}

void ZhaoMuConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuConfirmPanel::ShowView, this);
  // The view shows nothing; it only looks the ticket entry up.
  PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (bag) (void)bag->GetItemByTemplateId(ZhaoMuPanel::kTicketItem);
}

}  // namespace Veyrun
