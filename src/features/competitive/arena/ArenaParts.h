#pragma once
// What the arena screens and the ranking rows share: the tier row of a score, the closed-arena
// step, the arena request, and the base of a row that unfolds into a player's team (portrait,
// main skills, heroes by formation cell).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class HeroVo;
class TanSuoTweenAlpha;
class TanSuoTweenHeight;
class SkillMainLevelVo;
struct StaticPVPVo;

namespace ArenaParts {

inline constexpr const char* kClosed = "0点至5点为结算时间，请在重新开启后进入";

// The tier row of an arena score (the last row outside every range); null without the table.
const StaticPVPVo* TierOf(int64_t score);
// False when the arena reports itself closed: the arena screen closes and the settlement dialog
// opens (`fullStop` adds the row's final "。").
bool CheckOpen(bool fullStop = false);
void Send(int32_t operate);
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);
// The sprite named, at its natural size when `natural`.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name, bool natural = true);
void ShowWidget(Ui::Widget* widget, bool shown);
// Logs `what` once per process for each `key`.
void LogOnce(const std::string& key, const std::string& what);

}  // namespace ArenaParts

// A list row showing another player's team that unfolds into its detail area: `tp` moves it,
// `ta` fades `widgetTween` (its object is the detail area), `th` grows `widgetTween2`.
class TeamBar : public EndlessScrollBar {
 public:
  Engine::Ref<Ui::Texture> iconHead;
  std::vector<Engine::Ref<Ui::Texture>> skillIcon;
  std::vector<Engine::Ref<HeroIcon>> heroIcon;
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<TanSuoTweenAlpha> ta;
  Engine::Ref<TanSuoTweenHeight> th;
  Engine::Ref<Ui::Widget> widgetTween;
  Engine::Ref<Ui::Widget> widgetTween2;
  Engine::Ref<Engine::GameObject> objOpen;  // optional fold marks
  Engine::Ref<Engine::GameObject> objClose;
  CellAssets assetHandles;

  // The folded background that grows (`th`) and the detail area holding `heroes` hero icons and
  // `skills` skill slots, as the rows lay them out.
  static Prefab::Node Background(int width, int folded, int unfolded);
  static Prefab::Node Detail(int width, int folded, int unfolded, int heroes, int skills);

  void Start() override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;

  // The portrait of a hero template; left as it is without its row.
  void ShowPortrait(int32_t templateId, const char* who);
  // Slot i shows skill i's icon; `hideMissing`: a skill without its row hides its slot, else the
  // slot is left as it is.
  void ShowSkills(const std::vector<Engine::Ref<Ui::Texture>>& slots, const std::vector<SkillMainLevelVo>& skills,
                  bool hideMissing, const char* who);
  // The i-th filled cell's hero fills icon i; the others hide. The shown icons' widgets.
  static std::vector<Ui::Widget*> ShowHeroes(const std::vector<Engine::Ref<HeroIcon>>& icons,
                                             const std::vector<int32_t>& poses,
                                             const std::vector<std::shared_ptr<HeroVo>>& heros, const char* who);

 private:
  void JumpTweens(bool toEnd);
  void SetLooks(bool open);
};

}  // namespace Veyrun
