#pragma once
// What the damage-battle result screens of the boss raid and the deification trial share: the
// MVP portrait and its show in the result scene, the damage count-up and its steps, the row of
// drop cells, the result buttons and the closing of the battle screens.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/FrameCenterManager.h"
#include "core/DropVo.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Assets {
struct Asset;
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

// Starts the damage count-up of a result screen P: the damage block shows nowDamage and plays in;
// below targetDamage the figure counts up over stopTime, `onFrame` (the screen's frame step,
// TickDamageCountUp) showing it each frame. Nothing while the screen's content (objUI) is hidden.
template <class P>
void StartDamageCountUp(P& panel, void (P::*onFrame)()) {
  Engine::GameObject* content = panel.objUI.Get();
  if (!content || !content->activeInHierarchy()) return;
  if (Ui::Label* label = panel.txtDamage.Get()) label->text = std::to_string(panel.nowDamage);
  ShowObject(panel.groupDamage, true);
  if (TweenController* tween = panel.tweenDamage.Get()) tween->PlayForward();
  if (panel.nowDamage >= panel.targetDamage) return;
  panel.stopTargetTime = Engine::Time::realtimeSinceStartup() + panel.stopTime;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(panel.gameObject(), FrameAction::Make(&panel, onFrame));
}

// One frame of the count-up: the figure at the time now.
template <class P>
void TickDamageCountUp(P& panel) {
  const float now = Engine::Time::realtimeSinceStartup();
  const int64_t shown = CountUpAt(panel.nowDamage, panel.targetDamage, now, panel.stopTargetTime, panel.stopTime);
  if (Ui::Label* label = panel.txtDamage.Get()) label->text = std::to_string(shown);
}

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

// The MVP of the screen P's battle on its portrait and, on a 3D screen, its show (`onEnded` run as
// it ends); whether the show plays.
template <class P>
bool ShowMvp(P& panel, const std::string& owner, void (P::*onEnded)()) {
  const StaticHeroVo* hero = ShowMvpIcon(owner, panel.battleModel.get(), panel.heroIconMVP.Get());
  if (!panel.bl3dPanel) return false;
  PlayMvpShowFor(panel, owner, hero, onEnded);
  return true;
}

// As the MVP show of the screen P ends: the show's sound `sound`, the skip button gone, the wait
// mark shown until the battle's end is known.
template <class P>
void EndMvpShow(P& panel, const char* sound) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(sound, 1);
  ShowObject(panel.btnSkip, false);
  panel.playEnd = true;
  ShowObject(panel.objWait, true);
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

// The drops block of a result screen P shown and played in, the last battle's drops in its dropVos
// and the empty mark without any; whether there are drops.
template <class P>
bool ShowDrops(P& panel) {
  ShowObject(panel.groupItem, true);
  if (TweenController* tween = panel.tweenItem.Get()) tween->PlayForward();
  panel.dropVos = BattleDrops();
  ShowObject(panel.groupEmpty, panel.dropVos.empty());
  return !panel.dropVos.empty();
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
