#pragma once
// One item of a raid shop stage: its slot's price in raid coins and the item sold, grey once
// bought. A tap buys it after a confirm; the server checks the coins and that the slot is bought
// once per stage.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class ShouLingZhanShopVo;
struct StaticShouLingZhanShopVo;

class ShouLingZhanShopCell : public Engine::Behaviour {
 public:
  static constexpr const char* kBought = "商品已购买";
  static constexpr const char* kNoCoins = "首领币不足";

  int32_t index = 0;  // 1 to 5
  int32_t price = 0;
  std::shared_ptr<const StaticShouLingZhanShopVo> staticShouLingZhanShopVo;
  std::shared_ptr<const ShouLingZhanShopVo> shouLingZhanShopVo;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Label> txtPrice;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;

  void Create(std::shared_ptr<const StaticShouLingZhanShopVo> row, std::shared_ptr<const ShouLingZhanShopVo> state,
              int32_t slot);
  void ShowView();
  void BtnClick(Engine::GameObject* button);
  void OnBuyConfirm(const Payload& unused = {});

  bool Bought() const;
};

}  // namespace Veyrun
