#pragma once
// The gem synthesis panel (300): it picks complete groups of five unlocked bag gems of one
// quality from 1 to 6 by itself, lowest qualities first, at most fifty, lists them five to a
// row, and sends them in one request. The server decides what each group yields; on its result
// the panel closes and the reward window shows the products.

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;

class HeroBaoShiHeChengCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  GemDisplay::Gem baoShiVo;
  CellAssets assetHandles;

  static Prefab::Node Body(const std::string& name);

  void Awake() override;
  void Create(GemDisplay::Gem baoShiVo);
  void BtnClick(Engine::GameObject* btn);
};

using HeroBaoShiHeChengRow = std::array<GemDisplay::Gem, 5>;

class HeroBaoShiHeChengBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroBaoShiPanel/HeroBaoShiHeChengBar";
  static constexpr size_t kPerRow = 5;

  Engine::Ref<HeroBaoShiHeChengCell> cell0, cell1, cell2, cell3, cell4;

  static Prefab::Node Describe();
  // Takes a HeroBaoShiHeChengRow; anything else is logged and shows an empty row.
  void Create(const Payload& data) override;
};

class HeroBaoShiHeChengPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<EndlessScrollView> scrollView;
  std::vector<GemDisplay::Gem> baoshiList;
  bool clicked = false;
  size_t maxHeChengNum = GemDisplay::kMaxHeChengNum;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  void OnHeCheng(const Payload& unused);

 private:
  bool subscribed_ = false;
  std::set<int32_t> loggedGaps_;
};

}  // namespace Veyrun
