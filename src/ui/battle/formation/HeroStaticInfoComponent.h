#pragma once
// The header of a hero card: name in its quality colour, quality, class and race badges, from a
// hero template or an enemy row. Children it binds: "txtName", "imgPinZhi", "imgZhiYe",
// "imgZhongZu".

#include <cstdint>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticEnemyShuXingVo;
struct StaticHeroVo;

class HeroStaticInfoComponent : public Engine::Behaviour {
 public:
  // Badge sprites of the battle atlas, the value appended.
  static constexpr const char* kPinZhiSprite = "TY_pinzhi_";
  static constexpr const char* kZhiYeSprite = "TY_zhiye_";
  static constexpr const char* kZhongZuSprite = "TY_zhongzu_";

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgPinZhi;
  Engine::Ref<Ui::Sprite> imgZhiYe;
  Engine::Ref<Ui::Sprite> imgZhongZu;

  static Prefab::Node Describe();

  // A null row leaves the header as it is.
  void Create(const StaticHeroVo* staticHeroVo);
  void Create(const StaticEnemyShuXingVo* staticEnemyShuXingVo);

 private:
  void Show(const std::string& name, int32_t color, int32_t duty, int32_t race);
};

}  // namespace Veyrun
