/*
 * Runs the activity menu: a scrolling column of entries that appear, count down and disappear with
 * the server clock. Start sizes the scroll area, binds the clicks, draws the state from the models
 * and then subscribes to server responses. The response handlers read the models and the red-dot
 * flags, not the payload, and set which entries and dots are visible. Update rewrites the time
 * labels and retires entries whose time is over, while FitButtons closes the gaps. Clicks go
 * through BtnClick, which checks the times again before it opens a screen or shows a tip.
 */
#include "ui/main/activity/ActiveMenuPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/main/IZhongJiWuXianPreview.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = ActiveMenuPanel;
using GameObjectRef = Engine::Ref<Engine::GameObject> P::*;

constexpr const char* kEnded = "活动已结束";
constexpr const char* kNotStarted = "活动未开启";
// Names a fixed rank, while BtnClick compares the level with kDravikCCCRoleLv; changing that limit
// does not change this text.
constexpr const char* kNeedRank = "主角位阶达到白银4阶可以参与活动";
// This and the next two are suffixes that CountDown appends directly to the formatted time, so
// they carry no leading space.
constexpr const char* kToStart = "后开始";
constexpr const char* kToBossStart = "后开启";
constexpr const char* kToEnd = "后结束";

// The entries, group by group in stacking order.
struct Entry {
  GameObjectRef button;
  // 1 places the entry in fitWidget1; FitButtons puts any other value in fitWidget2.
  int group;
};
// Start binds the clicks from this table and FitButtons stacks from it, so an entry missing here
// gets neither a click handler nor a place. Row order within a group is the order on screen.
constexpr Entry kEntries[] = {
    {&P::btnActive30, 1}, {&P::btnQianDao, 1},    {&P::btnWuJinTask, 1},      {&P::btnDravikCCC, 2},
    {&P::btnZJWXBoss, 2}, {&P::btnWuXianBoss, 2}, {&P::btnShuangMianBoss, 2}, {&P::btnActive15, 2},
};

using Subscription = EventSubscription<P>;
// Start and OnDestroy pass this same table, so a row added here is also unsubscribed. Several
// responses may share a handler because the handlers take their facts from the models.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_CAICAI, &P::UpdateDravikCCCButton},
    {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateDravikCCCButton},
    {Opcodes::RESPONSE_ZHONGJIBOSS, &P::UpdateZJWXButton},
    {Opcodes::RESPONSE_ACTIVE15, &P::UpdateActive15Button},
    {Opcodes::RESPONSE_CHONGZHI, &P::OnChongZhi},
    {Opcodes::RESPONSE_ACTIVE_MANHUANG, &P::OnWuJinTask},
    {Opcodes::RESPONSE_WUXIANBOSS, &P::OnWuXianBoss},
    {Opcodes::RESPONSE_ACTIVE30, &P::OnActive30},
    {Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2, &P::UpdateShuangMianButton},
    {Opcodes::RESPONSE_BOSS_HUODONG_DATA2, &P::UpdateShuangMianButton},
};

// A model of this login; a default record (zero times, the defaults' levels) before the models
// exist, so an early response reads as "no event".
template <class M>
const M& Read(std::shared_ptr<M> ModelSet::*field) {
  // Static, so the returned reference stays valid after the call; there is one const record for
  // each model type.
  static const M none{};
  const M* model = ModelOf(field);
  return model ? *model : none;
}

// Yields 0 before the data pool exists. Strict start checks such as active.startTime < now then
// fail for a start of zero or later, which keeps those entries hidden.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

int32_t RoleLevel() { return Read(&ModelSet::roleVo).level; }

// Panel 73's unlock gates the daily features.
bool DailyOpen() {
  // Without the model the features count as open, so a missing model does not hide the daily
  // entries.
  const SystemOpenModel* open = ModelOf(&ModelSet::systemOpenModel);
  return !open || open->CheckOpen(PANEL_ID::HuoBanTuJianListPanel);
}

// A missing object counts as hidden, so the countdowns need no separate null check.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

void SetText(Ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

// target is a point on the server clock, not a remaining duration.
std::string CountDown(int64_t target, const char* suffix) { return AITool::GetCountDownString5(target) + suffix; }

}  // namespace

