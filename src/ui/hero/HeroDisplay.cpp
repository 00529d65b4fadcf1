/*
 * Turns a hero's table rows and saved state into what the hero screens draw: star sprite names,
 * the rank row, formation membership and a combined tip flag. Lookups go through the global table
 * pool and the formation model, and each tolerates either being absent. The caller owns the set of
 * logged gaps and passes it in, so how long a missing row stays silent depends on how long that
 * set lives.
 */
#include "ui/hero/HeroDisplay.h"

#include <set>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::HeroDisplay {

namespace {

// One line per hero and table, however often the hero is redrawn.
void LogOnce(const char* what, const HeroVo& hero, int32_t value, LoggedGaps& logged) {
  // The key is the first letter of `what` plus the hero index, so "star" and "rank" stay apart; a
  // further label needs its own initial.
  if (!logged.insert({what[0], hero.index}).second) return;
  Engine::Debug::LogError(std::string("hero ") + std::to_string(hero.index) + ": no " + what + " row for " +
                          std::to_string(value) + "; it is left empty");
}

}  // namespace

// With n = 7, sprites 0 and 1 have 7 and 6 left and turn red, while 2 to 4 have 5 or fewer and
// turn gold.
std::string StarSprite(int32_t i, int32_t n) {
  if (i >= n) return "TY_xinghui";
  return n - i < 6 ? "TY_xingjin" : "TY_xinghong";
}

int32_t StarCount(const HeroVo& hero, LoggedGaps& logged) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroShengXingVo* row =
      tables && tables->staticHeroShengXingPool ? tables->staticHeroShengXingPool->GetStaticDataVo(hero.xing) : nullptr;
  // A missing pool ends here too. The result is -1 because 0 is a valid count that draws a grey
  // row.
  if (!row) {
    LogOnce("star", hero, hero.xing, logged);
    return -1;
  }
  return row->lLevel;
}

void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, const HeroVo& hero, LoggedGaps& logged) {
  const int32_t n = StarCount(hero, logged);
  // A negative n is caught before StarSprite, which would answer grey for it at each position.
  for (size_t i = 0; i < sprites.size(); ++i)
    if (Ui::Sprite* star = sprites[i].Get()) star->spriteName = n < 0 ? "" : StarSprite(static_cast<int32_t>(i), n);
}

const StaticHeroWeiJieVo* RankRow(const HeroVo& hero, LoggedGaps& logged) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJieVo* row =
      tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(hero.level) : nullptr;
  if (!row) LogOnce("rank", hero, hero.level, logged);
  return row;
}

bool InFormation(const HeroVo& hero) {
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (!formations) return false;
  // Only a saved formation holds heroes; asking for the default one would build an empty one each time.
  const std::shared_ptr<BuZhenVo> main = formations->GetSavedBuZhenVo(formations->defaultMainIndex);
  // No saved formation counts as standing in none.
  if (!main) return false;
  for (const BuZhenPosVo& pos : main->poses)
    if (pos.heroIndex == hero.index) return true;
  return false;
}

bool AnyTip(const HeroVo& hero) {
  return hero.equipTip || hero.qingyiTip || hero.shenhuaTip || hero.shenqiTip || hero.shouhuxingTip ||
         hero.starTip || hero.weiJieTip || hero.baoshiTip;
}

Prefab::Node BackButton() {
  VEYRUN_HOTFIX(&BackButton);
  using namespace Prefab;
  return std::move(Node("btnClose")
                       .At(-320, 600)
                       .Add(Sprite().Size(80, 80))
                       .Add(BoxCollider({80, 80, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

}  // namespace Veyrun::HeroDisplay
