/*
 * Draws a 30-day event screen with three task tabs, a row of points chests and a countdown, and
 * sends reward claims to the server. The panel asks the model for the selected tab's chains, sorts
 * them and hands each one to a list row, which shows a single key task from it. Chests pair a
 * table row with the model's progress record. A claim changes nothing locally: the panel listens
 * for RESPONSE_ACTIVE30 and redraws from the model when it arrives. The helpers in Active30Rules
 * hold the claim and selection rules that the widgets share.
 */
#include "features/recruit/events/Active30Panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/events/Active30Model.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = Active30Panel;
using B = Active30Bar;
using X = Active30Box;
using Chain = std::vector<std::shared_ptr<Active30Vo>>;

Active30Model* Model() { return ModelOf(&ModelSet::active30Model); }

// Gives 0 without a pool, which the chests compare as a time before the event's end, so they keep
// the during-event reward.
int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// T is the script class that owns the field, so rows and chests build their state marks with the
// same helper.
template <class T>
Prefab::Node Mark(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field, bool active = true) {
  using namespace Prefab;
  Node node(name);
  node.At(x, y).Add(Sprite().Size(100, 50).Depth(5)).Bind(field);
  if (!active) node.Inactive();
  return node;
}

// Starts hidden; UpdatePoint decides which dots are lit after each redraw.
Prefab::Node Dot(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(62, 22).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rules

namespace Active30Rules {

// A task whose table row is missing counts as not claimable, since there is no target to compare
// with. Reaching the target exactly is enough: 5 of 5 qualifies, 4 of 5 does not.
bool Claimable(const Active30Vo& task) {
  VEYRUN_HOTFIX(&Active30Rules::Claimable, task);
  const StaticActive30Vo* row = task.staticActive30Vo();
  return row && !task.hadGetReward && task.num >= row->targetNum;
}

// Picks the first unclaimed task in chain order, so the order the model delivers decides which
// step a row shows. With steps claimed, claimed, open it returns the third; once all are claimed
// it returns the last one, so the row still has something to show. An empty chain gives null.
std::shared_ptr<Active30Vo> KeyTask(const Chain& chain) {
  VEYRUN_HOTFIX(&Active30Rules::KeyTask, chain);
  for (const auto& task : chain)
    if (task && !task->hadGetReward) return task;
  return chain.empty() ? nullptr : chain.back();
}

std::string TimeLeft(int64_t endTick, int64_t now) {
  VEYRUN_HOTFIX(&Active30Rules::TimeLeft, endTick, now);
  // Clamped at 0 so a passed deadline reads as nothing left instead of a negative time.
  // Milliseconds are cut to whole seconds: 90,061,999 ms becomes 90061 s, which is one day, one
  // hour, one minute and an undisplayed second.
  const int64_t seconds = std::max<int64_t>(0, IntMath::SaturatingSub(endTick, now)) / 1000;
  const MyDateTime left(seconds, 0);
  // Day() is a calendar day that starts at 1, so one is taken off to turn it into a count of
  // elapsed days.
  return std::to_string(left.Day() - 1) + "天 " + AITool::SetNumTo2Lenth(left.Hour()) + "时 " +
         AITool::SetNumTo2Lenth(left._minute) + "分";
}

// True means only that the packet was handed to Send, not that the server granted the reward. The
// task is not marked as claimed here, so the caller's widgets stay as they are until the model
// changes and they are redrawn.
bool Claim(int32_t id, const char* who) {
  VEYRUN_HOTFIX(&Active30Rules::Claim, id, who);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(std::string(who) + ": no entry object; the claim of task " + std::to_string(id) +
                            " is not sent");
    return false;
  }
  Active30Packet packet;
  packet.id = id;
  packet.operate = 0;
  main->Send(packet);
  return true;
}

}  // namespace Active30Rules

// ---------------------------------------------------------------------------------------------
// Active30Bar

