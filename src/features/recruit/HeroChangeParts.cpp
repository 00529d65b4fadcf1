/*
 * Builds the race filter row and tests heroes against the race and class filters.
 */
#include "features/recruit/HeroChangeParts.h"

#include <string>

#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::HeroChangeParts {

std::vector<Prefab::Node> RaceButtons() {
  using namespace Prefab;
  std::vector<Node> races;
  // Buttons 0 to 3 stand at x -120, -40, 40 and 120, and the captured i becomes the index of each
  // SelectBtn.
  for (int i = 0; i < 4; ++i)
    races.push_back(Node("btn" + std::to_string(i))
                        .At(-120.0f + 80.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(70, 40))
                        .Add(Button())
                        .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects));
  return races;
}

bool Passes(const StaticHeroVo& hero, int32_t race, int32_t duty) {
  return (race == -1 || hero.zhongzu == race) && (duty == -1 || hero.duty == duty);
}

}  // namespace Veyrun::HeroChangeParts
