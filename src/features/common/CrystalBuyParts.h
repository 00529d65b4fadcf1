#pragma once
// What the screens that sell a count of something for diamonds or plane crystals share: the
// player's diamonds and crystals, the tip line, the step buttons and the row of recharge bars,
// reading and settling the typed count, the crystal recharge offer to point at when crystals fall short, and the goal
// guide that points at it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Input;
}

namespace Veyrun {

struct StaticChongZhiJieJingVo;

namespace CrystalBuyParts {

// The player's diamonds and plane crystals; 0 without the role.
int64_t Diamonds();
int64_t Crystals();
// A tip line, e.g. the currency that falls short.
void Tip(const std::string& text);

// A count step button (min, minus, plus, max …) bound to the screen's `field`.
template <class P>
Prefab::Node StepButton(const char* name, Engine::Ref<Engine::GameObject> P::*field, float x, float y) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(70, 60)).Add(BoxCollider({70, 60, 0})).Add(Button()).Bind(field));
}

// The `rows` recharge bars bound to the screen's `barList`, in a grid under "bars" at height `y`.
// The guide works out a bar's place in its grandparent, so the grid sits in "bars".
template <class P>
Prefab::Node RechargeBars(std::vector<Engine::Ref<Engine::GameObject>> P::*barList, int rows, float y) {
  using namespace Prefab;
  Node grid = Node("grid").Add(Grid(150, 180, rows));
  grid.Children({Node("bar").Add(Sprite().Size(140, 170)).Bind(barList).Repeat(rows)});
  return std::move(Node("bars").At(-375, y).Children({std::move(grid)}));
}

// The typed count: 0 when it is not a whole number, saturated past 64 bits.
int64_t ReadCount(const std::string& text);

// What a typed count comes to against the `most` that may be bought: below 1 the field is to read
// 1, above `most` it is to read `most` (`rewrite`, 0 when it stays as typed); otherwise the count
// to take, which is 1 while nothing may be bought.
struct Typed {
  int64_t rewrite = 0;
  int32_t count = 1;
};
Typed Settle(const std::string& text, int32_t most);

// Writes `value` into the field, which raises its change; false when there is no field or it
// holds that text already (no change is raised, so the caller settles the count itself).
bool Write(Ui::Input* input, int64_t value);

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
