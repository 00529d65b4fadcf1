#pragma once
// The cell of one reward or cost entry: icon, rarity frame and frame effect, name and count; a
// click opens the detail panel of the entry's kind; a title (type 28) is drawn as its badge.
// The cell keeps its own copy of the entry; a load started by an earlier show changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem : public Engine::Behaviour, public IDropItem {
 public:
  static constexpr int32_t kTitleType = 28;
  static constexpr int32_t kHeroType = 8;
  static constexpr int32_t kItemType = 5;
  static constexpr int32_t kGemType = 12;
  static constexpr int32_t kExhibitType = 101;
  static constexpr int32_t kFlyPanel = 3014;
  static constexpr int32_t kItemInfoPanel = 2004;
  static constexpr int32_t kGemInfoPanel = 2005;
  static constexpr int32_t kHeroAlbumPanel = 74;
  static constexpr int32_t kExhibitPreviewPanel = 2024;
  static constexpr int32_t kHeroScene = 1;
  // The frame effect's sorter sits this far above the cell.
  static constexpr int32_t kEffectDepthOffset = 20;

  // Authored.
  std::string initString;
  Engine::Ref<Ui::Widget> widget_;
  Engine::Ref<Ui::Texture> icon;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Widget> nameContainer;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Sprite> nameBg;
  Engine::Ref<Engine::Transform> groupEft;
  Engine::Ref<Ui::Widget> widgetChengHao;
  Engine::Ref<Engine::GameObject> objItem;
  bool changeClickLayer = true;

  // State.
  std::optional<DropVo> dropVo;
  int32_t color = 0;
  int32_t originWidth = 0;
  // Every asset the cell loaded, released with the cell.
  CellAssets assetHandles;

  // IDropItem.
  void Create(const DropVo* entry) override;
  Ui::Widget* widget() override { return widget_.Get(); }

  // "type|id|count"; an empty text re-shows the current entry, a malformed one is logged and
  // treated as empty.
  void CreateString(const std::string& drop);
  void Show();
  // 1 the standard colours, anything else the light ones.
  void ChangeNameColor(int32_t type);
  // Adds "x" before the count each time it is called.
  void FitName();
  void BtnClick(Engine::GameObject* clicked);
  void ShowFlyEft(Engine::Vector3 offset, bool showIcon);

  // The UI layer detail panels open in: 1 on the "UI" render layer, else 2; -99999 (the
  // panel's own) when changeClickLayer is off.
  int32_t ClickLayer() const;

  // The cell's standard layout (the templates "UI/PublicPanel/DropItem", "…1" and "…2").
  static Prefab::Node Describe(const std::string& name);
  static constexpr const char* kTemplatePaths[] = {"UI/PublicPanel/DropItem", "UI/PublicPanel/DropItem1",
                                                   "UI/PublicPanel/DropItem2"};

  void Awake() override;
  void Start() override;

 private:
  void ShowTitle();
  void ShowEntry();
  void PlaceEffect(Engine::GameObject* effect);
  void PlaceBadge(Engine::GameObject* badge, int32_t titleId);
  void OpenHero();
  void OpenPanel(int32_t panelId, int32_t layer);
};

}  // namespace Veyrun
