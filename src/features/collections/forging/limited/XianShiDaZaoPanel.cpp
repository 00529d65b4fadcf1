/*
 * Repaints the forging screen from incoming packets and runs one forge at a time. Start registers
 * the listeners and paints once; after that a model update comes back through ShowView, and
 * package and shop updates refresh their own parts. A forge goes from BtnClick, with a question in
 * between when a member is already at full star, into DaZao, which sends the request, shuts the
 * button and arms a timer. The success notice, a refusal, a lost connection and the timeout meet
 * again in SetForgeEnabled(true), which clears the waiting mark and removes the timer.
 */
#include "features/collections/forging/limited/XianShiDaZaoPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/collections/forging/limited/XianShiDaZaoResultPanels.h"
#include "features/collections/forging/limited/XianShiDaZaoShared.h"
#include "features/common/EventScreenParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianShiDaZaoPanel;

}  // namespace

Engine::Ref<XianShiDaZaoModel> XianShiDaZaoPanel::nowModel;
// Static, so a change still waiting outlives the panel that was open when it was asked for. With 7
// stored here, ShowView shows the tip and resets it to 0 once the model's target is 7; an update
// naming another set leaves it waiting.
int32_t XianShiDaZaoPanel::pendingChange = 0;

// The repeated nodes fill the vectors that ShowView walks: four icon slots in itemList and five
// segments in progressList. Five segments at kRatePerSegment of 20 cover a rate value of 100, so
// the segment count and that constant have to change together.
Prefab::Node XianShiDaZaoPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::Describe);
  using namespace Prefab;
  return Node("XianShiDaZaoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianShiDaZaoPanel";
        panel.intPanelId = PANEL_ID::XianShiDaZaoPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(-560, 320)
              .Add(Prefab::Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("txtName").At(0, 300).Add(Prefab::Label().Size(300, 36), &P::txtName),
          Node("txtCountDown").At(0, 260).Add(Prefab::Label().Size(200, 30), &P::txtCountDown),
          Node("itemList").Children({Node("item")
                                         .Repeat(kMembers)
                                         .Add(Prefab::Texture().Size(120, 120), &P::itemList)}),
          Node("txtRate").At(0, -80).Add(Prefab::Label().Size(100, 30), &P::txtRate),
          Node("progressList").At(0, -120).Children({Node("segment")
                                                         .Repeat(5)
                                                         .Add(Prefab::Sprite().Size(40, 16))
                                                         .Bind(&P::progressList)}),
          EventScreenParts::ButtonNode("btnDaZao", 0, -260, &P::btnDaZao),
          Node("needResource")
              .At(0, -320)
              .Add(Prefab::Widget().Size(200, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          EventScreenParts::ButtonNode("btnXiangXi", -400, -260, &P::btnXiangXi),
          EventScreenParts::ButtonNode("btnChange", 400, -260, &P::btnChange),
          EventScreenParts::ButtonNode("btnTask", 540, 0, &P::btnTask),
          EventScreenParts::ButtonNode("btnShop", 540, -100, &P::btnShop),
          EventScreenParts::Dot("ptTask", 600, 30, &P::ptTask),
          EventScreenParts::Dot("ptShop", 600, -70, &P::ptShop),
      });
}

// Does no set-up of its own; the widgets are wired and filled in Start.
void XianShiDaZaoPanel::Create() { VEYRUN_HOTFIX(&XianShiDaZaoPanel::Create, this); }

void XianShiDaZaoPanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a tracked reference and test it, so a click that arrives after the
  // panel is gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnXiangXi.Get(), btnDaZao.Get(), btnTask.Get(), btnShop.Get(), btnChange.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  // Has to be set before the OnPackage call below, which draws the ticket cost only when the
  // period row is there.
  staticXianShiDaZaoVo = LimitedForging::Period();
  if (!staticXianShiDaZaoVo)
    Debug::LogError("XianShiDaZaoPanel: Config/XianShiDaZao has no row; no ticket cost is shown and nothing is forged");
  // Called by hand with empty payloads for the first paint of the cost and the shop dot; later
  // calls come from the listeners.
  OnPackage({});
  OnShop({});
  // Must precede ShowView, which returns at once while nowModel is empty.
  nowModel = Engine::Ref<XianShiDaZaoModel>(ModelOf(&ModelSet::xianShiDaZaoModel));
  ShowView();
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

// The time left changes without a packet, so the text is rewritten on every call. Without a model
// the end time passed on is 0.
void XianShiDaZaoPanel::Update() {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::Update, this);
  const XianShiDaZaoModel* model = ModelOf(&ModelSet::xianShiDaZaoModel);
  LimitedForging::SetText(txtCountDown, AITool::GetCountDownString5(model ? model->endTime : 0));
}

void XianShiDaZaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  EventScreenParts::Leave(gameObject());
}

// The flag makes a repeated call harmless: a second Listen(true) returns before anything is
// registered twice. One list serves both directions, so a handler added here is also taken off in
// OnDestroy.
void XianShiDaZaoPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventScreenParts::Listen(
      {
          {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnSuccess)},
          {Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnPackage)},
          {Opcodes::RESPONSE_SHOP, CallBackFunctionWithObject::Make(this, &P::OnShop)},
          {Opcodes::RESPONSE_XIANSHICLP, CallBackFunctionWithObject::Make(this, &P::ShowView)},
          {GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop)},
      },
      on);
}

// Works in two parts. The name and icons are redrawn only when the model's target differs from the
// set shown, while the rate, the segments and the task dot are refreshed on each call that has a
// model. Going from 0 to set 12 draws the set; the next update, still naming 12, skips the icon
// loads.
void XianShiDaZaoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::ShowView, this, unused);
  const XianShiDaZaoModel* model = nowModel.Get();
  if (!model) return;
  if (model->nowTaoZhuangId != taoZhuangId) {
    auto row = LimitedForging::SetRow(model->nowTaoZhuangId);
    if (!row) {
      // An id of 0 means no target yet, not bad data, so it is not logged. In either case
      // taoZhuangId keeps its value, and the row is looked up again at the next update.
      if (model->nowTaoZhuangId != 0)
        Debug::LogError("XianShiDaZaoPanel: the target set " + std::to_string(model->nowTaoZhuangId) +
                        " has no row in Config/ChenLiePinTaoZhuang; the set shown stays");
    } else {
      // Stored before the member count is checked, so a set with the wrong number of members is
      // reported once and not again at every update that names it.
      taoZhuangId = model->nowTaoZhuangId;
      staticTaoZhuangVo = row;
      LimitedForging::SetText(txtName, row->name);
      clpVoList = LimitedForging::Members(*row, "XianShiDaZaoPanel");
      // Only a whole set of four shows its icons; otherwise the icons shown stay.
      if (clpVoList.size() == static_cast<size_t>(kMembers)) {
        pictures_.NewShow();
        for (size_t k = 0; k < itemList.size() && k < clpVoList.size(); ++k)
          pictures_.LoadTexture(ResourcePathStartDefine::GetChenLiePin(clpVoList[k]->icon), itemList[k]);
      } else {
        Debug::LogError("XianShiDaZaoPanel: set " + std::to_string(taoZhuangId) + " has " +
                        std::to_string(clpVoList.size()) + " member rows, not 4; no member icons are shown");
      }
    }
  }
  // Stands outside the block above, so the change is confirmed even if the new set was already
  // drawn. The mark is cleared first and the tip therefore shows once per change.
  if (pendingChange != 0 && model->nowTaoZhuangId == pendingChange) {
    pendingChange = 0;
    LimitedForging::Tip(kChangedTip);
  }
  // The percentage and the segments come from two different model fields, so they need not agree.
  // At 20 points a segment, a nowRate of 60 stands for three of the five.
  LimitedForging::SetText(txtRate, std::to_string(model->showDaZaoRate) + "%");
  EventScreenParts::ShowSegments(progressList, model->nowRate, kRatePerSegment);
  ShowObject(ptTask, RedPointManager::Instance().blXianShiDaZao);
}

