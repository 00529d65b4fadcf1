#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanYaZhuPanel;

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

Prefab::Node BtnNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Prefab::Button()).Bind(field));
}

Prefab::Node CampNode(int32_t camp) {
  using namespace Prefab;
  return std::move(Node("camp" + std::to_string(camp))
                       .At(camp == 1 ? -180.0f : 180.0f, -450)
                       .Add(Script<SelectBtn>([camp](SelectBtn& btn) { btn.index = camp; }), &SelectGroup::selects)
                       .Add(BoxCollider({200, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(200, 64)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(200, 64)).Bind(&SelectBtn::selected),
                       }));
}

Prefab::Node StakeNode(int k, Engine::Ref<Ui::Label> P::*price) {
  using namespace Prefab;
  return std::move(Node("stake" + std::to_string(k))
                       .At(static_cast<float>(k) * 180.0f - 180.0f, -530)
                       .Add(Script<SelectBtn>(), &SelectGroup::selects)
                       .Add(BoxCollider({160, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::selected),
                           Node("disable").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::disable),
                           Node("txtPrice" + std::to_string(k)).Add(Label().Size(140, 40).Depth(4), price),
                       }));
}

Prefab::Node TeamNode(const std::string& name, float x, float y, Engine::Ref<WeiMianZhanCommonTeamBar> P::*field) {
  return std::move(WeiMianZhanCommonTeamBar::Describe(name).At(x, y).Add(Prefab::Script<WeiMianZhanCommonTeamBar>(), field));
}

}  // namespace

int32_t WeiMianZhanYaZhuPanel::chooseCamp = 0;
int32_t WeiMianZhanYaZhuPanel::lastChoose = 0;

Prefab::Node WeiMianZhanYaZhuPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Describe);
  using namespace Prefab;
  auto text = [](const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
    return std::move(Node(name).At(x, y).Add(Label().Size(200, 36), field));
  };
  std::vector<Node> content;
  content.push_back(text("txtName0", -180, 580, &P::txtName0));
  content.push_back(text("txtName1", 180, 580, &P::txtName1));
  content.push_back(std::move(Node("imgIcon0").At(-180, 500).Add(Texture().Size(100, 100), &P::imgIcon0)));
  content.push_back(std::move(Node("imgIcon1").At(180, 500).Add(Texture().Size(100, 100), &P::imgIcon1)));
  content.push_back(text("txtYaZhu0", -180, 425, &P::txtYaZhu0));
  content.push_back(text("txtYaZhu1", 180, 425, &P::txtYaZhu1));
  content.push_back(TeamNode("bar0_1", 0, 300, &P::bar0_1));
  content.push_back(TeamNode("bar1_1", 0, 170, &P::bar1_1));
  content.push_back(TeamNode("bar2_1", 0, 40, &P::bar2_1));
  content.push_back(TeamNode("bar0_2", 0, -90, &P::bar0_2));
  content.push_back(TeamNode("bar1_2", 0, -220, &P::bar1_2));
  content.push_back(TeamNode("bar2_2", 0, -350, &P::bar2_2));
  content.push_back(
      std::move(Node("selectGroupCamp").Add(Script<SelectGroup>(), &P::selectGroupCamp).Children({CampNode(1), CampNode(2)})));
  content.push_back(std::move(Node("selectGroup")
                                  .Add(Script<SelectGroup>(), &P::selectGroup)
                                  .Children({StakeNode(0, &P::txtPrice0), StakeNode(1, &P::txtPrice1),
                                             StakeNode(2, &P::txtPrice2)})));
  content.push_back(BtnNode("btnSupport", 0, -605, &P::btnSupport));
  content.push_back(std::move(BtnNode("btnYiZhiChi", 0, -605, &P::btnYiZhiChi).Inactive()));
  content.push_back(BtnNode("btnInfo", -250, 600, &P::btnInfo));
  return Node("WeiMianZhanYaZhuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanYaZhuPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanYaZhuPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Prefab::Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("group").Bind(&P::group).Inactive().Children(std::move(content)),
      });
}