Prefab::Node ActiveMenuPanel::Describe() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::Describe);
  using namespace Prefab;
  using Ui::Pivot;
  // Builds the part shared by all entries: background, button, caption and a red dot. The dot
  // starts inactive and waits for a handler to show it.
  auto entry = [](const char* name, const char* text, GameObjectRef button, const char* dot, GameObjectRef dotField) {
    return std::move(
        Node(name)
            .Add(Sprite("", "HD_rukou_bg").Size(240, 120))
            .Add(Button())
            .Bind(button)
            .Children({
                Node("Label").At(0, 10).Add(Label(text).Size(200, 40)),
                Node(dot).At(100, 45).Add(Sprite("", "TY_hongdian").Size(30, 30)).Bind(dotField).Inactive(),
            }));
  };
  // An entry with a time label below the caption. The label starts without text; Update fills it
  // while the entry is visible.
  auto timed = [&entry](const char* name, const char* text, GameObjectRef button, const char* dot,
                        GameObjectRef dotField, const char* time, Engine::Ref<Ui::Label> P::*timeField) {
    return std::move(entry(name, text, button, dot, dotField)
                         .Children({
                             Node(time).At(0, -35).Add(Label().Size(220, 30), timeField),
                         }));
  };
  // fitList is bound from three nodes, fitWidget1, imgLine and fitWidget2, and FitButtons stacks
  // those blocks from top to bottom. Moving a block in this tree therefore matters to the layout
  // as well.
  return Node("ActiveMenuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ActiveMenuPanel";
        panel.intPanelId = PANEL_ID::ActiveMenuPanel;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          // The visible area: from 160 below the top edge to 200 above the bottom edge.
          Node("top").At(0, 640).Children({Node("topPoint").At(0, -160).Bind(&P::topPoint)}),
          Node("bottom").At(0, -640).Children({Node("bottomPoint").At(0, 200).Bind(&P::bottomPoint)}),
          Node("scrollerPanel")
              .At(240, 20)
              .Add(Script<Ui::Panel>([](Ui::Panel& clip) {
                     // The authored height of 920 is what FitScrollArea computes without a notch:
                     // (640 - 160) - (-640 + 200) = 480 + 440. Start replaces it with the height
                     // for the actual device, keeping the width.
                     clip.SetAuthoredDepth(1);
                     clip.clipping = Ui::Panel::Clipping::SoftClip;
                     clip.SetBaseClipRegion({0, 0, 260, 920});
                   }),
                   &P::scrollerPanel)
              .Add(ScrollView())
              .Children({
                  Node("totalFitWidget")
                      .At(0, 460)
                      .Add(Widget().Pivot(Pivot::Top).Size(260, 760), &P::totalFitWidget)
                      .Children({
                          Node("fitWidget1")
                              .Add(Widget().Pivot(Pivot::Top).Size(260, 360), &P::fitWidget1, &P::fitList)
                              .Children({
                                  entry("btnActive30", "30日活动", &P::btnActive30, "ptActive30", &P::ptActive30),
                                  entry("btnQianDao", "7日签到", &P::btnQianDao, "ptQiandao", &P::ptQiandao),
                                  entry("btnWuJinTask", "无尽任务", &P::btnWuJinTask, "ptWuJinTask", &P::ptWuJinTask),
                              }),
                          Node("imgLine").Add(Sprite("", "HD_fengexian").Pivot(Pivot::Top).Size(240, 20), &P::fitList),
                          Node("fitWidget2")
                              .Add(Widget().Pivot(Pivot::Top).Size(260, 600), &P::fitWidget2, &P::fitList)
                              .Children({
                                  timed("btnDravikCCC", "竞猜", &P::btnDravikCCC, "ptCaiCai", &P::ptCaiCai,
                                        "txtDravikCCCTime", &P::txtDravikCCCTime),
                                  timed("btnZJWXBoss", "终极无限", &P::btnZJWXBoss, "ptZJWXBoss", &P::ptZJWXBoss,
                                        "txtZJWXBossTime", &P::txtZJWXBossTime),
                                  timed("btnWuXianBoss", "无限首领", &P::btnWuXianBoss, "ptWuXianBoss",
                                        &P::ptWuXianBoss, "txtWuXianBossTime", &P::txtWuXianBossTime),
                                  timed("btnShuangMianBoss", "双面首领", &P::btnShuangMianBoss, "ptShuangMianBoss",
                                        &P::ptShuangMianBoss, "txtShuangMianBossTime", &P::txtShuangMianBossTime),
                                  timed("btnActive15", "15日活动", &P::btnActive15, "ptActive15", &P::ptActive15,
                                        "txtActive15Time", &P::txtActive15Time),
                              }),
                      }),
              }),
      });
}

