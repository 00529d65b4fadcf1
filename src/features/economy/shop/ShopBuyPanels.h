#pragma once
// The two purchase dialogs of a shop good: one piece (47), or a chosen quantity (48) by
// buttons or typing. Both redraw on every shop response while open and close once the
// purchase is sent; the server decides it.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Ui {
class Input;
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class CommonNeedResource;
class DropItem;
struct ShopBuyVo;

class ShopBuyPanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  int32_t shopType = 0;
  std::shared_ptr<const StaticShopVo> staticShopVo;
  std::shared_ptr<ShopBuyVo> shopBuyVo;  // the daily shop's record only

  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<CommonNeedResource> needResource;

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t shopType, const StaticShopVo& staticShopVo);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);
  void Buy(const Payload& unused = {});

  // The daily shop's not-again-today key of a currency.
  static std::string DayKey(int32_t costType);

 private:
  bool listening_ = false;
};

class ShopBuyPanel2 : public BasePanel {
 public:
  static Prefab::Node Describe();

  int32_t shopType = 0;
  std::shared_ptr<const StaticShopVo> staticShopVo;
  std::shared_ptr<ShopBuyVo> shopBuyVo;
  int32_t buyNum = 1;
  int32_t hasBoughtNum = 0;

  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Ui::Input> inputNum;
  Engine::Ref<Engine::GameObject> btnMin;
  Engine::Ref<Engine::GameObject> btnMinus10;
  Engine::Ref<Engine::GameObject> btnMinus;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnAdd10;
  Engine::Ref<Engine::GameObject> btnMax;

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t shopType, const StaticShopVo& staticShopVo);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);
  // The field check: settles the quantity from the field's text.
  void OnInputChange(const std::string& text);
  void Buy(const Payload& unused = {});

  // limit − bought, and the pieces the balance pays for (unbounded at price 0).
  int64_t Remaining() const;
  int64_t Affordable() const;

 private:
  void WriteField(int64_t value);
  bool listening_ = false;
};

}  // namespace Veyrun
