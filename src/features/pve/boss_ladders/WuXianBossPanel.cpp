/*
 * Runs the endless-boss ladder screen, a scrolling window of levels around the player's current
 * one. The panel copies a table row for each level into the list, and each bar looks up its battle
 * row, enemy and stats in Create before ShowView draws them. Panel and bars read progress from the
 * same ladder model, and a server answer rebuilds the whole list. A fight started from a big bar
 * reports back to the panel. Closing the win or record panel then plays the beaten row's animation
 * and, after a delay, springs the list to the current row.
 */
#include "features/pve/boss_ladders/WuXianBossPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/common/FightReport.h"
#include "features/competitive/ranking/RankingBossPanels.h"
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using B = WuXianBossBar;
using G = WuXianBossBigBar;
using P = WuXianBossPanel;

constexpr const char* kEnded = "活动已结束";
constexpr const char* kNoAttempts = "挑战次数已耗尽";
constexpr const char* kScrollSound = "UI/23-mhsl-hd";
constexpr int32_t kRankId = 14;

WuXianBossModel* Model() { return ModelOf(&ModelSet::wuXianBossModel); }

// Without a data pool the time reads as 0, so an end time above 0 counts as not yet reached.
int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Makes a handler from a panel and a method, not from a lambda, so that the same pair can be built
// again later to remove a listener or a timed call.
CallBackFunctionWithObject Handler(P* panel, void (P::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 60).Depth(3)).Add(BoxCollider({140, 60, 0})).Add(Button()).Children({
      Node("Label").Add(Label(text).Depth(4)),
  }));
}

// One percentage drives both the text and the bar: 37 gives "37%" and a fill of 0.37. Callers pass
// 0 to 100. A missing label or sprite is passed over.
void SetHp(const Engine::Ref<Ui::Label>& label, const Engine::Ref<Ui::Sprite>& fill, int32_t pct) {
  SetText(label, std::to_string(pct) + "%");
  if (Ui::Sprite* s = fill.Get()) s->fillAmount = static_cast<float>(pct) / 100.0f;
}

}  // namespace

// The rows.

