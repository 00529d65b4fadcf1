#pragma once
// The read-only detail panels of a reward: one entry (2004) with icon, rarity frame, name
// gradient, kind, count and description; and a chest (1011) with the rewards it may give.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;

class ItemInfoPanel : public BasePanel, public IItemInfoTarget {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/ItemInfoPanel";

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtType;
  DropVo dropVo;

  void Create(const DropVo& entry) override;
  void ShowView();
  // The panel is filled by Create alone: the base's first-frame steps do not run.
  void Start() override;
  void OnDestroy() override;

  // The description of a currency or role resource; "" for a type without one.
  static std::string ResourceDesc(int32_t type);
  static Prefab::Node Describe();

 private:
  void LoadIcon(const std::string& path);
  // Frame (rarities 0 to 3 only) and name gradient of a rarity.
  void SetRarity(int32_t rarity);
};

class BoxInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/BoxInfoPanel";
  static constexpr int kCells = 4;

  Engine::Ref<Ui::Label> txtBoxName;
  Engine::Ref<Ui::Label> txtBoxInfo;
  Engine::Ref<Ui::Widget> groupDrop;
  std::vector<Engine::Ref<DropItem>> dropItems;
  std::vector<DropVo> drops;
  std::string boxName;
  std::string boxInfo;

  void Create(std::vector<DropVo> rewards, std::string name, std::string info);
  void Show(Engine::GameObject* obj);
  void Start() override;
  void OnDestroy() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
