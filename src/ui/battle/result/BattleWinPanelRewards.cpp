// The victory panel's rewards: the reward row, the per-type display, the row's tween with the
// newly-forged exhibit wait, and the experience bar with its rank-ups; and the panel's tree.

#include "ui/battle/result/BattleWinPanelRewards.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Type = BattleTypeDefine;

// Item rewards of this sub-type are not drawn in the row.
constexpr int32_t kHiddenItemSubType = 4;

// Callers test the result for null and go on with level 0 and no experience when there is no role.
RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }

const StaticZhuJueWeiJieVo* RankRow(int32_t level) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticZhuJueWeiJiePool ? t->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
}

const StaticItemVo* ItemRow(int32_t id) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
}

}  // namespace

namespace RankExpBar {

// Works out one run of the bar. Below zero, deltaExp means the reward carried the role over a
// rank: at level 11 with 30 experience after gaining 50 it is -20, and if rank 10 needs 100, the
// bar runs from 80 to 100 with finish false. From zero up, the gain stayed inside the rank: 80
// after gaining 50 runs from 30 to 80 with finish true.
Start StartOf(const std::string& owner, const RoleVo* role, int64_t deltaExp, const StaticZhuJueWeiJieVo* current) {
  VEYRUN_HOTFIX(&StartOf, owner, role, deltaExp, current);
  Start start;
  const int32_t level = role ? role->level : 0;
  if (deltaExp < 0) {
    const StaticZhuJueWeiJieVo* row = RankRow(level - 1);
    start.full = start.target = row ? row->exp : 0;
    // A reward worth more than the previous rank's whole bar would start below zero.
    start.now = row ? std::max<int64_t>(0, row->exp + deltaExp) : 0;
    if (!row) Debug::LogError(owner + ": no rank row for level " + std::to_string(level - 1) + "; the bar is full");
    start.rankLevel = level - 1;
    start.finish = false;
  } else {
    // The row passed in wins over the table lookup, and the rank shown then follows that row's own
    // level.
    const StaticZhuJueWeiJieVo* row = current ? current : RankRow(level);
    start.now = deltaExp;
    start.target = role ? role->jingyan : 0;
    start.full = row ? row->exp : 0;
    if (!row) Debug::LogError(owner + ": no rank row for level " + std::to_string(level) + "; the bar is full");
    start.rankLevel = row ? row->level : level;
    start.finish = true;
  }
  // Reports a row that exists but asks for no experience. A row missing from the table also leaves
  // full at 0, but that was logged above, and RankRow gives null for it here.
  if (start.full <= 0 && RankRow(start.finish ? level : level - 1))
    Debug::LogError(owner + ": the rank row of level " + std::to_string(start.finish ? level : level - 1) +
                    " needs no experience; the bar is full");
  return start;
}

// Moves in a straight line and reaches `to` at endTime: from 30 to 80 over 0.5 s with 0.25 s left,
// t is 0.5 and the result 55. Fractions are cut off.
int64_t ValueAt(int64_t from, int64_t to, float now, float endTime, float duration) {
  VEYRUN_HOTFIX(&ValueAt, from, to, now, endTime, duration);
  // Tested before the division, so a zero duration that ends at its own start leaves here, and the
  // last value is exactly `to`.
  if (now >= endTime) return to;
  const float t = std::clamp(1 - (endTime - now) / duration, 0.0f, 1.0f);
  return static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * t);
}

// A level without a row leaves the widgets as they are. lLevel picks the name and icon, sLevel the
// number.
void ShowRank(int32_t level, Ui::Label* name, Ui::Sprite* icon, Ui::Label* levelText) {
  VEYRUN_HOTFIX(&ShowRank, level, name, icon, levelText);
  const StaticZhuJueWeiJieVo* row = RankRow(level);
  if (!row) return;
  if (name) name->text = AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶";
  if (icon) icon->spriteName = AITool::GetWeiJieIcon(row->lLevel);
  if (levelText) levelText->text = std::to_string(row->sLevel);
}

