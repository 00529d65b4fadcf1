#include "features/pve/tower/WuJinPanel2.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "battle/core/BattleEndReport.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleInfoVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WuJinPanel2;
using C = WuJinCell;
using TowerParts::SetText;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WUJING, &P::ShowView},
    {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
    {GameEventTypeDefine::PnClose, &P::OnPnClose},
};

template <class T>
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(100, 60)).Add(BoxCollider({100, 60, 0})).Add(Button()).Bind(field));
}

Prefab::Node CheckBoxNode(const char* name, float x, float y, Engine::Ref<SelfCheckBox> C::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(40, 40))
                       .Add(BoxCollider({40, 40, 0}))
                       .Add(Script<SelfCheckBox>(), field)
                       .Children({
                           Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                           Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
                       }));
}

BasePanel* ClosedPanel(const Payload& closed) {
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

bool DownloadUnfinished() {
  PackageDownloader* downloader = PackageDownloader::Instance();
  return !downloader || !downloader->downloadFinish;
}

void Open(int32_t panelId, PanelFinish then = nullptr, int32_t layer = kLayerOfId) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panelId, std::move(then), false, layer);
}

}  // namespace

// ---- The floor cell.

Prefab::Node WuJinCell::Describe() {
  VEYRUN_HOTFIX(&WuJinCell::Describe);
  using namespace Prefab;
  std::vector<Node> items;
  for (int i = 0; i < kItems; ++i)
    items.push_back(std::move(DropItem::Describe("item" + std::to_string(i)).Add(Script<DropItem>(), &C::items)));
  return std::move(
      Node("wujinCell")
          .Add(Script<C>(), &P::wujinCell)
          .Children({
              Node("txtLevel").At(0, 300).Repeat(kLevelLabels).Add(Label().Size(120, 40), &C::txtLevel),
              ButtonNode<C>("btnChallenge", 0, -400, &C::btnChallenge),
              ButtonNode<C>("btnLianXuChallenge", 200, -400, &C::btnLianXuChallenge),
              ButtonNode<C>("btnHouTaiLianXu", -200, -400, &C::btnHouTaiLianXu),
              Node("groupHouTaiLianXu").At(-200, -400).Add(Sprite().Size(100, 60)).Bind(&C::groupHouTaiLianXu),
              Node("txtJianDesc").At(0, 250).Add(Label().Size(400, 30), &C::txtJianDesc),
              Node("txtJianbuff").At(0, 220).Add(Label().Size(200, 30), &C::txtJianbuff),
              Node("txtZhuJueJingYan").At(-200, -300).Add(Label().Size(160, 30), &C::txtZhuJueJingYan),
              Node("txtJingBi").At(0, -300).Add(Label().Size(160, 30), &C::txtJingBi),
              Node("txtChenLiePinYuanShi").At(200, -300).Add(Label().Size(160, 30), &C::txtChenLiePinYuanShi),
              ButtonNode<C>("btnJingYanInfo", -200, -340, &C::btnJingYanInfo),
              ButtonNode<C>("btnJinBiInfo", 0, -340, &C::btnJinBiInfo),
              ButtonNode<C>("btnYuanShiInfo", 200, -340, &C::btnYuanShiInfo),
              CheckBoxNode("ckeckSkipAnim", -200, -460, &C::ckeckSkipAnim),
              CheckBoxNode("checkSkipBuZhen", 200, -460, &C::checkSkipBuZhen),
              ButtonNode<C>("btnJiLuOpen", 300, 100, &C::btnJiLuOpen),
              ButtonNode<C>("btnJiLuClose", 300, 100, &C::btnJiLuClose),
              Node("jiLu")
                  .At(500, 100)
                  .Add(TweenPosition({500, 100, 0}, {200, 100, 0}).Duration(0.3f), &C::tpJiLu)
                  .Children({
                      Node("iconFast")
                          .At(0, 60)
                          .Add(Texture().Size(80, 80), &C::iconFast)
                          .Add(BoxCollider({80, 80, 0}))
                          .Add(Button()),
                      Node("objNoFast").At(0, 60).Add(Sprite().Size(80, 80)).Bind(&C::objNoFast),
                      Node("txtFastName").At(0, 10).Add(Label().Size(160, 30), &C::txtFastName),
                      Node("iconZhanLi")
                          .At(0, -60)
                          .Add(Texture().Size(80, 80), &C::iconZhanLi)
                          .Add(BoxCollider({80, 80, 0}))
                          .Add(Button()),
                      Node("objNoZhanLi").At(0, -60).Add(Sprite().Size(80, 80)).Bind(&C::objNoZhanLi),
                      Node("txtZhanLiName").At(0, -110).Add(Label().Size(160, 30), &C::txtZhanLiName),
                  }),
              Node("widgetItem")
                  .At(0, 100)
                  .Add(Widget().Size(400, 300).Pivot(Ui::Pivot::Top), &C::widgetItem)
                  .Children(std::move(items)),
          }));
}

