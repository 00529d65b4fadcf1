/*
 * Draws thirty sign-in cells and the button that asks for today's reward. The cells and the panel
 * share no state of their own: each listens for RESPONSE_QIANDAO and reads the day counter and the
 * taken flag from the model again. Start numbers and creates the cells, then draws the panel once
 * without waiting for an answer. A tap only sends the packet; the marks, the button and the
 * countdown change when the answer arrives.
 */
#include "features/economy/daily/MeiRiQianDaoPanel.h"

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
#include "models/role/QianDaoModel.h"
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

// D and T of the current login; day 0, not taken, without the model.
struct Counter {
  int32_t day = 0;
  bool taken = false;
};

// Returns a copy taken at the moment of the call, so no caller keeps an old state. Without the
// model the fallback leaves every created cell at NotYet and the sign-in button visible.
Counter Read() {
  const QianDaoModel* model = ModelOf(&ModelSet::qianDaoModel);
  return model ? Counter{model->lingQuTianShu, model->todyHadget} : Counter{};
}

// The caller's own flag makes repeated calls harmless: a second Create adds no second listener,
// and OnDestroy on a cell that was never created removes nothing.
void Listen(bool& listening, bool on, CallBackFunctionWithObject listener) {
  if (on == listening) return;
  listening = on;
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_QIANDAO, std::move(listener));
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_QIANDAO, listener);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// The three marks of a cell get the same size, place and depth, so they lie on top of each other
// and differ only in which one ShowState leaves visible.
Prefab::Node Mark(const char* name, Engine::Ref<Engine::GameObject> MeiRiQianDaoCell::*field) {
  using namespace Prefab;
  return std::move(Node(name).Add(Sprite().Size(120, 150).Depth(3)).Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// MeiRiQianDaoCell

Prefab::Node MeiRiQianDaoCell::Describe(const char* name) {
  VEYRUN_HOTFIX(&MeiRiQianDaoCell::Describe, name);
  using namespace Prefab;
  using C = MeiRiQianDaoCell;
  // The node's name has to stay equal to the path given to BindAt below, or the cell's dropItem is
  // not bound.
  Node reward = DropItem::Describe("dropItem");
  reward.At(0, 10);
  return std::move(Node(name)
                       .Add(Widget().Size(130, 160))
                       .Add(Script<C>())
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           Node("txtDay").At(0, 62).Add(Label().Size(120, 26), &C::txtDay),
                           std::move(reward),
                           Mark("objYiLingQu", &C::objYiLingQu),
                           Mark("objWeiLingQu", &C::objWeiLingQu),
                           Mark("objWeiKaiFang", &C::objWeiKaiFang),
                       }));
}

// The day is stored first because both show steps read it. A later call with another day redraws
// the cell and keeps the one listener.
void MeiRiQianDaoCell::Create(int32_t day_) {
  VEYRUN_HOTFIX(&MeiRiQianDaoCell::Create, this, day_);
  day = day_;
  Listen(listening_, true, CallBackFunctionWithObject::Make(this, &MeiRiQianDaoCell::ShowView));
  ShowStatic();
  ShowView();
}

void MeiRiQianDaoCell::ShowStatic() {
  VEYRUN_HOTFIX(&MeiRiQianDaoCell::ShowStatic, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticQianDaoVo* row =
      SignInDays::DayRow(tables ? tables->staticQianDao30Pool.get() : nullptr, day, "MeiRiQianDaoCell");
  // The cell keeps its own copy of the table row. A day without a row leaves the pointer null, and
  // the header step is still called with that null.
  staticQianDaoVo = row ? std::make_shared<const StaticQianDaoVo>(*row) : nullptr;
  SignInDays::ShowHeader(staticQianDaoVo.get(), day, dropItem.Get(), txtDay.Get());
}

void MeiRiQianDaoCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiQianDaoCell::ShowView, this, unused);
  // Without this check a cell of day 0 would equal the fallback counter's day 0 and show as
  // claimable.
  if (day <= 0) return;
  const Counter now = Read();
  DayState state = DayState::NotYet;
  // With the counter at 5 and today's reward not taken, days 1 to 4 are claimed, day 5 is
  // claimable and day 6 onwards is not yet open. Once it is taken, day 5 counts as claimed too.
  if (day < now.day || (day == now.day && now.taken))
    state = DayState::Claimed;
  else if (day == now.day)
    state = DayState::Claimable;
  SignInDays::ShowState(state, {objYiLingQu.Get(), objWeiLingQu.Get(), objWeiKaiFang.Get(), dropItem.Get()});
}