Prefab::Node Active30Bar::Describe() {
  VEYRUN_HOTFIX(&Active30Bar::Describe);
  using namespace Prefab;
  Node group("groupDrop");
  group.At(-200, -20).Bind(&B::groupDrop);
  std::vector<Node> icons;
  for (int i = 0; i < kDrops; ++i) {
    Node drop = DropItem::Describe("drop" + std::to_string(i));
    drop.At(90 * static_cast<float>(i), 0);
    icons.push_back(std::move(drop));
  }
  group.Children(std::move(icons));
  Node root("Active30Bar");
  root.Add(Widget().Size(700, 150), &EndlessScrollBar::widget).Add(Script<B>());
  // These paths must match the names given to the icons above. Binding in index order also keeps
  // drops in left-to-right order, which is the order Create fills them in.
  for (int i = 0; i < kDrops; ++i) root.BindAt("groupDrop/drop" + std::to_string(i), &B::drops);
  // btnLingQu sits under objKeLingQu, so showing or hiding that mark also decides whether the
  // claim button can be pressed.
  root.Children({
      Node("bg").Add(Sprite().Size(700, 140).Depth(2)),
      Node("tsEffect").Inactive().Bind(&B::tsEffect),
      Node("txtTitle").At(-100, 50).Add(Label().Size(360, 30).FontSize(22).Depth(3), &B::txtTitle),
      Node("txtJiFen").At(200, 50).Add(Label().Size(100, 30).FontSize(20).Depth(3), &B::txtJiFen),
      std::move(group),
      Node("imgProgress").At(100, -40).Add(Sprite().Size(200, 16).Depth(3).Fill(0), &B::imgProgress),
      Node("txtTime").At(100, -40).Add(Label().Size(120, 30).FontSize(20).Depth(4), &B::txtTime),
      Mark<B>("objYiLingQu", 260, 0, &B::objYiLingQu, false),
      Mark<B>("objJinXingZhong", 260, 0, &B::objJinXingZhong),
      Mark<B>("objKeLingQu", 260, 0, &B::objKeLingQu, false)
          .Children({Node("btnLingQu")
                         .Add(Sprite().Size(140, 60).Depth(6))
                         .Add(BoxCollider({140, 60, 0}))
                         .Add(Button())
                         .Bind(&B::btnLingQu)}),
  });
  return root;
}

void Active30Bar::Start() {
  VEYRUN_HOTFIX(&Active30Bar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a Ref and checks it on each call, so a click that arrives after the
  // bar is gone does nothing.
  Engine::Ref<B> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void Active30Bar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&Active30Bar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload has to hold exactly the chain type that ShowView packs. Anything else becomes an
  // empty chain, which leaves nowVo null and takes the blank branch below.
  const auto* chain = data.As<Chain>();
  active30Vos = chain ? *chain : Chain{};
  nowVo = Active30Rules::KeyTask(active30Vos);
  const StaticActive30Vo* row = nowVo ? nowVo->staticActive30Vo() : nullptr;
  if (!row) {
    Engine::Debug::LogError(
        "Active30Bar: row data that is no chain of 30-day tasks with rows in Config/Active30; blank");
    SetText(txtTitle, ""), SetText(txtJiFen, ""), SetText(txtTime, "");
    ShowObject(groupDrop, false);
    ShowObject(objYiLingQu, false), ShowObject(objKeLingQu, false), ShowObject(objJinXingZhong, false);
    return;
  }
  SetText(txtTitle, row->desc);
  SetText(txtJiFen, std::to_string(row->jifen));
  const Active30Model* model = Model();
  // The days passed so far choose which reward ShownReward returns; without a model the row is
  // shown as on day 0.
  const int64_t days = model ? static_cast<int64_t>(model->OverDay()) : 0;
  // Unset icon references are left out, so InitDropItemList receives only icons that exist.
  std::vector<IDropItem*> icons;
  for (const Engine::Ref<DropItem>& ref : drops)
    if (DropItem* item = ref.Get()) icons.push_back(item);
  DropVo::InitDropItemList(row->ShownReward(days), icons);
  SetText(txtTime, std::to_string(nowVo->num) + "/" + std::to_string(row->targetNum));
  // The division is done in double because integers would give 0 until the target is met: 3 of 4
  // fills 0.75. A target of 0 or less shows a full bar and avoids dividing by zero.
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = row->targetNum > 0 ? static_cast<float>(static_cast<double>(nowVo->num) / row->targetNum) : 1.0f;
  // Turns the icons back on in case an earlier Create on this same bar blanked them.
  ShowObject(groupDrop, true);
  const bool claimed = nowVo->hadGetReward;
  const bool claimable = Active30Rules::Claimable(*nowVo);
  // Exactly one of the three marks ends up visible, because Claimable is already false for a
  // claimed task.
  ShowObject(objYiLingQu, claimed);
  ShowObject(objKeLingQu, claimable);
  ShowObject(objJinXingZhong, !claimed && !claimable);
}

void Active30Bar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active30Bar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // Claims the task chosen by the last Create. Clicks on other objects go no further than the base
  // class.
  if (clicked && clicked == btnLingQu.Get() && nowVo) Active30Rules::Claim(nowVo->id, "Active30Bar");
}

