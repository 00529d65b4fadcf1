/*
 * Draws the endless tower's floor list, starts the floors' battles and leads the player from a won
 * floor to the next one. ShowView fills the list with a window of floors around the model's
 * current level, and the bars take their rows from it and handle their own clicks. A finished
 * battle reaches BattleOnResult first, which keeps the time and power of a win; the closing of the
 * win panel then leads through OnPnClose to a record panel or straight to the scroll. While the
 * model's lianXu flag is set, that same closing starts the next floor instead. The bars and the
 * panel share the tower model and the stored check-box settings, so a bar's click can change what
 * the panel does after the fight.
 */
#include "features/pve/tower/WuJinPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/NumberFormat.h"
#include "base/TimeLine.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WuJinPanel;
using B = WuJinBar;
using G = WuJinBigBar;
using TowerParts::Open;
using TowerParts::SetText;
using TowerScreenParts::ButtonNode;
using TowerScreenParts::CheckBoxNode;

// One table serves both StartScreen in Start and SubscribeAll in OnDestroy, so an entry added here
// is also taken off again when the panel goes.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WUJING, &P::ShowView},
    {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
    {GameEventTypeDefine::PnClose, &P::OnPnClose},
};

// autoChallenge is false for a floor started by a click and true for the floors that OnPnClose
// starts by itself during a run.
void StartFloor(const std::shared_ptr<const StaticBattleEnemyVo>& enemy, bool autoChallenge) {
  // EnemyOf can leave a bar or a run without an enemy; the challenge then stops here with a log
  // line, and no battle is set up.
  if (!enemy) {
    Debug::LogError("WuJinPanel: the floor has no enemy row; the challenge is refused");
    return;
  }
  std::make_shared<BattleStartTool>()->Init(TowerParts::kBattleType, enemy, nullptr, nullptr, autoChallenge);
}

}  // namespace

// ---- A floor bar.

void WuJinBar::Start() {
  VEYRUN_HOTFIX(&WuJinBar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a tracked reference and looks it up at each click, so a click that
  // comes after the bar is gone does nothing.
  Engine::Ref<B> self(this);
  TowerScreenParts::BindRecordIcons(*this, [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void WuJinBar::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  Assets::ReleaseAll(assetHandles);
}

void WuJinBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WuJinBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload must hold exactly the shared pointer type that WuJinPanel::ShowView puts in with
  // Payload::Of; other data leaves the row null.
  const auto* held = data.As<std::shared_ptr<const StaticWuJinVo>>();
  staticWuJinVo = held ? *held : nullptr;
  if (!staticWuJinVo) Debug::LogError("WuJinBar: row data that is no tower floor; the bar is blank");
  const WuJinModel* tower = TowerParts::Tower();
  // wujinVo stays null without a model or a row, and BtnClick relies on that to ignore clicks on
  // the record icons.
  wujinVo = tower && staticWuJinVo ? tower->GetWuJinVo(staticWuJinVo->level) : nullptr;
  staticBattleEnemyVo = TowerParts::EnemyOf(staticWuJinVo.get());
  // Drawn last, since ShowView, which in a big bar is the override, reads the row and the enemy
  // set above.
  ShowView();
}

void WuJinBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || !wujinVo) return;
  // A hit of 0 means the click was on neither record icon. Other values pick the record that
  // RecordOf takes from wujinVo.
  const int hit = TowerScreenParts::RecordIconHit(*this, clicked);
  if (hit == 0) return;
  TowerParts::OpenRecordInfo(TowerParts::RecordOf(wujinVo.get(), hit), staticBattleEnemyVo);
}

void WuJinBar::ShowView() {
  VEYRUN_HOTFIX(&WuJinBar::ShowView, this);
  const StaticWuJinVo* row = staticWuJinVo.get();
  // A blank bar asks for the records of floor 0, and below it passes an empty drop list, so the
  // cells are still run through the same fill code.
  TowerScreenParts::ShowRecords(*this, row ? row->level : 0);
  const std::vector<DropVo> none;
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(row ? row->drops : none, TowerParts::Cells(items));
  // Only the cells that InitDropItemList reports as shown are centred, so a floor with few drops
  // has no gap for the unused ones.
  UITool::SetWidgetCenter(widgetItem.Get(), shown, true, 0);
}

void WuJinBar::OnBattleFail() { VEYRUN_HOTFIX(&WuJinBar::OnBattleFail, this); }