void WuJinCell::Start() {
  VEYRUN_HOTFIX(&WuJinCell::Start, this);
  started_ = true;
  if (Ui::TweenPosition* tween = tpJiLu.Get()) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  ShowObject(btnJiLuOpen, true);
  ShowObject(btnJiLuClose, false);
  Engine::Ref<C> self(this);
  const auto click = [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  };
  for (const Engine::Ref<Ui::Texture>* icon : {&iconFast, &iconZhanLi})
    if (Ui::Texture* t = icon->Get()) BindClick(t->gameObject(), click);
  for (Engine::GameObject* button :
       {btnChallenge.Get(), btnLianXuChallenge.Get(), btnJingYanInfo.Get(), btnJinBiInfo.Get(), btnYuanShiInfo.Get(),
        btnHouTaiLianXu.Get(), btnJiLuOpen.Get(), btnJiLuClose.Get()})
    BindClick(button, click);
  const WuJinModel* tower = TowerParts::Tower();
  const bool houTai = tower && tower->battlehouTaiLianXu;
  ShowObject(btnHouTaiLianXu, !houTai);
  ShowObject(groupHouTaiLianXu, houTai);
  if (SelfCheckBox* box = ckeckSkipAnim.Get())
    box->callback = [self](SelfCheckBox* b) {
      if (C* cell = self.Get()) cell->OnCheck(b);
    };
  if (SelfCheckBox* box = checkSkipBuZhen.Get())
    box->callback = [self](SelfCheckBox* b) {
      if (C* cell = self.Get()) cell->OnCheckSkipBuZhen(b);
    };
}

void WuJinCell::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

void WuJinCell::Create(int32_t floor, std::shared_ptr<const StaticWuJinVo> row) {
  VEYRUN_HOTFIX(&WuJinCell::Create, this, floor, row);
  level = floor;
  staticWuJinVo = std::move(row);
  const WuJinModel* tower = TowerParts::Tower();
  wujinVo = tower ? tower->GetWuJinVo(level) : nullptr;
  staticBattleEnemyVo = TowerParts::EnemyOf(staticWuJinVo.get());
  if (!staticWuJinVo)
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " has no row in Config/PaTa; it cannot be fought");
  else if (!staticBattleEnemyVo)
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " names battle " +
                    std::to_string(staticWuJinVo->battleId) + ", which Config/BattleWuJin lacks; it cannot be fought");
  ShowView();
}

void WuJinCell::ShowView() {
  VEYRUN_HOTFIX(&WuJinCell::ShowView, this);
  for (const auto& label : txtLevel) SetText(label, std::to_string(level));
  TowerParts::ShowRecordHolder(this, assetHandles, iconFast, objNoFast, txtFastName,
                               wujinVo ? wujinVo->fastInfoVo.get() : nullptr);
  TowerParts::ShowRecordHolder(this, assetHandles, iconZhanLi, objNoZhanLi, txtZhanLiName,
                               wujinVo ? wujinVo->zhanliInfoVo.get() : nullptr);
  const StaticWuJinVo* row = staticWuJinVo.get();
  const std::vector<DropVo> none;
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(row ? row->drops : none, TowerParts::Cells(items));
  UITool::SetWidgetTop(widgetItem.Get(), shown, 0);
  SetText(txtJianDesc, std::string(kJianDesc) +
                           NumberFormat::Single(ChenLiePinAttTool::GetValue(AttributeDefine::WuJin_XueRuo_Up) + 5.0f) +
                           "%属性");
  const WuJinModel* tower = TowerParts::Tower();
  SetText(txtJianbuff, std::to_string(tower ? tower->jianBuff : 0) + "%");
  const bool current = tower && level == tower->nowLevel;
  ShowObject(btnChallenge, current);
  ShowObject(btnLianXuChallenge, current);
  for (const Engine::Ref<SelfCheckBox>* box : {&ckeckSkipAnim, &checkSkipBuZhen})
    if (SelfCheckBox* b = box->Get()) b->gameObject()->SetActive(current);
  SetText(txtZhuJueJingYan, TowerParts::HourlyText(row ? row->guajiExp : 0));
  SetText(txtJingBi, TowerParts::HourlyText(row ? row->guajiGold : 0));
  SetText(txtChenLiePinYuanShi, TowerParts::HourlyText(row ? row->guajiChenLiePinYuanShi : 0));
  if (SelfCheckBox* box = ckeckSkipAnim.Get())
    box->SetSelected(Store::PlayerPrefs::GetInt(TowerParts::SkipAnimKey(), 0) == 1);
  ShowSkipBuZhen();
  const bool houTai = tower && tower->battlehouTaiLianXu;
  ShowObject(btnHouTaiLianXu, !houTai);
  ShowObject(groupHouTaiLianXu, houTai);
}

void WuJinCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinCell::BtnClick, this, clicked);
  if (!clicked) return;
  if (level > TowerParts::kDownloadFloor && DownloadUnfinished()) {
    Open(PANEL_ID::CheckDownloadPanel);
    return;
  }
  const bool fastIcon = iconFast.Get() && clicked == iconFast.Get()->gameObject();
  const bool powerIcon = iconZhanLi.Get() && clicked == iconZhanLi.Get()->gameObject();
  if (fastIcon || powerIcon) {
    const WuJinBattleInfoVo* record =
        wujinVo ? (powerIcon ? wujinVo->zhanliInfoVo.get() : wujinVo->fastInfoVo.get()) : nullptr;
    if (!record) return;
    auto info = std::make_shared<BattleInfoVo>();
    info->UpdateWuJin(*record);
    auto enemy = staticBattleEnemyVo;
    Open(PANEL_ID::BattleInfoPanel, [info, enemy](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr) panel->Create(info.get(), enemy.get());
    });
    return;
  }
  WuJinModel* tower = TowerParts::Tower();
  UIManager* ui = UIManager::Instance();
  if (clicked == btnChallenge.Get()) {
    if (tower && tower->battlehouTaiLianXu) {
      TowerParts::Tip(TowerParts::kTipHouTai);
      return;
    }
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    if (tower) tower->lianXu = false, tower->lianXuLevel = 0;
    StartFight(false);
  } else if (clicked == btnLianXuChallenge.Get()) {
    if (tower && tower->battlehouTaiLianXu) {
      TowerParts::Tip(TowerParts::kTipHouTai);
      return;
    }
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    if (!tower || tower->nowLevel < TowerParts::kLianXuFloor) {
      TowerParts::Tip(TowerParts::kTipLianXu);
      return;
    }
    tower->lianXu = true;
    StartFight(false);
  } else if (clicked == btnHouTaiLianXu.Get()) {
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    if (tower) tower->lianXu = false, tower->lianXuLevel = 0;
    StartFight(true);
  } else if (clicked == btnJingYanInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_ROLE_EXP, 0);
  } else if (clicked == btnJinBiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_JINBI, 0);
  } else if (clicked == btnYuanShiInfo.Get()) {
    TowerParts::OpenItemInfo(ResourceType::DROP_COMMONITEM, 10001);
  } else if (clicked == btnJiLuOpen.Get()) {
    if (Ui::TweenPosition* tween = tpJiLu.Get()) tween->PlayForward();
    ShowObject(btnJiLuOpen, false);
    ShowObject(btnJiLuClose, true);
  } else if (clicked == btnJiLuClose.Get()) {
    if (Ui::TweenPosition* tween = tpJiLu.Get()) tween->PlayReverse();
    ShowObject(btnJiLuClose, false);
    ShowObject(btnJiLuOpen, true);
  }
}

void WuJinCell::StartFight(bool houTai) {
  VEYRUN_HOTFIX(&WuJinCell::StartFight, this, houTai);
  if (!staticBattleEnemyVo) {
    Debug::LogError("WuJinCell: floor " + std::to_string(level) + " has no enemy row; the challenge is refused");
    return;
  }
  std::make_shared<BattleStartTool>()->InitManHuangShiLian(staticBattleEnemyVo, houTai, nullptr, false);
}