// ---------------------------------------------------------------------------------------------
// Active30Box

Prefab::Node Active30Box::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&Active30Box::Describe, name);
  using namespace Prefab;
  Node first = DropItem::Describe("drop1");
  // The after-event reward is drawn by the asset itself.
  Node second = DropItem::Describe("drop2");
  second.Inactive();
  return std::move(Node(name)
                       .Add(Widget().Size(100, 100))
                       .Add(BoxCollider({100, 100, 0}))
                       .BindAt("drop1", &X::drop1)
                       .BindAt("drop2", &X::drop2)
                       .Children({
                           std::move(first),
                           std::move(second),
                           Mark<X>("kelingqu", 0, 40, &X::kelingqu, false),
                           Mark<X>("yilingqu", 0, 0, &X::yilingqu, false),
                       }));
}

// The click is bound to the chest's own object, so its whole collider reacts, and BtnClick works
// out from the record what a press means.
void Active30Box::Awake() {
  VEYRUN_HOTFIX(&Active30Box::Awake, this);
  Engine::Ref<X> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (X* box = self.Get()) box->BtnClick(clicked);
  });
}

// Called again on every panel redraw, so it also serves as the refresh after a claim.
void Active30Box::Create(std::shared_ptr<const StaticActive30Vo> row) {
  VEYRUN_HOTFIX(&Active30Box::Create, this, row);
  staticVo = std::move(row);
  Show();
}

void Active30Box::Show() {
  VEYRUN_HOTFIX(&Active30Box::Show, this);
  if (!staticVo) return;
  // Hidden before the record is looked up, so a chest that has lost its record does not keep a
  // claimable mark from an earlier draw.
  ShowObject(kelingqu, false);
  const Active30Model* model = Model();
  // A missing model also leaves vo null, so the return below covers the later use of
  // model->startTime as well.
  vo = model ? model->GetActive(staticVo->id) : nullptr;
  if (!vo) return;
  // A start near the end of the range ends at the end of the range.
  endTick = IntMath::SaturatingAdd(model->startTime, Active30Rules::kThirtyDaysMs);
  DropItem* first = drop1.Get();
  DropItem* second = drop2.Get();
  const bool after = Now() >= endTick;
  if (first) {
    // The icon's own show turns it on, so the choice between the two rewards comes after it.
    if (!staticVo->reward.empty()) first->Create(&staticVo->reward.front());
    // The first icon gives way only when the event is over and a second icon exists to replace it;
    // otherwise the chest would be empty.
    first->gameObject()->SetActive(!(second && after));
  }
  if (second) second->gameObject()->SetActive(after);
  const bool claimed = vo->hadGetReward;
  ShowObject(yilingqu, claimed);
  // Passes the state both ways, so an icon greyed by an earlier draw is restored when the reward
  // is not claimed.
  if (first) AITool::SetImgGrey(first->gameObject(), claimed);
  if (second) AITool::SetImgGrey(second->gameObject(), claimed);
  ShowObject(kelingqu, !claimed && vo->num >= staticVo->targetNum);
}

// Swaps the reward while the screen stays open past the end. bl is set before the redraw, so this
// happens once and not on every later frame. Until a record has been found, endTick has not been
// worked out and nothing happens.
void Active30Box::Update() {
  VEYRUN_HOTFIX(&Active30Box::Update, this);
  if (bl || !vo || endTick >= Now()) return;
  bl = true;
  Show();
}

// A claimed chest answers with a tip and a reached one sends its claim. One still short of its
// target ignores the press.
void Active30Box::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&Active30Box::BtnClick, this, clicked);
  if (!staticVo || !vo) return;
  if (vo->hadGetReward) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kClaimed);
  } else if (vo->num >= staticVo->targetNum) {
    Active30Rules::Claim(staticVo->id, "Active30Box");
  }
}

// ---------------------------------------------------------------------------------------------
// Active30RewardPanel

void Active30RewardPanel::Start() { VEYRUN_HOTFIX(&Active30RewardPanel::Start, this); }
void Active30RewardPanel::Update() { VEYRUN_HOTFIX(&Active30RewardPanel::Update, this); }

// ---------------------------------------------------------------------------------------------
// Active30Panel

