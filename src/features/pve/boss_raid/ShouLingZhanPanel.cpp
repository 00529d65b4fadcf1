/*
 * Runs the boss list screen: it requests the player's data and the bosses, draws both from the
 * shared raid model, and sends refreshes, summons and calls for help. Replies reach the screen
 * through the events that Listen subscribes, with UpdateList sorting the model's list in place and
 * rebuilding the rows. Scrolling past the last row asks for more, and sendingPacket holds back a
 * second request until UpdateList has run. A summon locks the buttons through clickable and
 * summonPending_ until it is answered or released. Each bar draws one boss and opens its details
 * or its reward.
 */
#include "features/pve/boss_raid/ShouLingZhanPanel.h"

#include <chrono>
#include <random>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/boss_raid/BossRaidProtocol.h"
#include "features/pve/boss_raid/BossRaidSteps.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShouLingZhanPanel;
using B = ShouLingZhanBar;
using namespace BossRaidSteps;

constexpr int64_t kUtc8Ms = 8 * 3600000LL;
constexpr int64_t kDayMs = 86400000LL;
// Ten minutes; a bar shows its low-time mark below this.
constexpr int64_t kLowTimeMs = 600000;

// One draw shared by all panels, returned by reference so that SetPositionDraw can replace it. It
// starts empty, which makes DrawPosition use its own generator.
P::PositionDraw& Draw() {
  static P::PositionDraw draw;
  return draw;
}

// Division that rounds down, where plain / rounds toward zero: FloorDiv(-1, 1000) is -1, not 0.
// WeekEnd relies on it for times before 1970.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The collider has the size of the sprite, so the whole face takes the click; the label lies one
// depth above it.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y, float w = 140) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(w, 60).Depth(3))
                       .Add(BoxCollider({w, 60, 0}))
                       .Add(Button())
                       .Children({
                           Node("Label").Add(Label(text).Depth(4)),
                       }));
}

}  // namespace

// Replaces the random draw used to shuffle the list, which makes the order predictable; an empty
// function brings the random one back.
void ShouLingZhanPanel::SetPositionDraw(PositionDraw draw) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::SetPositionDraw, draw);
  Draw() = std::move(draw);
}

// Returns an insert position from 0 to upTo, both included, because a new element may also go
// behind the last one. Zero or less gives 0 without drawing.
int32_t ShouLingZhanPanel::DrawPosition(int32_t upTo) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::DrawPosition, upTo);
  if (upTo <= 0) return 0;
  if (const PositionDraw& draw = Draw()) {
    const int32_t at = draw(upTo);
    // A replaced draw may return anything; the clamp keeps UpdateList from inserting outside its
    // vector.
    return at < 0 ? 0 : (at > upTo ? upTo : at);
  }
  static std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return std::uniform_int_distribution<int32_t>(0, upTo)(generator);
}

// The anchors topPoint (350) and bottomPoint (-400) span the same 750 as the list's height.
// bottomBarTrans lies 20 above the lower one and is the line OnClipMove compares the last row
// with. The refresh button gets an empty caption because Update writes its text, with the
// countdown, into txtShuaXin.
Prefab::Node ShouLingZhanPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::Describe);
  using namespace Prefab;
  return Node("ShouLingZhanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouLingZhanPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(300, 600)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("imgIcon").At(0, 480).Add(Texture().Size(300, 160).Depth(2), &P::imgIcon),
          Node("txtCountDown").At(0, 380).Add(Label().Size(240, 30), &P::txtCountDown),
          Node("topPoint").At(0, 350).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -400).Bind(&P::bottomPoint),
          Node("bottomBarTrans").At(0, -380).Bind(&P::bottomBarTrans),
          EndlessListNode("scrollView", 700, 750),
          Node("txtChallengeNum").At(-250, -450).Add(Label().Size(120, 30), &P::txtChallengeNum),
          Node("txtZhaoHuanNum").At(50, -450).Add(Label().Size(120, 30), &P::txtZhaoHuanNum),
          ButtonNode("btnAddChallenge", "+", -150, -450, 50).Bind(&P::btnAddChallenge),
          ButtonNode("btnAddZhaoHuan", "+", 150, -450, 50).Bind(&P::btnAddZhaoHuan),
          ButtonNode("btnZhaoHuan", "召唤", -240, -540).Bind(&P::btnZhaoHuan),
          ButtonNode("btnQiuZhu", "求助", -80, -540).Bind(&P::btnQiuZhu),
          ButtonNode("btnShuaXin", "", 80, -540)
              .Bind(&P::btnShuaXin)
              .Children({Node("txtShuaXin").Add(Label().Size(120, 30).Depth(5), &P::txtShuaXin)}),
          ButtonNode("btnRule", "规则", -280, 600, 80).Bind(&P::btnRule),
          ButtonNode("btnChat", "聊天", 240, -540).Bind(&P::btnChat),
          ButtonNode("btnRank", "排行", 280, 480, 100).Bind(&P::btnRank),
          ButtonNode("btnShop", "商店", 280, 400, 100).Bind(&P::btnShop),
          ButtonNode("btnEmail", "邮件", -280, 480, 100).Bind(&P::btnEmail),
      });
}

void ShouLingZhanPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::Start, this);
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  BasePanel::Start();
  // Hidden until ShowBossPic finds a table row for the current boss, so no blank picture shows
  // before that.
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
  // The callbacks hold this tracked reference instead of a bare pointer and look it up on each
  // call, so one that fires after the panel is gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnRule.Get(), btnChat.Get(), btnAddChallenge.Get(), btnAddZhaoHuan.Get(), btnQiuZhu.Get(), btnShuaXin.Get(),
        btnRank.Get(), btnShop.Get(), btnZhaoHuan.Get(), btnEmail.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (EndlessScrollView* list = scrollView.Get())
    if (Ui::Panel* clip = list->panel.Get()) {
      // The clip may already have a move handler; it is kept and called first, as replacing it
      // would cut off whoever set it.
      auto previous = clip->onClipMove;
      clip->onClipMove = [previous, self](Ui::Panel* moved) {
        if (previous) previous(moved);
        if (P* panel = self.Get()) panel->OnClipMove(moved);
      };
    }
  BossRaid::SendMail(BossRaid::kMailList);
  BossRaid::Send(BossRaid::GetData);
  ShouLingZhanModel* model = RaidModel();
  // Asks for a new list only when the refresh wait has run out; otherwise the bosses already in
  // the model are shown again.
  if (model && model->lastShuaXinTime + model->shuaXinDuration < Now()) GetNewList(1);
  // Draws at once from what the model holds now; the replies to the requests above redraw it
  // through the subscriptions.
  ShowView();
  UpdateList();
  ShowEmail();
  Listen(true);
  // OnDestroy sends the matching false, so the two must stay paired.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  if (model) model->challengeLoginTip = false;
}

// Subscribes or unsubscribes all rows together. The listening_ check makes repeated calls
// harmless: no handler is added twice, and OnDestroy may call it even if Start never ran.
void ShouLingZhanPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  static constexpr EventSubscription<P> kRows[] = {
      {BossRaid::kBossList, &P::UpdateList},
      {BossRaid::kMeData, &P::ShowView},
      {BossRaid::kMail, &P::ShowEmail},
      {BossRaid::kSuccess, &P::OnErrorNotice},
      {GameEventTypeDefine::NetConnectError, &P::ReleaseSummon},
  };
  SubscribeAll(this, kRows, on);
}

void ShouLingZhanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::OnDestroy, this);
  // Read before Listen(false) clears it. It tells whether Start got as far as hiding the home
  // city, and only then is the false event below sent.
  const bool wasListening = listening_;
  Listen(false);
  // CheckZhaoHuan is added by a summon and is not among the rows in Listen, so it needs its own
  // removal; otherwise a list arriving later would call into a destroyed panel.
  EventCenter::instance().RemoveListener(BossRaid::kBossList,
                                         CallBackFunctionWithObject::Make(this, &P::CheckZhaoHuan));
  if (wasListening) EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  BasePanel::OnDestroy();
}

