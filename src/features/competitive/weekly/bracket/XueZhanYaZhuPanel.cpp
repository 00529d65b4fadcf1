/*
 * Shows one match with both line-ups, powers and support shares, and lets the player stake on a
 * side. Create stores the match and its price row and requests fresh data; the reply runs Show,
 * which takes the current record from the model and redraws both sides and the stake controls.
 * Pressing support checks the choice and freezes it in a Stake, which OnConfirm sends after the
 * player agrees. Most steps need both xuezhanVo and staticYaZhuVo and stop early when one is
 * empty. The chosen camp and last stake are static, so they outlive a single screen.
 */
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {

using P = XueZhanYaZhuPanel;
// The drawing of the stake controls and the press of the button both pass this list to OpenRound,
// so they judge the open round from the same set.
const std::vector<int32_t> kRounds{32, 16, 8, 4, 2};

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Accepts a null component, so callers can pass the result of Get() directly.
void ShowWidget(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
}

Prefab::Node StakeNode(int k, Engine::Ref<Ui::Label> P::*price) {
  using namespace Prefab;
  return std::move(CompetitiveParts::StakeNode(k).Children(
      {std::move(CompetitiveParts::PriceNode(k).Add(Label().Size(140, 40).Depth(4), price))}));
}

// Lays the icons out row by row from the top left. With 5 per row, icon 7 lands at x 120 (7 % 5 =
// 2) and y -60 (7 / 5 = 1). ShowSide matches icons to heroes by position, so the order of creation
// matters.
Prefab::Node IconGroup(const std::string& name, float x, float y, int count, int perRow,
                       std::vector<Engine::Ref<HeroIcon>> P::*icons, Engine::Ref<Engine::GameObject> P::*group) {
  using namespace Prefab;
  std::vector<Node> children;
  for (int i = 0; i < count; ++i)
    children.push_back(std::move(Node("heroIcon" + std::to_string(i))
                                     .At(60 * static_cast<float>(i % perRow), -60 * static_cast<float>(i / perRow))
                                     .Add(Widget().Size(56, 56), &HeroIcon::widget)
                                     .Add(Script<HeroIcon>(), icons)
                                     .Children(BattleResultParts::HeroIconChildren(56))));
  return std::move(Node(name).At(x, y).Bind(group).Children(std::move(children)));
}

// Builds one half of the screen. Labels and portraits are numbered from 0, but the formation,
// assist and skill fields from 1, so side 0 fills txtName0 and heroIconBuZhen1. The side node
// itself has no offset, so each child carries the full x of -180 or 180.
Prefab::Node SideNode(int side) {
  using namespace Prefab;
  const bool first = side == 0;
  const std::string k = std::to_string(side);
  const float x = first ? -180.0f : 180.0f;
  auto text = [](const std::string& name, float tx, float ty, Engine::Ref<Ui::Label> P::*field) {
    return std::move(Node(name).At(tx, ty).Add(Label().Size(160, 32), field));
  };
  std::vector<Node> skills;
  // The first side's icons start at x -240 and step by 60. The collider matches the icon's size
  // and gives it an area to click for SkillClick.
  for (int i = 0; i < P::kSkills; ++i)
    skills.push_back(std::move(Node("skill" + std::to_string(i))
                                   .At(x - 60 + 60 * static_cast<float>(i), -380)
                                   .Add(Texture().Size(50, 50), first ? &P::imgSkills1 : &P::imgSkills2)
                                   .Add(BoxCollider({50, 50, 0}))));
  std::vector<Node> children;
  children.push_back(text("txtName" + k, x, 580, first ? &P::txtName0 : &P::txtName1));
  children.push_back(
      std::move(Node("imgIcon" + k).At(x, 500).Add(Texture().Size(100, 100), first ? &P::imgIcon0 : &P::imgIcon1)));
  // Starts hidden; Show turns it on only for a side with a win run.
  children.push_back(std::move(Node("groupBuff" + k)
                                   .At(x, 430)
                                   .Bind(first ? &P::groupBuff0 : &P::groupBuff1)
                                   .Inactive()
                                   .Children({text("txtBuff" + k, 0, 0, first ? &P::txtBuff0 : &P::txtBuff1)})));
  children.push_back(text("txtZhanLi" + k, x - 40, 390, first ? &P::txtZhanLi0 : &P::txtZhanLi1));
  children.push_back(text("txtZhanLiAdd" + k, x + 60, 390, first ? &P::txtZhanLiAdd0 : &P::txtZhanLiAdd1));
  children.push_back(text("txtZhuZhanAdd" + k, x, 350, first ? &P::txtZhuZhanAdd0 : &P::txtZhuZhanAdd1));
  children.push_back(text("txtYaZhu" + k, x, 310, first ? &P::txtYaZhu0 : &P::txtYaZhu1));
  children.push_back(IconGroup("groupBuZhen" + std::to_string(side + 1), x - 120, 260, P::kFormationCells, 5,
                               first ? &P::heroIconBuZhen1 : &P::heroIconBuZhen2,
                               first ? &P::groupBuZhen1 : &P::groupBuZhen2));
  children.push_back(IconGroup("groupZhuZhan" + std::to_string(side + 1), x - 120, -40, P::kAssists, 5,
                               first ? &P::heroIconZhuZhan1 : &P::heroIconZhuZhan2,
                               first ? &P::groupZhuZhan1 : &P::groupZhuZhan2));
  for (Node& skill : skills) children.push_back(std::move(skill));
  return std::move(Node("side" + k).Children(std::move(children)));
}

// The result points into the static table and is not owned by the caller. It is null when the
// tables are not loaded, so callers test it before use.
const StaticSkillVo* MainSkill(const SkillMainLevelVo& skill) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticMainSkillPool ? t->staticMainSkillPool->GetStaticDataVo(skill.templateId, skill.level) : nullptr;
}