Prefab::Node WuXianBossBar::Describe(bool big) {
  // Both row kinds share this tree; `big` adds the challenge group, the lock and some height.
  // Small rows carry the WuXianBossBigBar script too, but with the challenge and lock fields
  // unbound, so code in that class must expect empty Refs there.
  VEYRUN_HOTFIX(&WuXianBossBar::Describe, big);
  using namespace Prefab;
  Node skills = Node("skillContainer").At(-120, 40).Add(Widget().Size(400, 70), &B::skillContainer);
  std::vector<Node> slots;
  for (int i = 0; i < kSkillSlots; ++i) {
    const std::string name = "imgSkill" + std::to_string(i);
    slots.push_back(Node(name).At(static_cast<float>(i) * 80.0f, 0).Add(Texture().Size(70, 70).Depth(3)).Add(
        BoxCollider({70, 70, 0})).Add(Button()));
    skills.BindAt(name, &B::imgSkill);
  }
  skills.Children(std::move(slots));
  Node rewards = Node("widgetItem").At(-120, -60).Add(Widget().Size(400, 90), &B::widgetItem);
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "item" + std::to_string(i);
    cells.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 100.0f, 0));
    rewards.BindAt(name, &B::items);
  }
  rewards.Children(std::move(cells));
  std::vector<Node> children;
  children.push_back(Node("bg").Add(Sprite().Size(680, big ? 260 : 200).Depth(2)));
  children.push_back(Node("txtBossWeiJie").At(-260, 90).Add(Label().Size(160, 30).Depth(3), &B::txtBossWeiJie));
  children.push_back(std::move(skills));
  children.push_back(Node("groupZuiJiaHero").At(220, 40).Bind(&B::groupZuiJiaHero).Children({
      Node("iconZuiJia").Add(Texture().Size(80, 80).Depth(3)).Add(BoxCollider({80, 80, 0})).Add(Button()),
      Node("txtZuiJiaName").At(0, -50).Add(Label().Size(160, 24).Depth(3), &B::txtZuiJiaName),
      Node("txtZuiJiaDmg").At(0, -75).Add(Label().Size(160, 24).Depth(3), &B::txtZuiJiaDmg),
      Node("txtZuiJiaTime").At(0, -100).Add(Label().Size(160, 24).Depth(3), &B::txtZuiJiaTime),
      Node("btnShowZuiJia").At(80, 0).Add(Sprite().Size(40, 40).Depth(3)).Add(BoxCollider({40, 40, 0})).Add(Button()).Bind(&B::btnShowZuiJia),
  }));
  children.push_back(Node("objNoZuiJia").At(220, 40).Add(Label("暂无记录").Depth(3)).Bind(&B::objNoZuiJia));
  children.push_back(std::move(rewards));
  children.push_back(Node("txtHpPfb").At(220, -60).Add(Label().Size(100, 24).Depth(4), &B::txtHpPfb));
  children.push_back(Node("imgBossHpPfb").At(220, -60).Add(Sprite().Size(200, 20).Depth(3), &B::imgBossHpPfb));
  if (big) {
    children.push_back(ButtonNode("btnChallenge", "挑战", 220, -100)
                           .Bind(&B::btnChallenge)
                           .Children({Node("ptChallenge").At(60, 25).Add(Sprite().Size(20, 20).Depth(5)).Bind(&B::ptChallenge)}));
    // Moves the button just pushed into a new group with the attempts label, then puts the group
    // in the button's old place in the list. Showing or hiding groupBtnTiaoZhan thus acts on both
    // at once.
    children.back() = Node("groupBtnTiaoZhan").Bind(&B::groupBtnTiaoZhan).Children({
        std::move(children.back()),
        Node("txtShengYuCiShu").At(220, -140).Add(Label().Size(120, 24).Depth(4), &B::txtShengYuCiShu),
    });
    children.push_back(Node("objLock").At(220, -100).Add(Sprite().Size(60, 60).Depth(4)).Bind(&G::objLock));
  }
  return Node(big ? "WuXianBossBigBar" : "WuXianBossSmallBar")
      .Add(Widget().Size(680, big ? 270 : 210), &EndlessScrollBar::widget)
      .Add(Script<G>())
      .Add(Script<TweenController>(), &G::tweenController)
      .BindAt("groupZuiJiaHero/iconZuiJia", &B::iconZuiJia)
      .Children(std::move(children));
}

// The portrait and the show button share one handler because both open the best record. The skill
// icons go to SkillClick, where the clicked object decides which skill is shown.
void WuXianBossBar::Start() {
  VEYRUN_HOTFIX(&WuXianBossBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  const auto click = [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  };
  if (Ui::Texture* icon = iconZuiJia.Get()) BindClick(icon->gameObject(), click);
  BindClick(btnShowZuiJia.Get(), click);
  for (const auto& icon : imgSkill)
    if (Ui::Texture* texture = icon.Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (B* bar = self.Get()) bar->SkillClick(clicked);
      });
}

void WuXianBossBar::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

