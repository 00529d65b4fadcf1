#pragma once
// The purchase dialog of a crystal-priced discount pack (2046): the pack's first extra reward
// with its rarity frame, name and description, the price in plane crystals, and a count chooser
// that is shown only (each confirmed purchase buys one pack at the single price). Buy asks the
// crystal spend's question and closes at once; its OK sends the pack id alone. The dialog does
// not look at the crystals again: the cell that opened it did, and the server decides.

#include <cstdint>
#include <memory>

#include "core/DropVo.h"
#include "features/economy/CountChooser.h"
#include "framework/ui/BasePanel.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class SelfSlideBar;
struct StaticItemVo;

class TeHuiBuyPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Ui::Label> txtBuyNum;
  Engine::Ref<SelfSlideBar> slideBar;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnMinus;
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Engine::GameObject> groupWhenBigOne;  // kept hidden

  std::shared_ptr<const StaticChongZhiVo> staticChongZhiVo;
  DropVo chonZhiRewDrop;
  std::shared_ptr<const StaticItemVo> staticItemVo;
  // nowBuyNum, maxNum and singleAddNum: 1, 1 and 1 until the pack is shown; minus from 0 gives 1.
  CountChooser chooser{.count = 1, .maxNum = 1, .singleAddNum = 1, .belowZero = 1};

  static Prefab::Node Describe();

  void Start() override;
  // Keeps the pack; a pack with extra rewards is shown, one without shows nothing.
  void Create(const StaticChongZhiVo& row);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // Both while the slider is dragged and once it is let go.
  void OnSlide(SelfSlideBar* slider);
  void Buy();

 private:
  // The count's text and, after a button, the slider's place.
  void ShowCount(bool moveSlider);
};

}  // namespace Veyrun
