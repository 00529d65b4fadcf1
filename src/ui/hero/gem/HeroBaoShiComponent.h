#pragma once
// The gem page of the hero detail screen (page 6): the hero's gem slots, the bag as a grid of
// six to a row, and the synthesise, take-all-off and leave-replace buttons. A bag gem goes in at
// once while the hero holds fewer than four; with four the page waits for the slot it replaces.
// Everything is a gem request; slots and grid change only on the server's replies.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BaoShiVo;
class EndlessScrollView;
class HeroStaticInfoComponent;
class HeroVo;

// One gem slot of the hero.
class HeroBaoShiCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objActive;
  Engine::Ref<Engine::GameObject> objNone;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtDesc;
  GemDisplay::Gem baoShiVo;
  GemDisplay::GemCallback onClick;
  // The slot pictures loaded, kept until the cell goes; they are sized to their pixels.
  CellAssets assetHandles;

  static Prefab::Node Body(const std::string& name);

  void Awake() override;
  void Create(GemDisplay::Gem baoShiVo, GemDisplay::GemCallback onClick);
  void BtnClick(Engine::GameObject* btn);

 private:
  std::set<int32_t> loggedGaps_;  // a worn gem without a table row is logged once
};

// One bag gem of the grid.
class HeroBaoShiItemCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Engine::GameObject> objLock;
  GemDisplay::Gem baoShiVo;
  GemDisplay::GemCallback onChaRu;
  CellAssets assetHandles;

  static Prefab::Node Body(const std::string& name);

  void Awake() override;
  void Create(GemDisplay::Gem baoShiVo, GemDisplay::GemCallback onChaRu);
  void BtnClick(Engine::GameObject* btn);
};

// A grid row's data: six gems (empty entries allowed) and the page's set-gem callback.
struct HeroBaoShiItemRow {
  std::array<GemDisplay::Gem, 6> gems;
  GemDisplay::GemCallback onChaRu;
};

class HeroBaoShiItemBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/Component/HeroBaoShiComponent/HeroBaoShiItemBar";
  static constexpr size_t kPerRow = 6;

  Engine::Ref<HeroBaoShiItemCell> cell0, cell1, cell2, cell3, cell4, cell5;

  static Prefab::Node Describe();
  // Takes a HeroBaoShiItemRow; anything else is logged and shows an empty row.
  void Create(const Payload& data) override;
};

class HeroBaoShiComponent : public Engine::Behaviour, public IHeroPage {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/Component/HeroBaoShiComponent";

  // Replace mode, one value for the process: a bag gem waits for the slot it replaces.
  static bool Configing;

  Engine::Ref<HeroStaticInfoComponent> staticInfoComponent;
  std::vector<Engine::Ref<HeroBaoShiCell>> cells;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Panel> cellPanel;
  Engine::Ref<Engine::GameObject> btnHeCheng;
  Engine::Ref<Engine::GameObject> btnYiJianXieXia;
  Engine::Ref<Engine::GameObject> btnCancelConfig;
  Engine::Ref<Engine::GameObject> ptHeCheng;
  HeroVo* heroVo = nullptr;
  GemDisplay::Gem nowConfigBaoShiVo;
  bool moveToTop = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowView(const Payload& unused);
  void OnRoleHero(const Payload& unused);
  void OnHeCheng(const Payload& unused);
  void ShowCell();
  void ShowScrollView();
  void OnChaRu(const GemDisplay::Gem& gem);
  void OnItemClick(const GemDisplay::Gem& gem);
  void BtnClick(Engine::GameObject* btn);

  // The rows last built, for what the grid holds.
  const std::vector<HeroBaoShiItemRow>& rows() const { return rows_; }

 private:
  void ShowRedPoint();
  size_t HeroGemCount() const;

  bool started_ = false;
  std::vector<HeroBaoShiItemRow> rows_;
  std::set<int32_t> loggedGaps_;
};

}  // namespace Veyrun