// Follows a chain: level row, battle row, first enemy slot, stat row. Each step needs the one
// before it, so a miss logs an error and leaves the later fields empty. ShowView runs even then,
// as it is the place that deals with an incomplete row.
void WuXianBossBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WuXianBossBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // Everything from an earlier level is dropped before the first lookup. If a later step fails,
  // the bar must not pair the new level with the old enemy.
  staticWuXianBossVo.reset();
  wuXianBossVo.reset();
  staticBattleEnemyVo.reset();
  enemyBuZhenVo = nullptr;
  staticEnemyShuXingVo = nullptr;
  if (const StaticWuXianBossVo* row = data.As<StaticWuXianBossVo>()) {
    // The row is copied, so the bar does not depend on how long the payload lives.
    staticWuXianBossVo = *row;
  } else {
    Debug::LogError("WuXianBossBar: row data that is no ladder level; the row is not filled");
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const WuXianBossModel* model = Model();
  if (staticWuXianBossVo && model) wuXianBossVo = model->GetWuXianBossVo(staticWuXianBossVo->level);
  const StaticBattleEnemyPool* battles = tables ? tables->staticBattleWuXianBossPool.get() : nullptr;
  const StaticBattleEnemyVo* battle =
      staticWuXianBossVo && battles ? battles->GetStaticDataVoById(staticWuXianBossVo->battleId) : nullptr;
  // enemyBuZhenVo is a raw pointer into this same battle row, so the two fields have to be set and
  // cleared together.
  if (battle) staticBattleEnemyVo = battles->Hold(battle);
  if (staticWuXianBossVo && !battle)
    Debug::LogError("WuXianBossBar: no battle row " + std::to_string(staticWuXianBossVo->battleId) +
                    " in Config/BattleWuXianBoss for level " + std::to_string(staticWuXianBossVo->level) +
                    "; the row is not filled");
  // The first slot is taken as the boss; further slots in the battle row are not shown. `tables`
  // needs no null test in this branch, because a battle row can only have come from one of its
  // pools.
  if (battle && !battle->buZhenVos.empty()) {
    enemyBuZhenVo = &battle->buZhenVos.front();
    staticEnemyShuXingVo = tables->staticEnemyShuXingPool
                               ? tables->staticEnemyShuXingPool->GetStaticDataVo(enemyBuZhenVo->enemyHeroId)
                               : nullptr;
    if (!staticEnemyShuXingVo)
      Debug::LogError("WuXianBossBar: no stat row " + std::to_string(enemyBuZhenVo->enemyHeroId) +
                      "; the row is not filled");
  } else if (battle) {
    Debug::LogError("WuXianBossBar: battle row " + std::to_string(battle->tempLateId) + " has no enemy; not filled");
  }
  ShowView();
}

