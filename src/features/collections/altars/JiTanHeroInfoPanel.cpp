/*
 * Builds and fills a popup that breaks a hero's altar points down by kind. One table drives both
 * halves: the panel's Describe makes a cell for each entry, and a cell's Create uses the entry of
 * its type to find the level on the hero and the points column. Filling starts at the panel's
 * Create, which passes the hero to the icon and the cells; a cell then sets its level text through
 * ShowLevel, its points and its open or locked icon. Values are read during Create, so a later
 * change to the hero shows only after another Create.
 */
#include "features/collections/altars/JiTanHeroInfoPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "features/collections/altars/AltarParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using C = JiTanHeroInfoAttCell;

// Per kind: the hero's raw level and the points column of "Config/YingLingJiTanDian".
struct Kind {
  // The key for KindOf, matched against the cell's `type`. It also gives the cell its name and
  // height in the panel, so no two entries may share a value.
  int32_t type;
  const char* name;
  // Pointers to members, so that one piece of code in Create can read the level and the points of
  // whichever kind the cell has.
  int32_t HeroVo::*level;
  int32_t StaticJiTanExpVo::*points;
};

// The pairing in a row is what counts, as the names do not run parallel: shipinLevel goes with
// xieziExp and shouhuxing with shengeExp. A new kind needs an entry here for its cell and points,
// and a case in ShowLevel for its text.
constexpr Kind kKinds[] = {
    {C::kRank, "rank", &HeroVo::level, &StaticJiTanExpVo::levelExp},
    {C::kWeapon, "weapon", &HeroVo::wuqiLevel, &StaticJiTanExpVo::wuqiExp},
    {C::kClothes, "clothes", &HeroVo::yifuLevel, &StaticJiTanExpVo::yifuExp},
    {C::kAccessory, "accessory", &HeroVo::shipinLevel, &StaticJiTanExpVo::xieziExp},
    {C::kArtifact, "artifact", &HeroVo::shenqi, &StaticJiTanExpVo::shenqiExp},
    {C::kGuardian, "guardian star", &HeroVo::shouhuxing, &StaticJiTanExpVo::shengeExp},
    {C::kDeification, "deification", &HeroVo::shenhua, &StaticJiTanExpVo::shenhuaExp},
};