void ActiveMenuPanel::Start() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::Start, this);
  BasePanel::Start();
  FitScrollArea();
  // The click handler holds a reference and resolves it on each click instead of capturing this,
  // so a click that comes after the menu is gone does nothing.
  Engine::Ref<ActiveMenuPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (ActiveMenuPanel* menu = self.Get()) menu->BtnClick(clicked);
  };
  for (const Entry& e : kEntries) BindClick((this->*e.button).Get(), onClick);
  // Draws the menu from what the models already hold; without this call it would wait for the next
  // responses. The payload is empty because the handlers do not read it.
  ShowView({});
  SubscribeAll(this, kSubscriptions, true);
  // Tells OnDestroy that there is something to unsubscribe; a menu destroyed before Start skips
  // that step.
  listening_ = true;
}

void ActiveMenuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  // Cleared before unsubscribing, so a second call would not unsubscribe again.
  listening_ = false;
  SubscribeAll(this, kSubscriptions, false);
}

void ActiveMenuPanel::FitScrollArea() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::FitScrollArea, this);
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = bottomPoint.Get();
  // Without both markers the authored clip and position stay as they are.
  if (!top || !bottom) return;
  // The markers sit under separate parents, so their local heights compare only after the parent's
  // own height is added. A marker without a parent counts from 0.
  auto parentY = [](Engine::Transform* point) {
    Engine::Transform* parent = point->parent();
    return parent ? parent->localPosition().y : 0.0f;
  };
  // The notch lowers the top edge only. With a notch of 60 the markers give (640 - 60 - 160) -
  // (-640 + 200) = 420 + 440 = 860.
  float height = (parentY(top) - static_cast<float>(NotichFit::GetHeight()) + top->localPosition().y) -
                 (parentY(bottom) + bottom->localPosition().y);
  if (height < 0) {
    // A notch taller than the space between the markers: an empty area, not a negative clip.
    Engine::Debug::LogWarning("ActiveMenuPanel: the notch leaves no room between the markers (height " +
                              std::to_string(height) + "); the scroll area is empty");
    height = 0;
  }
  if (Ui::Panel* clip = scrollerPanel.Get()) clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().width, height});
  // The content has its pivot at the top and the clip is centred on 0, so half the height puts the
  // first entry at the clip's upper edge: 920 gives 460, and 860 gives 430.
  if (Ui::Widget* total = totalFitWidget.Get()) total->transform()->SetLocalPosition({0, height * 0.5f, 0});
}

// Refreshes each entry from the models. OnWuXianBoss, OnActive30 and OnWuJinTask do not lay out
// the menu themselves, so they run before the Update...Button calls, whose FitButtons then takes
// in their changes. The last call leaves the final layout.
void ActiveMenuPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::ShowView, this, obj);
  const WuJinTaskModel& task = Read(&ModelSet::wuJinTaskModel);
  const int64_t now = Now();
  // The visibility of this entry is decided here and not in OnWuJinTask, which sets only the dot.
  // Both ends are exclusive: with start 100 and end 200 the entry shows from 101 to 199.
  ShowObject(btnWuJinTask, now > task.startTime && now < task.endTime);
  OnChongZhi(obj);
  OnWuXianBoss(obj);
  OnActive30(obj);
  OnWuJinTask(obj);
  UpdateDravikCCCButton(obj);
  UpdateZJWXButton(obj);
  UpdateShuangMianButton(obj);
  UpdateActive15Button(obj);
}

void ActiveMenuPanel::OnChongZhi(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::OnChongZhi, this, obj);
  const RedPointManager& dots = RedPointManager::Instance();
  // A lastQianDaoDay of 6 still shows the sign-in entry, and 7 removes it. The system unlock has
  // to hold as well.
  ShowObject(btnQianDao, DailyOpen() && Read(&ModelSet::payModel).lastQianDaoDay < 7);
  ShowObject(ptQiandao, dots.blQianDao);
  // This dot belongs to another entry, which UpdateActive15Button also refreshes; both read the
  // same flag.
  ShowObject(ptActive15, dots.blActive15);
  FitButtons();
}