void WuXianBossBar::ShowView() {
  VEYRUN_HOTFIX(&WuXianBossBar::ShowView, this);
  // The code below uses the level row, the enemy slot and the stat row without further tests, so
  // this check has to stay first.
  if (!Complete()) return;
  const WuXianBossModel* model = Model();
  const StaticDataPool* tables = StaticDataPool::instance;
  const int32_t nowLevel = model ? model->nowLevel : 0;
  const int32_t level = staticWuXianBossVo->level;
  // Rank.
  const StaticHeroWeiJieVo* rank =
      tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(enemyBuZhenVo->weijie) : nullptr;
  if (rank)
    SetText(txtBossWeiJie, AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶");
  else
    Debug::LogWarning("WuXianBossBar: no rank row " + std::to_string(enemyBuZhenVo->weijie));
  // Skills.
  BasePanel* owner = UIManager::Instance() ? UIManager::Instance()->GetPanelComponentById<P>(PANEL_ID::WuXianBossPanel)
                                           : nullptr;
  skills.Show(owner, "WuXianBossBar", imgSkill, skillContainer.Get(), *enemyBuZhenVo, *staticEnemyShuXingVo);
  // Best record.
  const ActBossInfoVo* best = wuXianBossVo && wuXianBossVo->zuiJiaInfoVo ? wuXianBossVo->zuiJiaInfoVo.get() : nullptr;
  // A record without a player name counts as no record, even if the object exists.
  if (best && !best->roleName.empty()) {
    ShowObject(groupZuiJiaHero, true);
    ShowObject(objNoZuiJia, false);
    const StaticHeroVo* hero =
        tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(best->templateId) : nullptr;
    // The portrait is loaded on behalf of the ladder panel rather than the bar. If that panel is
    // not found, the load is skipped and the texture keeps what it had.
    if (hero && owner) {
      const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
      Engine::Ref<Ui::Texture> slot = iconZuiJia;
      LoadForPanel(owner, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
        if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
      });
    } else if (!hero) {
      Debug::LogWarning("WuXianBossBar: no hero row " + std::to_string(best->templateId) + "; the portrait stays unloaded");
    }
    UITool::SetPlayerText(txtZuiJiaName.Get(), best->roleName);
    SetText(txtZuiJiaDmg, AITool::ZipNumber(best->makeDmg));
    SetText(txtZuiJiaTime, BossLadderText::Seconds(best->clearTime));
  } else {
    ShowObject(groupZuiJiaHero, false);
    ShowObject(objNoZuiJia, true);
  }
  // Rewards.
  if (level >= nowLevel) {
    // Rewards show for the current level and those above it. With nowLevel 5, level 5 shows them
    // and level 4, already beaten, hides them.
    std::vector<IDropItem*> cells;
    for (const auto& cell : items) cells.push_back(cell.Get());
    UITool::SetWidgetCenter(widgetItem.Get(), DropVo::InitDropItemList(staticWuXianBossVo->drops, cells), true, 0);
    if (Ui::Widget* w = widgetItem.Get()) w->gameObject()->SetActive(true);
  } else if (Ui::Widget* w = widgetItem.Get()) {
    w->gameObject()->SetActive(false);
  }
  // Attempts.
  const int32_t used = model ? model->hadAtkNum : 0;
  const int32_t limit = model ? model->couldAtkMaxNum : 0;
  // Subtracting in 64 bits keeps extreme values from overflowing. With 3 of 5 attempts used, the
  // label reads 2 and the marker shows; at 5 of 5 it reads 0 and the marker is hidden.
  SetText(txtShengYuCiShu, std::to_string(int64_t{limit} - used));
  ShowObject(ptChallenge, used < limit);
}

void WuXianBossBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuXianBossBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked) return;
  const Ui::Texture* icon = iconZuiJia.Get();
  // Other buttons end here without effect, which leaves the challenge button to the big bar's own
  // handler.
  if (clicked != btnShowZuiJia.Get() && !(icon && clicked == icon->gameObject())) return;
  const ActBossInfoVo* best = wuXianBossVo && wuXianBossVo->zuiJiaInfoVo ? wuXianBossVo->zuiJiaInfoVo.get() : nullptr;
  if (!best || !staticBattleEnemyVo) return;
  auto info = std::make_shared<BattleInfoVo>();
  info->UpdateWuXianBoss(*best);
  // The callback gets its own share of the battle row, so the panel is filled with the record that
  // was clicked even if the bar has been given another level by then.
  std::shared_ptr<const StaticBattleEnemyVo> battle = staticBattleEnemyVo;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::BattleInfoPanel, [info, battle](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr) panel->Create(info.get(), battle.get());
    });
}

void WuXianBossBar::SkillClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuXianBossBar::SkillClick, this, clicked);
  skills.Click(clicked, staticEnemyShuXingVo);
}

// Full health is factor * initHp, and the result is the share left, cut to a whole percent and
// kept within 1 to 100. With factor 1.5, initHp 1000 and lost 450, full is 1500 and 1050 * 100 /
// 1500 gives 70. With lost 1495 the share is about 0.33 and the result 1, so a boss still standing
// does not read 0. No value comes back when full health is below 1.
std::optional<int32_t> WuXianBossBigBar::HpPercent(float factor, int64_t initHp, int64_t lost) {
  VEYRUN_HOTFIX(&WuXianBossBigBar::HpPercent, factor, initHp, lost);
  const float fullF = factor * static_cast<float>(initHp);
  // Written as a negated >= so that NaN is caught as well. It also keeps `full` at 1 or more,
  // which the division below needs.
  if (!(fullF >= 1.0f)) return std::nullopt;
  // Casting a float beyond the int64 range is undefined. The limit is about 9.22e18, so anything
  // from 9.2e18 up is set to INT64_MAX instead of being cast.
  const int64_t full = fullF >= 9.2e18f ? INT64_MAX : static_cast<int64_t>(fullF);
  const float share = static_cast<float>(full - lost) * 100.0f / static_cast<float>(full);
  // The limits are tested on the float, before the cast. A loss greater than full health makes the
  // share negative and gives 1; a negative loss pushes it above 100 and gives 100.
  const int32_t pct = share >= 100.0f ? 100 : share <= 1.0f ? 1 : static_cast<int32_t>(share);
  return std::clamp(pct, 1, 100);
}

