/*
 * Lets the player back one side of a bracket match with a chosen stake. Create looks up the
 * round's stake row and requests the match; the response event runs Show, which draws both players
 * and ends in ShowYaZhu for the support controls. A support tap passes a check, then a confirm
 * dialog, and only OnConfirm sends it. Almost every step needs both the stored match and the stake
 * row, so a missing one stops drawing and sending alike. The picked side and the remembered stake
 * are static and therefore shared by all instances of the screen.
 */
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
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

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Hangs a price label under the stake node with the same number k, bound to the field passed in,
// so node and price field must be paired correctly by the caller.
Prefab::Node StakeNode(int k, Engine::Ref<Ui::Label> P::*price) {
  using namespace Prefab;
  return std::move(CompetitiveParts::StakeNode(k).Children(
      {std::move(CompetitiveParts::PriceNode(k).Add(Label().Size(140, 40).Depth(4), price))}));
}

// Lets Describe place the six team bars with one call each. In the field names the first digit is
// the team, 0 to 2, and the second is the player, 1 or 2.
Prefab::Node TeamNode(const std::string& name, float x, float y, Engine::Ref<WeiMianZhanCommonTeamBar> P::*field) {
  return std::move(WeiMianZhanCommonTeamBar::Describe(name).At(x, y).Add(Prefab::Script<WeiMianZhanCommonTeamBar>(), field));
}

// Listen passes this one table both to subscribe and to unsubscribe, so an event added here is
// covered in both directions.
constexpr EventSubscription<WeiMianZhanYaZhuPanel> kEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, &P::Show},
};

}  // namespace

// Static, so it outlives the screen that set it. ShowYaZhu overwrites it on each drawing of the
// support controls.
int32_t WeiMianZhanYaZhuPanel::chooseCamp = 0;
// Also static: a stake remembered on one opening is handed to OfferStakes on the next.
int32_t WeiMianZhanYaZhuPanel::lastChoose = 0;

Prefab::Node WeiMianZhanYaZhuPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Describe);
  using namespace Prefab;
  // The member pointer decides which label field the node fills, so the name and the field are
  // given side by side in each call.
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
  content.push_back(std::move(Node("selectGroupCamp")
                                  .Add(Script<SelectGroup>(), &P::selectGroupCamp)
                                  .Children({CompetitiveParts::CampNode(1), CompetitiveParts::CampNode(2)})));
  content.push_back(std::move(Node("selectGroup")
                                  .Add(Script<SelectGroup>(), &P::selectGroup)
                                  .Children({StakeNode(0, &P::txtPrice0), StakeNode(1, &P::txtPrice1),
                                             StakeNode(2, &P::txtPrice2)})));
  content.push_back(std::move(CompetitiveParts::SupportButton("btnSupport", 0, -605).Bind(&P::btnSupport)));
  // Sits at the same spot as btnSupport and starts inactive, so the two do not cover each other
  // before the first answer.
  content.push_back(std::move(CompetitiveParts::SupportButton("btnYiZhiChi", 0, -605).Bind(&P::btnYiZhiChi).Inactive()));
  content.push_back(std::move(CompetitiveParts::SupportButton("btnInfo", -250, 600).Bind(&P::btnInfo)));
  return Bracket::ScreenRoot<P>("WeiMianZhanYaZhuPanel", PANEL_ID::WeiMianZhanYaZhuPanel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("group").Bind(&P::group).Inactive().Children(std::move(content)),
      });
}

std::pair<int32_t, int32_t> WeiMianZhanYaZhuPanel::Shares(int32_t first, int32_t second) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Shares, first, second);
  return Bracket::Shares(first, second);
}

// Returns the round whose support window holds the given time, with rounds named by their size
// from 32 down to 2. Without a model the result is 0, which is none of the listed rounds. The
// callers compare the result with rank, so a screen opened for round 16 counts as open only when
// 16 comes back.
int32_t WeiMianZhanYaZhuPanel::OpenRound(const WeiMianZhanModel* model, int64_t now) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OpenRound, model, now);
  if (!model) return 0;
  const Bracket::Calendar calendar = [model](int32_t round, int32_t phase) { return model->GetTargetTime(round, phase); };
  return Bracket::OpenRound(calendar, {32, 16, 8, 4, 2}, now);
}

// The result follows the order of the card's heroes, not that of the cells, and each hero entry
// appears at most once. With cells {0, 7, 3} and heroes indexed 3, 5 and 7, it holds 3 and then 7.
// The heroes are shared with the card, not copied.
std::vector<std::shared_ptr<HeroVo>> WeiMianZhanYaZhuPanel::TeamHeroes(const WeiMianZhanBiWuRoleVo& card,
                                                                       const std::vector<int32_t>& cells) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::TeamHeroes, card, cells);
  std::vector<std::shared_ptr<HeroVo>> out;
  for (const auto& hero : card.heros)
    if (hero && std::find(cells.begin(), cells.end(), hero->index) != cells.end()) out.push_back(hero);
  return out;
}

