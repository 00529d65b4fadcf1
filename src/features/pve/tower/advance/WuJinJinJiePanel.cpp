/*
 * Runs the advance trial, in which a level takes two fights. A challenge from the cell frees the
 * result slots and starts a fight; BattleOnResult() files each end report in the first free slot
 * of the model and sends the level's report once both are held. Closing the victory panel then
 * drives the next step: the second fight, another round of a continuous run, or the record panel.
 * A foreground fight needs WatchFight() armed for it, as one watch takes one report. The slots and
 * run flags live in WuJinModel2, so they outlast the cell and the panel.
 */
#include "features/pve/tower/advance/WuJinJinJiePanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "battle/core/BattleEndReport.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/FightReport.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "features/pve/tower/advance/JinJieParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/exploration/WuJinVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/battle/result/BattleSimplePanel.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WuJinJinJiePanel;
using C = WuJinCell2;
using TowerParts::ClosedPanel;
using TowerParts::DownloadUnfinished;
using TowerParts::Open;
using TowerParts::SetText;
using TowerScreenParts::ButtonNode;

// Start() and OnDestroy() both work from this table, so an event added here is subscribed and
// unsubscribed together.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WUJING2, &P::ShowView},
    {GameEventTypeDefine::PnClose, &P::OnPnClose},
};

// This is the level of the ordinary tower, not of the advance trial. Locked() compares it with the
// level a trial row demands.
int32_t TowerLevel() {
  const WuJinModel* tower = TowerParts::Tower();
  return tower ? tower->nowLevel : 0;
}

// Drops the first result unless its win is kept, and the second.
void DropResults(WuJinModel2& model) {
  // A non-zero zhanliTeam1 keeps the first report. With that slot still taken, BattleOnResult()
  // files the next report as the second.
  if (model.zhanliTeam1 == 0) model.battle1Result.reset();
  model.battle2Result.reset();
}

int32_t TeamsPower(int32_t bzId1, int32_t bzId2) {
  BuZhenModel* buZhen = ModelOf(&ModelSet::buZhenModel);
  if (!buZhen) return 0;
  // The first operand is widened so that the sum is done in 64 bits, then clamped: two powers of
  // 1500000000 give 2147483647 instead of overflowing.
  const int64_t total = static_cast<int64_t>(buZhen->GetZhanLi(bzId1)) + buZhen->GetZhanLi(bzId2);
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Always returns an object, left at its defaults when there is no record, so the info panel gets a
// non-null pointer for each side.
std::shared_ptr<BattleInfoVo> InfoOf(const WuJinBattleInfoVo* record) {
  auto info = std::make_shared<BattleInfoVo>();
  if (record) info->UpdateWuJin(*record);
  return info;
}

}  // namespace

// ---- The level cell.

Prefab::Node WuJinCell2::Describe() {
  VEYRUN_HOTFIX(&WuJinCell2::Describe);
  using namespace Prefab;
  std::vector<Node> everyday;
  // Each cell is bound to the same vector member, so everydayItems follows the order of creation.
  for (int i = 0; i < kEverydayItems; ++i)
    everyday.push_back(
        std::move(DropItem::Describe("everydayItem" + std::to_string(i)).Add(Script<DropItem>(), &C::everydayItems)));
  return TowerScreenParts::CellNode<C>(
      &P::wujinCell,
      {
          Node("txtBaoShi").At(-150, -300).Add(Label().Size(160, 30), &C::txtBaoShi),
          Node("txtXiLianJi").At(150, -300).Add(Label().Size(160, 30), &C::txtXiLianJi),
          ButtonNode<C>("btnBaoShiInfo", -150, -340, &C::btnBaoShiInfo),
          ButtonNode<C>("btnXiLianJiInfo", 150, -340, &C::btnXiLianJiInfo),
      },
      {Node("widgetEverydayItem")
           .At(0, -200)
           .Add(Widget().Size(600, 100).Pivot(Ui::Pivot::Right), &C::widgetEverydayItem)
           .Children(std::move(everyday))});
}

