/*
 * Runs the dialog that buys pass levels. Init fixes the range minLevel to maxLevel once, and the
 * buttons and the slider then move targetLevel inside it, each change redrawing everything through
 * ShowView. OK opens a confirm whose callback, Buy, sends the number of levels and starts a wait
 * held in waiting_. OnPass ends that wait with success and closes the dialog, while OnNotice,
 * OnNetDrop and OnAnswerTimeout end it and leave the dialog open for another try. An empty range,
 * tested by CanBuy, switches off choosing and sending alike.
 */
#include "features/economy/pass/ZhanLingBuyLevelPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/ZhanLingModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

using P = ZhanLingBuyLevelPanel;
using Engine::Debug;

// Labels are optional here: a label that does not resolve is skipped, so the rest of the view is
// still drawn.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The lowest level the pass table holds; levels below it bring no rewards.
int64_t FirstLevel(const StaticZhanLingPool& table) {
  // The whole table is searched, so this does not depend on the row order. An empty table gives
  // the largest 64-bit value, which lies above any target and keeps the reward loop in ShowView
  // from running.
  int64_t first = std::numeric_limits<int64_t>::max();
  for (const StaticZhanLingVo& row : table.datapool) first = std::min<int64_t>(first, row.id);
  return first;
}

// `a` - `b` of two levels, in 64 bits: a level from the server may lie anywhere in its range.
int64_t Levels(int32_t a, int32_t b) { return int64_t{a} - b; }

Prefab::Node DialogButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(80, 60).Depth(3)).Add(BoxCollider({80, 60, 0})).Add(Button()).Bind(field));
}

}  // namespace

Prefab::Node ZhanLingBuyLevelPanel::Describe() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::Describe);
  using namespace Prefab;
  Node items = Node("itemWidget").At(-300, 150).Add(Widget().Size(600, 220), &P::itemWidget);
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // The names run from dropItem0 to dropItem11 and tie each cell to its place in dropItems, so
    // the name given to Describe and to BindAt must be the same.
    const std::string name = "dropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));
  return Node("ZhanLingBuyLevelPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhanLingBuyLevelPanel";
        panel.intPanelId = PANEL_ID::ZhanLingBuyLevelPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 640)),
          Node("txtNowLevel").At(-200, 280).Add(Label().Size(80, 40).FontSize(30).Depth(3), &P::txtNowLevel),
          Node("txtTargetLevel").At(0, 280).Add(Label().Size(160, 40).FontSize(26).Depth(3), &P::txtTargetLevel),
          Node("txtBuyLevel").At(0, 240).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtBuyLevel),
          std::move(items),
          Node("txtMin").At(-260, -120).Add(Label().Size(60, 30).FontSize(20).Depth(3), &P::txtMin),
          Node("txtMax").At(260, -120).Add(Label().Size(60, 30).FontSize(20).Depth(3), &P::txtMax),
          Node("slideBar")
              .At(-150, -120)
              .Add(Script<SelfSlideBar>(), &P::slideBar)
              .Children({
                  Node("track").Add(Widget().Size(300, 20), &SelfSlideBar::uiWidget),
                  Node("fill").Add(Sprite(), &SelfSlideBar::imgDi),
                  Node("knob").Add(Widget().Size(30, 30)).Add(BoxCollider({30, 30, 0})).Bind(&SelfSlideBar::btn),
              }),
          DialogButton("btnMinus", -220, -180, &P::btnMinus),
          DialogButton("btnAdd", 220, -180, &P::btnAdd),
          DialogButton("btnMax", 300, -180, &P::btnMax),
          Node("commonNeedResource")
              .At(0, -200)
              .Add(Widget().Size(300, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::commonNeedResource),
          DialogButton("btnOK", 0, -270, &P::btnOK),
      });
}

// Reads the level from the model on each call, so the result can change between two calls while
// the dialog is open. Without a model the level counts as 0.
int32_t ZhanLingBuyLevelPanel::PassLevel() const {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::PassLevel, this);
  const ZhanLingModel* model = ZhanLingHeader::Model();
  return model ? model->level : 0;
}

void ZhanLingBuyLevelPanel::Start() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::Start, this);
  BasePanel::Start();
  // The button and slider callbacks resolve this Ref when they fire and do nothing if the panel is
  // gone.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnMinus.Get(), btnAdd.Get(), btnMax.Get(), btnOK.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (SelfSlideBar* bar = slideBar.Get()) {
    const auto slide = [self](SelfSlideBar* moved) {
      if (P* panel = self.Get()) panel->OnSlide(moved);
    };
    // Both slider events lead to the same handler, so the rewards and the cost follow the knob
    // during the drag as well as at its end.
    bar->OnChanging = slide;
    bar->OnChanged = slide;
  }
  Init();
}

void ZhanLingBuyLevelPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnDestroy, this);
  // Ends an open wait first, since its listeners and timer were made with this panel as their
  // target.
  EndWait();
  BasePanel::OnDestroy();
}