// ---- A bar of the current floor or above (and, for its appear animation, the small bar).

Prefab::Node WuJinBigBar::Describe(bool small) {
  VEYRUN_HOTFIX(&WuJinBigBar::Describe, small);
  using namespace Prefab;
  std::vector<Node> items, enemyIcons;
  for (int i = 0; i < kItems; ++i)
    items.push_back(std::move(DropItem::Describe("item" + std::to_string(i)).Add(Script<DropItem>(), &B::items)));
  // Each icon binds to the same enemies field, which ShowView walks by index next to the enemy
  // row's buZhenVos.
  for (int i = 0; i < kEnemies; ++i)
    enemyIcons.push_back(std::move(Node("enemy" + std::to_string(i))
                                       .Add(Widget().Size(90, 90), &HeroIcon::widget)
                                       .Add(Script<HeroIcon>(), &G::enemies)
                                       .Children(BattleResultParts::HeroIconChildren(90))));
  std::vector<Node> children{
      Node("txtLevel").At(-300, 0).Repeat(1).Add(Label().Size(100, 40), &B::txtLevel),
      Node("iconFast")
          .At(250, 30)
          .Add(Texture().Size(60, 60), &B::iconFast)
          .Add(BoxCollider({60, 60, 0}))
          .Add(Button()),
      Node("objNoFast").At(250, 30).Add(Sprite().Size(60, 60)).Bind(&B::objNoFast),
      Node("txtFastName").At(250, -10).Add(Label().Size(120, 24), &B::txtFastName),
      Node("iconZhanLi")
          .At(330, 30)
          .Add(Texture().Size(60, 60), &B::iconZhanLi)
          .Add(BoxCollider({60, 60, 0}))
          .Add(Button()),
      Node("objNoZhanLi").At(330, 30).Add(Sprite().Size(60, 60)).Bind(&B::objNoZhanLi),
      Node("txtZhanLiName").At(330, -10).Add(Label().Size(120, 24), &B::txtZhanLiName),
      Node("widgetItem").At(0, -60).Add(Widget().Size(400, 100), &B::widgetItem).Children(std::move(items)),
  };
  if (!small) {
    children.push_back(
        Node("fitWidget").At(0, 60).Add(Widget().Size(460, 90), &G::fitWidget).Children(std::move(enemyIcons)));
    children.push_back(ButtonNode<G>("btnChallenge", 250, -80, &G::btnChallenge));
    children.push_back(ButtonNode<G>("btnLianXuChallenge", 360, -80, &G::btnLianXuChallenge));
    children.push_back(Node("objLock").At(250, -80).Add(Sprite().Size(60, 60)).Bind(&G::objLock));
    children.push_back(Node("txtJianDesc").At(0, 120).Add(Label().Size(400, 30), &G::txtJianDesc));
    children.push_back(Node("txtJianbuff").At(250, 120).Add(Label().Size(100, 30), &G::txtJianbuff));
    children.push_back(Node("objGuideTip").At(250, -130).Add(Sprite().Size(80, 40)).Bind(&G::objGuideTip));
    children.push_back(Node("txtZhuJueJingYan").At(-200, -120).Add(Label().Size(140, 30), &G::txtZhuJueJingYan));
    children.push_back(Node("txtJingBi").At(-60, -120).Add(Label().Size(140, 30), &G::txtJingBi));
    children.push_back(Node("txtChenLiePinYuanShi").At(80, -120).Add(Label().Size(140, 30), &G::txtChenLiePinYuanShi));
    children.push_back(ButtonNode<G>("btnJingYanInfo", -200, -150, &G::btnJingYanInfo));
    children.push_back(ButtonNode<G>("btnJinBiInfo", -60, -150, &G::btnJinBiInfo));
    children.push_back(ButtonNode<G>("btnYuanShiInfo", 80, -150, &G::btnYuanShiInfo));
    children.push_back(CheckBoxNode("ckeckSkipAnim", 200, -170, &G::ckeckSkipAnim));
    children.push_back(CheckBoxNode("checkSkipBuZhen", 300, -170, &G::checkSkipBuZhen));
  }
  // Both forms carry Script<G> and the tween controller, which is why SpringOn and BattleOnResult
  // can cast a small bar to WuJinBigBar as well.
  return std::move(Node(small ? "WuJinSmallBar" : "WuJinBigBar")
                       .Add(Widget().Size(720, small ? 160 : 360), &EndlessScrollBar::widget)
                       .Add(Script<G>())
                       .Add(Script<TweenController>(), &G::tweenController)
                       .Children(std::move(children)));
}