void ShowBar(int64_t value, int64_t full, Ui::Label* progress, Ui::Sprite* fill) {
  VEYRUN_HOTFIX(&ShowBar, value, full, progress, fill);
  if (progress) progress->text = std::to_string(value) + "/" + std::to_string(full);
  // A row that needs no experience (x / 0) draws the bar full.
  if (fill)
    fill->fillAmount = full > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(full), 0.0f, 1.0f) : 1;
}

// This tween stands for the whole controller: PlayTween waits for its end and PlayBarTween reads
// its length.
Ui::Tweener* FirstTween(TweenController* controller) {
  VEYRUN_HOTFIX(&FirstTween, controller);
  return controller && !controller->tws.empty() ? controller->tws.front().Get() : nullptr;
}

// Runs onEnd when the first tween finishes, or at once when there is none, so the steps behind it
// go on without an animation. Callers must be ready for onEnd before this returns.
void PlayTween(TweenController* controller, bool& hooked, const std::function<void()>& onEnd) {
  VEYRUN_HOTFIX(&PlayTween, controller, hooked, onEnd);
  Ui::Tweener* first = FirstTween(controller);
  if (!first) {
    onEnd();
    return;
  }
  // The callback stays in onFinished and fires for later plays too, so it is added once; a second
  // copy would run the follow-up twice per play. A different onEnd passed later is not registered.
  if (!hooked) {
    hooked = true;
    first->onFinished.push_back(onEnd);
  }
  controller->PlayForward();
}

// Starts the tweens without waiting and returns the seconds until the first one is over, which
// AfterItemTween hands to PlayAnim: a delay of 0.1 and a duration of 0.3 give 0.4.
float PlayBarTween(TweenController* controller) {
  VEYRUN_HOTFIX(&PlayBarTween, controller);
  float delay = 0;
  if (Ui::Tweener* first = FirstTween(controller)) delay = first->delay + first->duration;
  if (controller) controller->PlayForward();
  return delay;
}

// Without a time line, or with no delay, run is called before this returns. Otherwise the time
// event asks the reference again when it fires and skips run if the owner is gone.
void RunAfter(Engine::Behaviour& owner, float delay, const std::string& name, const std::function<void()>& run) {
  VEYRUN_HOTFIX(&RunAfter, owner, delay, name, run);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine || delay <= 0) {
    run();
    return;
  }
  Engine::Ref<Engine::Behaviour> self(&owner);
  timeLine->AddTimeEvent(TimeLineCall::Named(&owner, name,
                                             [self, run](const Payload&) {
                                               if (self.Get()) run();
                                             }),
                         delay, {}, owner.gameObject());
}

// Hooks step to a frame dispatcher once the delay is over. `frames` points to the dispatcher's
// pointer, which is read only then, so one set or replaced in the meantime is the one used; with
// none, step is not hooked.
void StepAfter(Engine::Behaviour& owner, float delay, const std::string& name, FrameCenterManager* const* frames,
               const FrameAction& step, bool& hooked) {
  VEYRUN_HOTFIX(&StepAfter, owner, delay, name, frames, step, hooked);
  // owner and hooked are captured by reference. This holds because RunAfter tests the owner first,
  // so hooked must be a member of the owner or live at least as long.
  RunAfter(owner, delay, name, [&owner, frames, step, &hooked] {
    if (FrameCenterManager* dispatcher = *frames) {
      hooked = true;
      dispatcher->AddListener(owner.gameObject(), step);
    }
  });
}

// The step passed here must name the same object and method as the one hooked, since BarStep
// builds it anew instead of keeping it. The flag is cleared even when the dispatcher is gone.
void StopStep(Engine::Behaviour& owner, FrameCenterManager* const* frames, const FrameAction& step, bool& hooked) {
  VEYRUN_HOTFIX(&StopStep, owner, frames, step, hooked);
  if (FrameCenterManager* dispatcher = *frames) dispatcher->RemoveListener(owner.gameObject(), step);
  hooked = false;
}

}  // namespace RankExpBar