std::pair<int32_t, int32_t> WeiMianZhanYaZhuPanel::Shares(int32_t first, int32_t second) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Shares, first, second);
  const int64_t sum = int64_t{first} + second;
  if (sum < 1) return {0, 0};
  const auto one = static_cast<int32_t>(int64_t{first} * 100 / sum);
  return {one, 100 - one};
}

int32_t WeiMianZhanYaZhuPanel::OpenRound(const WeiMianZhanModel* model, int64_t now) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OpenRound, model, now);
  if (!model) return 0;
  int32_t open = 0;
  for (int32_t round : {32, 16, 8, 4, 2})
    if (model->GetTargetTime(round, 1) < now && now < model->GetTargetTime(round, 2)) open = round;
  return open;
}

std::vector<std::shared_ptr<HeroVo>> WeiMianZhanYaZhuPanel::TeamHeroes(const WeiMianZhanBiWuRoleVo& card,
                                                                       const std::vector<int32_t>& cells) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::TeamHeroes, card, cells);
  std::vector<std::shared_ptr<HeroVo>> out;
  for (const auto& hero : card.heros)
    if (hero && std::find(cells.begin(), cells.end(), hero->index) != cells.end()) out.push_back(hero);
  return out;
}

std::vector<std::shared_ptr<SkillMainLevelVo>> WeiMianZhanYaZhuPanel::Skills(const std::vector<SkillMainLevelVo>& skills) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Skills, skills);
  std::vector<std::shared_ptr<SkillMainLevelVo>> out;
  for (const SkillMainLevelVo& skill : skills) out.push_back(std::make_shared<SkillMainLevelVo>(skill));
  return out;
}

void WeiMianZhanYaZhuPanel::Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Create, this, vo, round);
  rank = round;
  weiMianZhanBiWuVo = std::move(vo);
  staticYaZhuVo.reset();
  if (!weiMianZhanBiWuVo) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: opened without a match; nothing is shown or sent");
    return;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanYaZhuVo* row = tables && tables->staticWeiMianZhanYaZhuPool
                                            ? tables->staticWeiMianZhanYaZhuPool->GetStaticDataVo(weiMianZhanBiWuVo->rank)
                                            : nullptr;
  if (row) {
    staticYaZhuVo = *row;
  } else {
    // No stake can be offered for a round the table does not price.
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: Config/WeiMianZhanYaZhu has no row for round " +
                            std::to_string(weiMianZhanBiWuVo->rank) + "; no stake is offered and nothing can be sent");
    SetStakesEnabled(false);
    SetSidesClickable(false);
  }
  if (SelectGroup* stakes = selectGroup.Get()) {
    const int32_t prices[] = {row ? row->price1 : 0, row ? row->price2 : 0, row ? row->price3 : 0};
    for (size_t k = 0; k < stakes->selects.size() && k < 3; ++k)
      if (SelectBtn* btn = stakes->selects[k].Get()) btn->index = prices[k];
    if (row) stakes->SetIndex(lastChoose == 0 ? row->price1 : lastChoose == 2 ? row->price3 : row->price2);
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: no entry object; the match is not asked for");
    return;
  }
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::GETONEDATA;
  packet.index = weiMianZhanBiWuVo->index;
  packet.rank = weiMianZhanBiWuVo->rank;
  main->Send(packet);
}

void WeiMianZhanYaZhuPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (const auto& button : {btnSupport, btnYiZhiChi, btnInfo})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  if (SelectGroup* stakes = selectGroup.Get())
    stakes->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  if (SelectGroup* camps = selectGroupCamp.Get()) {
    camps->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelectCamp(index);
    };
    camps->SetIndex(0);
  }
}

void WeiMianZhanYaZhuPanel::RemovePanel() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  Listen(false);
}

void WeiMianZhanYaZhuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A screen destroyed without being closed does not stay subscribed.
  Listen(false);
}

void WeiMianZhanYaZhuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  const auto hook = CallBackFunctionWithObject::Make(this, &P::Show);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, hook);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, hook);
}

void WeiMianZhanYaZhuPanel::OnSelectCamp(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnSelectCamp, this, index);
  chooseCamp = index;
}

void WeiMianZhanYaZhuPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnSelect, this, index);
  if (!staticYaZhuVo) return;
  if (index == staticYaZhuVo->price1)
    lastChoose = 0;
  else if (index == staticYaZhuVo->price2)
    lastChoose = 1;
  else if (index == staticYaZhuVo->price3)
    lastChoose = 2;
}

void WeiMianZhanYaZhuPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Show, this, unused);
  // Without the match or its stakes the last drawing stays.
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  ShowObject(group, true);
  const std::shared_ptr<WeiMianZhanBiWuRoleVo> cards[] = {match.roleVo1, match.roleVo2};
  const Engine::Ref<WeiMianZhanCommonTeamBar>* bars[2][3] = {{&bar0_1, &bar1_1, &bar2_1}, {&bar0_2, &bar1_2, &bar2_2}};
  for (int side = 0; side < 2; ++side) {
    const WeiMianZhanBiWuRoleVo* card = cards[side].get();
    if (!card) continue;
    const std::vector<int32_t>* cells[] = {&card->pos1, &card->pos2, &card->pos3};
    const std::vector<SkillMainLevelVo>* skills[] = {&card->skill1, &card->skill2, &card->skill3};
    for (int team = 0; team < 3; ++team)
      if (WeiMianZhanCommonTeamBar* bar = bars[side][team]->Get())
        bar->Create(TeamHeroes(*card, *cells[team]), Skills(*skills[team]), 0);
  }
  const auto [one, two] = Shares(match.yazhuRenShu1, match.yazhuRenShu2);
  SetText(txtYaZhu0, std::to_string(one) + "%");
  SetText(txtYaZhu1, std::to_string(two) + "%");
  assetHandles.NewShow();
  const Engine::Ref<Ui::Label>* names[] = {&txtName0, &txtName1};
  const Engine::Ref<Ui::Texture>* icons[] = {&imgIcon0, &imgIcon1};
  const StaticDataPool* tables = StaticDataPool::instance;
  for (int side = 0; side < 2; ++side) {
    const WeiMianZhanBiWuRoleVo* card = cards[side].get();
    if (!card) continue;
    SetText(*names[side], UITool::EscapeMarkup(card->roleName));
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(card->templateId) : nullptr;
    if (hero)
      assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), *icons[side]);
    else
      Engine::Debug::LogWarning("WeiMianZhanYaZhuPanel: portrait hero " + std::to_string(card->templateId) +
                                " has no Config/Hero row; the portrait is left as it was");
  }
  ShowYaZhu();
}

void WeiMianZhanYaZhuPanel::SetSidesClickable(bool clickable) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::SetSidesClickable, this, clickable);
  SelectGroup* camps = selectGroupCamp.Get();
  if (!camps) return;
  for (const auto& btn : camps->selects)
    if (SelectBtn* b = btn.Get())
      for (Engine::BoxCollider* collider : b->gameObject()->GetComponentsInChildren<Engine::BoxCollider>(true))
        collider->enabled = clickable;
}

void WeiMianZhanYaZhuPanel::SetStakesEnabled(bool enabled) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::SetStakesEnabled, this, enabled);
  if (SelectGroup* stakes = selectGroup.Get())
    for (const auto& btn : stakes->selects)
      if (SelectBtn* b = btn.Get()) b->SetEnable(enabled);
}