void WuXianBossBigBar::Start() {
  VEYRUN_HOTFIX(&WuXianBossBigBar::Start, this);
  WuXianBossBar::Start();
  Engine::Ref<G> self(this);
  BindClick(btnChallenge.Get(), [self](Engine::GameObject* clicked) {
    if (G* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void WuXianBossBigBar::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossBigBar::OnDestroy, this);
  WuXianBossBar::OnDestroy();
}

void WuXianBossBigBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WuXianBossBigBar::Create, this, data);
  WuXianBossBar::Create(data);
}

void WuXianBossBigBar::ShowView() {
  VEYRUN_HOTFIX(&WuXianBossBigBar::ShowView, this);
  WuXianBossBar::ShowView();
  // A row whose lookups failed is shown as a locked level at full health, which keeps the
  // challenge button out of reach.
  if (!Complete()) {
    ShowObject(groupBtnTiaoZhan, false);
    ShowObject(objLock, true);
    SetHp(txtHpPfb, imgBossHpPfb, 100);
    return;
  }
  const WuXianBossModel* model = Model();
  const int32_t nowLevel = model ? model->nowLevel : 0;
  const int32_t level = staticWuXianBossVo->level;
  // Beaten levels read 0 and later ones 100; the damage in the model applies to the current level
  // alone. If HpPercent gives no value there, the label and bar keep what they had.
  if (level < nowLevel) {
    SetHp(txtHpPfb, imgBossHpPfb, 0);
  } else if (level > nowLevel) {
    SetHp(txtHpPfb, imgBossHpPfb, 100);
  } else if (const std::optional<int32_t> pct = HpPercent(enemyBuZhenVo->QiangHuaXiShu, staticEnemyShuXingVo->initHp,
                                                           model ? model->hadloseHp : 0)) {
    SetHp(txtHpPfb, imgBossHpPfb, *pct);
  }
  // Levels below the current one take neither branch: the panel builds them as small rows, which
  // have no challenge group and no lock.
  if (level == nowLevel) {
    ShowObject(groupBtnTiaoZhan, true);
    ShowObject(objLock, false);
  } else if (level > nowLevel) {
    ShowObject(groupBtnTiaoZhan, false);
    ShowObject(objLock, true);
  }
}

void WuXianBossBigBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuXianBossBigBar::BtnClick, this, clicked);
  WuXianBossBar::BtnClick(clicked);
  if (!clicked || clicked != btnChallenge.Get()) return;
  UIManager* ui = UIManager::Instance();
  const WuXianBossModel* model = Model();
  if (!ui || !model) return;
  // The end time is tested at the click, since the screen can stay open past it. It comes before
  // the attempts, so a player with attempts left still gets the tip that the event has ended.
  if (Now() >= model->endTime) {
    ui->CreateTipsPanel(kEnded);
  } else if (model->hadAtkNum < model->couldAtkMaxNum) {
    if (!staticBattleEnemyVo) {
      Debug::LogError("WuXianBossBigBar: the level has no battle row; no fight");
      return;
    }
    std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::WUXIANBOSS, staticBattleEnemyVo, nullptr, nullptr,
                                              false);
    // The bar may be gone or refilled by the time the fight ends, so the callback captures nothing
    // and finds the panel by its id. If the ladder is not open then, the result is not kept. The
    // report is copied into a shared pointer, the exact type that BattleOnResult looks for.
    FightReport::Watch([](const BattleEndReport& report) {
      if (UIManager* manager = UIManager::Instance())
        if (P* panel = manager->GetPanelComponentById<P>(PANEL_ID::WuXianBossPanel))
          panel->BattleOnResult(Payload::Of(std::make_shared<const BattleEndReport>(report)));
      return true;
    });
  } else {
    ui->CreateTipsPanel(kNoAttempts);
  }
}