void ShouLingZhanPanel::Update() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::Update, this);
  const ShouLingZhanModel* model = RaidModel();
  const int64_t now = Now();
  if (model) {
    const int64_t until = model->lastShuaXinTime + model->shuaXinDuration;
    // Times are in milliseconds and the seconds are cut, so 4500 ms left shows 刷新(4). The plain
    // caption appears only once the end has passed, the same moment from which BtnClick accepts
    // the refresh.
    SetText(txtShuaXin, until < now ? std::string("刷新") : "刷新(" + std::to_string((until - now) / 1000) + ")");
  }
  // Covers both the first frame, if targetTime is still in the past, and a week that ends while
  // the panel is open.
  if (targetTime < now) GetTargetTime();
  SetText(txtCountDown, AITool::GetCountDownString5(targetTime));
  // The last way out of a pending summon, for when neither a list, a refusal nor a connection
  // error arrives.
  if (summonPending_ && Engine::Time::realtimeSinceStartup() - summonSentAt_ >= kSummonWaitSeconds) {
    Debug::LogWarning("ShouLingZhanPanel: no answer to the summon within 10 s; the buttons work again");
    ReleaseSummon();
  }
}

// Gives the coming Monday 00:00 at UTC+8 in UTC milliseconds, whatever the device's time zone. For
// nowMs 0 the day is 0 and the weekday 4, so the result is day 4 less 8 hours, 316800000: Monday 5
// January 1970, 00:00 at UTC+8.
int64_t ShouLingZhanPanel::WeekEnd(int64_t nowMs) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::WeekEnd, nowMs);
  const int64_t seconds = FloorDiv(nowMs, 1000);
  const int64_t day = FloorDiv(seconds * 1000 + kUtc8Ms, kDayMs);  // days since 1970-01-01 at UTC+8
  // 1970-01-01 was a Thursday (4).
  const int64_t weekday = ((day + 3) % 7 + 7) % 7 + 1;
  // weekday runs from 1 (Monday) to 7 (Sunday), so 8 - weekday is 7 to 1 days ahead. On a Monday
  // that is the next one, so the result is always later than nowMs.
  return (day + 8 - weekday) * kDayMs - kUtc8Ms;
}

void ShouLingZhanPanel::GetTargetTime() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::GetTargetTime, this);
  targetTime = WeekEnd(Now());
}

void ShouLingZhanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::ShowView, this, unused);
  const ShouLingZhanModel* model = RaidModel();
  if (!model) return;
  SetText(txtChallengeNum, std::to_string(model->challengeNum) + "/10");
  SetText(txtZhaoHuanNum, std::to_string(model->zhaohuanNum) + "/5");
}

void ShouLingZhanPanel::ShowEmail(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::ShowEmail, this, unused);
  ShowObject(btnEmail, RedPointManager::Instance().blShouLingZhanEmail);
}

// A boss can be shown when LookUp reports nothing missing. If the caller passes a string, it
// receives the name of what is missing, or becomes empty.
bool ShouLingZhanPanel::Showable(const ShouLingBossVo& boss, std::string* missing) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::Showable, boss, missing);
  BossLook look = LookUp(boss);
  if (missing) *missing = look.missing;
  return look.missing.empty();
}

