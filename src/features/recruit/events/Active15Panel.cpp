/*
 * Runs the 15-day event screen: a strip of day tabs, a row of point chests, and a task list and a
 * pack list that share one area. The chosen day and the chosen tab decide what ShowView builds;
 * tab clicks change one of them and rebuild from the top, while server answers rebuild in place.
 * Active15Rules holds the checks and the claim request used by the rows, chests and red dots. Day
 * tabs refresh their own dots through their own listeners, and the panel listens for the lists and
 * the chests. The chosen day is static, so the tabs read it without a link to the panel, and it
 * must be set before they are drawn.
 */
#include "features/recruit/events/Active15Panel.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/shop/SingleShopRows.h"
#include "features/recruit/events/Active15Bar.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = Active15Panel;
using M = Active15MenuBar;
using X = Active15Box;

// Can be null, so callers test the result and fall back to an empty or closed look.
Active15Model* Model() { return ModelOf(&ModelSet::active15Model); }

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// 0 claimable, 1 in progress, 2 claimed; a task without its row goes last.
int Group(const Active15Vo& task) {
  // The row check comes first, so a claimed task without a row is still in group 3. A target of 0
  // is met at once: with num 0, 0 >= 0 gives group 0.
  const StaticActive15Vo* row = task.staticActive15Vo();
  if (!row) return 3;
  if (task.hadGetReward) return 2;
  return task.num >= row->targetNum ? 0 : 1;
}

template <class T>
Prefab::Node Look(const char* name, Engine::Ref<Engine::GameObject> T::*field, bool active = true) {
  using namespace Prefab;
  Node node(name);
  // A look described as inactive stays hidden until its owner's Create or state update switches it
  // on.
  node.Add(Sprite().Size(100, 60).Depth(3)).Bind(field);
  if (!active) node.Inactive();
  return node;
}