void WuXianBossBigBar::PlayAnim() {
  VEYRUN_HOTFIX(&WuXianBossBigBar::PlayAnim, this);
  if (TweenController* tween = tweenController.Get()) {
    // The reset lets the animation run from its start each time; a second play would otherwise
    // begin where the last one stopped.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The screen.

Prefab::Node WuXianBossPanel::Describe() {
  VEYRUN_HOTFIX(&WuXianBossPanel::Describe);
  using namespace Prefab;
  // topPoint and bottomPoint draw nothing. They mark the span into which Start fits the list.
  return Node("WuXianBossPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WuXianBossPanel";
        panel.intPanelId = PANEL_ID::WuXianBossPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 560).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("topPoint").At(0, 440).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -480).Bind(&P::bottomPoint),
          Node("txtWorkTime").At(0, 500).Add(Label().Size(400, 30).Depth(3), &P::txtWorkTime),
          Node("txtHadBeatBoss").At(-240, 500).Add(Label().Size(100, 30).Depth(3), &P::txtHadBeatBoss),
          ButtonNode("btnRank", "排行", 260, -520).Bind(&P::btnRank),
          EndlessListNode("scrollView", 680, 880),
      });
}

// Picks up to four levels: one beaten, the current one and two ahead, shifted at the ends to stay
// full. With max 100, n = 10 gives 9 to 12, n = 1 gives 1 to 4 and n = 100 gives 97 to 100. A
// ladder of two levels gives 1 to 2. With max 0 the result is 1 to 0, an empty range for which the
// caller's loop does not run.
std::pair<int32_t, int32_t> WuXianBossPanel::Window(int32_t n, int32_t max) {
  VEYRUN_HOTFIX(&WuXianBossPanel::Window, n, max);
  // Saturating, a level at either end of the range gives the window it would without the limit.
  const int32_t first = std::max(std::min(std::max(IntMath::SaturatingSub(n, 1), 1), IntMath::SaturatingSub(max, 3)), 1);
  const int32_t last = std::min(std::max(IntMath::SaturatingAdd(n, 2), 4), max);
  return {first, last};
}

void WuXianBossPanel::Start() {
  VEYRUN_HOTFIX(&WuXianBossPanel::Start, this);
  BasePanel::Start();
  // The list gets its size before ShowView fills it and moves it to a row.
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  Engine::Ref<P> self(this);
  BindClick(btnRank.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(true);
  ShowView({});
  EventCenter& bus = EventCenter::instance();
  bus.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // This hides the home city while the ladder is open; RemovePanel sends the same event with
  // false, so the two must stay paired.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  const WuXianBossModel* model = Model();
  // If the event is already over, the flag is cleared at once, so Update leaves the ended text
  // alone.
  if (model && Now() >= model->endTime) {
    ifHuoDongWork = false;
    SetText(txtWorkTime, kEnded);
  }
}

void WuXianBossPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WuXianBossPanel::Listen, this, on);
  // Remembering the state means a repeated call neither adds the handlers twice nor removes ones
  // that were not added.
  if (listening_ == on) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  // The fight's result comes through the fight report the challenge starts.
  const std::pair<int32_t, void (P::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_WUXIANBOSS, &P::ShowView},
      {GameEventTypeDefine::PnClose, &P::OnPnClose},
  };
  for (const auto& [code, method] : rows)
    if (on)
      bus.AddListener(code, Handler(this, method));
    else
      bus.RemoveListener(code, Handler(this, method));
}