// Sorts the bosses in the model itself, rebuilds the rows from that order, then updates the help
// button and the paging state. It also serves as the handler for every boss-list event, so it has
// to keep the scroll position.
void ShouLingZhanPanel::UpdateList(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::UpdateList, this, unused);
  ShouLingZhanModel* model = RaidModel();
  EndlessScrollView* list = scrollView.Get();
  if (!model) return;
  const std::string me = MyRoleId();
  // An empty list skips this block and leaves ShouLingZhanPanelInit set, so the shuffle waits for
  // the first list that has bosses.
  if (!model->bossVos.empty()) {
    std::vector<ShouLingZhanModel::Boss> own, claimable, others;
    for (const auto& boss : model->bossVos) {
      if (!boss) continue;
      // The player's own bosses go first, whether running or finished, and so never count as
      // claimable here.
      if (boss->roleId == me) {
        own.push_back(boss);
        continue;
      }
      // Claimable means the boss is finished and the player has a reward on it not yet collected;
      // these rows come right after the own ones.
      const auto mine = boss->rankReward ? boss->GetChallengeVo(me) : nullptr;
      if (mine && !mine->reward.empty() && !mine->hadGetReward)
        claimable.push_back(boss);
      else
        others.push_back(boss);
    }
    // Only the others are shuffled, and only once after opening or a refresh. Doing it on each
    // update would make rows jump while the player scrolls.
    if (ShouLingZhanPanelInit) {
      ShouLingZhanPanelInit = false;
      std::vector<ShouLingZhanModel::Boss> shuffled;
      for (const auto& boss : others) {
        // Inserts each boss at a drawn place among those already placed: with 3 placed, the draw
        // is 0 to 3, and 3 appends.
        const int32_t at = DrawPosition(static_cast<int32_t>(shuffled.size()));
        shuffled.insert(shuffled.begin() + at, boss);
      }
      others = std::move(shuffled);
    }
    model->bossVos = std::move(own);
    model->bossVos.insert(model->bossVos.end(), claimable.begin(), claimable.end());
    model->bossVos.insert(model->bossVos.end(), others.begin(), others.end());
  }
  if (list) {
    const Ui::Panel* clip = list->panel.Get();
    // Taken before Remove empties the list, so that MoveToOffset can put the player back where
    // they were after the rebuild.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const auto& boss : model->bossVos) {
      std::string missing;
      if (!boss || !Showable(*boss, &missing)) {
        // The set remembers which indices were logged, so a boss without table data gives one
        // error and not one per update.
        if (boss && loggedMissing_.insert(boss->index).second)
          Debug::LogError("ShouLingZhanPanel: boss " + std::to_string(boss->index) + " (1146 bossList) has no " +
                          missing + "; left out of the list");
        continue;
      }
      list->AddChild(B::kPrefabPath, Payload::Of(boss));
    }
    // Set by the refresh button: a fresh list starts at its first row instead of the old offset,
    // and the flag serves one rebuild.
    if (moveToTop) {
      moveToTop = false;
      list->MoveToIndex(0);
    } else {
      list->MoveToOffset(offset);
      SetDrag(true);
    }
  }
  const int64_t now = Now();
  // Help can be asked for if at least one own boss is unfinished, already damaged, still within
  // its time and not yet asked for. The click handler checks again, as time may have run out
  // since.
  bool canAsk = false;
  for (const auto& boss : model->bossVos)
    if (boss && boss->roleId == me && !boss->rankReward && boss->nowHp < boss->maxHp &&
        now < boss->startTime + model->bossDuration && !boss->qiuzhu)
      canAsk = true;
  ShowObject(btnQiuZhu, canAsk);
  // The list has arrived, so OnClipMove may ask for the next part.
  sendingPacket = false;
  // Counts the model's bosses and not the rows, so those left out for missing table data still
  // count in the next request.
  maxBarCount = static_cast<int32_t>(model->bossVos.size());
  ShowBossPic();
}

// With momentum the list glides and springs back inside its panel; without it both stop.
// OnClipMove switches them off while more bosses are on their way, and UpdateList switches them on
// again.
void ShouLingZhanPanel::SetDrag(bool momentum) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::SetDrag, this, momentum);
  EndlessScrollView* list = scrollView.Get();
  Ui::ScrollView* view = list ? list->scrollView.Get() : nullptr;
  if (!view) return;
  view->momentumAmount = momentum ? 35.0f : 0.0f;
  view->restrictWithinPanel = momentum;
}

// Asks for more bosses once the last row has risen above bottomBarTrans. It runs on every clip
// movement, so the cheap check for a request under way comes first.
void ShouLingZhanPanel::OnClipMove(Ui::Panel* panel) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::OnClipMove, this, panel);
  if (sendingPacket) return;
  EndlessScrollView* list = scrollView.Get();
  const Engine::Transform* line = bottomBarTrans.Get();
  if (!list || !line || maxBarCount <= 0) return;
  // The last row listed: bosses that cannot be shown have no row.
  int32_t lastIndex = -1;
  EndlessScrollBar* last = nullptr;
  for (const auto& ref : list->bars)
    if (EndlessScrollBar* bar = ref.Get(); bar && bar->gameObject()->activeSelf() && bar->index > lastIndex) {
      lastIndex = bar->index;
      last = bar;
    }
  // The active bar with the highest index must also stand for the last data entry. With 20 entries
  // and bars up to index 11, lastIndex + 1 is 12, so there is still more to scroll and nothing is
  // sent.
  if (!last || lastIndex + 1 != static_cast<int32_t>(list->datas.size())) return;
  const float now = Engine::Time::time();
  // A larger y is higher on the screen. The time check spaces out requests even when replies come
  // quickly.
  if (last->transform()->position().y > line->position().y && now - lastScrollFleshTime > scrollFleshDuration) {
    lastScrollFleshTime = now;
    sendingPacket = true;
    GetNewList(maxBarCount);
    SetDrag(false);
  }
}

