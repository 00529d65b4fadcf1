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
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

std::vector<Prefab::Node> XueZhanZhuZhanCell::Parts() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Parts);
  using namespace Prefab;
  using C = XueZhanZhuZhanCell;
  std::vector<Node> parts;
  parts.push_back(Node("bg").Add(Sprite().Size(100, 100)).Add(Button()).Bind(&C::btnCell));
  parts.push_back(Node("objLock").Inactive().Bind(&C::objLock).Children({
      Node("txtLock").Add(Label().Size(100, 30), &C::txtLock),
  }));
  parts.push_back(Node("objNoHero").Inactive().Add(Sprite().Size(60, 60)).Bind(&C::objNoHero));
  parts.push_back(Node("objHero").Inactive().Bind(&C::objHero).Children({
      Node("txtName").At(0, 20).Add(Label().Size(100, 30), &C::txtName),
      Node("txtAdd").At(0, -30).Add(Label().Size(100, 30), &C::txtAdd),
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
  const StaticHeroShengXingVo* star = t->staticHeroShengXingPool->GetStaticDataVo(hero.xing);
  return star ? t->staticXueZhanZhuZhanPool->GetStaticDataVo(row->color, star->lLevel) : nullptr;
}

void XueZhanZhuZhanCell::Awake() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Awake, this);
  BindClick(btnCell.Get(), [this](Engine::GameObject*) { BtnClick(); });
}

void XueZhanZhuZhanCell::Create(int32_t slot, HeroVo* hero, int32_t totalBattleNum) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::Create, this, slot, hero, totalBattleNum);
  index = slot;
  heroVo = hero;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticXueZhanZhuZhanOpenVo* open =
      t && t->staticXueZhanZhuZhanOpenPool ? t->staticXueZhanZhuZhanOpenPool->GetStaticDataVo(slot) : nullptr;
  // A slot without an opening row is open: nothing says it waits.
  locked = open && totalBattleNum < open->battleTime;
  ShowObject(objLock, locked);
  ShowObject(objNoHero, !locked && !hero);
  ShowObject(objHero, !locked && hero);
  if (Ui::Label* label = txtLock.Get()) label->text = locked ? std::to_string(open->battleTime) : "";
  if (locked || !hero) return;
  const StaticHeroVo* row = hero->staticHeroVo();
  if (Ui::Label* label = txtName.Get()) label->text = row ? row->name : "";
  const StaticXueZhanZhuZhanVo* bonus = BonusOf(*hero);
  if (Ui::Label* label = txtAdd.Get()) label->text = bonus ? NumberFormat::General(bonus->add) + "%" : "";
}

void XueZhanZhuZhanCell::BtnClick() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanCell::BtnClick, this);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanZhuZhanPanel);
}

}  // namespace Veyrun