void WuJinCell2::Start() {
  VEYRUN_HOTFIX(&WuJinCell2::Start, this);
  const WuJinModel2* model = JinJieParts::Model();
  // The last argument tells the shared setup whether a background run is already going on when the
  // cell starts.
  TowerScreenParts::StartCell(*this,
                              {btnChallenge.Get(), btnLianXuChallenge.Get(), btnBaoShiInfo.Get(), btnXiLianJiInfo.Get(),
                               btnHouTaiLianXu.Get(), btnJiLuOpen.Get(), btnJiLuClose.Get()},
                              model && model->battlehouTaiLianXu);
}

void WuJinCell2::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinCell2::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

// Loads everything the cell needs for one level before drawing it. Missing rows are logged but do
// not stop the drawing; StartFight() is where a level without both enemy rows is refused.
void WuJinCell2::Create(int32_t nowLevel, std::shared_ptr<const StaticWuJinVo2> row) {
  VEYRUN_HOTFIX(&WuJinCell2::Create, this, nowLevel, row);
  level = nowLevel;
  staticWuJinVo = std::move(row);
  const WuJinModel2* model = JinJieParts::Model();
  wujinVo = model ? model->GetWuJinVo(level) : nullptr;
  staticBattleEnemyVo1 = JinJieParts::EnemyOf(staticWuJinVo.get(), false);
  staticBattleEnemyVo2 = JinJieParts::EnemyOf(staticWuJinVo.get(), true);
  // The missing row is tested first because the second message reads the battle ids from it.
  if (!staticWuJinVo)
    Debug::LogError("WuJinCell2: level " + std::to_string(level) + " has no row in Config/PaTa2; it cannot be fought");
  else if (!staticBattleEnemyVo1 || !staticBattleEnemyVo2)
    Debug::LogError("WuJinCell2: level " + std::to_string(level) + " names battles " +
                    std::to_string(staticWuJinVo->battleId1) + " and " + std::to_string(staticWuJinVo->battleId2) +
                    ", not both in Config/BattleWuJin2; it cannot be fought");
  ShowView();
}

void WuJinCell2::ShowView() {
  VEYRUN_HOTFIX(&WuJinCell2::ShowView, this);
  TowerScreenParts::ShowRecords(*this, level);
  const StaticWuJinVo2* row = staticWuJinVo.get();
  // The base list goes in ahead of the row's drops and is then combined with them, so a base entry
  // of 0 and a row's 5 of the same item become one cell. Without a row the base entries alone are
  // shown.
  std::vector<DropVo> everyday = DropVo::GetList(JinJieParts::kEverydayBase);
  if (row) everyday.insert(everyday.end(), row->everydayDrops.begin(), row->everydayDrops.end());
  const std::vector<Ui::Widget*> daily =
      DropVo::InitDropItemList(DropVo::CombineDropVos(everyday), TowerParts::Cells(everydayItems));
  UITool::SetWidgetRight(widgetEverydayItem.Get(), daily, 0);
  const std::vector<DropVo> none;
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(row ? row->drops : none, TowerParts::Cells(items));
  UITool::SetWidgetTop(widgetItem.Get(), shown, 0);
  // The 5% here is part of the text, while the percentage below is read from the model.
  SetText(txtJianDesc, std::string(JinJieParts::kJianDesc) + "5%属性");
  const WuJinModel2* model = JinJieParts::Model();
  SetText(txtJianbuff, std::to_string(model ? model->jianBuff : 0) + "%");
  // The challenge controls depend on the cell showing the model's current level; a missing model
  // counts as not current.
  TowerScreenParts::ShowChallenges(*this, model && level == model->nowLevel, JinJieParts::SkipAnimKey());
  ShowSkipBuZhen();
  const bool houTai = model && model->battlehouTaiLianXu;
  // The start button and the running group take opposite states, so the cell offers a background
  // run only while none is active.
  ShowObject(btnHouTaiLianXu, !houTai);
  ShowObject(groupHouTaiLianXu, houTai);
}