Prefab::Node Dot(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rules shared by the screen's rows

namespace Active15Rules {

// Reuses the sort group, so the tasks that show a claim button are exactly those sorted to the top
// of the list.
bool Claimable(const Active15Vo& task) {
  VEYRUN_HOTFIX(&Active15Rules::Claimable, task);
  return Group(task) == 0;
}

// Without a pay model a free pack counts as unbought, the same reading the pack cell's Bought
// gives.
bool FreeUnbought(const StaticChongZhiVo& pack) {
  VEYRUN_HOTFIX(&Active15Rules::FreeUnbought, pack);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  const bool bought =
      pay && std::find(pay->active15PayIds.begin(), pay->active15PayIds.end(), pack.id) != pay->active15PayIds.end();
  return pack.rmb == 0 && !bought;
}

// Returns the day's packs in table order, with one entry per listed id. An id without a recharge
// row stays in as a null, so callers must check each entry; an unknown day gives an empty list.
std::vector<std::shared_ptr<const StaticChongZhiVo>> PacksOfDay(int32_t day) {
  VEYRUN_HOTFIX(&Active15Rules::PacksOfDay, day);
  std::vector<std::shared_ptr<const StaticChongZhiVo>> packs;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticActive15LiBaoVo* row =
      tables && tables->staticActive15LiBaoPool ? tables->staticActive15LiBaoPool->GetStaticDataVo(day) : nullptr;
  if (!row) {
    Engine::Debug::LogError("Active15Panel: Config/Active15LiBao has no row for day " + std::to_string(day) +
                            "; the day has no packs");
    return packs;
  }
  // Reaching this point means the tables exist, because row could not have been found without
  // them. The recharge pool may still be missing, and then each id becomes a null entry.
  const StaticChongZhiPool* recharge = tables->staticChongZhiPool.get();
  for (int32_t id : row->chongZhiIds) {
    const StaticChongZhiVo* pack = recharge ? recharge->GetStaticDataVo(id) : nullptr;
    if (!pack)
      Engine::Debug::LogError("Active15Panel: pack " + std::to_string(id) + " of day " + std::to_string(day) +
                              " has no row in Config/ChongZhi; its cell is hidden");
    // Hold turns the pool's plain pointer into the shared one that the rows keep.
    packs.push_back(pack ? recharge->Hold(pack) : nullptr);
  }
  return packs;
}

// Decides the dot on a day tab: an open, claimable task or a free pack not yet bought. Days that
// have not been reached get none, even if their tasks are already loaded.
bool DayDot(int32_t day) {
  VEYRUN_HOTFIX(&Active15Rules::DayDot, day);
  Active15Model* model = Model();
  if (!model || day > model->nowDay) return false;
  // Tasks are checked before packs, so one claimable task saves the pack lookup and its possible
  // log lines.
  for (const auto& task : model->GetActivesByDay(day))
    if (task && task->open && Claimable(*task)) return true;
  for (const auto& pack : PacksOfDay(day))
    if (pack && FreeUnbought(*pack)) return true;
  return false;
}

std::string Discount(int32_t zhekou) {
  VEYRUN_HOTFIX(&Active15Rules::Discount, zhekou);
  // Outside 1 to 99 there is no discount to show, and callers read the empty text as "hide the
  // tag".
  if (zhekou < 1 || zhekou > 99) return {};
  std::ostringstream out;
  // Two fixed decimals are written first and trailing zeros cut after: 80 becomes "0.80" and then
  // "0.8", 75 stays "0.75", and 5 stays "0.05".
  out << std::fixed << std::setprecision(2) << zhekou / 100.0;
  std::string text = out.str();
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// True means the request was sent, not that the reward was granted; that is known when
// RESPONSE_ACTIVE15 arrives. Nothing here checks that the task is claimable, so callers do it
// first.
bool Claim(int32_t id, const char* who) {
  VEYRUN_HOTFIX(&Active15Rules::Claim, id, who);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(std::string(who) + ": no entry object; the claim of task " + std::to_string(id) +
                            " is not sent");
    return false;
  }
  Active15Packet packet;
  packet.id = id;
  packet.operate = 0;
  main->Send(packet);
  return true;
}

}  // namespace Active15Rules

// ---------------------------------------------------------------------------------------------
// Active15MenuBar

Prefab::Node Active15MenuBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&Active15MenuBar::Describe, name);
  using namespace Prefab;
  // Each of the three looks has its own day label, and all of them bind into the txtDay vector.
  // Create writes the whole vector, so the text is right whichever look is showing.
  auto dayLabel = [](const char* label) {
    return std::move(Node(label).Add(Label().Size(100, 30).FontSize(22).Depth(4), &M::txtDay));
  };
  return std::move(
      Node(name)
          .Add(Widget().Size(110, 70), &EndlessScrollBar::widget)
          .Add(BoxCollider({110, 70, 0}))
          .Children({
              Look<M>("objSelect", &M::objSelect, false).Children({dayLabel("txtDay")}),
              Look<M>("objNoSelect", &M::objNoSelect).Children({dayLabel("txtDay")}),
              Look<M>("objDisable", &M::objDisable, false).Children({dayLabel("txtDay")}),
              Node("redPoint").At(45, 25).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(&M::redPoint),
          }));
}

void Active15MenuBar::Start() {
  VEYRUN_HOTFIX(&Active15MenuBar::Start, this);
  EndlessScrollBar::Start();
  Listen(true);
}

void Active15MenuBar::OnDestroy() {
  VEYRUN_HOTFIX(&Active15MenuBar::OnDestroy, this);
  Listen(false);
}

// Adds or removes the tab's listeners for both answers that can change its dot: tasks through
// RESPONSE_ACTIVE15 and packs through RESPONSE_CHONGZHI.
void Active15MenuBar::Listen(bool on) {
  VEYRUN_HOTFIX(&Active15MenuBar::Listen, this, on);
  // Repeated calls with the same state do nothing, so a tab neither registers twice nor removes
  // listeners it never added.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &M::UpdateRedpoint);
  for (int32_t code : {Opcodes::RESPONSE_ACTIVE15, Opcodes::RESPONSE_CHONGZHI}) {
    if (on)
      EventCenter::instance().AddListener(code, listener);
    else
      EventCenter::instance().RemoveListener(code, listener);
  }
}

