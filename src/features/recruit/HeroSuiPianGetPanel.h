#pragma once
// The fragment-obtained screen (4008): one fragment reward with its hero's card picture, the
// fragment picture, count, name, quality frames and the hero's race and class badges. A
// fragment of no hero gets the frame "VEYM_34", quality 3 and no badges.

#include <cstdint>
#include <memory>
#include <string>

#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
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

struct StaticHeroVo;
struct StaticItemVo;

class HeroSuiPianGetPanel : public BasePanel {
 public:
  static constexpr const char* kNoHeroFrame = "VEYM_34";
  static constexpr int32_t kNoHeroQuality = 3;

  // Authored.
  Engine::Ref<Ui::Texture> imgIcon, imgIconSuiPian;
  Engine::Ref<Ui::Label> txtName, txtNum;
  Engine::Ref<Ui::Sprite> imgColor, imgColor2;
  Engine::Ref<Engine::GameObject> objHero;
  Engine::Ref<Ui::Sprite> imgZhongZu, imgZhiYe;

  DropVo dropVo;
  const StaticItemVo* staticItemVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  CellAssets loads;

  static Prefab::Node Describe();
  static std::string GetColorIcon(int32_t color);
  static std::string GetColorIcon3(int32_t color);

  void Create(const DropVo& dropVo);
  void ShowView();
};

}  // namespace Veyrun