// Both responses lead to the same redraw, since Show ignores the payload and reads the model.
constexpr EventSubscription<XueZhanYaZhuPanel> kEvents[] = {
    {Opcodes::RESPONSE_XUEZHAN_BIWU, &P::Show},
    {Opcodes::RESPONSE_XUEZHAN_QUANMING, &P::Show},
};

}  // namespace

// Holds 1 or 2 for a chosen side; other values name no side, and OnConfirm refuses them. Both the
// player's selection and ShowYaZhu write it.
int32_t XueZhanYaZhuPanel::chooseCamp = 0;
// Handed to OfferStakes on each opening and to RememberStake on each selection, which is how a
// stake carries over from one opening to the next.
int32_t XueZhanYaZhuPanel::lastChoose = 0;

Prefab::Node XueZhanYaZhuPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::Describe);
  using namespace Prefab;
  std::vector<Node> content;
  content.push_back(SideNode(0));
  content.push_back(SideNode(1));
  content.push_back(std::move(Node("selectGroupCamp")
                                  .Add(Script<SelectGroup>(), &P::selectGroupCamp)
                                  .Children({CompetitiveParts::CampNode(1), CompetitiveParts::CampNode(2)})));
  content.push_back(std::move(
      Node("selectGroup")
          .Add(Script<SelectGroup>(), &P::selectGroup)
          .Children({StakeNode(0, &P::txtPrice0), StakeNode(1, &P::txtPrice1), StakeNode(2, &P::txtPrice2)})));
  // The two support buttons share one position, so only one of them should be visible at a time;
  // the second starts hidden.
  content.push_back(std::move(CompetitiveParts::SupportButton("btnSupport", 0, -605).Bind(&P::btnSupport)));
  content.push_back(std::move(CompetitiveParts::SupportButton("btnYiZhiChi", 0, -605).Bind(&P::btnYiZhiChi).Inactive()));
  return Bracket::ScreenRoot<P>("XueZhanYaZhuPanel", PANEL_ID::XueZhanYaZhuPanel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("group").Bind(&P::group).Children(std::move(content)),
      });
}

// The stored power already contains the assist bonus, so the base is found by division, not by
// taking a percentage off. 1250 with a 25 percent bonus gives 1250 / 1.25 = 1000 and 250. Both
// parts are cut to whole numbers separately, so 1000 with 50 percent shows 666 and 333, one less
// than the total.
std::pair<int64_t, int64_t> XueZhanYaZhuPanel::SplitPower(int64_t zhanli, float bonusPercent) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::SplitPower, zhanli, bonusPercent);
  const float z = static_cast<float>(zhanli);
  const float base = z / (bonusPercent / 100.0f + 1.0f);
  return {static_cast<int64_t>(base), static_cast<int64_t>(z - base)};
}