void Active15MenuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&Active15MenuBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* menu = data.As<Active15MenuData>();
  if (!menu) {
    Engine::Debug::LogError("Active15MenuBar: row data that is no day tab; the tab is left as it was");
    return;
  }
  // The day has to be stored before the two refreshes at the end, since both read it.
  day = menu->day;
  onSelectCallBack = menu->onSelectCallBack;
  for (const Engine::Ref<Ui::Label>& label : txtDay) SetText(label, "第" + std::to_string(day) + "天");
  SetNowSelect();
  UpdateRedpoint();
}

// Shows one of three looks. With nowDay 5 and day 4 selected, tab 4 is selected, tab 5 is plain
// and tab 6 is disabled. Closed wins over selected, and without a model every tab is closed.
void Active15MenuBar::SetNowSelect() {
  VEYRUN_HOTFIX(&Active15MenuBar::SetNowSelect, this);
  const Active15Model* model = Model();
  const bool closed = !model || day > model->nowDay;
  ShowObject(objDisable, closed);
  ShowObject(objSelect, !closed && day == Active15Panel::nowSelectDay);
  ShowObject(objNoSelect, !closed && day != Active15Panel::nowSelectDay);
}

void Active15MenuBar::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&Active15MenuBar::UpdateRedpoint, this, unused);
  // Works the dot out afresh from the model and the tables; the answer's payload is not used.
  ShowObject(redPoint, Active15Rules::DayDot(day));
}

void Active15MenuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active15MenuBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const Active15Model* model = Model();
  // A closed day gives a tip and leaves the selection alone. The panel's OnMenuClick does no such
  // check, so this is what keeps a click from choosing a day not yet reached.
  if (!model || day > model->nowDay) {
    Tip(kNotOpen);
    return;
  }
  // The callback leads to the panel's OnMenuClick, which stores the day and then refreshes the
  // looks of the tabs, this one included.
  if (onSelectCallBack) onSelectCallBack(day);
}

// ---------------------------------------------------------------------------------------------
// Active15Box

Prefab::Node Active15Box::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&Active15Box::Describe, name);
  using namespace Prefab;
  // The node name must stay the same as the one BindAt uses for the dropItem field.
  Node drop = DropItem::Describe("dropItem");
  return std::move(Node(name)
                       .Add(Widget().Size(100, 100))
                       .Add(BoxCollider({100, 100, 0}))
                       .BindAt("dropItem", &X::dropItem)
                       .Children({
                           std::move(drop),
                           Look<X>("objWeiLingQu", &X::objWeiLingQu),
                           Look<X>("objKeLingQu", &X::objKeLingQu, false),
                           Look<X>("objYiLingQu", &X::objYiLingQu, false),
                       }));
}

void Active15Box::Awake() {
  VEYRUN_HOTFIX(&Active15Box::Awake, this);
  Engine::Ref<X> self(this);
  // The whole chest is the button, which is why its node carries a collider of its own.
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (X* box = self.Get()) box->BtnClick(clicked);
  });
}