void WuJinCell::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell::OnCheck, this, box);
  if (!box) return;
  TowerParts::Tip(box->Selected() ? TowerParts::kTipSkipAnimOn : TowerParts::kTipSkipAnimOff);
  Store::PlayerPrefs::SetInt(TowerParts::SkipAnimKey(), box->Selected() ? 1 : 0);
}

void WuJinCell::OnCheckSkipBuZhen(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&WuJinCell::OnCheckSkipBuZhen, this, box);
  if (box) Store::PlayerPrefs::SetInt(TowerParts::SkipBuZhenKey(), box->Selected() ? 1 : 0);
}

void WuJinCell::ShowSkipBuZhen() {
  VEYRUN_HOTFIX(&WuJinCell::ShowSkipBuZhen, this);
  if (SelfCheckBox* box = checkSkipBuZhen.Get())
    box->SetSelected(Store::PlayerPrefs::GetInt(TowerParts::SkipBuZhenKey(), 0) == 1);
}

void WuJinCell::OnBattleFail() {
  VEYRUN_HOTFIX(&WuJinCell::OnBattleFail, this);
  ShowSkipBuZhen();
}

// ---- The tower screen.

Prefab::Node WuJinPanel2::Describe() {
  VEYRUN_HOTFIX(&WuJinPanel2::Describe);
  using namespace Prefab;
  return std::move(Node("WuJinPanel2")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "WuJinPanel";
                         panel.intPanelId = PANEL_ID::WuJinPanel;
                       }))
                       .Children({
                           Node("BtnClose")
                               .At(320, 600)
                               .Add(Sprite().Size(60, 60))
                               .Add(BoxCollider({60, 60, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           ButtonNode<P>("btnRank", -300, 600, &P::btnRank),
                           ButtonNode<P>("btnJinJie", -300, 500, &P::btnJinJie)
                               .Children({Node("objJinJieClose").Add(Sprite().Size(40, 40)).Bind(&P::objJinJieClose)}),
                           Node("groupGuaJi")
                               .At(300, 450)
                               .Bind(&P::groupGuaJi)
                               .Children({
                                   Node("btnGuaJi")
                                       .Add(Sprite().Size(120, 110))
                                       .Add(BoxCollider({120, 110, 0}))
                                       .Add(Button())
                                       .Add(Script<Engine::SkeletonAnimation>(), &P::skeletonAnimation)
                                       .Bind(&P::btnGuaJi),
                                   Node("txtGuaJi").At(0, -70).Add(Label("00:00:00").Size(140, 30), &P::txtGuaJi),
                               }),
                           Node("txtDanChouQuan").At(300, 350).Add(Label().Size(60, 30), &P::txtDanChouQuan),
                           WuJinCell::Describe(),
                       }));
}

void WuJinPanel2::Start() {
  VEYRUN_HOTFIX(&WuJinPanel2::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnRank.Get(), btnGuaJi.Get(), btnJinJie.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  ShowView();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->CreateAsync(Scenes::WuJinScene);
}

void WuJinPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinPanel2::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  TakeDown();
  BasePanel::OnDestroy();
}

void WuJinPanel2::RemovePanel() {
  VEYRUN_HOTFIX(&WuJinPanel2::RemovePanel, this);
  BasePanel::RemovePanel();
  TakeDown();
}

void WuJinPanel2::TakeDown() {
  VEYRUN_HOTFIX(&WuJinPanel2::TakeDown, this);
  if (UIManager* ui = UIManager::Instance())
    for (int32_t id :
         {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel})
      if (ui->HadOpenPanel(id)) ui->Destroy(id);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
    if (scenes->Get3DScene(Scenes::WuJinScene)) scenes->Destroy(Scenes::WuJinScene);
}

void WuJinPanel2::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinPanel2::ShowView, this, unused);
  const WuJinModel* tower = TowerParts::Tower();
  const int32_t level = tower ? tower->nowLevel : 0;
  if (WuJinCell* cell = wujinCell.Get()) cell->Create(level, TowerParts::HoldFloor(level));
  SetText(txtDanChouQuan, std::to_string(TowerParts::FloorsToTicket(level)));
  nowWuJinVo = tower ? tower->GetWuJinVo(level) : nullptr;
  const SystemOpenModel* open = ModelOf(&ModelSet::systemOpenModel);
  ShowObject(objJinJieClose, !(open && open->CheckOpen(PANEL_ID::WuJinJinJiePanel)));
}