// Redraws the ticket cost when the package changes. It is skipped without a period row, because
// Cost would then name item 0.
void XianShiDaZaoPanel::OnPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnPackage, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (cost && staticXianShiDaZaoVo) cost->Create(Cost(), true);
}

void XianShiDaZaoPanel::OnShop(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnShop, this, unused);
  ShowObject(ptShop, RedPointManager::Instance().blXianShiDaZaoShop);
}

// One ticket of the period's item. The price shown and the check in DaZao both come from here, so
// they cannot drift apart.
std::vector<DropVo> XianShiDaZaoPanel::Cost() const {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::Cost, this);
  return {DropVo(ResourceType::DROP_COMMONITEM, staticXianShiDaZaoVo ? staticXianShiDaZaoVo->zhaomuquanId : 0, 1)};
}

// Reads the state back from the button's tap area, so there is no second flag to keep in step with
// it.
bool XianShiDaZaoPanel::forgeEnabled() const {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::forgeEnabled, this);
  return EventScreenParts::HitAreaOn(btnDaZao);
}

// Turning the button on also ends the wait for an answer; turning it off changes just the tap
// area, and DaZao sets the waiting mark itself. A null why is the normal end and logs nothing.
void XianShiDaZaoPanel::SetForgeEnabled(bool on, const char* why) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::SetForgeEnabled, this, on, why);
  EventScreenParts::SetHitArea(btnDaZao, on);
  // Tests pendingRequest_ before it is cleared below; in the other order the warning would never
  // be written.
  if (on && why && pendingRequest_ != 0)
    Debug::LogWarning(std::string("XianShiDaZaoPanel: the forge button works again: ") + why);
  if (on) {
    pendingRequest_ = 0;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout));
  }
}

// One full-star member is enough for true, and ids of 0 are skipped as empty places. Without the
// exhibit model or a set the answer is false, and BtnClick then forges without asking.
bool XianShiDaZaoPanel::AnyFullStar() const {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::AnyFullStar, this);
  const ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  if (!exhibits || !staticTaoZhuangVo) return false;
  for (int32_t id : staticTaoZhuangVo->ids)
    if (id != 0 && exhibits->GetThisChenLiePinIfManXing(id)) return true;
  return false;
}

void XianShiDaZaoPanel::DaZao() {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::DaZao, this);
  // Tested again although BtnClick has checked it, because the player may answer the confirmation
  // much later, when another forge could be waiting.
  if (!staticXianShiDaZaoVo || pendingRequest_ != 0) return;
  if (!ResourceType::GetResourceEnough(Cost(), true, 1)) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("XianShiDaZaoPanel: no entry object; the forge is not sent");
    return;
  }
  XianShiDaZaoPacket pkt;
  pkt.operate = XianShiDaZaoPacket::OPERATE_CHOUJIANG;
  main->Send(pkt);
  SetForgeEnabled(false, nullptr);
  // Serves as a waiting mark: the code here compares it with 0 and does not match it against the
  // id in the answer.
  pendingRequest_ = pkt.pktId;
  // Numbers the forges so a timer can be told from its successor. If forge 1 is answered and forge
  // 2 is waiting, a late timer carrying 1 fails the comparison in OnAnswerTimeout and leaves forge
  // 2 alone.
  ++requestSerial_;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout), kAnswerWait, Payload(requestSerial_),
                           gameObject());
}