void Active15Box::Create(std::shared_ptr<Active15Vo> task) {
  VEYRUN_HOTFIX(&Active15Box::Create, this, task);
  active15Vo = std::move(task);
  const StaticActive15Vo* row = active15Vo ? active15Vo->staticActive15Vo() : nullptr;
  DropItem* item = dropItem.Get();
  // A chest without a task or table row shows as claimed with its item hidden, and BtnClick
  // ignores it for the same reason.
  if (!row) {
    ShowObject(objYiLingQu, true), ShowObject(objKeLingQu, false), ShowObject(objWeiLingQu, false);
    if (item) item->gameObject()->SetActive(false);
    return;
  }
  if (item) {
    item->gameObject()->SetActive(!row->reward.empty());
    if (!row->reward.empty()) item->Create(&row->reward.front());
  }
  const bool claimed = active15Vo->hadGetReward;
  // Called with false as well, so a chest that was grey from an earlier fill gets its colours
  // back.
  if (item) AITool::SetImgGrey(item->gameObject(), claimed);
  // Claimed is tested before met in the lines below, because a claimed chest usually still meets
  // its target. With a target of 40, num 30 shows the waiting look and num 40 the claimable one.
  const bool met = active15Vo->num >= row->targetNum;
  ShowObject(objYiLingQu, claimed);
  ShowObject(objKeLingQu, !claimed && met);
  ShowObject(objWeiLingQu, !claimed && !met);
}

void Active15Box::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active15Box::BtnClick, this, clicked);
  const StaticActive15Vo* row = active15Vo ? active15Vo->staticActive15Vo() : nullptr;
  if (!row) return;
  // The order of the tests matters: a claimed chest can still have num at or above its target, and
  // would otherwise send a second claim.
  if (active15Vo->hadGetReward) {
    Tip(kClaimed);
  } else if (active15Vo->num < row->targetNum) {
    // A chest still short of its target passes the click on to its reward item, as if the item
    // itself had been clicked.
    if (DropItem* item = dropItem.Get()) item->BtnClick(item->gameObject());
  } else {
    Active15Rules::Claim(active15Vo->id, "Active15Box");
  }
}

// ---------------------------------------------------------------------------------------------
// Active15Panel

int32_t Active15Panel::nowSelectDay = 1;

Prefab::Node Active15Panel::Describe() {
  VEYRUN_HOTFIX(&Active15Panel::Describe);
  using namespace Prefab;
  std::vector<Node> boxes;
  // Chests are 120 apart starting at -240, so the second sits at -120. They bind into
  // active15Boxes, where ShowBox matches them to the chest tasks by position.
  for (int i = 0; i < kBoxes; ++i)
    boxes.push_back(std::move(Active15Box::Describe("box" + std::to_string(i))
                                  .At(-240 + 120 * static_cast<float>(i), 0)
                                  .Add(Script<Active15Box>(), &P::active15Boxes)));
  // The tab indices 0 and 1 are the values OnSelect receives and ShowView tests: 0 is the task
  // list, and anything else the packs.
  Node taskTab = SelectTabNode("tabTask", 0, -100, "", "任务");
  taskTab.Children({Dot("ptTask", 62, 22, &P::ptTask)});
  Node packTab = SelectTabNode("tabLiBao", 1, 100, "", "礼包");
  packTab.Children({Dot("ptLiBao", 62, 22, &P::ptLiBao)});
  return Node("Active15Panel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "Active15Panel";
        panel.intPanelId = PANEL_ID::Active15Panel;
      }))
      .BindAt("scrollView15Bar", &P::scrollView15Bar)
      .BindAt("scrollView15LiBaoBar", &P::scrollView15LiBaoBar)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtCountDown").At(0, 560).Add(Label().Size(300, 30).FontSize(22).Depth(3), &P::txtCountDown),
          Node("scrollViewMenu")
              .At(0, 470)
              .Add(Script<Ui::Panel>([](Ui::Panel& clip) {
                // The clip window is what ShowMenu later scrolls. The tab grid starts half a pitch
                // inside the window's left edge, so at offset 0 the first tab is fully visible.
                clip.SetAuthoredDepth(2);
                clip.clipping = Ui::Panel::Clipping::SoftClip;
                clip.SetBaseClipRegion({0, 0, kMenuWindow, 80});
              }))
              .Add(ScrollView(Ui::ScrollView::Movement::Horizontal), &P::scrollViewMenu)
              .Children({Node("tabs")
                             .At(-kMenuWindow / 2 + kMenuPitch / 2, 0)
                             .Add(Grid(kMenuPitch, 80, kDays))
                             .Children({Active15MenuBar::Describe("menu").Repeat(kDays).Add(Script<Active15MenuBar>(),
                                                                                            &P::menuBars)})}),
          Node("boxes")
              .At(0, 360)
              .Children({
                  Node("imgProgress").Add(Sprite().Size(600, 16).Depth(2).Fill(0), &P::imgProgress),
                  Node("txtJiFen").At(-320, 0).Add(Label().Size(80, 30).Depth(3), &P::txtJiFen),
              })
              .Children(std::move(boxes)),
          Node("selectGroup")
              .At(0, 280)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({std::move(taskTab), std::move(packTab)}),
          Node("topPoint").At(0, 240).Bind(&P::topPoint),
          Node("btmPoint").At(0, -600).Bind(&P::btmPoint),
          // As made, the task list shows and the pack list hides: starting builds the task list
          // without switching.
          EndlessListNode("scrollView15Bar", 700, 800),
          EndlessListNode("scrollView15LiBaoBar", 700, 800).Inactive(),
      });
}