// Not a plain query: a locked level also shows the tip, so call it once per click. A missing row
// answers false here and is refused later in StartFight().
bool WuJinCell2::Locked() const {
  VEYRUN_HOTFIX(&WuJinCell2::Locked, this);
  const StaticWuJinVo2* row = staticWuJinVo.get();
  // With manhuangLevel at 21, a tower level of 20 is locked and the tip names level 20 as the one
  // to pass; at 21 the trial opens.
  if (!row || TowerLevel() >= row->manhuangLevel) return false;
  TowerParts::Tip(std::string(JinJieParts::kTipLocked) + std::to_string(row->manhuangLevel - 1) +
                  JinJieParts::kTipLockedEnd);
  return true;
}

void WuJinCell2::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinCell2::BtnClick, this, clicked);
  if (!clicked) return;
  // This stands ahead of every button, so above the download floor even the record icons lead to
  // the download panel until the data is complete.
  if (level > TowerParts::kDownloadFloor && DownloadUnfinished()) {
    Open(PANEL_ID::CheckDownloadPanel);
    return;
  }
  // Zero means that no record icon was hit, 2 means the power record, and any other value is
  // treated as the fastest record.
  const int hit = TowerScreenParts::RecordIconHit(*this, clicked);
  const bool powerIcon = hit == 2;
  if (hit != 0) {
    if (!wujinVo) return;
    auto info1 = InfoOf(powerIcon ? wujinVo->zhanliInfoVo.get() : wujinVo->fastInfoVo.get());
    auto info2 = InfoOf(powerIcon ? wujinVo->zhanliInfoVo2.get() : wujinVo->fastInfoVo2.get());
    auto enemy1 = staticBattleEnemyVo1, enemy2 = staticBattleEnemyVo2;
    // The callback captures shared pointers by value. They keep the records and enemy rows alive
    // until the panel has opened, even if the cell has moved to another level by then.
    Open(PANEL_ID::BattleInfoPanel, [info1, info2, enemy1, enemy2](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr)
        panel->Create(info1.get(), info2.get(), enemy1.get(), enemy2.get());
    });
    return;
  }
  WuJinModel2* model = JinJieParts::Model();
  UIManager* ui = UIManager::Instance();
  const bool challenge = clicked == btnChallenge.Get(), lianXu = clicked == btnLianXuChallenge.Get();
  if (challenge || lianXu) {
    // A background run excludes foreground fights, so this check comes before any result is
    // dropped or run flag changed.
    if (model && model->battlehouTaiLianXu) {
      TowerParts::Tip(TowerParts::kTipHouTai);
      return;
    }
    if (Locked() || !model) return;
    // The slots must be freed before the fight starts, or BattleOnResult() would take an old
    // report for one of this level's two.
    DropResults(*model);
    if (challenge) {
      if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
      // A single challenge ends any continuous run. Were lianXu left set, closing the victory
      // panel after the second fight would start another round.
      model->lianXu = false, model->lianXuLevel = 0;
    } else {
      model->lianXu = true;
    }
    StartFight(false);
  } else if (clicked == btnHouTaiLianXu.Get()) {
    if (Locked() || !model) return;
    // Unlike DropResults(), this clears the first result even when zhanliTeam1 is set, so a
    // background run starts with no kept win.
    model->battle1Result.reset();
    model->battle2Result.reset();
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    model->lianXu = false, model->lianXuLevel = 0;
    StartFight(true);
  } else if (clicked == btnBaoShiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_BAOSHI, 0);
  } else if (clicked == btnXiLianJiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_COMMONITEM, 10140);
  } else {
    // Whatever is left goes to the shared record drawer, which gets the clicked object to tell its
    // open and close buttons apart.
    TowerScreenParts::SlideJiLu(*this, clicked);
  }
}

void WuJinCell2::StartFight(bool houTai) {
  VEYRUN_HOTFIX(&WuJinCell2::StartFight, this, houTai);
  // Both rows are required up front, although the second is needed only after the first fight, so
  // a level cannot begin that could not be finished.
  if (!staticBattleEnemyVo1 || !staticBattleEnemyVo2) {
    Debug::LogError("WuJinCell2: level " + std::to_string(level) + " lacks an enemy row; the challenge is refused");
    return;
  }
  std::make_shared<BattleStartTool>()->InitJinJieShiLian(staticBattleEnemyVo1, staticBattleEnemyVo2, houTai, nullptr,
                                                         false);
  // The background run reports its own fights.
  if (!houTai) WuJinJinJiePanel::WatchFight();
}

