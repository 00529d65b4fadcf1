#pragma once
// The item-use dialog (2003): one bag entry with its rarity frame, name, description and owned
// count, and a count chooser. A box key (an item whose rewards hold a box) is used in whole
// batches of its `needItemNum`; the recruitment replacement ticket (10029) becomes replacement
// chances of the draw instead of going through the bag request. The server checks every count;
// the bag update and its notice report the outcome.

#include <cstdint>
#include <memory>

#include "features/economy/CountChooser.h"
#include "features/recruit/DrawTargets.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfSlideBar;
struct StaticItemVo;

class ItemUsePanel : public BasePanel, public ItemUseTarget {
 public:
  static constexpr int32_t kReplaceTicketItem = 10029;
  static constexpr const char* kTooFewTip = "使用道具数量不足";

  // Authored.
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnMinus;
  Engine::Ref<Engine::GameObject> btnUse;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Ui::Label> txtUseNum;
  Engine::Ref<SelfSlideBar> slideBar;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Sprite> imgColor;

  std::shared_ptr<PackageVo> packageVo;
  // nowUseNum, maxNum and singleAddNum: 0, 1 and 1 until the entry is shown.
  CountChooser chooser{.count = 0, .maxNum = 1, .singleAddNum = 1, .belowZero = 0};
  // Whether the shown entry is a box key used in batches.
  bool boxKey = false;

  static Prefab::Node Describe();

  void Start() override;
  // Keeps the entry and shows it.
  void Create(std::shared_ptr<PackageVo> entry) override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // Both while the slider is dragged and once it is let go.
  void OnSlide(SelfSlideBar* slider);
  void Use();

 private:
  void ShowCount(bool moveSlider);
};

}  // namespace Veyrun