void ShouLingZhanPanel::GetNewList(int32_t index) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::GetNewList, this, index);
  BossRaid::Send(BossRaid::GetList, index);
}

// Ends a wait that brought no boss: unlocks the buttons and drops the one-time listener, so a list
// arriving later does not open a boss by surprise. Without a pending summon it does nothing, so
// every connection error may call it.
void ShouLingZhanPanel::ReleaseSummon(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::ReleaseSummon, this, unused);
  if (!summonPending_) return;
  summonPending_ = false;
  clickable = true;
  EventCenter::instance().RemoveListener(BossRaid::kBossList,
                                         CallBackFunctionWithObject::Make(this, &P::CheckZhaoHuan));
}

void ShouLingZhanPanel::OnErrorNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::OnErrorNotice, this, unused);
  DataPool* pool = DataPool::instance;
  // Notices for other requests also arrive here, so only one that comes during a pending summon
  // counts.
  if (!summonPending_ || !pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  // Type 1 is not taken as a refusal, so the wait for the list goes on.
  if (tip.requestId != BossRaid::kRequest || tip.successType == 1) return;
  Debug::LogWarning("ShouLingZhanPanel: the summon was refused (notice " + std::to_string(tip.successType) +
                    "); the buttons work again");
  ReleaseSummon();
}

void ShouLingZhanPanel::CheckZhaoHuan(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::CheckZhaoHuan, this, unused);
  // Removes itself first, so it runs once per summon; later lists only reach UpdateList.
  EventCenter::instance().RemoveListener(BossRaid::kBossList,
                                         CallBackFunctionWithObject::Make(this, &P::CheckZhaoHuan));
  summonPending_ = false;
  clickable = true;
  const ShouLingZhanModel* model = RaidModel();
  if (!model) return;
  const std::string me = MyRoleId();
  // Searches from the back, so with several running bosses of the player the last one in the model
  // opens. Finished ones are passed over.
  for (auto it = model->bossVos.rbegin(); it != model->bossVos.rend(); ++it) {
    if (!*it || (*it)->roleId != me || (*it)->rankReward) continue;
    OpenInfo(*it);
    return;
  }
}

void ShouLingZhanPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::BtnClick, this, button);
  // While a summon is pending clickable is false and all the buttons are ignored, not only the
  // summon button.
  if (!button || !clickable) return;
  ShouLingZhanModel* model = RaidModel();
  UIManager* ui = UIManager::Instance();
  if (!model || !ui) return;
  const int64_t now = Now();
  const std::string me = MyRoleId();
  if (button == btnRule.Get()) {
    ui->CreateAsync(PANEL_ID::ShouLingZhanRulePanel);
  } else if (button == btnChat.Get()) {
    ui->CreateAsync(PANEL_ID::ChatPanel);
  } else if (button == btnRank.Get()) {
    ui->CreateAsync(PANEL_ID::RankingShouLingZhanPanel);
  } else if (button == btnShop.Get()) {
    ui->CreateAsync(PANEL_ID::ShouLingZhanShopPanel);
  } else if (button == btnEmail.Get()) {
    ui->CreateAsync(PANEL_ID::ShouLingZhanRewardPanel);
  } else if (button == btnAddChallenge.Get()) {
    if (model->challengeNum != 0)
      Tip(kAttacksLeft);
    else
      ui->CreateAsync(PANEL_ID::ShouLingZhanZhanDouBuyPanel);
  } else if (button == btnAddZhaoHuan.Get()) {
    if (model->zhaohuanNum == 5)
      Tip(kSummonsFull);
    else
      ui->CreateAsync(PANEL_ID::ShouLingZhanZhaoHuanBuyPanel);
  } else if (button == btnShuaXin.Get()) {
    // Matches the caption in Update: while a number is shown, the click does nothing.
    if (model->lastShuaXinTime + model->shuaXinDuration >= now) return;
    // Starts the next wait at the click, without waiting for the reply. The two flags below are
    // then used up by UpdateList, which shuffles the new list and shows it from the top.
    model->lastShuaXinTime = now;
    moveToTop = true;
    ShouLingZhanPanelInit = true;
    model->ClearBossList();
    GetNewList(1);
  } else if (button == btnZhaoHuan.Get()) {
    if (ShownHour(now) < 8) {
      Tip(kNightSummon);
      return;
    }
    if (model->zhaohuanNum == 0) {
      Tip(kNoSummons);
      return;
    }
    int32_t running = 0;
    for (const auto& boss : model->bossVos)
      if (boss && boss->roleId == me && !boss->rankReward) ++running;
    // From level 30 on three bosses may run at once, below that one. At level 29 with one running
    // the summon stops here; at level 30 it goes on until three run.
    const int32_t limit = model->nowBossLevel >= 30 ? 3 : 1;
    if (running >= limit) {
      Tip("同时只能召唤" + std::to_string(limit) + "个首领");
      return;
    }
    // Listener and lock come only after a successful send; locking on a failed one would leave the
    // buttons dead until the timeout.
    if (!BossRaid::Send(BossRaid::Summon)) return;
    EventCenter::instance().AddListener(BossRaid::kBossList, CallBackFunctionWithObject::Make(this, &P::CheckZhaoHuan));
    clickable = false;
    summonPending_ = true;
    summonSentAt_ = Engine::Time::realtimeSinceStartup();
  } else if (button == btnQiuZhu.Get()) {
    bool asked = false;
    for (const auto& boss : model->bossVos)
      if (boss && boss->roleId == me && !boss->rankReward && boss->nowHp < boss->maxHp &&
          boss->startTime + model->bossDuration >= now && !boss->qiuzhu)
        asked = BossRaid::Send(BossRaid::AskHelp, 0, boss->index) || asked;
    Tip(asked ? kHelpSent : kNoHelp);
  }
}

