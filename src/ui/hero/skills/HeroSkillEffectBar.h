#pragma once
// One level row of the skill info popup (1006): the level, its text in the kind's colours while
// reached, grey with the star that unlocks it while locked. Its height follows its texts.

#include <cstdint>
#include <optional>

#include "models/hero/HeroVo.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSkillVo;

class HeroSkillEffectBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroSkillPanel/HeroSkillEffectBar";

  int32_t baseHeight = 40;
  Engine::Color zhudongColor{1, 0.8f, 0.4f, 1};
  Engine::Color beidongColor{0.4f, 0.8f, 1, 1};
  Engine::Color colorGreen{0.2f, 0.8f, 0.2f, 1};
  Engine::Color colorGrey{0.5f, 0.5f, 0.5f, 1};
  Engine::Ref<Ui::Widget> uiWidget;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<Ui::Label> txtLevel, txtTitle, txtDesc, txtUnlock;
  Engine::Ref<HeroVo> heroVo;
  const StaticSkillVo* staticSkillVo = nullptr;  // the row of this level; the table keeps it
  std::optional<SkillLevelVo> skillLevelVo;
  int32_t skillType = 0;

  static Prefab::Node Describe();
  // Reached: no record, or an open record at this level or above.
  static bool Reached(const std::optional<SkillLevelVo>& record, const StaticSkillVo& row);

  void Create(HeroVo* heroVo, const StaticSkillVo* staticSkillVo, const std::optional<SkillLevelVo>& skillLevelVo,
              int32_t skillType);
  void ShowView();
};

}  // namespace Veyrun