// Null for a type outside the table; Create then shows 0 points.
const Kind* KindOf(int32_t type) {
  for (const Kind& kind : kKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// The equipment row of (the template's piece id, level) as "tier+step".
const StaticEquipVo* EquipRow(const HeroVo& hero, int32_t StaticHeroVo::*piece, int32_t level) {
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo* row = hero.staticHeroVo();
  // Without the pool or the hero's template there is nothing to look up, and ShowLevel passes the
  // null on as false.
  if (!t || !t->staticEquipPool || !row) return nullptr;
  // Two keys are needed: the template says which piece the hero has, the level which row of that
  // piece.
  return t->staticEquipPool->GetStaticDataVo(row->*piece, level);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// JiTanHeroInfoAttCell

Prefab::Node JiTanHeroInfoAttCell::Describe(const std::string& name, int32_t type) {
  VEYRUN_HOTFIX(&JiTanHeroInfoAttCell::Describe, name, type);
  using namespace Prefab;
  // The type is captured by value, so the setup function does not depend on this call's arguments.
  // The open and lock sprites share one position, which works because Create shows one and hides
  // the other.
  return std::move(Node(name)
                       .Add(Widget().Size(560, 70))
                       .Add(Script<C>([type](C& cell) { cell.type = type; }))
                       .Children({
                           Node("txtLevel").At(-60, 0).Add(Label().Size(200, 30), &C::txtLevel),
                           Node("txtYingLingZhi").At(160, 0).Add(Label().Size(120, 30), &C::txtYingLingZhi),
                           Node("objOpen").At(-230, 0).Add(Sprite().Size(50, 50)).Bind(&C::objOpen),
                           Node("objLock").At(-230, 0).Add(Sprite().Size(50, 50)).Bind(&C::objLock),
                       }));
}

// Writes the level in the form of its kind and returns whether a config row was found. `lockLevel`
// takes the hero's raw level, not the tier on display, and is written only when the result is
// true.
bool JiTanHeroInfoAttCell::ShowLevel(const HeroVo& hero, int32_t& lockLevel) {
  VEYRUN_HOTFIX(&JiTanHeroInfoAttCell::ShowLevel, this, hero, lockLevel);
  const StaticDataPool* t = StaticDataPool::instance;
  if (!t) return false;
  switch (type) {
    case kRank: {
      const StaticHeroWeiJieVo* row =
          t->staticHeroWeiJiePool ? t->staticHeroWeiJiePool->GetStaticDataVo(hero.level) : nullptr;
      if (!row) return false;
      SetText(txtLevel, AltarParts::RankText(row->lLevel, row->sLevel));
      lockLevel = hero.level;
      return true;
    }
    case kWeapon:
    case kClothes:
    case kAccessory: {
      // Level and piece have to be picked by the same type, since the row is looked up with both;
      // mixing them would show another piece's tier.
      const int32_t level = type == kWeapon ? hero.wuqiLevel : type == kClothes ? hero.yifuLevel : hero.shipinLevel;
      int32_t StaticHeroVo::*piece = type == kWeapon    ? &StaticHeroVo::wuqiId
                                     : type == kClothes ? &StaticHeroVo::yifuId
                                                        : &StaticHeroVo::shipinId;
      const StaticEquipVo* row = EquipRow(hero, piece, level);
      if (!row) return false;
      SetText(txtLevel, AITool::GetWeiJie(row->lLevel) + "+" + std::to_string(row->sLevel));
      lockLevel = level;
      return true;
    }
    case kArtifact: {
      const StaticHeroShenQiUpVo* row =
          t->staticHeroShenQiUpPool ? t->staticHeroShenQiUpPool->GetStaticDataVo(hero.shenqi) : nullptr;
      if (!row) return false;
      SetText(txtLevel, AltarParts::RankText(row->lLevel, row->sLevel));
      lockLevel = hero.shenqi;
      return true;
    }
    case kGuardian: {
      const StaticHeroShouHuXingLevelVo* row = t->staticHeroShouHuXingLevelPool
                                                   ? t->staticHeroShouHuXingLevelPool->GetStaticDataVo(hero.shouhuxing)
                                                   : nullptr;
      if (!row) return false;
      // The guardian-star tiers are named one above the rank tiers of the same number.
      SetText(txtLevel, AltarParts::RankText(row->lLevel + 1, row->sLevel));
      lockLevel = hero.shouhuxing;
      return true;
    }
    case kDeification: {
      const StaticShenHuaPool* pool = t->staticShenHuaPool.get();
      const StaticShenHuaVo* row = pool ? pool->GetStaticDataVo(hero.shenhua) : nullptr;
      if (!row) return false;
      // The last row's tier counts as 100%, so the pool has to end with the highest tier. Tier 3
      // of 8 gives 300 / 8 = 37, the fraction being cut off. The product is formed in 64 bits so
      // that it cannot overflow, and a last tier of 0 gives 0 instead of a division by zero.
      const int32_t lastTier = pool->datapool.empty() ? 0 : pool->datapool.back().lLevel;
      const int32_t percent = lastTier == 0 ? 0 : static_cast<int32_t>(int64_t{row->lLevel} * 100 / lastTier);
      SetText(txtLevel, std::to_string(percent) + "%");
      lockLevel = hero.shenhua;
      return true;
    }
    default: return false;
  }
}

void JiTanHeroInfoAttCell::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&JiTanHeroInfoAttCell::Create, this, hero);
  heroVo = hero;
  // With no hero the texts and icons stay as they were.
  if (!hero) return;
  int32_t lockLevel = 0;
  const Kind* kind = KindOf(type);
  // A level without a config row counts as locked, and the level label is left untouched.
  if (!ShowLevel(*hero, lockLevel)) lockLevel = 0;
  if (!kind) {
    SetText(txtYingLingZhi, "0");
  } else {
    // The points table is shared: a kind looks up the row of its own level and takes its own
    // column. A weapon at level 12 reads wuqiExp in row 12, clothes at level 5 read yifuExp in row
    // 5.
    const int32_t level = hero->*(kind->level);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJiTanExpVo* row = t && t->staticJiTanExpPool ? t->staticJiTanExpPool->GetStaticDataVo(level) : nullptr;
    if (!row)
      Engine::Debug::LogError("JiTanHeroInfoAttCell: Config/YingLingJiTanDian has no row for " +
                              std::string(kind->name) + " level " + std::to_string(level) + "; hero " +
                              std::to_string(hero->templateId) + " shows 0 points");
    SetText(txtYingLingZhi, std::to_string(row ? row->*(kind->points) : 0));
  }
  // The icons follow the level and not the points, so an open kind can still show 0 points.
  ShowObject(objLock, lockLevel == 0);
  ShowObject(objOpen, lockLevel != 0);
}

// ---------------------------------------------------------------------------------------------
// JiTanHeroInfoPanel

Prefab::Node JiTanHeroInfoPanel::Describe() {
  VEYRUN_HOTFIX(&JiTanHeroInfoPanel::Describe);
  using namespace Prefab;
  using P = JiTanHeroInfoPanel;
  Node list = std::move(Node("cells").At(0, 60));
  std::vector<Node> rows;
  for (const Kind& kind : kKinds) {
    const std::string name = "cell" + std::to_string(kind.type);
    // Type 2 becomes "cell2" at 240 - 160 = 80, and the next type sits 80 lower. Cells are 70
    // high, which leaves a gap of 10.
    rows.push_back(C::Describe(name, kind.type).At(0, 240.0f - 80.0f * static_cast<float>(kind.type)));
    // Binding goes by node name, so it has to be the same string the row was described with. The
    // bindings are added in table order.
    list.BindAt(name, &P::cells);
  }
  // The rows go in before the list itself is moved into the panel's children below.
  list.Children(std::move(rows));
  return Node("JiTanHeroInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "JiTanHeroInfoPanel";
        panel.intPanelId = PANEL_ID::JiTanHeroInfoPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 820)).Add(BoxCollider({640, 820, 0})),
          Node("BtnClose")
              .At(290, 380)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          BattleResultParts::HeroIconNode("heroIcon", &P::heroIcon).At(-200, 300),
          Node("txtLevel").At(60, 300).Add(Label().Size(240, 32), &P::txtLevel),
          std::move(list),
      });
}

void JiTanHeroInfoPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&JiTanHeroInfoPanel::Create, this, hero);
  heroVo = hero;
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(hero);
  // The stored yinglingNum, not a sum of the points in the cells; empty without a hero.
  SetText(txtLevel, hero ? std::to_string(hero->yinglingNum) : "");
  for (const Engine::Ref<JiTanHeroInfoAttCell>& cell : cells)
    if (JiTanHeroInfoAttCell* c = cell.Get()) c->Create(hero);
}

}  // namespace Veyrun