// Shows the picture of the player's current boss and level. Without a model, table or row it
// leaves the picture as it is, which at first means hidden.
void ShouLingZhanPanel::ShowBossPic() {
  VEYRUN_HOTFIX(&ShouLingZhanPanel::ShowBossPic, this);
  const ShouLingZhanModel* model = RaidModel();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShouLingZhanPool* pool = tables ? tables->staticShouLingZhanPool.get() : nullptr;
  const StaticShouLingZhanVo* row =
      model && pool ? pool->GetStaticDataVo(model->nowBossId, model->nowBossLevel) : nullptr;
  if (!row) return;
  const StaticHeroVo* hero = HeroRow(row->heroId);
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(true);
  LoadPicture(this, imgIcon, "BossRaid/" + (hero ? hero->icon : std::string()));
}

// ---- One boss of the list.

Prefab::Node ShouLingZhanBar::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanBar::Describe);
  using namespace Prefab;
  return Node("ShouLingZhanBar")
      .Add(Widget().Size(700, 180), &EndlessScrollBar::widget)
      .Add(BoxCollider({700, 180, 0}))
      .Add(Script<B>())
      .Children({
          Node("imgIcon").At(-260, 0).Add(Texture().Size(160, 160).Depth(2), &B::imgIcon),
          Node("imgWeiJie").At(-120, 50).Add(Sprite().Size(50, 50).Depth(3), &B::imgWeiJie),
          Node("txtWeiJieLevel").At(-120, 50).Add(Label().Size(40, 30).Depth(4), &B::txtWeiJieLevel),
          Node("txtWeiJie").At(-40, 50).Add(Label().Size(120, 30).Depth(4), &B::txtWeiJie),
          Node("txtName").At(80, 50).Add(Label().Size(160, 30).Depth(4), &B::txtName),
          Node("objMe").At(200, 50).Add(Sprite().Size(40, 30).Depth(4)).Bind(&B::objMe),
          Node("txtChallengeTime").At(-80, 0).Add(Label().Size(80, 30).Depth(4), &B::txtChallengeTime),
          Node("txtCanZhan").At(60, 0).Add(Label().Size(100, 30).Depth(4), &B::txtCanZhan),
          Node("imgHP").At(0, -50).Add(Sprite().Size(300, 20).Depth(3), &B::imgHP),
          Node("txtHP").At(0, -50).Add(Label().Size(300, 20).Depth(4), &B::txtHP),
          Node("objHPLow").At(170, -50).Add(Sprite().Size(30, 30).Depth(4)).Bind(&B::objHPLow),
          Node("objCountDown")
              .At(260, 0)
              .Bind(&B::objCountDown)
              .Children({Node("txtCountDown").Add(Label().Size(120, 30).Depth(4), &B::txtCountDown)}),
          Node("objTimeLow").At(260, 40).Add(Sprite().Size(30, 30).Depth(4)).Bind(&B::objTimeLow),
          Node("objWin").At(260, 0).Add(Sprite().Size(100, 60).Depth(4)).Bind(&B::objWin),
          Node("objFail").At(260, 0).Add(Sprite().Size(100, 60).Depth(4)).Bind(&B::objFail),
          Node("objYiLingQu").At(260, -60).Add(Sprite().Size(100, 40).Depth(4)).Bind(&B::objYiLingQu),
          Node("btnLingQuBox")
              .At(260, -60)
              .Add(Sprite().Size(100, 40).Depth(5))
              .Add(BoxCollider({100, 40, 0}))
              .Add(Button())
              .Bind(&B::btnLingQuBox),
      });
}