// Adds up percentages, so bonuses of 5 and 7.5 give 12.5. Null heroes and heroes without a bonus
// row add nothing.
float XueZhanYaZhuPanel::AssistBonus(const std::vector<std::shared_ptr<HeroVo>>& heroes) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::AssistBonus, heroes);
  float sum = 0;
  for (const auto& hero : heroes)
    if (hero)
      if (const StaticXueZhanZhuZhanVo* row = XueZhanZhuZhanCell::BonusOf(*hero)) sum += row->add;
  return sum;
}

std::string XueZhanYaZhuPanel::FloatText(float value) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::FloatText, value);
  char buffer[32];
  // The %g format drops trailing zeros, so 12.5 stays "12.5" and 20 becomes "20". It keeps six
  // significant digits, which fits the buffer easily even with a sign and an exponent.
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

void XueZhanYaZhuPanel::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::Create, this, vo, round);
  rank = round;
  xuezhanVo = std::move(vo);
  // Cleared before any early return, so a panel opened again cannot keep the prices of an earlier
  // round.
  staticYaZhuVo.reset();
  if (!xuezhanVo) {
    Engine::Debug::LogError("XueZhanYaZhuPanel: opened without a match; nothing is shown or sent");
    return;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXueZhanYaZhuVo* row =
      tables && tables->staticXueZhanYaZhuPool ? tables->staticXueZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
  if (row) {
    // The row is copied into the panel, so later steps do not need the table lookup again. An
    // empty staticYaZhuVo is what tells Show, BtnClick and OnSelect that no stake is possible.
    staticYaZhuVo = *row;
  } else {
    // No stake can be offered for a round the table does not price.
    Engine::Debug::LogError("XueZhanYaZhuPanel: Config/XueZhanYaZhu has no row for round " + std::to_string(rank) +
                            "; no stake is offered and nothing can be sent");
  }
  const CompetitiveParts::StakePrices prices = row ? CompetitiveParts::PricesOf(*row) : CompetitiveParts::StakePrices{};
  CompetitiveParts::OfferStakes(selectGroup.Get(), row ? &prices : nullptr, lastChoose);
  // Without prices both the stakes and the sides are locked, so the player cannot make a choice
  // that could not be sent.
  if (!row) {
    CompetitiveParts::SetStakesEnabled(selectGroup.Get(), false);
    CompetitiveParts::SetSidesClickable(selectGroupCamp.Get(), false);
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhanYaZhuPanel: no entry object; the match is not asked for");
    return;
  }
  // Asks for this one match by round and index. The answer is not handled here; it comes back
  // through the subscribed events and Show.
  XueZhanBiWuPacket packet;
  packet.operate = XueZhanBiWuPacket::GETONEDATA;
  packet.index = xuezhanVo->index;
  packet.rank = rank;
  main->Send(packet);
}

void XueZhanYaZhuPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // Each icon of both sides gets the same handler, and SkillClick later works out the side and
  // slot from the clicked object. Icons that are gone are skipped.
  for (const auto* skills : {&imgSkills1, &imgSkills2})
    for (const auto& icon : *skills)
      if (Ui::Texture* t = icon.Get())
        BindClick(t->gameObject(), [self](Engine::GameObject* clicked) {
          if (P* panel = self.Get()) panel->SkillClick(clicked);
        });
  for (const auto& button : {btnSupport, btnYiZhiChi})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  if (SelectGroup* stakes = selectGroup.Get())
    stakes->callBack = [self](int32_t value) {
      if (P* panel = self.Get()) panel->OnSelect(value);
    };
  // The callback is set before the index, so a selection reported by SetIndex(0) would reach
  // OnSelectCamp. Index 0 stands for no side chosen yet.
  if (SelectGroup* camps = selectGroupCamp.Get()) {
    camps->callBack = [self](int32_t value) {
      if (P* panel = self.Get()) panel->OnSelectCamp(value);
    };
    camps->SetIndex(0);
  }
  // The line-ups stay hidden until the first Show, because their icons have no heroes before that.
  for (const auto& g : {groupBuZhen1, groupBuZhen2, groupZhuZhan1, groupZhuZhan2}) ShowObject(g, false);
}

// Closing unsubscribes here, and OnDestroy does so again for a screen that was never closed; the
// flag in Listen makes the second call harmless.
void XueZhanYaZhuPanel::RemovePanel() {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  Listen(false);
}

void XueZhanYaZhuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A screen destroyed without being closed does not stay subscribed.
  Listen(false);
}

void XueZhanYaZhuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::Listen, this, on);
  // Calls that change nothing return here, so the events are not subscribed twice, nor removed
  // when they were not subscribed. SubscribeAll runs only on a real change.
  if (listening_ == on) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

void XueZhanYaZhuPanel::OnSelectCamp(int32_t value) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::OnSelectCamp, this, value);
  chooseCamp = value;
}

void XueZhanYaZhuPanel::OnSelect(int32_t value) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::OnSelect, this, value);
  // Without a price row the selected value cannot be related to a stake, so the last choice stays
  // as it was.
  if (staticYaZhuVo) CompetitiveParts::RememberStake(CompetitiveParts::PricesOf(*staticYaZhuVo), value, lastChoose);
}

void XueZhanYaZhuPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::Show, this, unused);
  for (const auto& g : {groupBuZhen1, groupBuZhen2, groupZhuZhan1, groupZhuZhan2}) ShowObject(g, true);
  if (!xuezhanVo || !staticYaZhuVo) return;
  // The record as the model holds it now: a fresh start replaces every match.
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  std::shared_ptr<XueZhanBiWuVo> current = model ? model->GetBiWuVo(rank, xuezhanVo->index) : nullptr;
  // For round 2 the index of the returned record is compared as well, so a final with another
  // number counts as gone instead of replacing the match the player opened.
  if (!current || (rank == 2 && current->index != xuezhanVo->index)) {
    Engine::Debug::LogWarning("XueZhanYaZhuPanel: match " + std::to_string(xuezhanVo->index) + " of round " +
                              std::to_string(rank) + " is no longer in the bracket; the screen closes");
    // Cleared before the screen is destroyed, so a late response or a confirmation still open
    // finds no match and stops.
    xuezhanVo.reset();
    if (UIManager* ui = UIManager::Instance()) ui->DestroyInt(PANEL_ID::XueZhanYaZhuPanel);
    return;
  }
  // From here on the panel works on the model's current record; support presses, confirmations and
  // skill clicks read it too. The model needs no further null check, since a non-null record can
  // only have come from it.
  xuezhanVo = std::move(current);
  const XueZhanBiWuVo& match = *xuezhanVo;
  for (int side = 0; side < 2; ++side) {
    const std::string& roleId = side == 0 ? match.roleId1 : match.roleId2;
    const int32_t run = model->GetLastWinNum(roleId);
    const Engine::Ref<Engine::GameObject>& buff = side == 0 ? groupBuff0 : groupBuff1;
    // A run of 0 hides the group, and the text is written only for a real run, so an old text is
    // never shown for a side without one.
    ShowObject(buff, run != 0);
    if (run != 0)
      SetText(side == 0 ? txtBuff0 : txtBuff1,
              Bracket::WeakeningText(run, model->xueruoPercent, XueZhanBiWuModel::kMaxLastWins));
  }
  ShowObject(group, true);
  // Called once before both sides are drawn, since they load their portraits and skill icons
  // through the same handles; ShowSide must not call it again for the second side.
  assetHandles.NewShow();
  ShowSide(0, match.roleVo1.get());
  ShowSide(1, match.roleVo2.get());
  const auto [one, two] = Bracket::Shares(match.zcNum1, match.zcNum2);
  SetText(txtYaZhu0, std::to_string(one) + "%");
  SetText(txtYaZhu1, std::to_string(two) + "%");
  ShowYaZhu();
}