void WuXianBossPanel::Update() {
  VEYRUN_HOTFIX(&WuXianBossPanel::Update, this);
  // Once the flag is false the ended text stays and the work per frame stops.
  if (!ifHuoDongWork) return;
  const WuXianBossModel* model = Model();
  const int64_t end = model ? model->endTime : 0;
  if (end >= Now()) {
    SetText(txtWorkTime, std::string("距离结束还有") + AITool::GetCountDownString4(end));
  } else {
    SetText(txtWorkTime, kEnded);
    ifHuoDongWork = false;
  }
}

// Also the listener for RESPONSE_WUXIANBOSS. The payload is not read, so the model must already
// hold the new progress when the event is sent.
void WuXianBossPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuXianBossPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  const WuXianBossModel* model = Model();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWuXianBossPool* pool = tables ? tables->staticWuXianBossPool.get() : nullptr;
  // Without a list or a model the rows already shown stay. A missing table is different: max
  // becomes 0 and the list is emptied.
  if (!list || !model) return;
  if (!pool) Debug::LogError("WuXianBossPanel: no ladder table (Config/NewBoss); the list is empty");
  const int32_t n = model->nowLevel;
  const int32_t max = pool ? pool->GetStaticMaxLevel() : 0;
  if (pool && max < 4)
    Debug::LogWarning("WuXianBossPanel: the ladder has " + std::to_string(max) + " levels, fewer than 4; all are shown");
  const auto [first, last] = Window(n, max);
  list->Remove();
  for (int32_t level = first; level <= last; ++level) {
    const StaticWuXianBossVo* row = pool ? pool->GetStaticDataVo(level) : nullptr;
    StaticWuXianBossVo data;
    if (row) {
      data = *row;
    } else {
      Debug::LogError("WuXianBossPanel: no ladder row for level " + std::to_string(level) + "; its row stays unfilled");
      // A level without a table row still gets a bar that carries its number. Skipping it would
      // shift the bars after it, and nowIndex, which is level - first, would point at the wrong
      // one.
      data.level = level;
    }
    if (level == n) nowIndex = level - first;
    list->AddChild(level < n ? WuXianBossBar::kSmallPath : WuXianBossBar::kBigPath, Payload::Of(data));
  }
  list->Init();
  // If the level has risen since the last fill, the list stops one row early, on the level just
  // beaten, and leaves the step to the current row for ScrollNext. Going from 9 to 10 shows 9 to
  // 12 with nowIndex 1, so it moves to index 0. A lastLevel of 0 marks the first fill, which goes
  // straight to the current row.
  list->MoveToIndex(lastLevel != 0 && lastLevel < n ? nowIndex - 1 : nowIndex);
  lastLevel = n;
  // The levels below the current one are the beaten ones, so level 10 shows 9.
  SetText(txtHadBeatBoss, std::to_string(int64_t{n} - 1));
}

void WuXianBossPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WuXianBossPanel::BtnClick, this, button);
  if (!button || button != btnRank.Get()) return;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::RankingWuXianBossPanel, [](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<RankingWuXianBossPanel>() : nullptr) ranking->ChangeRankType(kRankId);
    });
}

// Accepts just the shared pointer type that the challenge callback wraps. Anything else is logged,
// and the values of an earlier fight stay.
void WuXianBossPanel::BattleOnResult(const Payload& list) {
  VEYRUN_HOTFIX(&WuXianBossPanel::BattleOnResult, this, list);
  const auto* held = list.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Debug::LogError("WuXianBossPanel: a battle result that is no end-of-battle list; nothing kept");
    return;
  }
  // A battleFm of 900 is kept as 30; any fraction is cut off.
  lastRemberTime = static_cast<int32_t>(report->battleFm / 30);
  lastRemberDmg = report->bossGuan;
}

