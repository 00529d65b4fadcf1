/*
 * Draws the tower screen and carries each of its fights from button to result. The panel's
 * ShowView reads the current floor from the tower model and hands it with its table row to the
 * cell, whose buttons set the model's continuous-run flag and start the fight. The result comes
 * back in two steps: BattleOnResult keeps the time and power of a win, and the later close of the
 * victory panel makes OnPnClose start the next floor or choose a record panel from those kept
 * values. That choice also reads nowWuJinVo, which ShowView replaces on each redraw.
 */
#include "features/pve/tower/WuJinPanel2.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "core/DropVo.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WuJinPanel2;
using C = WuJinCell;
using TowerParts::ClosedPanel;
using TowerParts::DownloadUnfinished;
using TowerParts::Open;
using TowerParts::SetText;
using TowerScreenParts::ButtonNode;

// One table serves both Start and OnDestroy, so a handler added here is subscribed and
// unsubscribed with the rest. ShowView is among them, which is why it takes a payload it has no
// use for.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WUJING, &P::ShowView},
    {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
    {GameEventTypeDefine::PnClose, &P::OnPnClose},
};

}  // namespace

// ---- The floor cell.

Prefab::Node WuJinCell::Describe() {
  VEYRUN_HOTFIX(&WuJinCell::Describe);
  using namespace Prefab;
  // The shared cell builder gets the parts that only this cell has: three income labels with an
  // info button 40 units below each. Passing P::wujinCell binds the built cell to the panel's
  // field, through which the panel later calls Create and OnBattleFail.
  return TowerScreenParts::CellNode<C>(
      &P::wujinCell,
      {
          Node("txtZhuJueJingYan").At(-200, -300).Add(Label().Size(160, 30), &C::txtZhuJueJingYan),
          Node("txtJingBi").At(0, -300).Add(Label().Size(160, 30), &C::txtJingBi),
          Node("txtChenLiePinYuanShi").At(200, -300).Add(Label().Size(160, 30), &C::txtChenLiePinYuanShi),
          ButtonNode<C>("btnJingYanInfo", -200, -340, &C::btnJingYanInfo),
          ButtonNode<C>("btnJinBiInfo", 0, -340, &C::btnJinBiInfo),
          ButtonNode<C>("btnYuanShiInfo", 200, -340, &C::btnYuanShiInfo),
      },
      {});
}

void WuJinCell::Start() {
  VEYRUN_HOTFIX(&WuJinCell::Start, this);
  started_ = true;
  const WuJinModel* tower = TowerParts::Tower();
  TowerScreenParts::StartCell(*this,
                              {btnChallenge.Get(), btnLianXuChallenge.Get(), btnJingYanInfo.Get(), btnJinBiInfo.Get(),
                               btnYuanShiInfo.Get(), btnHouTaiLianXu.Get(), btnJiLuOpen.Get(), btnJiLuClose.Get()},
                              tower && tower->battlehouTaiLianXu);
}

void WuJinCell::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

// Runs again on each redraw of the panel, possibly for another floor, so the level, row, record
// and enemy are all replaced before ShowView reads them.
void WuJinCell::Create(int32_t floor, std::shared_ptr<const StaticWuJinVo> row) {
  VEYRUN_HOTFIX(&WuJinCell::Create, this, floor, row);
  level = floor;
  // The parameter is empty after this move; the code below has to read staticWuJinVo instead.
  staticWuJinVo = std::move(row);
  const WuJinModel* tower = TowerParts::Tower();
  wujinVo = tower ? tower->GetWuJinVo(level) : nullptr;
  staticBattleEnemyVo = TowerParts::EnemyOf(staticWuJinVo.get());
  // A missing row is reported alone, because battleId in the second message can only be read when
  // the row exists. Neither case returns early: the cell is still drawn.
  if (!staticWuJinVo)
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " has no row in Config/PaTa; it cannot be fought");
  else if (!staticBattleEnemyVo)
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " names battle " +
                    std::to_string(staticWuJinVo->battleId) + ", which Config/BattleWuJin lacks; it cannot be fought");
  ShowView();
}