// Draws one side from its card. A null card is allowed: it gives empty formation cells, hidden
// assists and skills, zero power and an empty name. The assist bonus has to be summed before the
// power can be split, so the order of the steps matters.
void XueZhanYaZhuPanel::ShowSide(int side, const XueZhanBiWuRoleVo* card) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::ShowSide, this, side, card);
  const bool first = side == 0;
  const auto& formation = first ? heroIconBuZhen1 : heroIconBuZhen2;
  const auto& assists = first ? heroIconZhuZhan1 : heroIconZhuZhan2;
  const auto& skills = first ? imgSkills1 : imgSkills2;
  for (size_t i = 0; i < formation.size(); ++i) {
    HeroVo* hero = nullptr;
    // A pose holds the index of a hero, not a position in heros, and values below 1 mean an empty
    // cell. With poses {0, 3}, cell 0 gets no hero and cell 1 gets the hero whose index is 3.
    if (card && i < card->poses.size() && card->poses[i] >= 1)
      for (const auto& h : card->heros)
        if (h && h->index == card->poses[i]) {
          hero = h.get();
          break;
        }
    // Called with null for an empty cell too, so a redraw replaces the earlier hero and the grid
    // keeps its shape.
    if (HeroIcon* icon = formation[i].Get()) icon->Create(hero);
  }
  std::vector<std::shared_ptr<HeroVo>> shown;
  for (size_t i = 0; i < assists.size(); ++i) {
    // Unlike the formation cells, an assist slot without a hero is hidden. Only heroes that are
    // really shown enter the list, so the bonus printed below matches the visible icons.
    const bool has = card && i < card->zhuzhanHeros.size() && card->zhuzhanHeros[i];
    if (HeroIcon* icon = assists[i].Get()) {
      if (has) {
        icon->Create(card->zhuzhanHeros[i].get());
        shown.push_back(card->zhuzhanHeros[i]);
      }
      ShowWidget(icon, has);
    }
  }
  const float bonus = AssistBonus(shown);
  SetText(first ? txtZhuZhanAdd0 : txtZhuZhanAdd1, "+" + FloatText(bonus) + "%");
  const auto [base, added] = SplitPower(card ? card->zhanli : 0, bonus);
  const Engine::Ref<Ui::Label>& power = first ? txtZhanLi0 : txtZhanLi1;
  const Engine::Ref<Ui::Label>& plus = first ? txtZhanLiAdd0 : txtZhanLiAdd1;
  SetText(power, std::to_string(base));
  SetText(plus, "+" + std::to_string(added));
  if (Ui::Label* p = power.Get())
    if (Ui::Label* a = plus.Get()) {
      // The bonus label is moved to the right of the power label, whose width is read only after
      // its text has been set. With the power label at x -220 and a width of 90, the bonus goes to
      // -130 and keeps its own y. The labels share a parent, so their local positions can be
      // combined.
      const Engine::Vector3 at = p->transform()->localPosition();
      const Engine::Vector3 was = a->transform()->localPosition();
      a->transform()->SetLocalPosition({at.x + static_cast<float>(p->width), was.y, 0});
    }
  UITool::SetPlayerText((first ? txtName0 : txtName1).Get(), card ? card->roleName : "");
  if (card) {
    if (!assetHandles.LoadHeroPortrait(card->templateId, first ? imgIcon0 : imgIcon1))
      Engine::Debug::LogWarning("XueZhanYaZhuPanel: portrait hero " + std::to_string(card->templateId) +
                                " has no Config/Hero row; only the name is shown");
  }
  for (size_t i = 0; i < skills.size(); ++i) {
    // A slot beyond the card's skills, or a skill missing from the table, hides the icon, and no
    // texture is requested for it.
    const StaticSkillVo* skill = card && i < card->skills.size() ? MainSkill(card->skills[i]) : nullptr;
    ShowWidget(skills[i].Get(), skill != nullptr);
    if (skill) assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(skill->icon), skills[i]);
  }
}

void XueZhanYaZhuPanel::ShowYaZhu() {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::ShowYaZhu, this);
  if (!xuezhanVo || !staticYaZhuVo) return;
  const XueZhanBiWuVo& match = *xuezhanVo;
  // Staking is open only while the schedule's open round is the round of this match; at other
  // times the controls are drawn for a closed window.
  const bool inWindow =
      Bracket::OpenRound(XueZhanDianFengCell::Calendar(), kRounds, XueZhanDianFengCell::Now()) == rank;
  const CompetitiveParts::SupportView view{selectGroupCamp.Get(), selectGroup.Get(), btnSupport, btnYiZhiChi,
                                           txtPrice0, txtPrice1, txtPrice2};
  // The result overwrites chooseCamp, so the static follows what the controls now show. A redraw
  // can therefore replace a side the player picked before it.
  chooseCamp = CompetitiveParts::ShowSupport(view, CompetitiveParts::PricesOf(*staticYaZhuVo), match.ya1, match.ya2,
                                             inWindow, match.index, "XueZhanYaZhuPanel");
}

void XueZhanYaZhuPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::BtnClick, this, clicked);
  // Both buttons are bound to this method, but only btnSupport continues; a press on btnYiZhiChi
  // ends here.
  if (!clicked || clicked != btnSupport.Get()) return;
  if (!xuezhanVo || !staticYaZhuVo) {
    Engine::Debug::LogError("XueZhanYaZhuPanel: support pressed without a match or its stake row; nothing is sent");
    return;
  }
  const XueZhanBiWuVo& match = *xuezhanVo;
  // The open round is worked out again at the press, because the window may have closed since the
  // screen was last drawn.
  const int32_t open = Bracket::OpenRound(XueZhanDianFengCell::Calendar(), kRounds, XueZhanDianFengCell::Now());
  const SelectGroup* stakes = selectGroup.Get();
  // A missing stake group gives a stake of 0, which goes through the same check as a selected one.
  const int32_t stake = stakes ? stakes->nowSelect : 0;
  if (!CompetitiveParts::CheckSupport(chooseCamp, open, rank, match.ya1 != 0 || match.ya2 != 0,
                                      CompetitiveParts::PricesOf(*staticYaZhuVo), stake, "XueZhanYaZhuPanel"))
    return;
  // The side, amount and role id are copied into the request now. While the dialog is open, a
  // redraw can change chooseCamp or swap the match record, and the player must send what the
  // dialog described.
  const int32_t camp = chooseCamp;
  const XueZhanBiWuRoleVo* card = camp == 2 ? match.roleVo2.get() : match.roleVo1.get();
  const std::string roleId = camp == 2 ? match.roleId2 : match.roleId1;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = CompetitiveParts::ConfirmText(stake, card ? card->roleName : std::string());
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnConfirm);
  request.paramOK = Payload::Of(Stake{camp, stake, roleId});
  ui->CreateConfirmPanel(std::move(request));
}

void XueZhanYaZhuPanel::OnConfirm(const Payload& stake) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::OnConfirm, this, stake);
  const Stake* fixed = stake.As<Stake>();
  // The payload must hold a Stake with side 1 or 2 and a role id. The match is checked again
  // because Show may have cleared it while the dialog was open.
  if (!fixed || (fixed->camp != 1 && fixed->camp != 2) || fixed->roleId.empty() || !xuezhanVo) {
    Engine::Debug::LogError("XueZhanYaZhuPanel: a confirmed support names no side; nothing is sent");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhanYaZhuPanel: no entry object; the support is not sent");
    return;
  }
  XueZhanBiWuPacket packet;
  packet.operate = XueZhanBiWuPacket::XIAZHU;
  packet.index = xuezhanVo->index;
  packet.rank = rank;
  // Amount and role come from the frozen Stake, not from the current selection; only the match
  // index and round are read from the panel.
  packet.rmb = fixed->rmb;
  packet.roleId = fixed->roleId;
  main->Send(packet);
}

void XueZhanYaZhuPanel::SkillClick(Engine::GameObject* icon) {
  VEYRUN_HOTFIX(&XueZhanYaZhuPanel::SkillClick, this, icon);
  if (!icon || !xuezhanVo) return;
  const SkillMainLevelVo* chosen = nullptr;
  const XueZhanBiWuRoleVo* cards[] = {xuezhanVo->roleVo1.get(), xuezhanVo->roleVo2.get()};
  const std::vector<Engine::Ref<Ui::Texture>>* lists[] = {&imgSkills1, &imgSkills2};
  // The clicked icon's place gives the skill: the icon at index 1 of imgSkills2 stands for
  // skills[1] of roleVo2. The size check is needed because there can be more icons than the card
  // has skills.
  for (int side = 0; side < 2; ++side)
    for (size_t i = 0; i < lists[side]->size(); ++i) {
      const Ui::Texture* t = (*lists[side])[i].Get();
      if (t && t->gameObject() == icon && cards[side] && i < cards[side]->skills.size())
        chosen = &cards[side]->skills[i];
    }
  const StaticSkillVo* skill = chosen ? MainSkill(*chosen) : nullptr;
  if (!skill) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The detail panel is created later, so the callback captures only the table's skill pointer and
  // nothing of this screen, which may be closed by then. If creation yields no object or no
  // matching component, nothing happens.
  ui->CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [skill](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr) panel->Create(skill, nullptr);
  });
}

}  // namespace Veyrun
