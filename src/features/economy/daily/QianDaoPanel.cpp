/*
 * Draws the seven-day sign-in screen and sends its request. Panel and cells keep no claim state of
 * their own: each redraw and each tap calls Read for the model's two numbers, and
 * RESPONSE_CHONGZHI runs their ShowView again. A cell turns the numbers into one of three states
 * and leaves the drawing to SignInDays, while the panel switches between the sign-in button and a
 * countdown advanced by Update. Start subscribes and then draws; OnDestroy has to undo the
 * subscription with a callback made from the same object and method.
 */
#include "features/economy/daily/QianDaoPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/daily/SignInDays.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using SignInDays::DayState;

// L and Q of the current login; nothing claimed without the model.
struct Counter {
  // 0 before the first claim, which makes day 1 the next one.
  int32_t last = 0;
  // 0 while today's sign-in is open; a nonzero value closes it.
  int32_t today = 0;
};

// Copies both numbers, so a caller works on one pair throughout. Without a model the pair is 0 and
// 0, which the cell of day 1 draws as claimable.
Counter Read() {
  const PayModel* model = ModelOf(&ModelSet::payModel);
  return model ? Counter{model->lastQianDaoDay, model->qianDao} : Counter{};
}

// The flag makes repeated calls harmless: a second on does not add the listener twice, and an off
// without an earlier on returns early.
void Listen(bool& listening, bool on, CallBackFunctionWithObject listener) {
  if (on == listening) return;
  listening = on;
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, std::move(listener));
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Whether the request went out.
bool SendSignIn(const char* who) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(std::string(who) + ": no entry object; the sign-in is not sent");
    return false;
  }
  // The packet goes out as constructed; the caller's day is not filled in.
  ZhouQianDaoPacket packet;
  main->Send(packet);
  return true;
}

// The three marks share one place, size and depth, so they would cover each other if ShowState
// left more than one active.
Prefab::Node Mark(const char* name, Engine::Ref<Engine::GameObject> QianDaoCell::*field) {
  using namespace Prefab;
  return std::move(Node(name).Add(Sprite().Size(140, 180).Depth(3)).Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// QianDaoCell

Prefab::Node QianDaoCell::Describe(const char* name, int32_t day) {
  // The day is captured by value and written to the cell by the script initialiser; Start needs it
  // there, because ShowStatic looks the row up by it.
  VEYRUN_HOTFIX(&QianDaoCell::Describe, name, day);
  using namespace Prefab;
  using C = QianDaoCell;
  Node reward = DropItem::Describe("dropItem");
  reward.At(0, 10);
  return std::move(Node(name)
                       .Add(Widget().Size(150, 190))
                       .Add(BoxCollider({150, 190, 0}))
                       .Add(Button())
                       .Add(Script<C>([day](C& cell) { cell.day = day; }))
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           Node("txtDay").At(0, 75).Add(Label().Size(130, 26), &C::txtDay),
                           std::move(reward),
                           Mark("objYiLingQu", &C::objYiLingQu),
                           Mark("objWeiLingQu", &C::objWeiLingQu),
                           Mark("objWeiKaiFang", &C::objWeiKaiFang),
                       }));
}

void QianDaoCell::Start() {
  VEYRUN_HOTFIX(&QianDaoCell::Start, this);
  // The handler keeps a Ref and tests it on each tap, so a tap that comes after the cell is gone
  // does nothing.
  Engine::Ref<QianDaoCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (QianDaoCell* cell = self.Get()) cell->BtnClick(clicked);
  });
  Listen(listening_, true, CallBackFunctionWithObject::Make(this, &QianDaoCell::ShowView));
  // ShowStatic goes first: it sets the normal name colour, which would otherwise overwrite the
  // grey that ShowView gives a claimed day.
  ShowStatic();
  ShowView();
}

void QianDaoCell::OnDestroy() {
  VEYRUN_HOTFIX(&QianDaoCell::OnDestroy, this);
  Listen(listening_, false, CallBackFunctionWithObject::Make(this, &QianDaoCell::ShowView));
}

void QianDaoCell::ShowStatic() {
  VEYRUN_HOTFIX(&QianDaoCell::ShowStatic, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticQianDaoVo* row =
      SignInDays::DayRow(tables ? tables->staticQianDaoPool.get() : nullptr, day, "QianDaoCell");
  // The cell keeps its own copy of the row, so the drop handed to the reward lives as long as the
  // cell holds it. A missing row leaves this null, and the day label is still written.
  staticQianDaoVo = row ? std::make_shared<const StaticQianDaoVo>(*row) : nullptr;
  SignInDays::ShowHeader(staticQianDaoVo.get(), day, dropItem.Get(), txtDay.Get());
}

void QianDaoCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&QianDaoCell::ShowView, this, unused);
  if (day <= 0) return;
  const Counter now = Read();
  // NotYet is the fallback. With last 3 and today 0, day 3 is Claimed, day 4 Claimable and day 5
  // NotYet; with last 4 and today 1, day 5 stays NotYet until the flag is 0 again.
  DayState state = DayState::NotYet;
  if (day <= now.last)
    state = DayState::Claimed;
  else if (day == now.last + 1 && now.today == 0)
    state = DayState::Claimable;
  // The order follows the fields of DayMarks; the first three have the same type, so the compiler
  // would not notice a swap.
  SignInDays::ShowState(state, {objYiLingQu.Get(), objWeiLingQu.Get(), objWeiKaiFang.Get(), dropItem.Get()});
}

void QianDaoCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&QianDaoCell::BtnClick, this, btn);
  // The day is tested before the flag, so each tip fits its cell: with last 3 and today 1, day 3
  // is already claimed, day 5 is not open, and day 4 reports today's sign-in as done.
  const Counter now = Read();
  if (day <= now.last) {
    Tip("奖励已领取");
    return;
  }
  if (day != now.last + 1) {
    Tip("未开放");
    return;
  }
  if (now.today != 0) {
    Tip("今日已签到");
    return;
  }
  if (!SendSignIn("QianDaoCell")) return;
  // Set only after the request went out, so a failed send can be tried again. The last claimed day
  // is left to the model's next update.
  if (PayModel* model = ModelOf(&ModelSet::payModel)) model->qianDao = 1;
}

// ---------------------------------------------------------------------------------------------
// QianDaoPanel

Prefab::Node QianDaoPanel::Describe() {
  VEYRUN_HOTFIX(&QianDaoPanel::Describe);
  using namespace Prefab;
  using P = QianDaoPanel;
  std::vector<Node> days;
  for (int32_t day = 1; day <= kDays; ++day)
    days.push_back(QianDaoCell::Describe(("day" + std::to_string(day)).c_str(), day));
  // btnQianDao and objCountDown sit at the same spot, so ShowView must not show both.
  return Node("QianDaoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "QianDaoPanel";
        panel.intPanelId = PANEL_ID::QianDaoPanel;
      }))
      .Children({
          // The close button and the backdrop: the two tap-to-close areas, in that order.
          Node("BtnClose")
              .At(420, 280)
              .Add(Sprite().Size(70, 70))
              .Add(BoxCollider({70, 70, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(900, 620)),
          Node("days").At(-480, 100).Add(Grid(160, 200, 4)).Children(std::move(days)),
          Node("btnQianDao")
              .At(0, -260)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnQianDao),
          Node("objCountDown")
              .At(0, -260)
              .Bind(&P::objCountDown)
              .Children({Node("txtCountDown").Add(Label().Size(240, 30), &P::txtCountDown)}),
      });
}

void QianDaoPanel::Start() {
  VEYRUN_HOTFIX(&QianDaoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<QianDaoPanel> self(this);
  BindClick(btnQianDao.Get(), [self](Engine::GameObject* clicked) {
    if (QianDaoPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(listening_, true, CallBackFunctionWithObject::Make(this, &QianDaoPanel::ShowView));
  ShowView();
  // OnDestroy sends the matching false; the two calls have to stay paired.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void QianDaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&QianDaoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(listening_, false, CallBackFunctionWithObject::Make(this, &QianDaoPanel::ShowView));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void QianDaoPanel::Update() {
  VEYRUN_HOTFIX(&QianDaoPanel::Update, this);
  SignInDays::Tick(targetTime, objCountDown, txtCountDown);
}

void QianDaoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&QianDaoPanel::ShowView, this, unused);
  const Counter now = Read();
  // Day 7 outranks today's flag: with last 7 neither button nor countdown shows. With last 6, a
  // flag of 0 shows the button and 1 the countdown.
  const bool over = now.last >= kDays;
  const bool takenToday = !over && now.today != 0;
  if (takenToday) targetTime = SignInDays::NextMidnight(SignInDays::Now());
  ShowObject(btnQianDao, !over && !takenToday);
  ShowObject(objCountDown, takenToday);
  // Index 1 is the backdrop, by the binding order in Describe. It closes the panel only when
  // nothing is left to claim today.
  if (btnCloseBgs.size() > 1) ShowObject(btnCloseBgs[1], over || takenToday);
}

void QianDaoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&QianDaoPanel::BtnClick, this, btn);
  if (!btn || btn != btnQianDao.Get()) return;
  const Counter now = Read();
  // Equals last >= kDays, so a tap is refused in just the cases in which ShowView hides the
  // button.
  if (now.last > kDays - 1 || now.today != 0) {
    Tip("今日已签到");
    return;
  }
  SendSignIn("QianDaoPanel");
}

}  // namespace Veyrun