void ShouLingZhanBar::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  BindClick(btnLingQuBox.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

// UpdateList must pack the same shared pointer type that is read here. With any other payload
// bossVo becomes null, and ShowView and Update return early.
void ShouLingZhanBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShouLingZhanBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* boss = data.As<std::shared_ptr<ShouLingBossVo>>();
  bossVo = boss ? *boss : nullptr;
  ShowView();
}

void ShouLingZhanBar::ShowView() {
  VEYRUN_HOTFIX(&ShouLingZhanBar::ShowView, this);
  if (!bossVo) return;
  const ShouLingBossVo& boss = *bossVo;
  const BossLook look = LookUp(boss);
  ShowRank(look.rank, imgWeiJie, txtWeiJieLevel, txtWeiJie);
  UITool::SetPlayerText(txtName.Get(), boss.roleName);
  const std::string me = MyRoleId();
  ShowObject(objMe, boss.roleId == me);
  SetText(txtCanZhan, std::to_string(boss.challengeRoleVo.size()) + "/20");
  const auto mine = boss.GetChallengeVo(me);
  SetText(txtChallengeTime, mine ? std::to_string(mine->challengeNum) : "0");
  ShowHp(boss, txtHP, imgHP, objHPLow);
  // Both are switched off first, so nothing from an earlier draw remains; then at most one comes
  // on, and only for a finished boss with a reward for the player.
  ShowObject(btnLingQuBox, false);
  ShowObject(objYiLingQu, false);
  if (boss.rankReward && mine && !mine->reward.empty()) {
    ShowObject(mine->hadGetReward ? objYiLingQu : btnLingQuBox, true);
  }
  // Once finished, less than 1 hit point means won and anything else failed; a running boss shows
  // the countdown in the same place instead.
  ShowObject(objWin, boss.rankReward && boss.nowHp < 1);
  ShowObject(objFail, boss.rankReward && boss.nowHp >= 1);
  ShowObject(objCountDown, !boss.rankReward);
  const StaticHeroVo* hero = look.raid ? HeroRow(look.raid->heroId) : nullptr;
  if (Ui::Texture* icon = imgIcon.Get())
    icon->mainTexture = ResourcePathStartDefine::GetPicRes("BossRaid/" + (hero ? hero->icon : std::string()) + "A");
}

void ShouLingZhanBar::Update() {
  VEYRUN_HOTFIX(&ShouLingZhanBar::Update, this);
  if (!bossVo) return;
  const ShouLingZhanModel* model = RaidModel();
  const int64_t end = bossVo->startTime + (model ? model->bossDuration : 0);
  SetText(txtCountDown, AITool::GetCountDownString5(end));
  // True below ten minutes: 599999 ms left shows the mark, 600000 does not.
  ShowObject(objTimeLow, end - Now() < kLowTimeMs);
}

void ShouLingZhanBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShouLingZhanBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!bossVo) return;
  // Comes before the attack check, so a player with no attacks left can still collect a reward.
  if (clicked && clicked == btnLingQuBox.Get()) {
    OpenWithBoss(PANEL_ID::ShouLingZhanBoxRewardPanel, bossVo);
    return;
  }
  const ShouLingZhanModel* model = RaidModel();
  if (!model || model->challengeNum < 1) {
    Tip(kNoAttacks);
    return;
  }
  OpenInfo(bossVo);
}

}  // namespace Veyrun