void WuXianBossPanel::OnPnClose(const Payload& panel) {
  VEYRUN_HOTFIX(&WuXianBossPanel::OnPnClose, this, panel);
  const auto* ref = panel.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  // The Ref in the payload may point to a panel that is already gone, and its id can then no
  // longer be read.
  if (!closed) return;
  if (closed->intPanelId == PANEL_ID::BattleWinPanel || closed->intPanelId == PANEL_ID::WuXianBossUpdateRecodePanel)
    ScrollNext();
}

// The beaten row is the one just before the current row, so the test is index + 1 == nowIndex.
// Small rows pass the cast because they carry the big bar's script as well. With nowIndex 0 no row
// fits and nothing plays.
void WuXianBossPanel::PlayBeatenRow() {
  VEYRUN_HOTFIX(&WuXianBossPanel::PlayBeatenRow, this);
  if (EndlessScrollView* list = scrollView.Get())
    for (const auto& ref : list->bars)
      if (auto* bar = dynamic_cast<WuXianBossBigBar*>(ref.Get()); bar && bar->index + 1 == nowIndex) bar->PlayAnim();
}

void WuXianBossPanel::ScrollNext() {
  VEYRUN_HOTFIX(&WuXianBossPanel::ScrollNext, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kScrollSound, 1);
  PlayBeatenRow();
  EndlessScrollView* list = scrollView.Get();
  // Dragging is off from here until the spring has finished, so the player cannot move the list
  // during the delay. The true passed to SpringOn below is what turns it back on.
  if (Ui::ScrollView* drag = list ? list->scrollView.Get() : nullptr) drag->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = Handler(this, &P::SpringOn);
    // A call still waiting is removed first, so two panels closing in quick succession start one
    // spring, timed from the later closing.
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, animDelay, Payload(true), gameObject());
  }
}

// Plays the same animation and spring as ScrollNext but without the sound or the drag lock. It
// passes false because there is no lock for SpringOn to lift.
void WuXianBossPanel::TestAnim() {
  VEYRUN_HOTFIX(&WuXianBossPanel::TestAnim, this);
  PlayBeatenRow();
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = Handler(this, &P::SpringOn);
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, animDelay, Payload(false), gameObject());
  }
}

void WuXianBossPanel::SpringOn(const Payload& unlock) {
  VEYRUN_HOTFIX(&WuXianBossPanel::SpringOn, this, unlock);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  if (unlock.AsBool(false)) {
    // The callback holds a Ref to the scroll view itself, so it does not need the panel and does
    // nothing if the view is gone.
    Engine::Ref<Ui::ScrollView> drag = list->scrollView;
    list->SetSpringOnFinished([drag](const Payload&) {
      if (Ui::ScrollView* view = drag.Get()) view->SetEnabled(true);
    });
  } else {
    // Clears the callback of an earlier unlocking spring, which would otherwise still be set for
    // this one.
    list->SetSpringOnFinished(nullptr);
  }
  // The finish callback is set before the spring starts, so even a very short spring finds the
  // right one.
  list->SpringToIndex(nowIndex, springDuration);
}

void WuXianBossPanel::RemovePanel() {
  VEYRUN_HOTFIX(&WuXianBossPanel::RemovePanel, this);
  // The lines after the base call use no member of this panel, so they do not depend on what state
  // the base call leaves it in.
  BasePanel::RemovePanel();
  if (UIManager* ui = UIManager::Instance(); ui && ui->HadOpenPanel(PANEL_ID::WuXianBossUpdateRecodePanel))
    ui->Destroy(PANEL_ID::WuXianBossUpdateRecodePanel);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void WuXianBossPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossPanel::OnDestroy, this);
  // The listeners and the delayed SpringOn both refer to this panel, so they are removed before
  // the base class tears it down. The delayed call can be found by game object because it was
  // added with this one.
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
