/*
 * Draws the extra state of four battle modes on the hero cells and decides whether a tap may go on
 * to the base cell. ShowView runs the base drawing first and then stores or shows the mode's
 * state. BtnClick judges the tap by that stored state, so a cell must be redrawn after the teams,
 * hit points or assists change. A tap is passed on, refused with a tip, or held until a question
 * is confirmed. Install registers one row template per mode.
 */
#include "ui/battle/formation/BuZhenModeCells.h"

#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/defines/GameDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenModeCellSteps.h"
#include "ui/battle/formation/ShenYuanBuZhenHPComponent.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using Steps = BuZhenModeCellSteps;

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// The base tap of a cell, later (after a question): the cell may be gone by then.
template <class Cell>
auto LaterBaseTap(Cell* cell) {
  // The call names the base class so that it skips the cell's own override; a plain BtnClick would
  // come back to the same check and ask again.
  return [self = Engine::Ref<Cell>(cell)] {
    if (Cell* c = self.Get()) c->BuZhenHeroListCell::BtnClick(c->gameObject());
  };
}

template <class Cell>
Prefab::Node Row(int32_t battleType) {
  // The node takes the last part of the template path: "A/B/Row" gives "Row". Without a slash,
  // rfind returns npos, npos + 1 wraps to 0 and the whole path is used.
  const std::string path = BuZhenHeroList::RowTemplate(battleType);
  return BuZhenHeroListBar::DescribeWith<Cell>(path.substr(path.rfind('/') + 1));
}

}  // namespace

// ---- Abyss

std::vector<Prefab::Node> BuZhenHeroListShenYuanCell::ModeParts() {
  VEYRUN_HOTFIX(&BuZhenHeroListShenYuanCell::ModeParts);
  using namespace Prefab;
  using C = BuZhenHeroListShenYuanCell;
  return {Node("imgHP").At(0, -62).Add(Sprite().Size(100, 8), &C::imgHP),
          Node("imgNuQi").At(0, -72).Add(Sprite().Size(100, 6), &C::imgNuQi)};
}

void BuZhenHeroListShenYuanCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroListShenYuanCell::ShowView, this);
  BuZhenHeroListCell::ShowView();
  // An empty cell draws the default fill, so values of a hero shown earlier do not stay on the
  // bars.
  const ShenYuanFill fill = heroVo ? ShenYuanBuZhenHPCell::FillOf(heroVo.get()) : ShenYuanFill{};
  hp = fill.hp;
  if (Ui::Sprite* bar = imgHP.Get()) bar->fillAmount = fill.hp;
  if (Ui::Sprite* bar = imgNuQi.Get()) bar->fillAmount = fill.nuQi;
  // Grey needs both a hero and a zero fill; an empty cell is reset to normal colours.
  if (HeroIcon* icon = heroIcon.Get()) AITool::SetImgGrey(icon->gameObject(), heroVo && hp == 0);
}

void BuZhenHeroListShenYuanCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroListShenYuanCell::BtnClick, this, btn);
  if (!heroVo || btn != gameObject()) return;
  // A fallen hero may still be taken off.
  if (hp > 0 || (hp == 0 && Steps::InEditedFormation(heroVo->index))) {
    BuZhenHeroListCell::BtnClick(btn);
    return;
  }
  Steps::Tip(Steps::kTipNoHp);
}

// ---- Advance trial

std::vector<Prefab::Node> BuZhenHeroJinJieShiLianCell::ModeParts() {
  VEYRUN_HOTFIX(&BuZhenHeroJinJieShiLianCell::ModeParts);
  using namespace Prefab;
  using C = BuZhenHeroJinJieShiLianCell;
  return {Node("imgKuang").Add(Sprite().Size(120, 120), &C::imgKuang),
          Node("txtTeam").At(0, 45).Add(Label().Size(100, 24), &C::txtTeam)};
}

void BuZhenHeroJinJieShiLianCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroJinJieShiLianCell::ShowView, this);
  BuZhenHeroListCell::ShowView();
  // nowIndex is kept for BtnClick. A hero stored in 701 gets nowIndex 701, the second label and
  // frame "BUZHEN_49a"; one stored in neither team gets 0 and an empty label.
  nowIndex = heroVo ? Steps::StoredTeamOf(heroVo->index, Steps::kJinJieTeams) : 0;
  const bool first = nowIndex == Steps::kJinJieTeams[0];
  ShowObject(objSelect, nowIndex != 0);
  SetText(txtTeam, nowIndex == 0 ? "" : first ? "第一战" : "第二战");
  if (Ui::Sprite* frame = imgKuang.Get(); frame && nowIndex != 0) frame->spriteName = first ? "BUZHEN_49" : "BUZHEN_49a";
}

void BuZhenHeroJinJieShiLianCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroJinJieShiLianCell::BtnClick, this, btn);
  if (!heroVo || btn != gameObject()) return;
  // Heroes in no team or in the team being edited need no question. A hero of 700 tapped while 701
  // is edited gets the first text. The question only holds back the tap; no removal is sent from
  // here.
  if (nowIndex == 0 || nowIndex == Steps::EditedIndex()) {
    BuZhenHeroListCell::BtnClick(btn);
    return;
  }
  Steps::Ask(Steps::kAskJinJie[nowIndex == Steps::kJinJieTeams[0] ? 0 : 1], LaterBaseTap(this));
}