// Can be called from either side: it does nothing until both flags are set, and rewardsShown_
// keeps a later call from drawing the row a second time.
void BattleWinPanel::ShowDropItem() {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowDropItem, this);
  if (!successTip || !playEnd || rewardsShown_) return;
  rewardsShown_ = true;
  addExp = 0;
  // Only the first experience entry counts: 14|0|10 makes addExp 10. PlaceCells leaves such
  // entries out of the row, as groupExp shows them.
  for (const DropVo& vo : dropVos)
    if (vo.itemType == kRoleExpType) {
      addExp = vo.itemNum;
      break;
    }
  // The row is shown and rewound now, but its tween starts startDelay seconds later, 0.9 unless
  // authored otherwise. The end of that tween drives the rest: exhibit, bar and close backgrounds.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleWinPanel::StartItemTween), startDelay, {}, gameObject());
  ShowObject(groupItem, true);
  if (TweenController* tween = tweenItem.Get()) tween->ResetToBeginning();
  if (addExp < 1) {
    ShowObject(groupExp, false);
  } else {
    if (TweenController* tween = tweenExp.Get()) tween->ResetToBeginning();
    ShowObject(groupExp, true);
    if (Ui::Label* label = txtExp.Get()) label->text = "主角经验+" + std::to_string(addExp);
    RoleVo* role = Role();
    // The role's experience is taken as already holding the reward, so this is where the bar stood
    // before it; a negative value means a rank was crossed.
    deltaExp = (role ? role->jingyan : 0) - addExp;
  }
  Engine::Ref<BattleWinPanel> self(this);
  // The list as it stands now: the cells show the rewards the experience was read from.
  LoadForPanel(this, kDropItemPath, Assets::AssetKind::Prefab, [self, shown = dropVos](const Assets::Asset* asset) {
    if (BattleWinPanel* panel = self.Get()) panel->PlaceCells(asset, shown);
  });
}

// Adds a cell per drawable reward, then lays out the row. Experience and hidden items are passed
// over silently, malformed or unknown entries with an error, so one bad entry does not cost the
// others.
void BattleWinPanel::PlaceCells(const Assets::Asset* cellTemplate, const std::vector<DropVo>& shown) {
  VEYRUN_HOTFIX(&BattleWinPanel::PlaceCells, this, cellTemplate, shown);
  Ui::Widget* row = widgetItem.Get();
  if (!row) return;
  if (!cellTemplate) {
    Debug::LogError(std::string("BattleWinPanel: no reward cell template ") + kDropItemPath + "; no rewards shown");
    return;
  }
  UITool::Widgets widgets;
  for (const DropVo& vo : shown) {
    if (vo.itemType == kRoleExpType) continue;
    if (vo.itemType == 0 || vo.itemNum <= 0) {
      Debug::LogError("BattleWinPanel: reward " + std::to_string(vo.itemType) + "|" + std::to_string(vo.itemId) + "|" +
                      std::to_string(vo.itemNum) + " names nothing; skipped");
      continue;
    }
    if (vo.itemType == DropItem::kItemType) {
      const StaticItemVo* item = ItemRow(vo.itemId);
      if (!item) {
        Debug::LogError("BattleWinPanel: reward item " + std::to_string(vo.itemId) + " has no item row; skipped");
        continue;
      }
      if (item->subType == kHiddenItemSubType) continue;
    }
    Engine::GameObject* go =
        Tools::CreateGameObjectByObject(cellTemplate, row->transform(), {0, 55, 0}, Engine::Vector3::one());
    DropItem* cell = go ? go->GetComponent<DropItem>() : nullptr;
    // The cells share one template, so the rest would lack the component too: the clone is
    // destroyed and the loop given up.
    if (!cell) {
      Debug::LogError(std::string("BattleWinPanel: ") + kDropItemPath + " has no DropItem");
      if (go) Engine::Object::Destroy(go);
      return;
    }
    cell->Create(&vo);
    dropItems.emplace_back(cell);
    if (Ui::Widget* widget = cell->widget()) widgets.push_back(widget);
  }
  // Up to four cells are centred; from five on they are laid out from the left. Only cells with a
  // widget count.
  if (widgets.size() < 5)
    UITool::SetWidgetCenter(row, widgets, true, 0);
  else
    UITool::SetWidgetLeft(row, widgets, 0);
}