void WeiMianZhanYaZhuPanel::ShowYaZhu() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::ShowYaZhu, this);
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  const int32_t bet = match.ya2 != 0 ? match.ya2 : match.ya1;
  const int32_t side = match.ya2 != 0 ? 2 : match.ya1 != 0 ? 1 : 0;
  const bool inWindow = OpenRound(ModelOf(&ModelSet::weiMianZhanModel), DataPool::instance ? DataPool::instance->GetServerTime() : 0) == rank;
  chooseCamp = side;
  SetSidesClickable(inWindow && side == 0);
  if (side == 0) {
    SetStakesEnabled(inWindow);
  } else {
    SetStakesEnabled(false);
    if (SelectGroup* stakes = selectGroup.Get()) {
      bool found = false;
      for (const auto& btn : stakes->selects)
        if (SelectBtn* b = btn.Get(); b && b->index == bet && !found) {
          b->SetEnable(true);
          found = true;
        }
      // A stake matching no table value selects nothing.
      stakes->SetIndex(found ? bet : 0);
      if (!found)
        Engine::Debug::LogWarning("WeiMianZhanYaZhuPanel: the stake " + std::to_string(bet) + " on match " +
                                  std::to_string(match.index) + " is none of the round's stakes; none is selected");
    }
  }
  ShowObject(btnSupport, side == 0);
  ShowObject(btnYiZhiChi, side != 0);
  SetText(txtPrice0, std::to_string(staticYaZhuVo->price1));
  SetText(txtPrice1, std::to_string(staticYaZhuVo->price2));
  SetText(txtPrice2, std::to_string(staticYaZhuVo->price3));
  if (SelectGroup* camps = selectGroupCamp.Get()) camps->SetIndex(chooseCamp);
}

void WeiMianZhanYaZhuPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnInfo.Get()) {
    std::shared_ptr<WeiMianZhanBiWuVo> match = weiMianZhanBiWuVo;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhuInfoPanel, [match](Engine::GameObject* go) {
        if (auto* info = go ? go->GetComponent<WeiMianZhanYaZhuInfoPanel>() : nullptr) info->Create(match);
      });
    return;
  }
  if (clicked != btnSupport.Get()) return;
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: support pressed without a match or its stake row; nothing is sent");
    return;
  }
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  if (chooseCamp == 0) return Tip(kNoSide);
  const int32_t open = OpenRound(ModelOf(&ModelSet::weiMianZhanModel), DataPool::instance ? DataPool::instance->GetServerTime() : 0);
  if (open == 0 || open != rank) return Tip(kNotOpen);
  if (match.ya1 != 0 || match.ya2 != 0) return Tip(kSupported);
  const SelectGroup* stakes = selectGroup.Get();
  const int32_t stake = stakes ? stakes->nowSelect : 0;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if (!role || role->zuanshi < stake) return Tip(kNoDiamonds);
  // Only a value of the table is ever staked.
  if (stake <= 0 || (stake != staticYaZhuVo->price1 && stake != staticYaZhuVo->price2 && stake != staticYaZhuVo->price3)) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: the selected stake " + std::to_string(stake) +
                            " is none of the round's stakes; nothing is sent");
    return;
  }
  const int32_t camp = chooseCamp;
  const WeiMianZhanBiWuRoleVo* card = camp == 2 ? match.roleVo2.get() : match.roleVo1.get();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = "一场比赛只能支持一次，是否确定消耗" + std::to_string(stake) + "钻石支持" +
                 (card ? UITool::EscapeMarkup(card->roleName) : std::string()) + "？";
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnConfirm);
  request.paramOK = Payload::Of(Stake{camp, stake});
  ui->CreateConfirmPanel(std::move(request));
}

void WeiMianZhanYaZhuPanel::OnConfirm(const Payload& stake) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnConfirm, this, stake);
  const Stake* fixed = stake.As<Stake>();
  if (!fixed || (fixed->camp != 1 && fixed->camp != 2) || !weiMianZhanBiWuVo) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: a confirmed support names no side; nothing is sent");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: no entry object; the support is not sent");
    return;
  }
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::XIAZHU;
  packet.index = match.index;
  packet.rank = match.rank;
  packet.rmb = fixed->rmb;
  packet.roleId = fixed->camp == 2 ? match.roleId2 : match.roleId1;
  main->Send(packet);
}

}  // namespace Veyrun