// Sets only the dot; the entry itself keeps the visibility it was built with.
void ActiveMenuPanel::OnActive30(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::OnActive30, this, obj);
  ShowObject(ptActive30, RedPointManager::Instance().blActive30);
}

void ActiveMenuPanel::OnWuJinTask(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::OnWuJinTask, this, obj);
  ShowObject(ptWuJinTask, RedPointManager::Instance().blWuJinTask);
}

// Chooses among four states: level too low, ended, waiting and live. Waiting keeps the entry
// visible but grey and without a dot, and live removes the grey again. The method does no layout
// of its own.
void ActiveMenuPanel::OnWuXianBoss(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::OnWuXianBoss, this, obj);
  const WuXianBossModel& boss = Read(&ModelSet::wuXianBossModel);
  const int64_t now = Now();
  // Reset first, so that only the waiting branch leaves it set. CountDownWuXianBoss relies on this
  // to switch to the live look once instead of on every frame.
  wuXianBossWaiting_ = false;
  if (RoleLevel() < boss.needRoleLv) {
    ShowObject(btnWuXianBoss, false);
  } else if (boss.endTime < now) {
    ShowObject(btnWuXianBoss, false);
    SetText(txtWuXianBossTime.Get(), kEnded);
  } else if (now < boss.startTime) {
    ShowObject(btnWuXianBoss, true);
    AITool::SetImgGrey(btnWuXianBoss.Get(), true);
    ShowObject(ptWuXianBoss, false);
    wuXianBossWaiting_ = true;
  } else {
    ShowObject(btnWuXianBoss, true);
    // Undoes the grey left by the waiting state, since the same button object is used for both.
    AITool::SetImgGrey(btnWuXianBoss.Get(), false);
    ShowObject(ptWuXianBoss, RedPointManager::Instance().blWuXianBoss);
  }
}

void ActiveMenuPanel::UpdateDravikCCCButton(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::UpdateDravikCCCButton, this, obj);
  const DravikCCCModel& ccc = Read(&ModelSet::dravikCCCModel);
  const int64_t now = Now();
  ShowObject(ptCaiCai, RedPointManager::Instance().blCaiCai);
  // The entry appears from preTime on, ahead of the actual start, so that Update can count down to
  // startTime. With preTime 100, startTime 200 and endTime 300 it is visible from 101 to 299.
  ShowObject(btnDravikCCC, ccc.preTime < now && now < ccc.endTime && DailyOpen());
  FitButtons();
}

void ActiveMenuPanel::UpdateZJWXButton(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::UpdateZJWXButton, this, obj);
  const ZJWXBossModel& boss = Read(&ModelSet::zJWXBossModel);
  const int64_t now = Now();
  ShowObject(ptZJWXBoss, RedPointManager::Instance().blZJWXBoss);
  // previewTime opens the entry before the event starts; until startTime a click leads to the
  // preview screen. The role level must reach needRoleLv, and an equal level is enough.
  ShowObject(btnZJWXBoss, RoleLevel() >= boss.needRoleLv && boss.previewTime < now && now < boss.endTime);
  FitButtons();
}

void ActiveMenuPanel::UpdateShuangMianButton(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::UpdateShuangMianButton, this, obj);
  const ShuangMianBossModel& boss = Read(&ModelSet::shuangMianBossModel);
  const int64_t now = Now();
  ShowObject(ptShuangMianBoss, RedPointManager::Instance().blShuangMianBoss);
  // Unlike the other two boss entries, this one has no level check.
  ShowObject(btnShuangMianBoss, boss.preTime < now && now < boss.endTime);
  FitButtons();
}

void ActiveMenuPanel::UpdateActive15Button(const Payload& obj) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::UpdateActive15Button, this, obj);
  const Active15Model& active = Read(&ModelSet::active15Model);
  const int64_t now = Now();
  ShowObject(ptActive15, RedPointManager::Instance().blActive15);
  ShowObject(btnActive15, active.startTime < now && now < active.endTime);
  FitButtons();
}