void MeiRiQianDaoCell::OnDestroy() {
  VEYRUN_HOTFIX(&MeiRiQianDaoCell::OnDestroy, this);
  Listen(listening_, false, CallBackFunctionWithObject::Make(this, &MeiRiQianDaoCell::ShowView));
}

// ---------------------------------------------------------------------------------------------
// MeiRiQianDaoPanel

Prefab::Node MeiRiQianDaoPanel::Describe() {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::Describe);
  using namespace Prefab;
  using P = MeiRiQianDaoPanel;
  // Thirty cells at six in a row make five rows.
  constexpr int32_t kPerRow = 6;
  // The root is a named variable because the loop below adds thirty bindings to it, cell0 to
  // cell29, before the children are attached.
  Node root = std::move(Node("MeiRiQianDaoPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "MeiRiQianDaoPanel";
    panel.intPanelId = PANEL_ID::MeiRiQianDaoPanel;
  })));
  // The day cells in layout order.
  for (int32_t i = 0; i < kDays; ++i) root.BindAt("qiandaoList/cell" + std::to_string(i), &P::qiandaoList);
  return std::move(root.Children({
          // The close button and the backdrop: the two tap-to-close areas, in that order.
          Node("btnGuanBi")
              .At(420, 300)
              .Add(Sprite().Size(70, 70))
              .Add(BoxCollider({70, 70, 0}))
              .Add(Button())
              .Bind(&P::btnGuanBi)
              .Bind(&BasePanel::btnCloseBgs),
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(900, 680)),
          Node("qiandaoList")
              .At(-325, 230)
              .Add(Grid(130, 100, kPerRow))
              .Children({MeiRiQianDaoCell::Describe("cell").Repeat(kDays)}),
          Node("btnQianDao")
              .At(0, -300)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnQianDao),
          Node("objCountDown")
              .At(0, -300)
              .Bind(&P::objCountDown)
              .Children({Node("txtCountDown").Add(Label().Size(240, 30), &P::txtCountDown)}),
  }));
}

void MeiRiQianDaoPanel::Start() {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::Start, this);
  BasePanel::Start();
  // Index 0 becomes day 1. An empty entry is skipped without shifting the days of the cells after
  // it.
  for (size_t i = 0; i < qiandaoList.size() && i < static_cast<size_t>(kDays); ++i)
    if (MeiRiQianDaoCell* cell = qiandaoList[i].Get()) cell->Create(static_cast<int32_t>(i) + 1);
  // The click handler holds a reference and resolves it at the tap, doing nothing if the panel can
  // no longer be reached.
  Engine::Ref<MeiRiQianDaoPanel> self(this);
  BindClick(btnQianDao.Get(), [self](Engine::GameObject* clicked) {
    if (MeiRiQianDaoPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(listening_, true, CallBackFunctionWithObject::Make(this, &MeiRiQianDaoPanel::ShowView));
  ShowView();
  // Paired with the same event carrying false in OnDestroy; the two have to stay together.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void MeiRiQianDaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(listening_, false, CallBackFunctionWithObject::Make(this, &MeiRiQianDaoPanel::ShowView));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void MeiRiQianDaoPanel::Update() {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::Update, this);
  // targetTime stays at its initial 0 until ShowView first finds today's reward taken.
  SignInDays::Tick(targetTime, objCountDown, txtCountDown);
}

// The sign-in button and the countdown sit at the same spot, so exactly one of them is shown. The
// backdrop is reached as entry 1 of btnCloseBgs, which relies on Describe binding the close button
// first.
void MeiRiQianDaoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::ShowView, this, unused);
  const bool taken = Read().taken;
  if (taken) targetTime = SignInDays::NextMidnight(SignInDays::Now());
  ShowObject(btnQianDao, !taken);
  ShowObject(btnGuanBi, taken);
  ShowObject(objCountDown, taken);
  // Before today's sign-in the backdrop does not close the screen.
  if (btnCloseBgs.size() > 1) ShowObject(btnCloseBgs[1], taken);
}

void MeiRiQianDaoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MeiRiQianDaoPanel::BtnClick, this, btn);
  if (!btn || btn != btnQianDao.Get()) return;
  // The flag is read again at the tap, so a reward already taken gives a tip instead of a request.
  if (Read().taken) {
    Tip("今日已签到");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("MeiRiQianDaoPanel: no entry object; the sign-in is not sent");
    return;
  }
  MeiRiQianDaoPacket packet;
  main->Send(packet);
}

}  // namespace Veyrun