// Copies each entry into an object of its own, because the team bar takes shared pointers while
// the card holds plain values. The copies stay valid if the card's list changes later.
std::vector<std::shared_ptr<SkillMainLevelVo>> WeiMianZhanYaZhuPanel::Skills(const std::vector<SkillMainLevelVo>& skills) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Skills, skills);
  std::vector<std::shared_ptr<SkillMainLevelVo>> out;
  for (const SkillMainLevelVo& skill : skills) out.push_back(std::make_shared<SkillMainLevelVo>(skill));
  return out;
}

// rank keeps the round the screen was opened for and is what the window checks compare against;
// the stake row and the packets use the rank inside the match.
void WeiMianZhanYaZhuPanel::Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Create, this, vo, round);
  rank = round;
  weiMianZhanBiWuVo = std::move(vo);
  // Cleared before any early return, so a row left from an earlier match cannot price this one.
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
    // Copied into the panel, so later steps do not go back to the table.
    staticYaZhuVo = *row;
  } else {
    // No stake can be offered for a round the table does not price.
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: Config/WeiMianZhanYaZhu has no row for round " +
                            std::to_string(weiMianZhanBiWuVo->rank) + "; no stake is offered and nothing can be sent");
    CompetitiveParts::SetStakesEnabled(selectGroup.Get(), false);
    CompetitiveParts::SetSidesClickable(selectGroupCamp.Get(), false);
  }
  // The empty value only gives the variable something to hold; without a row OfferStakes receives
  // a null pointer instead of zero prices.
  const CompetitiveParts::StakePrices prices = row ? CompetitiveParts::PricesOf(*row) : CompetitiveParts::StakePrices{};
  CompetitiveParts::OfferStakes(selectGroup.Get(), row ? &prices : nullptr, lastChoose);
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
  // The button and selection callbacks resolve this Ref on each call, so one that fires after the
  // panel is gone does nothing.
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
    // Set after the callback, so a selection reported from here already reaches OnSelectCamp. The
    // camps are numbered 1 and 2, and 0 stands for neither.
    camps->SetIndex(0);
  }
}

// Stops listening as soon as the screen is closed, so an answer that arrives before the object is
// destroyed no longer redraws it. OnDestroy may follow, and its own Listen call then does nothing.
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

// The guard lets RemovePanel and OnDestroy both call this with false while the unsubscribe happens
// once.
void WeiMianZhanYaZhuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

void WeiMianZhanYaZhuPanel::OnSelectCamp(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnSelectCamp, this, index);
  chooseCamp = index;
}

// Prices come from the stake row, so without one the remembered stake is left as it was.
void WeiMianZhanYaZhuPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnSelect, this, index);
  if (staticYaZhuVo) CompetitiveParts::RememberStake(CompetitiveParts::PricesOf(*staticYaZhuVo), index, lastChoose);
}

void WeiMianZhanYaZhuPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::Show, this, unused);
  // Without the match or its stakes the last drawing stays.
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  ShowObject(group, true);
  const std::shared_ptr<WeiMianZhanBiWuRoleVo> cards[] = {match.roleVo1, match.roleVo2};
  // Indexed by side and then team, in the same order as the cells and skills arrays below. All
  // three must line up, or a bar would show one team's heroes with another team's skills.
  const Engine::Ref<WeiMianZhanCommonTeamBar>* bars[2][3] = {{&bar0_1, &bar1_1, &bar2_1}, {&bar0_2, &bar1_2, &bar2_2}};
  for (int side = 0; side < 2; ++side) {
    const WeiMianZhanBiWuRoleVo* card = cards[side].get();
    // A missing card leaves that side's bars as they were and the other side is still drawn.
    if (!card) continue;
    const std::vector<int32_t>* cells[] = {&card->pos1, &card->pos2, &card->pos3};
    const std::vector<SkillMainLevelVo>* skills[] = {&card->skill1, &card->skill2, &card->skill3};
    for (int team = 0; team < 3; ++team)
      if (WeiMianZhanCommonTeamBar* bar = bars[side][team]->Get())
        bar->Create(TeamHeroes(*card, *cells[team]), Skills(*skills[team]), 0);
  }
  // Turns the two supporter counts into the percentages shown under the names.
  const auto [one, two] = Shares(match.yazhuRenShu1, match.yazhuRenShu2);
  SetText(txtYaZhu0, std::to_string(one) + "%");
  SetText(txtYaZhu1, std::to_string(two) + "%");
  assetHandles.NewShow();
  const Engine::Ref<Ui::Label>* names[] = {&txtName0, &txtName1};
  const Engine::Ref<Ui::Texture>* icons[] = {&imgIcon0, &imgIcon1};
  for (int side = 0; side < 2; ++side) {
    const WeiMianZhanBiWuRoleVo* card = cards[side].get();
    if (!card) continue;
    UITool::SetPlayerText(names[side]->Get(), card->roleName);
    if (!assetHandles.LoadHeroPortrait(card->templateId, *icons[side]))
      Engine::Debug::LogWarning("WeiMianZhanYaZhuPanel: portrait hero " + std::to_string(card->templateId) +
                                " has no Config/Hero row; the portrait is left as it was");
  }
  // Comes last and works from the same match, so the support controls are updated with each
  // complete drawing.
  ShowYaZhu();
}