void WuJinBigBar::Awake() {
  VEYRUN_HOTFIX(&WuJinBigBar::Awake, this);
  WuJinBar::Awake();
  TowerScreenParts::BindClicks(*this, {btnChallenge.Get(), btnLianXuChallenge.Get(), btnJingYanInfo.Get(),
                                       btnJinBiInfo.Get(), btnYuanShiInfo.Get()});
  TowerScreenParts::BindChecks(*this);
}

void WuJinBigBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinBigBar::BtnClick, this, clicked);
  const int32_t level = staticWuJinVo ? staticWuJinVo->level : 0;
  // This gate stands before the base handler, so above the download floor it holds back the record
  // icons and info buttons too, not just the challenge, until the download is done.
  if (level > TowerParts::kDownloadFloor && TowerParts::DownloadUnfinished()) {
    Open(PANEL_ID::CheckDownloadPanel);
    return;
  }
  WuJinBar::BtnClick(clicked);
  // Must come before the comparisons: on a small bar the button fields are null, and a null click
  // would equal btnChallenge.
  if (!clicked) return;
  WuJinModel* tower = TowerParts::Tower();
  if (clicked == btnChallenge.Get()) {
    // The comma puts both assignments under the null check. A single challenge has to clear
    // lianXu, or OnPnClose would take its win as part of a run and start another floor.
    if (tower) tower->lianXu = false, tower->lianXuLevel = 0;
    StartFloor(staticBattleEnemyVo, false);
  } else if (clicked == btnLianXuChallenge.Get()) {
    // Without a model, or below the floor that opens continuous challenges, the player gets only a
    // tip and lianXu is left as it was.
    if (!tower || tower->nowLevel < TowerParts::kLianXuFloor) {
      TowerParts::Tip(TowerParts::kTipLianXu);
      return;
    }
    // Set before the battle starts, because OnPnClose reads it when the win panel closes. The
    // first floor of a run still starts without autoChallenge.
    tower->lianXu = true;
    StartFloor(staticBattleEnemyVo, false);
  } else if (clicked == btnJingYanInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_ROLE_EXP, 0);
  } else if (clicked == btnJinBiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_JINBI, 0);
  } else if (clicked == btnYuanShiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_COMMONITEM, 10001);
  }
}

void WuJinBigBar::ShowView() {
  VEYRUN_HOTFIX(&WuJinBigBar::ShowView, this);
  WuJinBar::ShowView();
  const StaticWuJinVo* row = staticWuJinVo.get();
  const WuJinModel* tower = TowerParts::Tower();
  // The attribute's value is added to a base of 5, so a bonus of 2 gives 7 percent.
  SetText(txtJianDesc, std::string("次日削弱该层怪物") +
                           NumberFormat::Single(ChenLiePinAttTool::GetValue(AttributeDefine::WuJin_XueRuo_Up) + 5.0f) +
                           "%属性");
  SetText(txtJianbuff, std::to_string(tower ? tower->jianBuff : 0) + "%");
  const StaticBattleEnemyVo* enemy = staticBattleEnemyVo.get();
  UITool::Widgets shown;
  for (size_t i = 0; i < enemies.size(); ++i) {
    HeroIcon* icon = enemies[i].Get();
    if (!icon) continue;
    // Icons past the end of the floor's enemy list are given a null hero and kept out of the
    // centring: with three enemies, icons 0 to 2 are filled and centred, and later ones are
    // blanked.
    if (enemy && i < enemy->buZhenVos.size()) {
      icon->CreateEnemy(&enemy->buZhenVos[i]);
      if (icon->widget) shown.push_back(icon->widget.Get());
    } else {
      icon->Create(nullptr);
    }
  }
  if (fitWidget) UITool::SetWidgetCenter(fitWidget.Get(), shown, true, 0);
  // With no model or no row the bar counts as not current, so it shows the lock.
  const bool current = tower && row && row->level == tower->nowLevel;
  TowerScreenParts::ShowChallenges(*this, current, TowerParts::SkipAnimKey());
  ShowObject(objLock, !current);
  // Read after ShowChallenges, so the tip follows the state the challenge button ends up in. It is
  // limited to floors 2 and 3, and the null check covers the small bar, which has no such button.
  const bool guide =
      row && (row->level == 2 || row->level == 3) && btnChallenge.Get() && btnChallenge.Get()->activeSelf();
  ShowObject(objGuideTip, guide);
  SetText(txtZhuJueJingYan, TowerParts::HourlyText(row ? row->guajiExp : 0));
  SetText(txtJingBi, TowerParts::HourlyText(row ? row->guajiGold : 0));
  SetText(txtChenLiePinYuanShi, TowerParts::HourlyText(row ? row->guajiChenLiePinYuanShi : 0));
  ShowSkipBuZhen();
}