// Orders by group first and by id within a group: a claimed 5, a claimable 7 and an unfinished 6
// come out as 7, 6, 5. Null tasks get group 4 and go last, so the comparison stays consistent with
// nulls in the list.
bool Active15Panel::SortTask(const std::shared_ptr<Active15Vo>& a, const std::shared_ptr<Active15Vo>& b) {
  VEYRUN_HOTFIX(&Active15Panel::SortTask, a, b);
  const int ga = a ? Group(*a) : 4, gb = b ? Group(*b) : 4;
  if (ga != gb) return ga < gb;
  return (a ? a->id : 0) < (b ? b->id : 0);
}

void Active15Panel::Start() {
  VEYRUN_HOTFIX(&Active15Panel::Start, this);
  BasePanel::Start();
  // Both lists are fitted between the same two points, including the pack list that is still
  // hidden, so switching tabs needs no further layout.
  for (EndlessScrollView* list : {scrollView15Bar.Get(), scrollView15LiBaoBar.Get()})
    ShopGoodLook::FitList(list, topPoint.Get(), btmPoint.Get(), 0);
  // Must come before ShowMenu, ShowView and ShowBox: the tabs compare themselves with this day,
  // and the strip and the lists are built for it. Without a model the static keeps its last value.
  if (Active15Model* model = Model()) nowSelectDay = model->OverDay();
  ShowMenu();
  ShowView();
  ShowBox();
  if (SelectGroup* tabs = selectGroup.Get()) {
    Engine::Ref<P> self(this);
    // Set before SetIndex, so that a selection it reports already reaches OnSelect.
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->SetIndex(nowSelectType);
  }
  // Fills in the countdown as part of starting, so the label already has its text when Start ends.
  Update();
  Listen(true);
}

void Active15Panel::OnDestroy() {
  VEYRUN_HOTFIX(&Active15Panel::OnDestroy, this);
  // The listeners go first, so no answer can call into the panel while the base class tears it
  // down.
  Listen(false);
  BasePanel::OnDestroy();
}

// Registers for the answers that change what is shown. Both rebuild the list and the tab dots, but
// the chests follow RESPONSE_ACTIVE15 alone, since purchases don't enter into ShowBox.
void Active15Panel::Listen(bool on) {
  VEYRUN_HOTFIX(&Active15Panel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const auto view = CallBackFunctionWithObject::Make(this, &P::ShowView);
  const auto box = CallBackFunctionWithObject::Make(this, &P::ShowBox);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_ACTIVE15, view);
    events.AddListener(Opcodes::RESPONSE_CHONGZHI, view);
    events.AddListener(Opcodes::RESPONSE_ACTIVE15, box);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_ACTIVE15, view);
    events.RemoveListener(Opcodes::RESPONSE_CHONGZHI, view);
    events.RemoveListener(Opcodes::RESPONSE_ACTIVE15, box);
  }
}