void WeiMianZhanYaZhuPanel::ShowYaZhu() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::ShowYaZhu, this);
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  // Server time decides, not the device clock. Without a data pool the time is taken as 0, and
  // without a model OpenRound gives 0.
  const bool inWindow = OpenRound(ModelOf(&ModelSet::weiMianZhanModel), DataPool::instance ? DataPool::instance->GetServerTime() : 0) == rank;
  const CompetitiveParts::SupportView view{selectGroupCamp.Get(), selectGroup.Get(), btnSupport, btnYiZhiChi,
                                           txtPrice0, txtPrice1, txtPrice2};
  // The result replaces the side held in chooseCamp. Any answer can therefore change the pick,
  // which is why BtnClick fixes the side before it asks for confirmation.
  chooseCamp = CompetitiveParts::ShowSupport(view, CompetitiveParts::PricesOf(*staticYaZhuVo), match.ya1, match.ya2,
                                             inWindow, match.index, "WeiMianZhanYaZhuPanel");
}

void WeiMianZhanYaZhuPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnInfo.Get()) {
    // The callback holds its own reference to the match, so the info screen gets this record even
    // if the panel is closed or given another match while the screen loads.
    std::shared_ptr<WeiMianZhanBiWuVo> match = weiMianZhanBiWuVo;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhuInfoPanel, [match](Engine::GameObject* go) {
        if (auto* info = go ? go->GetComponent<WeiMianZhanYaZhuInfoPanel>() : nullptr) info->Create(match);
      });
    return;
  }
  // Taps on btnYiZhiChi end here too; that button is bound but has no action.
  if (clicked != btnSupport.Get()) return;
  if (!weiMianZhanBiWuVo || !staticYaZhuVo) {
    Engine::Debug::LogError("WeiMianZhanYaZhuPanel: support pressed without a match or its stake row; nothing is sent");
    return;
  }
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  // Worked out again at the tap instead of being kept from the last drawing, since the window can
  // open or close while the screen stands open.
  const int32_t open = OpenRound(ModelOf(&ModelSet::weiMianZhanModel), DataPool::instance ? DataPool::instance->GetServerTime() : 0);
  const SelectGroup* stakes = selectGroup.Get();
  // The selected value is used directly as the amount, both in the confirm text and in the packet;
  // it is 0 when there is no stake group.
  const int32_t stake = stakes ? stakes->nowSelect : 0;
  // A nonzero ya1 or ya2 means this match already has a support, and that is passed on with the
  // side, the open round and the stake.
  if (!CompetitiveParts::CheckSupport(chooseCamp, open, rank, match.ya1 != 0 || match.ya2 != 0,
                                      CompetitiveParts::PricesOf(*staticYaZhuVo), stake, "WeiMianZhanYaZhuPanel"))
    return;
  const int32_t camp = chooseCamp;
  const WeiMianZhanBiWuRoleVo* card = camp == 2 ? match.roleVo2.get() : match.roleVo1.get();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = CompetitiveParts::ConfirmText(stake, card ? card->roleName : std::string());
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnConfirm);
  // Side and stake travel with the dialog. If it opens for side 1 and an answer then resets
  // chooseCamp to 0, OnConfirm still sends side 1 with the stake that the text named.
  request.paramOK = Payload::Of(Stake{camp, stake});
  ui->CreateConfirmPanel(std::move(request));
}

// Sends the support from the values fixed in the dialog and reads neither chooseCamp nor the stake
// group. Nothing on the screen changes here; the controls are redrawn when a later response runs
// Show.
void WeiMianZhanYaZhuPanel::OnConfirm(const Payload& stake) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuPanel::OnConfirm, this, stake);
  const Stake* fixed = stake.As<Stake>();
  // Only sides 1 and 2 pass, because the choice of roleId below would treat any other value as
  // side 1.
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
  // The server is told the role being backed, not the side number, so side 2 becomes roleId2 of
  // this match.
  packet.roleId = fixed->camp == 2 ? match.roleId2 : match.roleId1;
  main->Send(packet);
}

}  // namespace Veyrun
