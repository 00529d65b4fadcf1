/*
 * Shows one assist slot and answers its tap. Create stores the slot, hero and battle count, then
 * ShowView derives the lock and redraws from those fields, so it can be run again whenever they
 * change. Awake only connects the button.
 */
#include "ui/battle/formation/XueZhanZhuZhanCell.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "base/NumberFormat.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

std::vector<Prefab::Node> XueZhanZhuZhanCell::Parts() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Parts);
  using namespace Prefab;
  using C = XueZhanZhuZhanCell;
  std::vector<Node> parts;
  // The lock and active parts, with the icon and mark inside, start inactive, so neither look
  // appears before ShowView picks one.
  parts.push_back(Node("bg").Add(Sprite().Size(100, 100)).Add(Button()).Bind(&C::btnCell));
  parts.push_back(Node("objLock").Inactive().Bind(&C::objLock).Children({
      Node("txtLock").Add(Label().Size(100, 30), &C::txtLock),
  }));
  parts.push_back(Node("objActive").Inactive().Bind(&C::objActive).Children({
      BattleResultParts::HeroIconNode("heroIcon", &C::heroIcon, 90).At(0, 10).Inactive(),
      Node("objWeiShangZhen").Inactive().Add(Sprite().Size(60, 60)).Bind(&C::objWeiShangZhen),
      Node("txtAdd").At(0, -40).Add(Label().Size(100, 30), &C::txtAdd),
  }));
  return parts;
}

Prefab::Node XueZhanZhuZhanCell::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Describe);
  using namespace Prefab;
  return std::move(Node("XueZhanZhuZhanCell").Add(Script<XueZhanZhuZhanCell>()).Children(Parts()));
}

const StaticXueZhanZhuZhanVo* XueZhanZhuZhanCell::BonusOf(const HeroVo& hero) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::BonusOf, hero);
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo* row = hero.staticHeroVo();
  if (!t || !row || !t->staticHeroShengXingPool || !t->staticXueZhanZhuZhanPool) return nullptr;
  // The bonus table has two keys. A hero of colour 4 whose star row has lLevel 2 is looked up as
  // (4, 2), so star rows sharing an lLevel give the same bonus.
  const StaticHeroShengXingVo* star = t->staticHeroShengXingPool->GetStaticDataVo(hero.xing);
  return star ? t->staticXueZhanZhuZhanPool->GetStaticDataVo(row->color, star->lLevel) : nullptr;
}

void XueZhanZhuZhanCell::Awake() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Awake, this);
  // The handler is looked up at tap time, so onTap can be set before or after this runs.
  BindClick(btnCell.Get(), [this](Engine::GameObject*) { BtnClick(); });
}

void XueZhanZhuZhanCell::Create(int32_t slot, HeroVo* hero, int32_t battles) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Create, this, slot, hero, battles);
  index = slot;
  // Held as a tracked reference: if the hero goes away, the next ShowView draws the slot as
  // unfilled.
  heroVo = hero;
  totalBattleNum = battles;
  ShowView();
}

void XueZhanZhuZhanCell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::ShowView, this);
  const StaticDataPool* t = StaticDataPool::instance;
  // If the opening row asks for 10 battles, 9 leave the slot locked and 10 open it.
  const StaticXueZhanZhuZhanOpenVo* open =
      t && t->staticXueZhanZhuZhanOpenPool ? t->staticXueZhanZhuZhanOpenPool->GetStaticDataVo(index) : nullptr;
  // A slot without an opening row is open: nothing says it waits.
  locked = open && totalBattleNum < open->battleTime;
  ShowObject(objLock, locked);
  ShowObject(objActive, !locked);
  // Reading `open` is valid here because `locked` can be true only when the row exists.
  if (Ui::Label* label = txtLock.Get()) label->text = locked ? std::to_string(open->battleTime) : "";
  HeroVo* hero = heroVo.Get();
  const StaticXueZhanZhuZhanVo* bonus = !locked && hero ? BonusOf(*hero) : nullptr;
  // Emptied when there is no bonus, so a reused cell does not keep the previous hero's figure.
  if (Ui::Label* label = txtAdd.Get()) label->text = bonus ? NumberFormat::General(bonus->add) + "%" : "";
  // The portrait and mark sit under the hidden active part, so a locked slot can leave them stale.
  if (locked) return;
  if (HeroIcon* icon = heroIcon.Get()) {
    icon->gameObject()->SetActive(hero != nullptr);
    icon->Create(hero);
  }
  ShowObject(objWeiShangZhen, !hero);
}

void XueZhanZhuZhanCell::BtnClick() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::BtnClick, this);
  // A handler replaces the default completely; the assist screen is not opened as well.
  if (onTap) {
    onTap(this);
    return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanZhuZhanPanel);
}

}  // namespace Veyrun
