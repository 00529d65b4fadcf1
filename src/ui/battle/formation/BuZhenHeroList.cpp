#include "ui/battle/formation/BuZhenHeroList.h"

#include <algorithm>

#include "base/HotFix.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {

void BuZhenHeroList::UpdateView(bool sort) {
  VEYRUN_HOTFIX(&BuZhenHeroList::UpdateView, this, sort);
  if (heroList.empty())
    if (HeroModel* heroes = ModelOf(&ModelSet::heroModel)) heroList = heroes->heros;
  std::erase(heroList, nullptr);
  if (sort)
    std::stable_sort(
        heroList.begin(), heroList.end(),
        [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) { return a->zhanli > b->zhanli; });
  sorted = sort;
  ++views;
}

}  // namespace Veyrun