Prefab::Node Active30Panel::Describe() {
  VEYRUN_HOTFIX(&Active30Panel::Describe);
  using namespace Prefab;
  std::vector<Node> chests;
  // Chests stand 120 apart starting at -240, so index 2 lands at the centre: -240 + 120 * 2 = 0.
  // They join boxes in this order, and ShowView pairs them with table rows by index.
  for (int i = 0; i < kBoxes; ++i)
    chests.push_back(std::move(Active30Box::Describe("box" + std::to_string(i))
                                   .At(-240 + 120 * static_cast<float>(i), 0)
                                   .Add(Script<Active30Box>(), &P::boxes)));
  // The three arrays run in step. Tab i gets index i + 1, the value OnSelect stores as nowColor,
  // so tab1 with dot pt1 stands for colour 1.
  Engine::Ref<Engine::GameObject> P::*dots[] = {&P::pt1, &P::pt2, &P::pt3};
  const char* names[] = {"tab1", "tab2", "tab3"};
  const char* dotNames[] = {"pt1", "pt2", "pt3"};
  std::vector<Node> tabs;
  for (int i = 0; i < 3; ++i) {
    Node tab = SelectTabNode(names[i], i + 1, -200 + 200 * static_cast<float>(i), "", "");
    tab.Children({Dot(dotNames[i], dots[i])});
    tabs.push_back(std::move(tab));
  }
  return Node("Active30Panel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "Active30Panel";
        panel.intPanelId = PANEL_ID::Active30Panel;
      }))
      .BindAt("myScroller", &P::myScroller)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtEndTime").At(0, 560).Add(Label().Size(300, 30).FontSize(22).Depth(3), &P::txtEndTime),
          Node("boxes")
              .At(0, 440)
              .Children({
                  Node("imgProgress").Add(Sprite().Size(600, 16).Depth(2).Fill(0), &P::imgProgress),
                  Node("txtProgress").At(-320, 0).Add(Label().Size(80, 30).Depth(3), &P::txtProgress),
              })
              .Children(std::move(chests)),
          Node("radioGroup").At(0, 340).Add(Script<SelectGroup>(), &P::radioGroup).Children(std::move(tabs)),
          Node("topPoint").At(0, 300).Bind(&P::topPoint),
          Node("btmPoint").At(0, -600).Bind(&P::btmPoint),
          EndlessListNode("myScroller", 700, 850),
      });
}

// Compares chains by their key tasks: unclaimed before claimed, then target reached before in
// progress, then lower activeType. For example, a claimable chain of type 3 comes before an
// unfinished one of type 2, and a fully claimed one of type 1 follows both.
bool Active30Panel::Sort(const Chain& a, const Chain& b) {
  VEYRUN_HOTFIX(&Active30Panel::Sort, a, b);
  const auto ka = Active30Rules::KeyTask(a), kb = Active30Rules::KeyTask(b);
  const StaticActive30Vo* ra = ka ? ka->staticActive30Vo() : nullptr;
  const StaticActive30Vo* rb = kb ? kb->staticActive30Vo() : nullptr;
  // A chain whose key task cannot be read sorts after every readable one.
  if (!ra || !rb) return ra && !rb;
  if (ka->hadGetReward != kb->hadGetReward) return !ka->hadGetReward;
  const bool ca = ka->num >= ra->targetNum, cb = kb->num >= rb->targetNum;
  if (ca != cb) return ca;
  return ra->activeType < rb->activeType;
}

void Active30Panel::Start() {
  VEYRUN_HOTFIX(&Active30Panel::Start, this);
  BasePanel::Start();
  ShopGoodLook::FitList(myScroller.Get(), topPoint.Get(), btmPoint.Get(), 0);
  const Active30Model* model = Model();
  // Read once at opening, and the countdown uses this value for as long as the panel lives. It has
  // to be set before the Update call at the end of this method.
  endTick = IntMath::SaturatingAdd(model ? model->startTime : 0, Active30Rules::kThirtyDaysMs);
  if (SelectGroup* tabs = radioGroup.Get()) {
    Engine::Ref<P> self(this);
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  }
  // Draws the first tab directly, so the list is filled even if no tab group is wired; SetIndex
  // then puts the tabs on the same index.
  OnSelect(1);
  if (SelectGroup* tabs = radioGroup.Get()) tabs->SetIndex(1);
  Listen(true);
  // Paired with the false sent in OnDestroy; dropping either one would leave the home city's state
  // out of step with this panel.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  // Fills in the countdown at once instead of leaving the label's old text until the next frame.
  Update();
}