// Sets the display for the types that have their own rules; the others only get the two texts
// hidden. The rowOnly paths bypass ShowDropItem, so they neither read experience nor place cells.
void BattleWinPanel::ShowByType() {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowByType, this);
  ShowObject(objShenYuanGet, false);
  ShowObject(objWinTxt, false);
  const auto rowOnly = [this] {
    ShowObject(groupItem, true);
    PlayItemTween();
  };
  switch (battleType) {
    case Type::QIECUO:
    case Type::XIANDINGZHAOMU:
      ShowObject(objWinTxt, true);
      ShowObject(objGeiItemTxt, false);
      rowOnly();
      return;
    case Type::SHENYUAN: {
      std::vector<DropVo> drops = AbyssDrops();
      // Set here without a notice, because the drops come from the battle itself. ShowDropItem
      // still waits for the show's end.
      successTip = true;
      if (!drops.empty()) {
        // Replaced before the call, because ShowDropItem reads both the experience and the cells
        // from dropVos.
        dropVos = std::move(drops);
        ShowObject(objShenYuanGet, false);
        ShowDropItem();
      } else {
        ShowObject(objShenYuanGet, true);
        rowOnly();
      }
      return;
    }
    case Type::WUXIANBOSS:
    case Type::ZHONGJIWUXIANBOSS:
    case Type::SHUANGMIANBOSS: {
      std::vector<DropVo> drops = AbyssDrops();
      if (battleType == Type::SHUANGMIANBOSS) drops = DropVo::CombineDropVos(drops);
      successTip = true;
      if (!drops.empty()) {
        dropVos = std::move(drops);
        ShowDropItem();
      } else {
        rowOnly();
      }
      return;
    }
    case Type::JINJIESHILIAN: {
      WuJinModel2* trial = ModelOf(&ModelSet::wujinModel2);
      // Goes on only between the two battles, when the first result is in and the second is not.
      if (!trial || !trial->battle1Result.has_value() || trial->battle2Result.has_value()) return;
      ShowObject(objWinTxt, true);
      ShowObject(objGeiItemTxt, false);
      rowOnly();
      if (LianXuOn()) StartLianXuCountdown();
      return;
    }
    default:
      return;
  }
}

void BattleWinPanel::StartItemTween(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::StartItemTween, this, Payload());
  PlayItemTween();
}

// Can be called again: itemTweenHooked_ keeps a single end callback on the tween, and
// OnItemTweenEnd ignores repeats.
void BattleWinPanel::PlayItemTween() {
  VEYRUN_HOTFIX(&BattleWinPanel::PlayItemTween, this);
  Engine::Ref<BattleWinPanel> self(this);
  RankExpBar::PlayTween(tweenItem.Get(), itemTweenHooked_, [self] {
    if (BattleWinPanel* panel = self.Get()) panel->OnItemTweenEnd();
  });
}

void BattleWinPanel::OnItemTweenEnd() {
  VEYRUN_HOTFIX(&BattleWinPanel::OnItemTweenEnd, this);
  // The row may be tweened again (a per-type step after the rewards); what follows runs once.
  if (itemTweenEnded_) return;
  // Set before the exhibit check, so a second tween end while the exhibit panel is open cannot
  // start the bar or the backgrounds early.
  itemTweenEnded_ = true;
  ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  // When an exhibit is played the chain stops here, and OnPnClose takes it up again once that
  // panel closes.
  if (exhibits && exhibits->PlayNewChenLiePin()) {
    waitingExhibit_ = true;
    ListenPnClose(true);
    return;
  }
  AfterItemTween();
}

