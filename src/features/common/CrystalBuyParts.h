#pragma once
// What the screens that sell a count of something for diamonds or plane crystals share: reading
// the typed count, the crystal recharge offer to point at when crystals fall short, and the goal
// guide that points at it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

struct StaticChongZhiJieJingVo;

namespace CrystalBuyParts {

// The typed count: 0 when it is not a whole number, saturated past 64 bits.
int64_t ReadCount(const std::string& text);

// The recharge offer shown beside the price, and the bar that shows it.
struct Offer {
  std::shared_ptr<const StaticChongZhiJieJingVo> row;
  Engine::Transform* bar = nullptr;
};

// Hides every bar, then shows the first when `held` crystals pay `price`; otherwise the first
// offer (bar i is recharge i + 1) whose crystals and bonus cover the shortfall, else the last
// bar with recharge 6. `pointWithoutRow`: the last bar is still pointed at when recharge 6 has
// no row. Missing rows are logged under `owner`.
Offer PickRecharge(const std::string& owner, int64_t price, int64_t held,
                   const std::vector<Engine::Ref<Engine::GameObject>>& bars, bool pointWithoutRow);

// Opens the goal guide just below `bar` ("点击充值"); nothing without a bar.
void ShowGuide(const std::string& owner, Engine::Transform* bar);

}  // namespace CrystalBuyParts
}  // namespace Veyrun
