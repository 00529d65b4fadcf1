#pragma once
// The smithing-coin shop: plain goods three to a row on one page, exhibits one set to a row on
// the other, filtered by the set's sort category. It sends nothing itself and rebuilds both
// lists on every shop response.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;
class ShopCell;
struct StaticShopVo;

// Four goods side by side; the cells past the end of the list hidden.
class ShopDaTieItemBar : public Engine::Behaviour {
 public:
  static constexpr int kCells = 4;

  Engine::Ref<ShopCell> shopCell0, shopCell1, shopCell2, shopCell3;

  // The bar's tree under `name`, bound to a ShopDaTieItemBar made on it.
  static Prefab::Node Describe(const std::string& name);
  // Cell i shows good i of the first four.
  void Create(int32_t type, const std::vector<const StaticShopVo*>& shopList);
};

class ShopDaTiePanel : public BasePanel {
 public:
  int32_t nowtype = 0;    // 0 plain goods, 1 exhibits
  int32_t nowSelect = 0;  // the exhibit filter: a set's sort category, 0 for all
  bool moveToTop = false;

  // Authored.
  Engine::Ref<SelectGroup> selectGroupType;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> groupItem;
  Engine::Ref<Engine::GameObject> groupChenLiePin;
  Engine::Ref<EndlessScrollView> scrollViewItem;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPointItem, btmPointItem;
  Engine::Ref<Engine::Transform> topPoint, btmPoint;
  // Kept, not filled.
  Engine::Ref<ShopDaTieItemBar> shopBar;

  static Prefab::Node Describe();

  // The exhibit filter; call it in the completion callback, before the screen starts.
  void InitType(int32_t nowSelect);
  void OnSelect(int32_t index);
  void OnSelectType(int32_t index);
  // The plain goods list and the exhibit list.
  void ShowItemList();
  void ShowChenLiePinList();
  void OnShop(const Payload& unused);
  void OnRoleInfo(const Payload& unused);

  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