// With experience the bar comes next, and BarStep brings the close backgrounds at its end; without
// it they come now. A continuous run gets none from either path.
void BattleWinPanel::AfterItemTween() {
  VEYRUN_HOTFIX(&BattleWinPanel::AfterItemTween, this);
  if (addExp > 0) {
    PlayAnim(RankExpBar::PlayBarTween(tweenExp.Get()));
  } else if (!LianXuOn()) {
    ShowCloseBgs();
  }
}

// Removing first keeps a single registration however often this is turned on; a doubled one would
// handle the same close twice.
void BattleWinPanel::ListenPnClose(bool on) {
  VEYRUN_HOTFIX(&BattleWinPanel::ListenPnClose, this, on);
  const auto listener = CallBackFunctionWithObject::Make(this, &BattleWinPanel::OnPnClose);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
  if (on) EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
}

// A close counts only if the panel id matches a wait that is open. Other closes are ignored and
// the listener stays on.
void BattleWinPanel::OnPnClose(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnPnClose, this, payload);
  const auto* closed = payload.As<Engine::Ref<BasePanel>>();
  BasePanel* panel = closed ? closed->Get() : nullptr;
  if (!panel) return;
  if (waitingExhibit_ && panel->intPanelId == PANEL_ID::DaZaoGuanFirstRewardPanel) {
    waitingExhibit_ = false;
  } else if (waitingWeiJieUp_ && panel->intPanelId == PANEL_ID::MainWeiJieUpResultPanel) {
    waitingWeiJieUp_ = false;
  } else {
    return;
  }
  if (!waitingExhibit_ && !waitingWeiJieUp_) ListenPnClose(false);
  // The flags are cleared by now, so the id picks the follow-up: the bar or the backgrounds after
  // the exhibit, the next run of the bar after the rank-up panel.
  if (panel->intPanelId == PANEL_ID::DaZaoGuanFirstRewardPanel)
    AfterItemTween();
  else
    PlayAnim(0);
}

// The experience bar.

void BattleWinPanel::PlayAnim(float delay) {
  // Plays one run of the bar, first after the group's tween and again when a rank-up panel closes.
  // The end is set in real time, so the time scale does not stretch the run, and it counts from
  // this call, so the delay is part of progressStopTime.
  VEYRUN_HOTFIX(&BattleWinPanel::PlayAnim, this, delay);
  stopTargetTime = Engine::Time::realtimeSinceStartup() + progressStopTime;
  RoleVo* role = Role();
  ShowRank(RankExpBar::Begin(*this, "BattleWinPanel", role, role && role->weijie ? role->weijie.get() : nullptr));
  ShowBar(nowExp);
  // The bar steps with the fixed step.
  RankExpBar::StepAfter(*this, delay, "BattleWinPanel.PlayBar", &FrameCenterManager::fixInstance,
                        FrameAction::Make(this, &BattleWinPanel::BarStep), barHooked_);
}

void BattleWinPanel::ShowRank(int32_t level) {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowRank, this, level);
  RankExpBar::ShowRank(level, txtWeiJie.Get(), imgWeiJie.Get(), txtWeiJieLevel.Get());
}

void BattleWinPanel::ShowBar(int64_t value) {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowBar, this, value);
  RankExpBar::ShowBar(value, fullExp, txtExpProgress.Get(), imgExpProgress.Get());
}