// Sets the range and the first target. At pass level 5 with a table up to 50, the range is 6 to 50
// and the target 6. At level 50 the range would be 51 to 50, so CanBuy is false, the target falls
// back to 50, and the view shows 0 levels at a cost of 0.
void ZhanLingBuyLevelPanel::Init() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::Init, this);
  // After the top of the range there is nothing to buy.
  minLevel = targetLevel = IntMath::SaturatingAdd(PassLevel(), 1);
  const StaticZhanLingPool* table = ZhanLingHeader::Table();
  if (table && !table->datapool.empty()) {
    // The last row is taken as the top level, so the table has to be ordered by rising level.
    maxLevel = table->datapool.back().id;
  } else {
    Debug::LogError("ZhanLingBuyLevelPanel: the pass table (Config/ZhanLingJiangLi) has no levels; nothing to buy");
    // With a level of 0 or more, minLevel is at least 1, so a top of 0 makes the range empty and
    // CanBuy false.
    maxLevel = 0;
  }
  // A full pass leaves nothing to choose: the target is the level held and OK sends nothing.
  if (!CanBuy()) targetLevel = PassLevel();
  SetText(txtMin, std::to_string(minLevel));
  SetText(txtMax, std::to_string(maxLevel));
  ShowView();
}

void ZhanLingBuyLevelPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnOK.Get()) {
    if (!CanBuy() || waiting_) return;
    // The cost is worked out in 64 bits from the level held now: from 5 to 8 it is 3 * 100 = 300
    // diamonds.
    const int64_t cost = Levels(targetLevel, PassLevel()) * kDiamondsPerLevel;
    const RoleVo* role = ModelOf(&ModelSet::roleVo);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ConfirmRequest request;
    request.exceptGuide = true;
    // A missing role is treated like a balance that is too low. In that case request.OK stays
    // unset, so the confirm only shows the message and cannot reach Buy. A balance equal to the
    // cost is enough.
    if (!role || role->zuanshi < cost) {
      request.desc = kShortage;
    } else {
      request.desc = "是否花费" + std::to_string(cost) + "钻石购买等级";
      request.OK = CallBackFunctionWithObject::Make(this, &P::Buy);
    }
    ui->CreateConfirmPanel(std::move(request));
    return;
  }
  // Past this point the range holds at least one level, so the steps below can be limited to
  // minLevel and maxLevel.
  if (!CanBuy()) return;
  if (clicked == btnMinus.Get())
    targetLevel = std::max(minLevel, targetLevel - 1);
  else if (clicked == btnAdd.Get())
    targetLevel = std::min(maxLevel, targetLevel + 1);
  else if (clicked == btnMax.Get())
    targetLevel = maxLevel;
  else
    return;
  ShowView();
}

void ZhanLingBuyLevelPanel::OnSlide(SelfSlideBar* bar) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnSlide, this, bar);
  if (!bar || !CanBuy()) return;
  // With one level left there is nothing between the ends to choose.
  if (maxLevel == minLevel) {
    targetLevel = minLevel;
  } else {
    // Maps the slider's 0 to 1 onto the range: for 6 to 50, a value of 0.5 gives 0.5 * 44 + 6 =
    // 28. The cast drops the fraction, so a new level begins only when the knob reaches its full
    // value, and the clamp keeps rounding from leaving the range.
    const float at =
        bar->NowValue() * static_cast<float>(Levels(maxLevel, minLevel)) + static_cast<float>(minLevel);
    targetLevel = std::clamp(static_cast<int32_t>(at), minLevel, maxLevel);
  }
  ShowView();
}