void Active15Panel::Update() {
  VEYRUN_HOTFIX(&Active15Panel::Update, this);
  const Active15Model* model = Model();
  // Without a model the end time is taken as 0, so the label still gets a text.
  SetText(txtCountDown, AITool::GetCountDownString5(model ? model->endTime : 0) + kEndTail);
}

void Active15Panel::ShowMenu() {
  VEYRUN_HOTFIX(&Active15Panel::ShowMenu, this);
  Engine::Ref<P> self(this);
  // Days follow a tab's place in menuBars. The count goes up even where a reference is empty, so a
  // missing tab doesn't shift the days of those after it.
  int32_t day = 1;
  for (const Engine::Ref<Active15MenuBar>& ref : menuBars) {
    if (Active15MenuBar* bar = ref.Get())
      bar->Create(Payload::Of(Active15MenuData{day, [self](int32_t chosen) {
                                                 if (P* panel = self.Get()) panel->OnMenuClick(chosen);
                                               }}));
    ++day;
  }
  // The tab list starts two tabs before the selected day, without scrolling past its ends.
  if (Ui::ScrollView* view = scrollViewMenu.Get()) {
    // The furthest the strip can scroll: its full width less the window. It is held at 0 in case
    // the tabs fit, because clamp needs its upper bound no lower than its lower one.
    const float most = std::max(0.0f, kDays * kMenuPitch - kMenuWindow);
    // In floats: a day from the server far outside the event's fifteen clamps rather than overflow.
    const float target = -std::clamp((static_cast<float>(nowSelectDay) - 3.0f) * kMenuPitch, 0.0f, most);
    // MoveRelative takes a distance, not a position, so the present position is needed first. The
    // clip offset runs opposite to the content's movement, hence the minus sign. Day 5 wants two
    // pitches to the left, unless the end of the strip stops it earlier; days 1 to 3 want 0.
    const Ui::Panel* clip = view->gameObject()->GetComponent<Ui::Panel>();
    const float now = clip ? -clip->clipOffset().x : 0.0f;
    view->MoveRelative({target - now, 0, 0});
  }
}

void Active15Panel::OnMenuClick(int32_t day) {
  VEYRUN_HOTFIX(&Active15Panel::OnMenuClick, this, day);
  // Stored before the loop because SetNowSelect reads it. Every tab is refreshed, so the previous
  // one loses its highlight as the new one gains it.
  nowSelectDay = day;
  for (const Engine::Ref<Active15MenuBar>& ref : menuBars)
    if (Active15MenuBar* bar = ref.Get()) bar->SetNowSelect();
  // Set just for this rebuild: another day's list starts at the top. It is cleared right after, so
  // that a later server answer keeps the scroll position.
  moveToTop = true;
  ShowView();
  moveToTop = false;
}

void Active15Panel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&Active15Panel::OnSelect, this, index);
  nowSelectType = index;
  // The chosen list is made active before ShowView fills it, and the other one is hidden, since
  // both occupy the same area.
  if (EndlessScrollView* list = scrollView15Bar.Get()) list->gameObject()->SetActive(index == 0);
  if (EndlessScrollView* list = scrollView15LiBaoBar.Get()) list->gameObject()->SetActive(index != 0);
  moveToTop = true;
  ShowView();
  moveToTop = false;
}

// Rebuilds the list of the selected tab and leaves the other as it is; OnSelect calls this again
// on a switch, so a stale list is refreshed before it is used. The dots of both tabs are updated
// either way.
void Active15Panel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&Active15Panel::ShowView, this, unused);
  if (nowSelectType == 0)
    ShowTask();
  else
    ShowChongZhi();
  UpdateRedpoint();
}

namespace {

// Empties the list, lets fill add the rows again and then restores the scroll position, or goes to
// the top if asked.
template <class Fill>
void Rebuild(EndlessScrollView* list, bool moveToTop, Fill fill) {
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the rows are removed, because emptying and refilling the list may move it. Without
  // a clip panel the offset is zero, the same as the top.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  fill(*list);
  list->MoveToOffset(moveToTop ? Engine::Vector2{} : offset);
}

}  // namespace