// Moves the bar until stopTargetTime, then either ends the show (blPlayFinish) or opens the
// rank-up panel, whose close leads through OnPnClose back to PlayAnim.
void BattleWinPanel::BarStep() {
  VEYRUN_HOTFIX(&BattleWinPanel::BarStep, this);
  const float now = Engine::Time::realtimeSinceStartup();
  if (now < stopTargetTime) {
    ShowBar(RankExpBar::ValueAt(nowExp, targetExp, now, stopTargetTime, progressStopTime));
    return;
  }
  ShowBar(targetExp);
  // Unhooked before the follow-up, or each further step would show the backgrounds or request the
  // rank-up panel again.
  RankExpBar::StopStep(*this, &FrameCenterManager::fixInstance, FrameAction::Make(this, &BattleWinPanel::BarStep),
                       barHooked_);
  if (blPlayFinish) {
    if (!LianXuOn()) ShowCloseBgs();
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The wait is set up before the panel is requested, so its close cannot come before the listener
  // is there.
  waitingWeiJieUp_ = true;
  ListenPnClose(true);
  RoleVo* role = Role();
  // The role already holds the new level, so the rank left behind is one lower: level 11 gives 10.
  // The callback keeps its own copy because it may run later.
  const int32_t lastLevel = role ? role->level - 1 : 0;
  ui->CreateAsync(PANEL_ID::MainWeiJieUpResultPanel, [lastLevel](Engine::GameObject* panel) {
    if (auto* target = panel ? panel->GetComponentInChildren<IWeiJieUpResultTarget>(true) : nullptr)
      target->InitLevel(lastLevel);
  });
}

// The panel's tree.

Prefab::Node BattleWinPanel::Describe() {
  // Builds the tree and binds its nodes to the panel's fields. groupItem and groupExp each put one
  // paused 0.3 s scale tween into their controller's tws, the one FirstTween returns. Without it
  // the row would count as finished at once and the bar would get no delay.
  VEYRUN_HOTFIX(&BattleWinPanel::Describe);
  using namespace Prefab;
  using P = BattleWinPanel;
  // The common shape of the text buttons, a sprite with a label child; the caller binds the
  // returned node to its own field.
  auto button = [](const char* name, const char* text, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 60)).Add(Button()).Children({
        Node("Label").Add(Label(text)),
    }));
  };
  return Node("BattleWin3DPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleWinPanel";
        panel.intPanelId = PANEL_ID::BattleWinPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          button("btnSkip", "跳过", 560, 300).Bind(&P::btnSkip),
          Node("objUI")
              .Bind(&P::objUI)
              .Children({
                  Node("imgWin").At(0, 250).Add(Sprite().Size(400, 120)),
                  BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-420, 160),
                  button("btnShowSetting", "设置", -420, 40).Bind(&P::btnShowSetting),
                  button("btnLog", "统计", 420, 160).Bind(&P::btnLog),
                  Node("objWinTxt").At(0, 60).Add(Label("战斗胜利")).Bind(&P::objWinTxt),
                  Node("objShenYuanGet").At(0, 60).Add(Label("本次未获得掉落")).Bind(&P::objShenYuanGet),
                  Node("groupItem")
                      .At(0, 40)
                      .Bind(&P::groupItem)
                      .Add(Script<TweenController>(), &P::tweenItem)
                      .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                      .Children({
                          Node("objGeiItemTxt").At(0, 120).Add(Label("获得奖励")).Bind(&P::objGeiItemTxt),
                          Node("widgetItem").Add(Widget().Size(600, 110), &P::widgetItem),
                      }),
                  Node("groupExp")
                      .At(0, -140)
                      .Bind(&P::groupExp)
                      .Add(Script<TweenController>(), &P::tweenExp)
                      .Add(TweenScale({0.5f, 0.5f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                      .Children({
                          Node("txtExp").At(0, 40).Add(Label(), &P::txtExp),
                          Node("imgWeiJie").At(-220, 0).Add(Sprite().Size(60, 60), &P::imgWeiJie),
                          Node("txtWeiJieLevel").At(-220, -30).Add(Label(), &P::txtWeiJieLevel),
                          Node("txtWeiJie").At(-140, 0).Add(Label(), &P::txtWeiJie),
                          Node("imgExpProgress").At(60, 0).Add(Sprite().Size(300, 20), &P::imgExpProgress),
                          Node("txtExpProgress").At(60, 0).Add(Label(), &P::txtExpProgress),
                      }),
                  Node("groupWuJinLianXu")
                      .At(0, -260)
                      .Bind(&P::groupWuJinLianXu)
                      .Children({Node("txtWuJinLianXu").Add(Label(), &P::txtWuJinLianXu)}),
              }),
      });
}

}  // namespace Veyrun