// Reads the skip box again from its stored key. WuJinPanel::BattleOnResult writes 0 to that key
// before it calls this.
void WuJinBigBar::OnBattleFail() {
  VEYRUN_HOTFIX(&WuJinBigBar::OnBattleFail, this);
  WuJinBar::OnBattleFail();
  ShowSkipBuZhen();
}

void WuJinBigBar::PlayAnim() {
  VEYRUN_HOTFIX(&WuJinBigBar::PlayAnim, this);
  if (TweenController* tween = tweenController.Get()) {
    // Rewound first, so that a bar whose animation has already run plays it from the start again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void WuJinBigBar::ShowSkipBuZhen() {
  VEYRUN_HOTFIX(&WuJinBigBar::ShowSkipBuZhen, this);
  TowerParts::ShowCheck(checkSkipBuZhen, TowerParts::SkipBuZhenKey());
}

void WuJinBigBar::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinBigBar::OnCheck, this, box);
  TowerParts::OnSkipAnimCheck(box, TowerParts::SkipAnimKey());
}

// Stores the box under the same key that ShowSkipBuZhen reads, so the choice also holds for bars
// made later by a rebuilt list.
void WuJinBigBar::OnCheckSkipBuZhen(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinBigBar::OnCheckSkipBuZhen, this, box);
  TowerParts::StoreCheck(box, TowerParts::SkipBuZhenKey());
}

// ---- The floor-list screen.

Prefab::Node WuJinPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinPanel::Describe);
  using namespace Prefab;
  // BindAt finds its node by name, so "scrollView" here and in the EndlessListNode below have to
  // stay the same.
  return std::move(Node("WuJinPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) { panel.panelIdString = "WuJinPanel"; }))
                       .BindAt("scrollView", &P::scrollView)
                       .Children({
                           TowerScreenParts::CloseNode(320, 600),
                           ButtonNode<P>("btnRank", -300, 600, &P::btnRank),
                           TowerScreenParts::GuaJiGroupNode<P>(300, 450),
                           Node("txtDanChouQuan").At(300, 350).Add(Label().Size(60, 30), &P::txtDanChouQuan),
                           Node("topPoint").At(0, 300).Bind(&P::topPoint),
                           Node("bottomPoint").At(0, -600).Bind(&P::bottomPoint),
                           EndlessListNode("scrollView", 720, 900),
                       }));
}

void WuJinPanel::Start() {
  VEYRUN_HOTFIX(&WuJinPanel::Start, this);
  BasePanel::Start();
  // The list gets its area first, before StartScreen is handed the events that can call ShowView
  // and add rows.
  FitList();
  TowerScreenParts::StartScreen(*this, kEvents, listening_, {btnRank.Get(), btnGuaJi.Get()});
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // hidHomeCity_ goes with the hiding here and with the showing again in RemovePanel and
  // OnDestroy, so the city comes back whichever of the two ways the panel ends.
  TowerParts::HideHomeCity(hidHomeCity_, true);
}

void WuJinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinPanel::OnDestroy, this);
  SubscribeAll(this, kEvents, false, listening_);
  TowerParts::HideHomeCity(hidHomeCity_, false);
  // Takes off the delayed spring that SpringOn registers under this game object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