// Runs the label countdowns and the expiry checks. Times are read from the models on each call, so
// a changed end time takes effect without a new subscription.
void ActiveMenuPanel::Update() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::Update, this);
  CountDownWuXianBoss();
  const ZJWXBossModel& zjwx = Read(&ModelSet::zJWXBossModel);
  CountDownToStartAndEnd(btnZJWXBoss.Get(), txtZJWXBossTime.Get(), zjwx.startTime, zjwx.endTime);
  const DravikCCCModel& ccc = Read(&ModelSet::dravikCCCModel);
  CountDownToStartAndEnd(btnDravikCCC.Get(), txtDravikCCCTime.Get(), ccc.startTime, ccc.endTime);
  const ShuangMianBossModel& twin = Read(&ModelSet::shuangMianBossModel);
  CountDownToStartAndEnd(btnShuangMianBoss.Get(), txtShuangMianBossTime.Get(), twin.startTime, twin.endTime);
  CountDownActive15();
}

void ActiveMenuPanel::CountDownWuXianBoss() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::CountDownWuXianBoss, this);
  // Skips a hidden entry, so this method cannot bring one back; that takes OnWuXianBoss from a
  // response or from ShowView.
  if (!Shown(btnWuXianBoss)) return;
  const WuXianBossModel& boss = Read(&ModelSet::wuXianBossModel);
  const int64_t now = Now();
  if (now < boss.startTime) {
    SetText(txtWuXianBossTime.Get(), CountDown(boss.startTime, kToBossStart));
  } else if (wuXianBossWaiting_) {
    // The first frame from the start on (the start itself or later): the entry takes its live look.
    OnWuXianBoss({});
  } else if (now < boss.endTime) {
    SetText(txtWuXianBossTime.Get(), CountDown(boss.endTime, kToEnd));
  } else {
    // Hidden, without a re-layout: its place stays until another handler lays the menu out.
    OnWuXianBoss({});
  }
}

void ActiveMenuPanel::CountDownToStartAndEnd(Engine::GameObject* entry, Ui::Label* label, int64_t startTime,
                                             int64_t endTime) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::CountDownToStartAndEnd, this, entry, label, startTime, endTime);
  // An inactive entry is skipped, so the countdown can hide an entry but not show one. It also
  // means the expiry branch runs once per showing: after SetActive(false) the next call returns
  // here.
  if (!entry || !entry->activeSelf()) return;
  const int64_t now = Now();
  // With start 200 and end 300, a time of 150 counts down to 200, 250 counts down to 300, and 300
  // hides the entry.
  if (now < startTime) {
    SetText(label, CountDown(startTime, kToStart));
  } else if (now < endTime) {
    SetText(label, CountDown(endTime, kToEnd));
  } else {
    entry->SetActive(false);
    // The hidden entry leaves a gap, so the remaining ones are stacked again at once.
    FitButtons();
  }
}

void ActiveMenuPanel::CountDownActive15() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::CountDownActive15, this);
  if (!Shown(btnActive15)) return;
  const Active15Model& active = Read(&ModelSet::active15Model);
  // There is no countdown to a start here, because UpdateActive15Button shows the entry only after
  // startTime has passed.
  if (Now() < active.endTime) {
    SetText(txtActive15Time.Get(), CountDown(active.endTime, kToEnd));
  } else {
    ShowObject(btnActive15, false);
    FitButtons();
  }
}

// Collects the active entries in table order and stacks each group inside its own widget, then
// stacks the groups and the dividing line inside totalFitWidget. Call it after visibility changes,
// since hidden entries are left out of the lists.
void ActiveMenuPanel::FitButtons() {
  VEYRUN_HOTFIX(&ActiveMenuPanel::FitButtons, this);
  UITool::Widgets group1;
  UITool::Widgets group2;
  for (const Entry& e : kEntries) {
    Engine::GameObject* go = (this->*e.button).Get();
    if (!go || !go->activeSelf()) continue;
    Ui::Widget* widget = go->GetComponent<Ui::Widget>();
    if (!widget) continue;
    (e.group == 1 ? group1 : group2).push_back(widget);
  }
  // The groups are laid out before the blocks that contain them. An empty list is passed on too,
  // when a group has no visible entry.
  UITool::SetWidgetTop(fitWidget1.Get(), group1, 0);
  UITool::SetWidgetTop(fitWidget2.Get(), group2, 0);
  UITool::Widgets blocks;
  for (const Engine::Ref<Ui::Widget>& block : fitList) blocks.push_back(block.Get());
  UITool::SetWidgetTop(totalFitWidget.Get(), blocks, 0);
}

