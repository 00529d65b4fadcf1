#pragma once
// The rank readout shared by the main character screen and the compact rank view: the role's
// rank row, its experience bar and the line naming what the next rank with a skill, a system or
// a map brings.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticZhuJueWeiJieVo;

namespace MainWeiJieView {

// Unlock kinds of a rank row.
inline constexpr int32_t kSkill = 3;
inline constexpr int32_t kSystem = 4;
inline constexpr int32_t kMap = 5;
inline constexpr int32_t kBuZhen = 6;

// The widgets one readout fills; any may be unset.
struct Widgets {
  Engine::Ref<Ui::Label> txtName;   // the rank name (the compact view's gets the step)
  Engine::Ref<Ui::Label> txtLevel;  // the step
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Engine::GameObject> groupOpenSystem;
  Engine::Ref<Ui::Label> txtOpenSystem;
  bool stepAsName = false;
};

// The unlock text of one rank row: skills, systems and maps in order, "，" after each entry that
// is not the row's last unlock. Unlocks whose rows are missing are left out, logged by `who`.
std::string OpenText(const StaticZhuJueWeiJieVo& row, const std::string& who);
// "主角位阶到达" + name + "时：" + text of the first higher row with a text; "" when none.
std::string NextOpenLine(const StaticZhuJueWeiJieVo& current, const std::string& who);

// Fills the readout for the role's current level; the row shown, null when the level has no row
// (then only the level is written, logged by `who`).
std::shared_ptr<const StaticZhuJueWeiJieVo> Show(const Widgets& widgets, const std::string& who);

// The rank row of a level, held while its table lives; null without one.
std::shared_ptr<const StaticZhuJueWeiJieVo> Row(int32_t level);

}  // namespace MainWeiJieView
}  // namespace Veyrun
