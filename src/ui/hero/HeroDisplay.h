#pragma once
// What the roster cells and the detail screen show alike: the star row, the rank badge, and
// whether a hero stands in the default main formation; and the back button of the full-screen
// hero screens.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroWeiJieVo;

namespace HeroDisplay {

// The table gaps a screen has logged, by table and hero index, so a redraw does not repeat them.
using LoggedGaps = std::set<std::pair<char, int32_t>>;

// Sprite i of a row showing n stars: grey from n on, gold while fewer than six remain, red beyond.
std::string StarSprite(int32_t i, int32_t n);
// The star count of the hero (the tier of its star row); -1, logged once per hero and screen, without a row.
int32_t StarCount(const HeroVo& hero, LoggedGaps& logged);
// The star sprites of the hero; a hero without a star row leaves them empty.
void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, const HeroVo& hero, LoggedGaps& logged);
// The rank row of the hero's level; null, logged once per hero and screen, without one.
const StaticHeroWeiJieVo* RankRow(const HeroVo& hero, LoggedGaps& logged);
// The default main formation has a slot holding the hero's index.
bool InFormation(const HeroVo& hero);
// Any of the hero's growth tips.
bool AnyTip(const HeroVo& hero);
// The back button of a full-screen hero screen (roster, hero, main character): its close
// background, which leads back to where the screen was opened from.
Prefab::Node BackButton();

}  // namespace HeroDisplay

}  // namespace Veyrun
