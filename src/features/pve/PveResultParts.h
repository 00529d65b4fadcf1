#pragma once
// What the damage-battle result screens of the boss raid and the deification trial share: the
// MVP portrait and its show in the result scene, the damage count-up, the row of drop cells, the
// result buttons and the closing of the battle screens.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class BasePanel;
class BattleModel;
class BattleResultScene;
class DropItem;
class HeroIcon;
struct StaticHeroVo;

namespace PveResultParts {

inline constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";

// The figure at fraction f (0..1) of a count-up: from + (to − from) × f in single precision,
// truncated toward zero and kept inside the 64-bit range.
int64_t CountUpFigure(int64_t from, int64_t to, float f);
// The figure shown at `now` of a count-up that lasts `duration` and ends at `endTime`.
int64_t CountUpAt(int64_t from, int64_t to, float now, float endTime, float duration);

// The MVP's hero row (null, with a warning naming `owner`, when the table has none) shown on `icon`.
const StaticHeroVo* ShowMvpIcon(const std::string& owner, const BattleModel* battle, HeroIcon* icon);

// Loads the result scene and plays the hero's show-up in it. `onScene` gets the scene once it is
// there and `onEnded` runs when the show ends, or at once when no scene can be shown; neither runs
// once `panel` is gone, and a scene arriving after it is destroyed.
void PlayMvpShow(const std::string& owner, Engine::Ref<BasePanel> panel, const StaticHeroVo* hero,
                 std::function<void(BattleResultScene&)> onScene, std::function<void()> onEnded);

// PlayMvpShow for a result screen: the scene kept in its battleResultScene, `onEnded` (one of its
// methods) run when the show ends.
template <class P>
void PlayMvpShowFor(P& panel, const std::string& owner, const StaticHeroVo* hero, void (P::*onEnded)()) {
  Engine::Ref<P> self(&panel);
  PlayMvpShow(
      owner, Engine::Ref<BasePanel>(&panel), hero,
      [self](BattleResultScene& scene) {
        if (P* p = self.Get()) p->battleResultScene = &scene;
      },
      [self, onEnded] {
        if (P* p = self.Get()) (p->*onEnded)();
      });
}

// The drops of the last battle record, equal items combined.
std::vector<DropVo> BattleDrops();

// The drop cell template loaded for `panel`; `onLoaded` gets it (null when missing), not once the
// panel is gone.
void LoadDropCellTemplate(BasePanel* panel, std::function<void(const Assets::Asset*)> onLoaded);

// The same for a result screen: `place` (one of its methods) gets the template.
template <class P>
void LoadDropCellTemplate(P& panel, void (P::*place)(const Assets::Asset*)) {
  Engine::Ref<P> self(&panel);
  LoadDropCellTemplate(&panel, [self, place](const Assets::Asset* asset) {
    if (P* p = self.Get()) (p->*place)(asset);
  });
}

// One drop cell per entry of `drops` under `row`, kept in `cells`; centred below
// `leftAlignedFrom` cells, left-aligned from there.
void PlaceDropCells(const std::string& owner, Ui::Widget* row, const Assets::Asset* cellTemplate,
                    const std::vector<DropVo>& drops, std::vector<Engine::Ref<DropItem>>& cells,
                    size_t leftAlignedFrom);

// The cells fly to the bag as the screen closes.
void FlyToBag(const std::vector<Engine::Ref<DropItem>>& cells);

struct ResultButtons {
  Engine::GameObject* log = nullptr;
  Engine::GameObject* skip = nullptr;
  Engine::GameObject* setting = nullptr;
};
// Skip ends the show, setting opens the MVP setting screen, log runs `openLog`.
void OnResultButton(Engine::GameObject* button, const ResultButtons& buttons, BattleResultScene* scene,
                    const std::function<void()>& openLog);

// As a result screen goes: the result scene (for a 3D screen), the battle screen and the
// screen's timed calls.
void CloseBattleScreens(BasePanel& panel);

// The damage block, bound to the owner's groupDamage, tweenDamage and txtDamage.
template <class P>
Prefab::Node DamageGroupNode(float y) {
  using namespace Prefab;
  return std::move(Node("groupDamage")
                       .At(0, y)
                       .Bind(&P::groupDamage)
                       .Add(Script<TweenController>(), &P::tweenDamage)
                       .Add(TweenScale({0.5f, 0.5f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                       .Children({
                           Node("title").At(0, 40).Add(Label("造成伤害")),
                           Node("txtDamage").Add(Label().Size(400, 50).FontSize(40), &P::txtDamage),
                       }));
}

// The drops block, bound to the owner's groupItem, tweenItem, widgetItem and groupEmpty.
template <class P>
Prefab::Node DropGroupNode(float y) {
  using namespace Prefab;
  return std::move(Node("groupItem")
                       .At(0, y)
                       .Bind(&P::groupItem)
                       .Add(Script<TweenController>(), &P::tweenItem)
                       .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                       .Children({
                           Node("title").At(0, 120).Add(Label("获得奖励")),
                           Node("widgetItem").Add(Widget().Size(600, 110), &P::widgetItem),
                           Node("groupEmpty").Add(Label("本次未获得奖励")).Bind(&P::groupEmpty),
                       }));
}

}  // namespace PveResultParts

}  // namespace Veyrun
