/*
 * Compares two heroes by power alone, or by a chain of criteria in which each decides only when
 * those before it tie. Formation membership is looked up again for each comparison, so it must not
 * change while a sort runs.
 */
#include "models/hero/SortTool.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {

namespace {

// Higher first.
int32_t Descending(int64_t a, int64_t b) { return a > b ? -1 : (a < b ? 1 : 0); }

// A missing link anywhere from the data pool to the main formation counts as not being in it.
bool InDefaultFormation(const HeroVo& hero) {
  DataPool* root = DataPool::instance;
  BuZhenModel* formations = root && root->models ? root->models->buZhenModel.get() : nullptr;
  if (!formations) return false;
  std::shared_ptr<BuZhenVo> main = formations->GetBuZhenVo(formations->defaultMainIndex);
  return main && main->GetPosByHero(hero.index) != nullptr;
}

}  // namespace

int32_t SortTool::SortHeroVoByZhanLi(const HeroVo& h1, const HeroVo& h2) {
  VEYRUN_HOTFIX(&SortTool::SortHeroVoByZhanLi, h1, h2);
  return Descending(h1.zhanli, h2.zhanli);
}

int32_t SortTool::SortHero(const HeroVo& h1, const HeroVo& h2) {
  VEYRUN_HOTFIX(&SortTool::SortHero, h1, h2);
  const bool in1 = InDefaultFormation(h1);
  const bool in2 = InDefaultFormation(h2);
  if (in1 != in2) return in1 ? -1 : 1;
  // A non-zero order is true as a condition, so ties fall through: power 500 against 500 with
  // guardian stars 2 and 3 gives 1, and the second hero goes first.
  if (int32_t order = Descending(h1.zhanli, h2.zhanli)) return order;
  if (int32_t order = Descending(h1.shouhuxing, h2.shouhuxing)) return order;
  return Descending(h1.index, h2.index);
}

}  // namespace Veyrun