void WuJinCell::ShowView() {
  VEYRUN_HOTFIX(&WuJinCell::ShowView, this);
  TowerScreenParts::ShowRecords(*this, level);
  // From here on a null row counts as no drops and zero income, so a floor without a row
  // overwrites the figures of the floor drawn before it.
  const StaticWuJinVo* row = staticWuJinVo.get();
  const std::vector<DropVo> none;
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(row ? row->drops : none, TowerParts::Cells(items));
  UITool::SetWidgetTop(widgetItem.Get(), shown, 0);
  // The attribute comes on top of a base of 5 percent: a value of 2 gives 7 percent in the text.
  SetText(txtJianDesc, std::string(kJianDesc) +
                           NumberFormat::Single(ChenLiePinAttTool::GetValue(AttributeDefine::WuJin_XueRuo_Up) + 5.0f) +
                           "%属性");
  const WuJinModel* tower = TowerParts::Tower();
  SetText(txtJianbuff, std::to_string(tower ? tower->jianBuff : 0) + "%");
  // The second argument is true only while the cell's floor is the one the model has as current;
  // with nowLevel 12, a cell on 12 passes true and one on 11 false. Without a model it is false.
  TowerScreenParts::ShowChallenges(*this, tower && level == tower->nowLevel, TowerParts::SkipAnimKey());
  SetText(txtZhuJueJingYan, TowerParts::HourlyText(row ? row->guajiExp : 0));
  SetText(txtJingBi, TowerParts::HourlyText(row ? row->guajiGold : 0));
  SetText(txtChenLiePinYuanShi, TowerParts::HourlyText(row ? row->guajiChenLiePinYuanShi : 0));
  ShowSkipBuZhen();
  const bool houTai = tower && tower->battlehouTaiLianXu;
  // The button and the group take opposite values of one flag, so starting a second houTai run is
  // not offered while one is going.
  ShowObject(btnHouTaiLianXu, !houTai);
  ShowObject(groupHouTaiLianXu, houTai);
}

// The checks run from general to particular: the download gate, then the record icons, then the
// buttons. The gate comes first, so on a floor above kDownloadFloor with an unfinished download
// every click on the cell, even on an info button, leads to the download panel.
void WuJinCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinCell::BtnClick, this, clicked);
  if (!clicked) return;
  if (level > TowerParts::kDownloadFloor && DownloadUnfinished()) {
    Open(PANEL_ID::CheckDownloadPanel);
    return;
  }
  // Zero means that no record icon was hit; another value tells RecordOf which of the floor's
  // records to open.
  if (const int hit = TowerScreenParts::RecordIconHit(*this, clicked); hit != 0) {
    TowerParts::OpenRecordInfo(TowerParts::RecordOf(wujinVo.get(), hit), staticBattleEnemyVo);
    return;
  }
  WuJinModel* tower = TowerParts::Tower();
  UIManager* ui = UIManager::Instance();
  if (clicked == btnChallenge.Get()) {
    // Tested before the flags below are touched, so a refused click leaves lianXu and lianXuLevel
    // as the running houTai run has them.
    if (tower && tower->battlehouTaiLianXu) {
      TowerParts::Tip(TowerParts::kTipHouTai);
      return;
    }
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    // A single fight has to clear lianXu, since OnPnClose would otherwise take the win for part of
    // a continuous run and start the next floor.
    if (tower) tower->lianXu = false, tower->lianXuLevel = 0;
    StartFight(false);
  } else if (clicked == btnLianXuChallenge.Get()) {
    if (tower && tower->battlehouTaiLianXu) {
      TowerParts::Tip(TowerParts::kTipHouTai);
      return;
    }
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    // Standing exactly on kLianXuFloor is enough; only lower floors get the tip. A missing model
    // leaves by the same way, so tower is non-null below.
    if (!tower || tower->nowLevel < TowerParts::kLianXuFloor) {
      TowerParts::Tip(TowerParts::kTipLianXu);
      return;
    }
    // OnPnClose reads this flag after the win to decide between the next floor and the record
    // panels.
    tower->lianXu = true;
    StartFight(false);
  } else if (clicked == btnHouTaiLianXu.Get()) {
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    // A houTai run is marked by the argument to StartFight and not by lianXu, so the flag is
    // cleared to keep OnPnClose from chaining floors on its own.
    if (tower) tower->lianXu = false, tower->lianXuLevel = 0;
    StartFight(true);
  } else if (clicked == btnJingYanInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_ROLE_EXP, 0);
  } else if (clicked == btnJinBiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_JINBI, 0);
  } else if (clicked == btnYuanShiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_COMMONITEM, 10001);
  } else {
    // Of the buttons listed in Start, btnJiLuOpen and btnJiLuClose have no branch above and end up
    // here.
    TowerScreenParts::SlideJiLu(*this, clicked);
  }
}