void WuJinPanel::RemovePanel() {
  VEYRUN_HOTFIX(&WuJinPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  TowerParts::CloseRecordPanels();
  TowerParts::HideHomeCity(hidHomeCity_, false);
}

void WuJinPanel::FitList() {
  VEYRUN_HOTFIX(&WuJinPanel::FitList, this);
  TowerParts::FitList(topPoint, bottomPoint, scrollView);
}

// Rebuilds the whole list and runs again on each tower response and after each floor of a run.
// nowIndex is a position in this list, not a floor number, and the scrolling methods depend on it.
void WuJinPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinPanel::ShowView, this, unused);
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t nowLevel = tower ? tower->nowLevel : 0;
  EndlessScrollView* list = scrollView.Get();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWuJinPool* pool = tables ? tables->staticWuJinPool.get() : nullptr;
  if (!list || !pool || pool->datapool.empty()) {
    Debug::LogError("WuJinPanel: no floors in Config/PaTa; the list stays empty");
    return;
  }
  list->Remove();
  // Takes the last row as the highest floor, so the table has to be ordered by level.
  const int32_t last = pool->datapool.back().level;
  // Saturating, a floor at either end of the range gives the window it would without the limit.
  const int32_t upper = std::min(last, std::max(IntMath::SaturatingAdd(nowLevel, 3), 5));
  // The two limits aim at five rows. With 100 floors, level 1 gives 1 to 5, level 10 gives 9 to
  // 13, and level 100 gives 96 to 100, because last - 4 pulls the lower end down at the top of the
  // tower.
  const int32_t lower = std::min(last - 4, std::max(IntMath::SaturatingSub(nowLevel, 1), 1));
  int32_t index = 0;
  nowIndex = 0;
  // The second clamp is for short tables: with three floors last - 4 is -1, and the loop still
  // starts at floor 1.
  for (int32_t level = std::max(lower, 1); level <= upper; ++level) {
    std::shared_ptr<const StaticWuJinVo> row = TowerParts::HoldFloor(level);
    // A missing row is skipped without raising index, so nowIndex keeps matching the bars that
    // were really added.
    if (!row) {
      Debug::LogError("WuJinPanel: floor " + std::to_string(level) + " has no row in Config/PaTa; it is not listed");
      continue;
    }
    // Beaten floors get the small bar; the current floor and those above get the big one.
    list->AddChild(level < nowLevel ? G::kSmallPath : G::kBigPath, Payload::Of(row));
    if (level == nowLevel) {
      nowWuJinVo = tower ? tower->GetWuJinVo(nowLevel) : nullptr;
      nowIndex = index;
    }
    ++index;
  }
  // After progress the list first stands on the floor just beaten, so that ScrollNext has a step
  // to show. Going from level 9 to 10 lists 9 to 13, nowIndex is 1 and the list is put at 0. On
  // the first fill lastLevel is 0 and the list goes straight to the current floor.
  list->MoveToIndex(lastLevel != 0 && lastLevel < nowLevel ? nowIndex - 1 : nowIndex);
  lastLevel = nowLevel;
  SetText(txtDanChouQuan, std::to_string(TowerParts::FloorsToTicket(nowLevel)));
}

void WuJinPanel::Update() {
  VEYRUN_HOTFIX(&WuJinPanel::Update, this);
  // TickGuaJi runs each frame with the chest's state and its label; the chest animation is played
  // only when it returns true, so it is not restarted every frame.
  if (TowerParts::TickGuaJi(nowState, txtGuaJi)) ChangeBoxState();
}

void WuJinPanel::ChangeBoxState() {
  VEYRUN_HOTFIX(&WuJinPanel::ChangeBoxState, this);
  TowerParts::PlayChest(skeletonAnimation, nowState);
}

void WuJinPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinPanel::BtnClick, this, clicked);
  TowerScreenParts::ClickRankOrGuaJi(*this, clicked, 2);
}

// Decides what follows a battle from the type of the panel that closed. The panel's own closing
// and a reference that no longer resolves are ignored.
void WuJinPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&WuJinPanel::OnPnClose, this, closed);
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  BasePanel* panel = ref ? ref->Get() : nullptr;
  if (!panel || panel == this) return;
  WuJinModel* tower = TowerParts::Tower();
  const bool win = dynamic_cast<BattleWinPanel*>(panel) != nullptr;
  if (tower && tower->lianXu) {
    // During a run only the win panel's closing counts, so no record panel opens and no scroll
    // starts between floors.
    if (!win) return;
    // The floor comes from the model's nowLevel and not from nowWuJinVo, which is only as fresh as
    // the last ShowView.
    StartFloor(TowerParts::EnemyOf(TowerParts::FloorRow(tower->nowLevel)), true);
    lastLevel = 0;  // no scroll animation during the run
    ShowView();
    return;
  }
  if (win)
    PlayRecord(false);
  else if (dynamic_cast<WuJinUpdateRecodePanel*>(panel))
    ScrollNext();
}

