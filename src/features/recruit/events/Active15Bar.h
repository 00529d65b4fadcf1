#pragma once
// The rows of the 15-day event's two lists: a task (its reward, points, progress and by state a
// go button, a claim button or the claimed mark) and a row of packs, of which only the first cell
// is filled (price or free marks, discount, name, icon, bought mark, content).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class Active15Vo;
class DropItem;
struct StaticChongZhiVo;

class Active15Bar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/Active15Panel/Active15Bar";

  // Authored.
  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Sprite> imgProgress;

  std::shared_ptr<Active15Vo> taskVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes a shared Active15Vo; anything else is logged and leaves the row blank.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class Active15ChongZhiCell : public Engine::Behaviour {
 public:
  static constexpr const char* kBought = "已购买过该商品。";
  static constexpr const char* kBuyText = "位面结晶购买";
  static constexpr const char* kBoxTitle = "宝箱";
  static constexpr const char* kBoxText = "[FFF5B2]可以获得以下奖励[-]";
  static constexpr int kDrops = 4;

  // Authored.
  Engine::Ref<Engine::GameObject> objYiGouMai;
  Engine::Ref<Engine::GameObject> objItem;
  Engine::Ref<Engine::GameObject> btnInfo;
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtPrice;
  Engine::Ref<Ui::Label> txtZheKou;
  Engine::Ref<Engine::GameObject> objFree1;
  Engine::Ref<Engine::GameObject> objFree2;
  Engine::Ref<Engine::GameObject> objZheKou;
  Engine::Ref<Engine::GameObject> pt;
  std::vector<Engine::Ref<DropItem>> dropItems;

  std::shared_ptr<const StaticChongZhiVo> staticChongZhiVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  // Null hides the cell.
  void Create(std::shared_ptr<const StaticChongZhiVo> row);
  bool Bought() const;
  void BtnClick(Engine::GameObject* clicked);
};

class Active15ChongZhiBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/Active15Panel/Active15ChongZhiBar";

  // Authored.
  Engine::Ref<Active15ChongZhiCell> cell0;
  Engine::Ref<Active15ChongZhiCell> cell1;
  Engine::Ref<Active15ChongZhiCell> cell2;

  static Prefab::Node Describe();

  // Takes a shared recharge row (null: a hidden cell); only cell0 is filled.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