void WuJinCell::StartFight(bool houTai) {
  VEYRUN_HOTFIX(&WuJinCell::StartFight, this, houTai);
  // The enemy row is missing both when the floor has no row and when its battle is not in the
  // table, so one test covers the two cases that Create logs.
  if (!staticBattleEnemyVo) {
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " has no enemy row; the challenge is refused");
    return;
  }
  std::make_shared<BattleStartTool>()->InitManHuangShiLian(staticBattleEnemyVo, houTai, nullptr, false);
}

// Writes under the same key that ShowView passes to ShowChallenges, so a redraw shows the player's
// last choice.
void WuJinCell::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell::OnCheck, this, box);
  TowerParts::OnSkipAnimCheck(box, TowerParts::SkipAnimKey());
}

void WuJinCell::OnCheckSkipBuZhen(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell::OnCheckSkipBuZhen, this, box);
  TowerParts::StoreCheck(box, TowerParts::SkipBuZhenKey());
}

void WuJinCell::ShowSkipBuZhen() {
  VEYRUN_HOTFIX(&WuJinCell::ShowSkipBuZhen, this);
  TowerParts::ShowCheck(checkSkipBuZhen, TowerParts::SkipBuZhenKey());
}

// The panel has already stored 0 under the key when it calls this, so reading the key again is
// enough to clear the box; the rest of the cell stays as drawn.
void WuJinCell::OnBattleFail() {
  VEYRUN_HOTFIX(&WuJinCell::OnBattleFail, this);
  ShowSkipBuZhen();
}

// ---- The tower screen.

Prefab::Node WuJinPanel2::Describe() {
  VEYRUN_HOTFIX(&WuJinPanel2::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(std::move(
      ButtonNode<P>("btnJinJie", -300, 500, &P::btnJinJie)
          .Children({Node("objJinJieClose").Add(Sprite().Size(40, 40)).Bind(&P::objJinJieClose)})));
  children.push_back(TowerScreenParts::GuaJiGroupNode<P>(300, 450));
  children.push_back(Node("txtDanChouQuan").At(300, 350).Add(Label().Size(60, 30), &P::txtDanChouQuan));
  children.push_back(WuJinCell::Describe());
  // The node is named WuJinPanel2 but carries the id WuJinPanel. Lookups by that id, such as the
  // one in WuJinResultPanel::Start, therefore find this class.
  return TowerScreenParts::ScreenNode<P>("WuJinPanel2", "WuJinPanel", PANEL_ID::WuJinPanel, std::move(children));
}

void WuJinPanel2::Start() {
  VEYRUN_HOTFIX(&WuJinPanel2::Start, this);
  BasePanel::Start();
  TowerScreenParts::StartScreen(*this, kEvents, listening_, {btnRank.Get(), btnGuaJi.Get(), btnJinJie.Get()});
  TowerParts::AnnounceWithScene(this, Scenes::WuJinScene);
}

void WuJinPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinPanel2::OnDestroy, this);
  // Unsubscribing comes before the teardown, so closing the scene cannot bring an event back into
  // this panel. listening_ is the same flag that StartScreen was given.
  SubscribeAll(this, kEvents, false, listening_);
  TakeDown();
  BasePanel::OnDestroy();
}

void WuJinPanel2::RemovePanel() {
  VEYRUN_HOTFIX(&WuJinPanel2::RemovePanel, this);
  BasePanel::RemovePanel();
  TakeDown();
}

// Reached from both RemovePanel and OnDestroy, so it can run twice for one screen; anything added
// here has to bear being repeated.
void WuJinPanel2::TakeDown() {
  VEYRUN_HOTFIX(&WuJinPanel2::TakeDown, this);
  TowerParts::TakeDownWithScene(Scenes::WuJinScene);
}

void WuJinPanel2::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinPanel2::ShowView, this, unused);
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t level = tower ? tower->nowLevel : 0;
  // The cell keeps the row beyond this call, so it gets the shared pointer from HoldFloor and not
  // the raw one that FloorRow returns.
  if (WuJinCell* cell = wujinCell.Get()) cell->Create(level, TowerParts::HoldFloor(level));
  SetText(txtDanChouQuan, std::to_string(TowerParts::FloorsToTicket(level)));
  nowWuJinVo = tower ? tower->GetWuJinVo(level) : nullptr;
  const SystemOpenModel* open = ModelOf(&ModelSet::systemOpenModel);
  // A missing system-open model counts as not open, so the closed mark shows.
  ShowObject(objJinJieClose, !(open && open->CheckOpen(PANEL_ID::WuJinJinJiePanel)));
}

void WuJinPanel2::Update() {
  VEYRUN_HOTFIX(&WuJinPanel2::Update, this);
  // Runs each frame, but the chest animation is only played when TickGuaJi returns true, so it is
  // not restarted every frame.
  if (TowerParts::TickGuaJi(nowState, txtGuaJi)) ChangeBoxState();
}