void WuJinCell2::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell2::OnCheck, this, box);
  TowerParts::OnSkipAnimCheck(box, JinJieParts::SkipAnimKey());
}

void WuJinCell2::OnCheckSkipBuZhen(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell2::OnCheckSkipBuZhen, this, box);
  TowerParts::StoreCheck(box, JinJieParts::SkipBuZhenKey());
}

void WuJinCell2::ShowSkipBuZhen() {
  VEYRUN_HOTFIX(&WuJinCell2::ShowSkipBuZhen, this);
  // The box is redrawn from the stored preference, so it follows changes made elsewhere, such as
  // the reset after a defeat.
  TowerParts::ShowCheck(checkSkipBuZhen, JinJieParts::SkipBuZhenKey());
}

void WuJinCell2::OnBattleFail() {
  VEYRUN_HOTFIX(&WuJinCell2::OnBattleFail, this);
  // BattleOnResult() has already stored 0 when it calls this, so redrawing from the preference
  // clears the check mark.
  ShowSkipBuZhen();
}

// ---- The advance trial screen.

Prefab::Node WuJinJinJiePanel::Describe() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  // The box button carries the skeleton that ChangeBoxState() animates, so the same node is both
  // the click target and the reward signal.
  children.push_back(std::move(Node("btnBox")
                                   .At(300, 450)
                                   .Add(Sprite().Size(120, 110))
                                   .Add(BoxCollider({120, 110, 0}))
                                   .Add(Button())
                                   .Add(Script<Engine::SkeletonAnimation>(), &P::skeletonAnimation)
                                   .Bind(&P::btnBox)));
  children.push_back(WuJinCell2::Describe());
  return TowerScreenParts::ScreenNode<P>("WuJinJinJiePanel", "WuJinJinJiePanel", PANEL_ID::WuJinJinJiePanel,
                                         std::move(children));
}

void WuJinJinJiePanel::Start() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::Start, this);
  BasePanel::Start();
  // listening_ is handed over here and again to SubscribeAll() in OnDestroy(), so both ends work
  // from one record of whether the events are subscribed.
  TowerScreenParts::StartScreen(*this, kEvents, listening_, {btnRank.Get(), btnBox.Get()});
  TowerParts::AnnounceWithScene(this, Scenes::WuJinJinJieScene);
}

void WuJinJinJiePanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::OnDestroy, this);
  SubscribeAll(this, kEvents, false, listening_);
  // RemovePanel() also calls TakeDown(), so one panel can go through it twice on its way out.
  TakeDown();
  BasePanel::OnDestroy();
}

void WuJinJinJiePanel::RemovePanel() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::RemovePanel, this);
  BasePanel::RemovePanel();
  TakeDown();
}

void WuJinJinJiePanel::TakeDown() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::TakeDown, this);
  TowerParts::TakeDownWithScene(Scenes::WuJinJinJieScene);
}

void WuJinJinJiePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::ShowView, this, unused);
  const WuJinModel2* model = JinJieParts::Model();
  const int32_t level = model ? model->nowLevel : 0;
  // The cell gets a held row, or null when the level has none, in which case it logs the gap and
  // still draws.
  if (WuJinCell2* cell = wujinCell.Get()) cell->Create(level, JinJieParts::HoldLevel(level));
  nowWuJinVo = model ? model->GetWuJinVo(level) : nullptr;
  ChangeBoxState();
}

void WuJinJinJiePanel::ChangeBoxState() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::ChangeBoxState, this);
  const WuJinModel2* model = JinJieParts::Model();
  // The box plays "dong" while the model holds an unclaimed reward and "budong" otherwise.
  // ShowView() ends with this call, so each trial response refreshes it.
  if (Engine::SkeletonAnimation* box = skeletonAnimation.Get())
    box->SetAnimation(0, model && !model->reward.empty() ? "dong" : "budong", true);
}

void WuJinJinJiePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnRank.Get()) {
    TowerParts::OpenRanking(19);
  } else if (clicked == btnBox.Get()) {
    Open(PANEL_ID::WuJinJinJieBoxPanel);
  }
}

void WuJinJinJiePanel::WatchFight() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::WatchFight);
  // The callback looks the panel up by id when the fight ends instead of capturing it, since the
  // screen may have been closed or rebuilt meanwhile. A closed screen loses the report with a
  // warning.
  FightReport::Watch([](const BattleEndReport& report) {
    UIManager* ui = UIManager::Instance();
    if (P* panel = ui ? ui->GetPanelComponentById<P>(PANEL_ID::WuJinJinJiePanel) : nullptr)
      panel->BattleOnResult(report);
    else
      Debug::LogWarning("WuJinJinJiePanel: an advance-trial fight ended with its screen closed; it is not reported");
    return true;  // one report per fight
  });
}

void WuJinJinJiePanel::BattleOnResult(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::BattleOnResult, this, report);
  WuJinModel2* model = JinJieParts::Model();
  if (!model) return;
  // The report arrives by reference, so a shared copy is made that the model can keep after this
  // call. Its type is exactly the one Held() casts to; another would read back as an empty slot.
  auto held = std::make_shared<const BattleEndReport>(report);
  // The slots fill in order. The first fight's report lands in battle1Result and the check below
  // returns; the second's lands in battle2Result and lets the level's report go out. If a first
  // win was kept, the next fight completes the pair at once.
  if (!JinJieParts::Held(false)) {
    model->battle1Result = held;
    // Created only for a won first fight, and from the report itself rather than the stored copy.
    if (report.jieJuType == 1) WuJinJinJieSkipCheckComponent::Create(report);
  } else if (!JinJieParts::Held(true)) {
    model->battle2Result = held;
  }
  const std::shared_ptr<const BattleEndReport> first = JinJieParts::Held(false), second = JinJieParts::Held(true);
  if (!first || !second) return;
  WuJinPacket2 packet;
  JinJieParts::FillChallenge(*first, *second, packet);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("WuJinJinJiePanel: no entry object; the level's report is not sent");
    return;
  }
  main->Send(packet);
  if (packet.win) {
    // Adds both frame counts in 64 bits and clamps the sum: 600 and 900 give 1500. Only a won
    // level updates lastTime and lastZhanLi, the figures that CheckRecord() and PlayRecord()
    // compare.
    lastTime = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(packet.time1) + packet.time2, INT32_MIN, INT32_MAX));
    lastZhanLi = TeamsPower(packet.bzId1, packet.bzId2);
    WuJinJinJieSkipCheckComponent::ResetBattle(false);
  } else {
    // A defeat turns the stored skip option off. It has to be written before the cell is told,
    // because the cell redraws its check box from this very preference.
    Store::PlayerPrefs::SetInt(JinJieParts::SkipBuZhenKey(), 0);
    if (WuJinCell2* cell = wujinCell.Get()) cell->OnBattleFail();
  }
}

void WuJinJinJiePanel::StartSecondFight() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::StartSecondFight, this);
  WuJinCell2* cell = wujinCell.Get();
  // The enemy comes from the cell, so it is the one loaded for the level on show. The shared copy
  // then stays valid inside the open callback.
  std::shared_ptr<const StaticBattleEnemyVo> enemy = cell ? cell->staticBattleEnemyVo2 : nullptr;
  if (!enemy) {
    Debug::LogError("WuJinJinJiePanel: the level has no second enemy row; the second fight does not start");
    return;
  }
  Open(PANEL_ID::BattlePanel, [enemy](Engine::GameObject* go) {
    if (auto* battle = go ? go->GetComponent<BattlePanel>() : nullptr)
      battle->CreateManHuangSecJinJiePVE(JinJieParts::kBattleType, JinJieParts::kTeam2, enemy);
  });
  // The first fight's watch ended with its single report, so without arming a new one the second
  // result would never reach BattleOnResult().
  WatchFight();
}

void WuJinJinJiePanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::OnPnClose, this, closed);
  BasePanel* panel = ClosedPanel(closed);
  // Ignores a payload without a panel and this screen's own closing, which must not start a fight
  // or redraw.
  if (!panel || panel == this) return;
  WuJinModel2* model = JinJieParts::Model();
  if (dynamic_cast<BattleWinPanel*>(panel) && model) {
    // Both slots are read once, before any branch changes them. First held and second empty means
    // the level is half done; second held means both fights are over.
    const bool first = JinJieParts::Held(false) != nullptr, second = JinJieParts::Held(true) != nullptr;
    if (first && !second) {
      StartSecondFight();
    } else if (second && model->lianXu) {
      // Frees the slots for the coming round; otherwise its reports would find both taken and the
      // old pair would still stand.
      DropResults(*model);
      // The rows are looked up for the model's current level, not taken from the cell, which keeps
      // the rows of the level it last drew until ShowView() runs below.
      const StaticWuJinVo2* row = JinJieParts::LevelRow(model->nowLevel);
      auto enemy1 = JinJieParts::EnemyOf(row, false), enemy2 = JinJieParts::EnemyOf(row, true);
      if (enemy1 && enemy2) {
        // Here the last argument is true, where a start from the cell passes false: this round
        // follows another instead of coming from a button.
        std::make_shared<BattleStartTool>()->InitJinJieShiLian(enemy1, enemy2, false, nullptr, true);
        WatchFight();
      } else {
        Debug::LogError("WuJinJinJiePanel: level " + std::to_string(model->nowLevel) +
                        " lacks its rows; the continuous run stops here");
      }
      ShowView();
    } else if (second) {
      // Outside a continuous run, the record check waits until the victory panel has gone, so the
      // record panel does not open on top of it.
      PlayRecord(false);
    }
  }
  // A separate test from the one above. Leaving the formation, the simple result or the simulated
  // reward panel starts no fight here and just redraws the level.
  if (dynamic_cast<BuZhenPanel*>(panel) || dynamic_cast<BattleSimplePanel*>(panel) ||
      panel->intPanelId == PANEL_ID::BattleSimRewPanel)
    ShowView();
}

bool WuJinJinJiePanel::CheckRecord() {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::CheckRecord, this);
  const WuJinModel2* model = JinJieParts::Model();
  // The record is fetched again for the current level, as the copy from the last ShowView() may be
  // out of date. The answer is true when RecordPanel() names a panel to open, that is, gives an id
  // other than 0.
  nowWuJinVo = model ? model->GetWuJinVo(model->nowLevel) : nullptr;
  return TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi) != 0;
}

void WuJinJinJiePanel::PlayRecord(bool lianxu) {
  VEYRUN_HOTFIX(&WuJinJinJiePanel::PlayRecord, this, lianxu);
  const WuJinModel2* model = JinJieParts::Model();
  nowWuJinVo = model ? model->GetWuJinVo(model->nowLevel) : nullptr;
  // Chooses the panel by the same comparison as CheckRecord(), so both agree as long as the level,
  // the records and the last figures are unchanged between the calls.
  const int32_t id = TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi);
  TowerParts::OpenRecordPanel(id, nowWuJinVo, lastTime, lastZhanLi, lianxu);
}

// ---- The 3D backdrop.

Prefab::Node WuJinJinJieScene::Describe() {
  VEYRUN_HOTFIX(&WuJinJinJieScene::Describe);
  using namespace Prefab;
  return std::move(Node("WuJinJinJieScene").Add(Script<WuJinJinJieScene>([](WuJinJinJieScene& scene) {
    scene.sceneIdString = "WuJinJinJieScene";
    scene.intSceneId = Scenes::WuJinJinJieScene;
  })));
}

// The backdrop draws nothing from the model, so there is nothing to refresh beyond the hook.
void WuJinJinJieScene::ShowView() { VEYRUN_HOTFIX(&WuJinJinJieScene::ShowView, this); }

}  // namespace Veyrun