void Active30Panel::OnDestroy() {
  VEYRUN_HOTFIX(&Active30Panel::OnDestroy, this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  Listen(false);
  BasePanel::OnDestroy();
}

// Repeated calls with the same state do nothing, so the listener is not added twice. The callback
// is built from the same object and method for adding and removing, which is what lets the removal
// find it.
void Active30Panel::Listen(bool on) {
  VEYRUN_HOTFIX(&Active30Panel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  const auto view = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_ACTIVE30, view);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ACTIVE30, view);
}

void Active30Panel::Update() {
  VEYRUN_HOTFIX(&Active30Panel::Update, this);
  SetText(txtEndTime, Active30Rules::TimeLeft(endTick, Now()));
}

void Active30Panel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&Active30Panel::OnSelect, this, index);
  nowColor = index;
  // Raised only around this one ShowView, so choosing a tab starts at the top while a redraw
  // caused by a server answer keeps the player's scroll position.
  ifScroll = true;
  if (EndlessScrollView* list = myScroller.Get()) list->ResetTween();
  ShowView();
  ifScroll = false;
}

void Active30Panel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&Active30Panel::ShowView, this, unused);
  Active30Model* model = Model();
  std::vector<Chain> chains = model ? model->GetListByColor(nowColor) : std::vector<Chain>{};
  // Stable, so chains that compare equal keep the model's order and do not swap places between
  // redraws.
  std::stable_sort(chains.begin(), chains.end(), &P::Sort);
  if (EndlessScrollView* list = myScroller.Get()) {
    // The offset has to be read before Remove empties the list, as it is restored once the new
    // rows are in.
    const Ui::Panel* clip = list->panel.Get();
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    // Each chain is moved into its row's payload, so chains must not be read after this loop.
    for (Chain& chain : chains) list->AddChild(Active30Bar::kPrefabPath, Payload::Of(std::move(chain)));
    list->MoveToOffset(ifScroll ? Engine::Vector2{} : offset);
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticActive30Pool* pool = tables ? tables->staticActive30Pool.get() : nullptr;
  const auto rows =
      pool ? pool->GetStaticDataVoByType(StaticActiveTaskRow::kPointBox) : std::vector<const StaticActive30Vo*>{};
  // Logged once per panel, since ShowView runs again with every answer. The loop below stops at
  // the shorter of the two lists.
  if (rows.size() > boxes.size() && !loggedBoxes_) {
    Engine::Debug::LogError("Active30Panel: " + std::to_string(rows.size()) + " chest rows in Config/Active30 but " +
                            std::to_string(boxes.size()) + " chest widgets; the rows past the last are not shown");
    loggedBoxes_ = true;
  }
  // pool cannot be null inside the loop, because rows is empty without it.
  for (size_t i = 0; i < rows.size() && i < boxes.size(); ++i)
    if (Active30Box* box = boxes[i].Get()) box->Create(pool->Hold(rows[i]));
  if (!rows.empty()) {
    // The last chest row sets the scale of the whole bar, so the order the pool returns matters.
    // If its target is 600 and its record stands at 150, the label reads 150 and the bar fills to
    // 0.25.
    const StaticActive30Vo* last = rows.back();
    const auto record = model ? model->GetActive(last->id) : nullptr;
    if (!record) {
      Engine::Debug::LogError("Active30Panel: chest " + std::to_string(last->id) +
                              " has no progress record; the bar is left as it was");
    } else {
      SetText(txtProgress, std::to_string(record->num));
      if (Ui::Sprite* bar = imgProgress.Get())
        bar->fillAmount =
            last->targetNum > 0 ? static_cast<float>(static_cast<double>(record->num) / last->targetNum) : 1.0f;
    }
  }
  UpdatePoint();
}

// Looks through all the model's tasks, not just the selected tab's, so a tab that is not open can
// still light its dot.
void Active30Panel::UpdatePoint() {
  VEYRUN_HOTFIX(&Active30Panel::UpdatePoint, this);
  // Four slots let colours 1 to 3 index directly, with slot 0 unused. The range check below keeps
  // other colours from writing outside the array.
  bool lit[4] = {false, false, false, false};
  if (const Active30Model* model = Model())
    for (const auto& task : model->cells) {
      const StaticActive30Vo* row = task ? task->staticActive30Vo() : nullptr;
      if (row && row->color >= 1 && row->color <= 3 && Active30Rules::Claimable(*task)) lit[row->color] = true;
    }
  ShowObject(pt1, lit[1]);
  ShowObject(pt2, lit[2]);
  ShowObject(pt3, lit[3]);
}

void Active30Panel::BtnClick(Engine::GameObject* clicked) { VEYRUN_HOTFIX(&Active30Panel::BtnClick, this, clicked); }

}  // namespace Veyrun