// Finds the entry by comparing object identity with the bound buttons; an object that matches none
// does nothing. Times are checked again here because an entry can still be visible after its event
// has ended.
void ActiveMenuPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::BtnClick, this, btn);
  // Needed before the comparisons: a button reference that is not bound gives null, and a null
  // click would match it.
  if (!btn) return;
  const int64_t now = Now();
  if (btn == btnQianDao.Get()) return Open(PANEL_ID::QianDaoPanel);
  if (btn == btnActive15.Get()) return Open(PANEL_ID::Active15Panel);
  if (btn == btnActive30.Get()) return Open(PANEL_ID::Active30Panel);
  if (btn == btnWuJinTask.Get()) {
    // Update does not hide this entry at its end, so an expired one can still be clicked. The end
    // counts as over, matching the test in ShowView.
    if (now >= Read(&ModelSet::wuJinTaskModel).endTime) return Tip(kEnded);
    return Open(PANEL_ID::WuJinTaskPanel);
  }
  if (btn == btnShuangMianBoss.Get()) {
    const ShuangMianBossModel& boss = Read(&ModelSet::shuangMianBossModel);
    if (boss.endTime < now) return Tip(kEnded);
    // One entry leads to two screens: the advance notice before startTime and the boss screen from
    // startTime on.
    return Open(now < boss.startTime ? PANEL_ID::ShuangMianYuGaoPanel : PANEL_ID::ShuangMianBossPanel);
  }
  if (btn == btnZJWXBoss.Get()) {
    const ZJWXBossModel& boss = Read(&ModelSet::zJWXBossModel);
    if (boss.endTime < now) return Tip(kEnded);
    if (now >= boss.startTime) return Open(PANEL_ID::ZhongJiWuXianPanel);
    // The preview counts down to the start once it is there.
    return Open(PANEL_ID::ZhongJiWuXianYuGaoPanel,
                [](Engine::GameObject& preview) { ZhongJiWuXianPreviewSeam::Get().Create(&preview, 1); });
  }
  if (btn == btnWuXianBoss.Get()) {
    const WuXianBossModel& boss = Read(&ModelSet::wuXianBossModel);
    // The end is tested before the start, and the end itself still opens the screen, as in
    // OnWuXianBoss. The greyed entry of the waiting state gets the not-started tip.
    if (boss.endTime < now) return Tip(kEnded);
    if (now < boss.startTime) return Tip(kNotStarted);
    return Open(PANEL_ID::WuXianBossPanel);
  }
  if (btn == btnDravikCCC.Get()) {
    const DravikCCCModel& ccc = Read(&ModelSet::dravikCCCModel);
    // The level is tested first, so a role below the limit sees the rank tip even when the event
    // has ended.
    if (RoleLevel() < kDravikCCCRoleLv) return Tip(kNeedRank);
    if (ccc.endTime < now) return Tip(kEnded);
    return Open(now < ccc.startTime ? PANEL_ID::DravikCCCPrePanel : PANEL_ID::DravikCCCPanel);
  }
}

// Asks the panel manager for a screen and runs setUp on it once it has been created. Without a
// manager the request is dropped with a warning and setUp does not run.
void ActiveMenuPanel::Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::Open, this, panelId, setUp);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogWarning("ActiveMenuPanel: no panel manager; screen " + std::to_string(panelId) +
                              " is not opened");
    return;
  }
  // setUp is moved into the callback because creation may finish after Open has returned. A null
  // panel or an empty setUp skips the call.
  ui->CreateAsync(panelId, [setUp = std::move(setUp)](Engine::GameObject* panel) {
    if (panel && setUp) setUp(*panel);
  });
}

// Without a panel manager the tip is dropped silently, whereas Open logs a warning.
void ActiveMenuPanel::Tip(const std::string& text) {
  VEYRUN_HOTFIX(&ActiveMenuPanel::Tip, this, text);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace Veyrun