void Active15Panel::ShowTask() {
  VEYRUN_HOTFIX(&Active15Panel::ShowTask, this);
  Active15Model* model = Model();
  std::vector<Active15Model::Task> tasks =
      model ? model->GetActivesByDay(nowSelectDay) : std::vector<Active15Model::Task>{};
  // The sort works on the vector returned for this call. Tasks that aren't open take part in it
  // but are skipped when rows are added, which leaves the order of the others unchanged.
  std::stable_sort(tasks.begin(), tasks.end(), &P::SortTask);
  Rebuild(scrollView15Bar.Get(), moveToTop, [&](EndlessScrollView& list) {
    for (const auto& task : tasks)
      if (task && task->open) list.AddChild(Active15Bar::kPrefabPath, Payload::Of(task));
  });
}

void Active15Panel::ShowChongZhi() {
  VEYRUN_HOTFIX(&Active15Panel::ShowChongZhi, this);
  const auto packs = Active15Rules::PacksOfDay(nowSelectDay);
  Rebuild(scrollView15LiBaoBar.Get(), moveToTop, [&](EndlessScrollView& list) {
    // Null packs are added too. Their rows hide the cell but keep their place in the list.
    for (const auto& pack : packs) list.AddChild(Active15ChongZhiBar::kPrefabPath, Payload::Of(pack));
  });
}

// Sets the dots on the task and pack tabs for the chosen day, whichever list is showing. The
// conditions are those of DayDot, kept apart here so that each tab tells its own part.
void Active15Panel::UpdateRedpoint() {
  VEYRUN_HOTFIX(&Active15Panel::UpdateRedpoint, this);
  bool task = false, pack = false;
  if (Active15Model* model = Model())
    for (const auto& t : model->GetActivesByDay(nowSelectDay))
      task = task || (t && t->open && Active15Rules::Claimable(*t));
  for (const auto& p : Active15Rules::PacksOfDay(nowSelectDay)) pack = pack || (p && Active15Rules::FreeUnbought(*p));
  ShowObject(ptTask, task);
  ShowObject(ptLiBao, pack);
}

void Active15Panel::ShowBox(const Payload& unused) {
  VEYRUN_HOTFIX(&Active15Panel::ShowBox, this, unused);
  Active15Model* model = Model();
  const auto chests =
      model ? model->GetActivesByType(StaticActiveTaskRow::kPointBox) : std::vector<Active15Model::Task>{};
  // Chest tasks fill the boxes in the order the model gives them, and the shorter of the two lists
  // sets the end. Boxes beyond the last task are not touched.
  for (size_t i = 0; i < active15Boxes.size() && i < chests.size(); ++i)
    if (Active15Box* box = active15Boxes[i].Get()) box->Create(chests[i]);
  // The last chest stands for the whole bar: its target is the full length and its count the
  // points shown. With num 60 and a target of 120, the label reads "60" and the bar fills to 0.5.
  const StaticActive15Vo* last = chests.empty() || !chests.back() ? nullptr : chests.back()->staticActive15Vo();
  if (!last) {
    // ShowBox runs again on each RESPONSE_ACTIVE15, so the flag limits this message to once per
    // panel.
    if (!loggedNoBox_)
      Engine::Debug::LogError(
          "Active15Panel: the event has no chest task with a row in Config/Active15; the bar stays empty");
    loggedNoBox_ = true;
    return;
  }
  // Safe to read without another check, because last is set just when the list has a final,
  // non-null entry.
  const int32_t num = chests.back()->num;
  SetText(txtJiFen, std::to_string(num));
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = last->targetNum > 0 ? static_cast<float>(static_cast<double>(num) / last->targetNum) : 1.0f;
}

}  // namespace Veyrun