void XianShiDaZaoPanel::OnSuccess(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnSuccess, this, unused);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  // A refusal under this request id can belong to a target change or to a forge, so both waiting
  // marks are looked at.
  if (tip.successType != 1 && tip.requestId == Opcodes::REQUEST_XIANDINGCLP) {
    // A refusal of the event request: the server's own notice says why.
    if (pendingChange != 0) {
      Debug::LogWarning("XianShiDaZaoPanel: the target change to set " + std::to_string(pendingChange) +
                        " was refused (notice " + std::to_string(tip.successType) + ")");
      pendingChange = 0;
    }
    if (pendingRequest_ != 0) SetForgeEnabled(true, "the forge was refused");
    return;
  }
  // What passes here is a success under the XIANSHICLP response id with param1 of 1. Any other
  // notice leaves the button and the timer as they are.
  if (tip.successType != 1 || tip.requestId != Opcodes::RESPONSE_XIANSHICLP || tip.param1 != 1) return;
  // Done before the drops are read, so an answer without drops frees the button as well.
  SetForgeEnabled(true, nullptr);
  const std::vector<DropVo> drops = DropVo::GetList(tip.param2);
  if (drops.empty())
    Debug::LogError("XianShiDaZaoPanel: the forge answer (request " + std::to_string(tip.requestId) +
                    ") carries no drops; the result screen shows nothing");
  // Copied because the result screen opens asynchronously. A target change in the meantime may
  // replace staticTaoZhuangVo, while the captured pointer keeps the row that was current when the
  // answer came.
  auto set = staticTaoZhuangVo;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CreateAsync(PANEL_ID::XianShiDaZaoResultPanel, [drops, set](Engine::GameObject* go) {
    auto* result = go ? go->GetComponent<XianShiDaZaoResultPanel>() : nullptr;
    if (result)
      result->Create(drops, set);
    else
      Debug::LogError("XianShiDaZaoPanel: screen 446 did not open as the forge result");
  });
}

void XianShiDaZaoPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnNetDrop, this, unused);
  if (pendingRequest_ != 0) SetForgeEnabled(true, "the connection was lost");
}

// Ignores a timer whose forge has been answered or overtaken. An answer that arrives after the
// timeout still opens the result, since OnSuccess does not ask whether a request is waiting.
void XianShiDaZaoPanel::OnAnswerTimeout(const Payload& serial) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::OnAnswerTimeout, this, serial);
  if (pendingRequest_ == 0 || serial.AsInt() != requestSerial_) return;
  // The text repeats the value of kAnswerWait by hand, so the two have to be changed together.
  SetForgeEnabled(true, "no answer within 10 s");
}

void XianShiDaZaoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianShiDaZaoPanel::BtnClick, this, btn);
  if (!btn || !nowModel) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (btn == btnXiangXi.Get()) {
    if (taoZhuangId == 0) return;
    // Copied so the details show the set that was on screen at the tap, even if the target changes
    // while the screen loads.
    const int32_t id = taoZhuangId;
    ui->CreateAsync(PANEL_ID::XianShiDaZaoCLPShowSXPanel, [id](Engine::GameObject* go) {
      if (auto* details = go ? go->GetComponent<XianShiDaZaoCLPShowSXPanel>() : nullptr) details->Create(id);
    });
  } else if (btn == btnTask.Get()) {
    ui->CreateAsync(PANEL_ID::XianShiDaZaoTaskPanel);
  } else if (btn == btnShop.Get()) {
    ui->CreateAsync(PANEL_ID::ChongZhiXianShiDaZaoPanel);
  } else if (btn == btnChange.Get()) {
    ui->CreateAsync(PANEL_ID::XianShiDaZaoChangePanel);
  } else if (btn == btnDaZao.Get()) {
    // Its tap area is off while a forge waits for its answer; no target, no forge.
    if (!forgeEnabled() || pendingRequest_ != 0 || taoZhuangId == 0) return;
    if (!AnyFullStar()) {
      DaZao();
      return;
    }
    ConfirmRequest request;
    request.desc = kFullText;
    request.exceptGuide = true;
    // The question can stay open longer than this panel, so OK goes through a tracked reference;
    // DaZao then repeats its own checks.
    Engine::Ref<P> self(this);
    request.OK = CallBackFunctionWithObject::Named(this, "XianShiDaZaoPanel.ConfirmDaZao", [self](const Payload&) {
      if (P* panel = self.Get()) panel->DaZao();
    });
    ui->CreateConfirmPanel(std::move(request));
  }
}

}  // namespace Veyrun