void ZhanLingBuyLevelPanel::ShowView() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::ShowView, this);
  const int32_t level = PassLevel();
  // Both txtNowLevel and txtTargetLevel show the chosen target; the level held enters the texts
  // only through the difference in txtBuyLevel.
  SetText(txtNowLevel, std::to_string(targetLevel));
  SetText(txtTargetLevel, std::to_string(targetLevel) + "级");
  SetText(txtBuyLevel, "购买等级: " + std::to_string(Levels(targetLevel, level)));

  const ZhanLingModel* model = ZhanLingHeader::Model();
  const bool pay = model && model->pay;
  const StaticZhanLingPool* table = ZhanLingHeader::Table();
  std::vector<DropVo> rewards;
  // Every level bought costs; only the table's levels bring rewards, so a pass level far below
  // them (a broken message) walks the table's levels alone.
  const int64_t cost = std::max<int64_t>(0, Levels(targetLevel, level)) * kDiamondsPerLevel;
  if (table) {
    // Starts one above the level held, as that level's rewards are not part of the purchase: from
    // 5 to 8 it collects rows 6, 7 and 8. The counter is 64-bit so that adding 1 to the largest
    // level cannot overflow, and a level without a row is skipped.
    for (int64_t i = std::max(int64_t{level} + 1, FirstLevel(*table)); i <= targetLevel; ++i) {
      if (const StaticZhanLingVo* row = table->GetStaticDataVo(static_cast<int32_t>(i))) {
        rewards.insert(rewards.end(), row->reward1.begin(), row->reward1.end());
        if (pay) rewards.insert(rewards.end(), row->reward2.begin(), row->reward2.end());
      }
    }
  }
  std::vector<IDropItem*> cells;
  for (const auto& cell : dropItems) cells.push_back(cell.Get());
  // The rewards of all levels are combined before they go into the twelve cells, and the result of
  // filling the cells is handed on to the line layout.
  UITool::SortLinePos(itemWidget.Get(), DropVo::InitDropItemList(DropVo::CombineDropVos(rewards), cells), 0, 0);
  // The amount is the last field of the string, so three levels give "3|0|300".
  if (CommonNeedResource* need = commonNeedResource.Get()) need->Create({DropVo("3|0|" + std::to_string(cost))}, true);

  if (SelfSlideBar* bar = slideBar.Get()) {
    // One level left sits the slider at its end rather than dividing 0 by 0.
    const float at = maxLevel > minLevel
                         ? static_cast<float>(Levels(targetLevel, minLevel)) / static_cast<float>(Levels(maxLevel, minLevel))
                         : 1.0f;
    bar->SetNowValue(at);
  }
  // The collider reflects only whether the range is empty. During a wait it stays on, and the
  // waiting_ test in BtnClick is what holds back a second purchase.
  if (Engine::GameObject* ok = btnOK.Get())
    if (auto* collider = ok->GetComponent<Engine::Collider>()) collider->enabled = CanBuy();
}

void ZhanLingBuyLevelPanel::Buy(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::Buy, this, unused);
  // Checked again because the confirm leaves time between the tap on OK and this call, in which
  // another purchase may have been sent.
  if (!CanBuy() || waiting_) return;
  const int32_t level = PassLevel();
  // Sends the number of levels rather than the target: from 5 to 8 it sends 3. Nothing is
  // registered if the send fails, so the player can simply tap OK again.
  if (!ZhanLingHeader::Send(ZhanLingPacket::LEVEL_UP, IntMath::SaturatingSub(targetLevel, level), "ZhanLingBuyLevelPanel"))
    return;
  waiting_ = true;
  // Kept as the mark that OnPass compares with. It is the level from before the send, so that an
  // answer which leaves the level unchanged can be told from the purchase.
  levelAtSend_ = level;
  EventCenter& events = EventCenter::instance();
  events.AddListener(Opcodes::RESPONSE_ZHANLING, CallBackFunctionWithObject::Make(this, &P::OnPass));
  events.AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnNotice));
  events.AddListener(GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout), kAnswerTimeoutSeconds, {}, gameObject());
}

void ZhanLingBuyLevelPanel::OnPass(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnPass, this, unused);
  // Only the answer that shows the levels bought counts as the purchase.
  if (!waiting_ || PassLevel() <= levelAtSend_) return;
  // The wait ends before the panel closes, so the timer cannot report a missing answer after a
  // success.
  EndWait();
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kBought);
  ClosePanel(this);
}

void ZhanLingBuyLevelPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // A reward notice is no refusal; the level comes with 1225.
  if (!waiting_ || !tip || tip->requestId != Opcodes::REQUEST_ZHANLING || tip->successType == 1) return;
  Debug::LogWarning("ZhanLingBuyLevelPanel: the server refused the level purchase with notice " +
                    std::to_string(tip->successType) + "; OK takes taps again");
  EndWait();
}

void ZhanLingBuyLevelPanel::OnAnswerTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnAnswerTimeout, this, unused);
  // The time in this text is fixed, so a change of kAnswerTimeoutSeconds has to be repeated here.
  Debug::LogWarning("ZhanLingBuyLevelPanel: no answer to the level purchase within 10 s; OK takes taps again");
  EndWait();
}

void ZhanLingBuyLevelPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::OnNetDrop, this, unused);
  Debug::LogWarning(
      "ZhanLingBuyLevelPanel: the connection was lost before the level purchase was answered; OK takes taps again");
  EndWait();
}

// Safe to repeat: waiting_ is the sign that the listeners and the timer exist, so a second call,
// such as the one from OnDestroy after a finished purchase, returns at once.
void ZhanLingBuyLevelPanel::EndWait() {
  VEYRUN_HOTFIX(&ZhanLingBuyLevelPanel::EndWait, this);
  if (!waiting_) return;
  waiting_ = false;
  EventCenter& events = EventCenter::instance();
  // Must match the registrations in Buy one for one; a listener left behind would be registered a
  // second time by the next try.
  events.RemoveListener(Opcodes::RESPONSE_ZHANLING, CallBackFunctionWithObject::Make(this, &P::OnPass));
  events.RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnNotice));
  events.RemoveListener(GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout));
}

}  // namespace Veyrun