// ---- Contest

std::vector<Prefab::Node> BuZhenHeroListWeiMianZhanCell::ModeParts() {
  VEYRUN_HOTFIX(&BuZhenHeroListWeiMianZhanCell::ModeParts);
  using namespace Prefab;
  return {Node("txtTeam").At(0, 45).Add(Label().Size(100, 24), &BuZhenHeroListWeiMianZhanCell::txtTeam)};
}

void BuZhenHeroListWeiMianZhanCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroListWeiMianZhanCell::ShowView, this);
  BuZhenHeroListCell::ShowView();
  static constexpr const char* kNames[3] = {"第一队", "第二队", "第三队"};
  nowIndex = heroVo ? Steps::StoredTeamOf(heroVo->index, Steps::kWeiMianZhanTeams) : 0;
  ShowObject(objSelect, nowIndex != 0);
  // The label is picked by distance from the first team id, so 621 - 620 = 1 gives the second
  // name. This works only while the three ids stay consecutive and in step with kNames.
  SetText(txtTeam, nowIndex == 0 ? "" : kNames[nowIndex - Steps::kWeiMianZhanTeams[0]]);
}

void BuZhenHeroListWeiMianZhanCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroListWeiMianZhanCell::BtnClick, this, btn);
  if (!heroVo || btn != gameObject()) return;
  // Unlike the advance trial, a hero held by another team is refused outright, with no offer to
  // move it.
  if (nowIndex != 0 && nowIndex != Steps::EditedIndex()) {
    Steps::Tip(Steps::kTipOtherTeam);
    return;
  }
  BuZhenHeroListCell::BtnClick(btn);
}

// ---- Weekly arena

std::vector<Prefab::Node> BuZhenHeroListXueZhanCell::ModeParts() {
  VEYRUN_HOTFIX(&BuZhenHeroListXueZhanCell::ModeParts);
  using namespace Prefab;
  return {Node("objZhuZhan").At(-40, -40).Inactive().Add(Sprite().Size(40, 30)).Bind(
      &BuZhenHeroListXueZhanCell::objZhuZhan)};
}

void BuZhenHeroListXueZhanCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenHeroListXueZhanCell::ShowView, this);
  BuZhenHeroListCell::ShowView();
  // The mark is also the state that BtnClick reads, so it is set on every drawing that has a hero.
  if (heroVo) ShowObject(objZhuZhan, Steps::AssistPlace(heroVo->index) >= 0);
}

void BuZhenHeroListXueZhanCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroListXueZhanCell::BtnClick, this, btn);
  if (!heroVo || btn != gameObject()) return;
  if (Steps::XueZhanLocked()) {
    Steps::Tip(Steps::kTipXueZhanLocked);
    return;
  }
  Engine::GameObject* mark = objZhuZhan.Get();
  // A missing mark counts as not assisting, and the tap passes without a question.
  if (!mark || !mark->activeSelf()) {
    BuZhenHeroListCell::BtnClick(btn);
    return;
  }
  Engine::Ref<BuZhenHeroListXueZhanCell> self(this);
  Steps::Ask(Steps::kAskZhuZhan, [self] {
    BuZhenHeroListXueZhanCell* cell = self.Get();
    // While the question was open the cell may have been destroyed or emptied, and the assists may
    // have changed. The place is therefore looked up again, and no removal is sent if the hero no
    // longer assists.
    if (!cell || !cell->heroVo) return;
    // The removal goes first, so the server frees the hero before it is placed.
    if (const int32_t place = Steps::AssistPlace(cell->heroVo->index); place >= 0)
      Steps::SendAssistRemoval(place, cell->heroVo->index);
    cell->BuZhenHeroListCell::BtnClick(cell->gameObject());
  });
}

// ---- Row templates

void BuZhenModeRows::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BuZhenModeRows::Install, scope);
  // The template is registered under the same RowTemplate path from which Row takes the node name,
  // so the type passed to add and the type inside the describer must agree.
  const auto add = [&scope](int32_t type, Prefab::Describer describe) {
    Prefab::Register(scope, BuZhenHeroList::RowTemplate(type), std::move(describe));
  };
  add(BattleTypeDefine::SHENYUAN, [] { return Row<BuZhenHeroListShenYuanCell>(BattleTypeDefine::SHENYUAN); });
  add(BattleTypeDefine::JINJIESHILIAN,
      [] { return Row<BuZhenHeroJinJieShiLianCell>(BattleTypeDefine::JINJIESHILIAN); });
  add(BattleTypeDefine::WEIMIANZHANYUXUAN,
      [] { return Row<BuZhenHeroListWeiMianZhanCell>(BattleTypeDefine::WEIMIANZHANYUXUAN); });
  add(BattleTypeDefine::XUEZHAN, [] { return Row<BuZhenHeroListXueZhanCell>(BattleTypeDefine::XUEZHAN); });
}

}  // namespace Veyrun
