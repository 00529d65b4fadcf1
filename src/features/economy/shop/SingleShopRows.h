#pragma once
// The rows of the single-currency event shops: three goods to a row, each cell showing the
// reward, what remains of its limit and the price; a press sends the good to a purchase dialog.
// The cell's drawing is shared with the exhibit rows of the smithing-coin shop (ShopGoodLook).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
struct ShopBuyVo;

// One row of a goods list: up to three goods (empty where the list ends) and the shop they are
// sold in.
struct ShopGoodsRow {
  std::array<std::shared_ptr<const StaticShopVo>, 3> goods;
  int32_t shopId = 0;
};

// What a good's cell draws on.
struct ShopGoodParts {
  Engine::GameObject* cell = nullptr;
  DropItem* dropItem = nullptr;
  Ui::Sprite* imgColor = nullptr;
  Ui::Label* txtNum = nullptr;
  Ui::Texture* imgCost = nullptr;
  Ui::Label* txtCost = nullptr;
  CellAssets* assets = nullptr;
};

class ShopGoodLook {
 public:
  // The reward with "x" before its count, "限购:" with what remains of the limit (or
  // "限购:无限" when `unlimited`), the price with its currency icon, the quality background,
  // and grey once nothing remains. Returns the purchase record, a new one with num 0 when the
  // shop model has none.
  static std::shared_ptr<ShopBuyVo> Show(const ShopGoodParts& parts, int32_t shopType, const StaticShopVo& good,
                                         bool unlimited);
  // Opens a purchase dialog (47 or 48) for the good.
  static void OpenBuy(int32_t panelId, int32_t shopType, const StaticShopVo& good);
  // The list's height between its two anchors, less `cut` (the screen notch where the screen
  // gives way to it), and the list placed on the lower anchor.
  static void FitList(EndlessScrollView* list, Engine::Transform* top, Engine::Transform* bottom, float cut);
  // The goods cut into rows of three carrying the shop id.
  static std::vector<ShopGoodsRow> Rows(const std::vector<const StaticShopVo*>& goods, int32_t shopId);
  // Rebuilds the list with one row of `path` per entry, back at the offset it had (or at the
  // top when `toTop`).
  static void Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows, bool toTop);
};

class SingleShopCell : public Engine::Behaviour {
 public:
  // Buying limits at this count are shown as unlimited in these shops.
  static constexpr int32_t kUnlimited = 99999;

  int32_t shopType = 0;
  std::shared_ptr<const StaticShopVo> staticShopVo;
  std::shared_ptr<ShopBuyVo> shopBuyVo;

  // Authored.
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Texture> imgCost;
  Engine::Ref<Ui::Label> txtCost;
  CellAssets assetHandles;

  // The cell's tree under `name`, bound to a SingleShopCell made on it.
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  void Create(int32_t shopType, std::shared_ptr<const StaticShopVo> staticShopVo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

class SingleShopBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShopPanel/SingleShopBar";

  Engine::Ref<SingleShopCell> shopCell0, shopCell1, shopCell2;

  static Prefab::Node Describe();
  // Takes a ShopGoodsRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
