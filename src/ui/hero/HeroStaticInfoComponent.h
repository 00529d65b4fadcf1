#pragma once
// The hero header: name (text and, where the layout has one, a name picture), rarity frame and
// plate, class icon and name, race icon and name, and the role description. Its lookups from
// rarity, class and race to sprites and texts are shared by other features' screens.

#include <cstdint>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticEnemyShuXingVo;
struct StaticHeroVo;

class HeroStaticInfoComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kAtlas = "HeroPanelAtlas";

  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Sprite> imgColor2;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgName;  // optional
  Engine::Ref<Ui::Sprite> imgZhiYe;
  Engine::Ref<Ui::Label> txtZhiYe;
  Engine::Ref<Ui::Sprite> imgZhenYing;
  Engine::Ref<Ui::Label> txtZhenYing;
  Engine::Ref<Ui::Label> txtDingWei;  // optional, hero templates only
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticEnemyShuXingVo* staticEnemyShuXingVo = nullptr;
  CellAssets assetHandles;  // every name picture loaded, released with the header

  // The full header; screens that show less leave the optional children out.
  static Prefab::Node Describe();

  // A null row leaves the header as it is.
  void Create(const StaticHeroVo* staticHeroVo);
  void Create(const StaticEnemyShuXingVo* staticEnemyShuXingVo);

  // Each gives "" for a value outside its table.
  static std::string GetColorIcon(int32_t color);
  static std::string GetNameColorIcon(int32_t color);
  static std::string GetZhiYeIcon(int32_t zhiye);
  static std::string GetZhiYeName(int32_t zhiye);
  static std::string GetZhenYingIcon(int32_t zhenYing);

 private:
  void Show(const std::string& name, const std::string& namePicture, int32_t color, int32_t duty, int32_t race);
};

}  // namespace Veyrun