void WuJinPanel2::Update() {
  VEYRUN_HOTFIX(&WuJinPanel2::Update, this);
  const WuJinModel* tower = TowerParts::Tower();
  if (!tower) return;
  const TowerParts::GuaJi g = TowerParts::GuaJiNow(*tower);
  if (g.state != nowState) {
    nowState = g.state;
    ChangeBoxState();
  }
  SetText(txtGuaJi, TowerParts::HoursText(g.shown));
}

void WuJinPanel2::ChangeBoxState() {
  VEYRUN_HOTFIX(&WuJinPanel2::ChangeBoxState, this);
  if (nowState < 1 || nowState > 3) return;
  if (Engine::SkeletonAnimation* chest = skeletonAnimation.Get())
    chest->SetAnimation(0, kChestAnims[nowState - 1], true);
}

void WuJinPanel2::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinPanel2::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnRank.Get()) {
    Open(PANEL_ID::RankingPanel, [](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<RankingPanel>() : nullptr) ranking->ChangeRank(2);
    });
  } else if (clicked == btnGuaJi.Get()) {
    const WuJinModel* tower = TowerParts::Tower();
    if (tower && tower->nowLevel >= TowerParts::kGuaJiFloor)
      Open(PANEL_ID::WuJinGuaJiPanel);
    else
      TowerParts::Tip(TowerParts::kTipGuaJi);
  } else if (clicked == btnJinJie.Get()) {
    ClosePanel(this);
    Open(PANEL_ID::WuJinJinJiePanel);
  }
}

void WuJinPanel2::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&WuJinPanel2::OnPnClose, this, closed);
  BasePanel* panel = ClosedPanel(closed);
  if (!panel || panel == this) return;
  WuJinModel* tower = TowerParts::Tower();
  if (dynamic_cast<BattleWinPanel*>(panel)) {
    if (tower && tower->lianXu) {
      auto enemy = TowerParts::EnemyOf(TowerParts::FloorRow(tower->nowLevel));
      if (enemy)
        std::make_shared<BattleStartTool>()->Init(TowerParts::kBattleType, enemy, nullptr, nullptr, true);
      else
        Debug::LogError("WuJinPanel2: floor " + std::to_string(tower->nowLevel) +
                        " has no enemy row; the continuous run stops here");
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
    lastTime = fight.time;
    lastZhanLi = fight.zhanli;
  } else {
    Store::PlayerPrefs::SetInt(TowerParts::SkipBuZhenKey(), 0);
    if (WuJinCell* cell = wujinCell.Get()) cell->OnBattleFail();
  }
}

bool WuJinPanel2::CheckRecord() {
  VEYRUN_HOTFIX(&WuJinPanel2::CheckRecord, this);
  return TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi) != 0;
}

void WuJinPanel2::PlayRecord(bool lianxu) {
  VEYRUN_HOTFIX(&WuJinPanel2::PlayRecord, this, lianxu);
  const int32_t id = TowerParts::RecordPanel(TowerParts::RecordsOf(nowWuJinVo.get()), lastTime, lastZhanLi);
  if (id == 0) return;
  auto vo = nowWuJinVo;
  const int32_t time = lastTime, zhanli = lastZhanLi;
  Open(
      id,
      [vo, time, zhanli, lianxu](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<WuJinUpdateRecodePanel>() : nullptr)
          panel->Create(vo, time, zhanli, lianxu);
      },
      lianxu ? kLayerOfId : 1);
}

// ---- The 3D backdrop.

Prefab::Node WuJinScene::Describe() {
  VEYRUN_HOTFIX(&WuJinScene::Describe);
  using namespace Prefab;
  return std::move(Node("WuJinScene").Add(Script<WuJinScene>([](WuJinScene& scene) {
    scene.sceneIdString = "WuJinScene";
    scene.intSceneId = Scenes::WuJinScene;
  })));
}

void WuJinScene::ShowView() { VEYRUN_HOTFIX(&WuJinScene::ShowView, this); }

}  // namespace Veyrun