void WuJinPanel2::ChangeBoxState() {
  VEYRUN_HOTFIX(&WuJinPanel2::ChangeBoxState, this);
  TowerParts::PlayChest(skeletonAnimation, nowState);
}

void WuJinPanel2::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinPanel2::BtnClick, this, clicked);
  if (TowerScreenParts::ClickRankOrGuaJi(*this, clicked, 2)) return;
  if (clicked && clicked == btnJinJie.Get()) {
    // The panel is closed first, and Open needs none of its members afterwards.
    ClosePanel(this);
    Open(PANEL_ID::WuJinJinJiePanel);
  }
}

// Hears of every panel that closes, so the type decides: the victory panel moves the tower on, the
// formation panel only asks for a redraw, and the rest, this screen included, are ignored.
void WuJinPanel2::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&WuJinPanel2::OnPnClose, this, closed);
  BasePanel* panel = ClosedPanel(closed);
  if (!panel || panel == this) return;
  WuJinModel* tower = TowerParts::Tower();
  if (dynamic_cast<BattleWinPanel*>(panel)) {
    if (tower && tower->lianXu) {
      // The enemy is looked up afresh from nowLevel, because the cell may still hold the row of
      // the floor just beaten.
      auto enemy = TowerParts::EnemyOf(TowerParts::FloorRow(tower->nowLevel));
      if (enemy)
        std::make_shared<BattleStartTool>()->Init(TowerParts::kBattleType, enemy, nullptr, nullptr, true);
      else
        Debug::LogError("WuJinPanel2: floor " + std::to_string(tower->nowLevel) +
                        " has no enemy row; the continuous run stops here");
      // Redraws whether or not the next fight could start, so the cell shows the model's floor in
      // both cases.
      ShowView();
    } else {
      PlayRecord(false);
    }
  }
  if (dynamic_cast<BuZhenPanel*>(panel)) ShowView();
}

void WuJinPanel2::BattleOnResult(const Payload& endList) {
  VEYRUN_HOTFIX(&WuJinPanel2::BattleOnResult, this, endList);
  TowerParts::FightReport fight;
  if (!TowerParts::ReportFight(endList, "WuJinPanel2", fight)) return;
  if (fight.won) {
    // Kept until the victory panel closes, since neither CheckRecord nor PlayRecord receives the
    // fight's payload.
    lastTime = fight.time;
    lastZhanLi = fight.zhanli;
  } else {
    // Stored before the call below, because OnBattleFail redraws the check box from this key. A
    // lost fight thus brings the formation step back for the next try.
    Store::PlayerPrefs::SetInt(TowerParts::SkipBuZhenKey(), 0);
    if (WuJinCell* cell = wujinCell.Get()) cell->OnBattleFail();
  }
}

// Answers whether PlayRecord would have a panel to open, without opening it. The result panel asks
// this in its Start; the two agree as long as nowWuJinVo and the two last values stay unchanged in
// between.
bool WuJinPanel2::CheckRecord() {
  VEYRUN_HOTFIX(&WuJinPanel2::CheckRecord, this);
  return TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi) != 0;
}

void WuJinPanel2::PlayRecord(bool lianxu) {
  VEYRUN_HOTFIX(&WuJinPanel2::PlayRecord, this, lianxu);
  const int32_t id = TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi);
  TowerParts::OpenRecordPanel(id, nowWuJinVo, lastTime, lastZhanLi, lianxu);
}

// ---- The 3D backdrop.

Prefab::Node WuJinScene::Describe() {
  VEYRUN_HOTFIX(&WuJinScene::Describe);
  using namespace Prefab;
  // The backdrop's camera: the scene manager stacks it over the main camera when the scene shows.
  return std::move(Node("WuJinScene")
                       .Add(Script<WuJinScene>([](WuJinScene& scene) {
                         scene.sceneIdString = "WuJinScene";
                         // The same id that the screen passes to AnnounceWithScene and
                         // TakeDownWithScene; it ties the backdrop to the screen's opening and
                         // closing.
                         scene.intSceneId = Scenes::WuJinScene;
                       }))
                       .Children({Node("OverlayCamera")
                                      .At(0, 1, -10)
                                      .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                                             camera.renderType = Engine::Camera::RenderType::Overlay;
                                           }),
                                           &Base3DScene::overlayCamera)}));
}

void WuJinScene::ShowView() { VEYRUN_HOTFIX(&WuJinScene::ShowView, this); }

}  // namespace Veyrun