// An id of 0 means there is no record to show, and the scroll starts at once. Otherwise the scroll
// waits until OnPnClose sees a WuJinUpdateRecodePanel close. With lianxu set, the scroll is left
// out.
void WuJinPanel::PlayRecord(bool lianxu) {
  VEYRUN_HOTFIX(&WuJinPanel::PlayRecord, this, lianxu);
  const int32_t id = TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi);
  if (id == 0) {
    if (!lianxu) ScrollNext();
    return;
  }
  TowerParts::OpenRecordPanel(id, nowWuJinVo, lastTime, lastZhanLi, lianxu);
}

void WuJinPanel::ScrollNext() {
  VEYRUN_HOTFIX(&WuJinPanel::ScrollNext, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kScrollSound, 1);
  SpringOn(true);
}

// Plays the same movement as ScrollNext, but without the sound and without locking the drag.
void WuJinPanel::TestAnim() {
  VEYRUN_HOTFIX(&WuJinPanel::TestAnim, this);
  SpringOn(false);
}

// Plays the animation on the bar before the current one, then after animDelay springs the list to
// the current floor.
void WuJinPanel::SpringOn(bool lockDrag) {
  VEYRUN_HOTFIX(&WuJinPanel::SpringOn, this, lockDrag);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // At nowIndex 0 this asks for bar -1; a result that is no WuJinBigBar, null included, fails the
  // cast and nothing is played.
  if (auto* bar = dynamic_cast<WuJinBigBar*>(list->GetBar(nowIndex - 1))) bar->PlayAnim();
  // Dragging is off from here, through the delay and the spring, so the player's finger does not
  // pull against the movement; the finished callback turns it on again.
  if (lockDrag)
    if (Ui::ScrollView* drag = list->scrollView.Get()) drag->SetEnabled(false);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  Engine::Ref<P> self(this);
  timeLine->AddTimeEvent(TimeLineCall::Named(this, "WuJinPanel.Spring",
                                             [self, lockDrag](const Payload&) {
                                               // The panel is looked up only when the timer fires,
                                               // and nowIndex is read then too, so a ShowView
                                               // during the delay moves the target to the new
                                               // list's position.
                                               P* panel = self.Get();
                                               EndlessScrollView* view = panel ? panel->scrollView.Get() : nullptr;
                                               if (!view) return;
                                               Engine::Ref<EndlessScrollView> held(view);
                                               // Set before SpringToIndex, so the callback is in
                                               // place even if the spring ends quickly. It holds
                                               // the list and not the panel, as the list is all it
                                               // needs.
                                               if (lockDrag)
                                                 view->SetSpringOnFinished([held](const Payload&) {
                                                   if (EndlessScrollView* v = held.Get())
                                                     if (Ui::ScrollView* drag = v->scrollView.Get())
                                                       drag->SetEnabled(true);
                                                 });
                                               view->SpringToIndex(panel->nowIndex, panel->springDuration);
                                             }),
                         animDelay, {}, gameObject());
}

void WuJinPanel::BattleOnResult(const Payload& endList) {
  VEYRUN_HOTFIX(&WuJinPanel::BattleOnResult, this, endList);
  TowerParts::FightReport fight;
  // A payload that ReportFight turns down changes nothing, so the last win's time and power stay.
  if (!TowerParts::ReportFight(endList, "WuJinPanel", fight)) return;
  if (fight.won) {
    // Kept for PlayRecord, which compares them with the floor's records once the win panel closes.
    lastTime = fight.time;
    lastZhanLi = fight.zhanli;
    return;
  }
  // A loss switches the skip setting off. The key is written before the loop, since each bar's
  // OnBattleFail redraws its box from it.
  Store::PlayerPrefs::SetInt(TowerParts::SkipBuZhenKey(), 0);
  if (EndlessScrollView* list = scrollView.Get())
    for (const auto& ref : list->bars)
      if (auto* bar = dynamic_cast<WuJinBigBar*>(ref.Get())) bar->OnBattleFail();
}

// Makes the same test as PlayRecord with the last win's numbers, but opens no panel and does not
// scroll.
bool WuJinPanel::CheckRecord() {
  VEYRUN_HOTFIX(&WuJinPanel::CheckRecord, this);
  return TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi) != 0;
}

}  // namespace Veyrun
