#pragma once
// The exhibit rows of the smithing-coin shop: one exhibit set to a row with up to four of its
// goods centred. A quick tap on a good opens the single-piece purchase; holding it still for
// half a second opens the exhibit's preview instead; a press that moves does neither.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
struct ShopBuyVo;

// One exhibit set with its goods, in table order, and the shop they are sold in.
struct ShopChenLiePinRow {
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> set;
  int32_t shopId = 0;
  std::vector<std::shared_ptr<const StaticShopVo>> goods;
};

class ShopChenLiePinCell : public Engine::Behaviour {
 public:
  // Limits from this count on are shown as unlimited.
  static constexpr int32_t kUnlimited = 9999;
  // The squared pointer movement over the UI scale below which a press stays put.
  static constexpr float kMoveLimit = 15;

  int32_t shopType = 0;
  std::shared_ptr<const StaticShopVo> staticShopVo;
  std::shared_ptr<ShopBuyVo> shopBuyVo;

  // Authored.
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> widgetNum;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> widgetCost;
  Engine::Ref<Ui::Texture> imgCost;
  Engine::Ref<Ui::Label> txtCost;
  float longPressTime = 0.5f;

  CellAssets assetHandles;
  float startPressTime = 0;
  Engine::Vector3 startPos;

  // The cell's tree under `name`, bound to a ShopChenLiePinCell made on it.
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  void OnDestroy() override;
  void Create(int32_t shopType, std::shared_ptr<const StaticShopVo> staticShopVo);
  void ShowView();
  void OnPress(Engine::GameObject* go, bool pressed);
  // The scheduled preview came due.
  void OnLongPress(const Payload& unused);
  void BtnClick();
  // Cancels a pending preview.
  void ResetPress();

 private:
  bool StayedPut() const;
  // The preview has come due: the release is no tap, whatever the clock's rounding says.
  bool longPressDue_ = false;
};

class ShopChenLiePinBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShopPanel/ShopChenLiePinBar";
  static constexpr int kCells = 4;

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<ShopChenLiePinCell> shopCell0, shopCell1, shopCell2, shopCell3;
  Engine::Ref<Ui::Widget> fitWidget;

  static Prefab::Node Describe();
  // Takes a ShopChenLiePinRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
