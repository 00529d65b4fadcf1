#pragma once
// The gem card (303) with its actions: lock or unlock, set or replace, take off and reforge; the
// same picture without actions (2005), which reward cells open for a gem; and the reforge panel
// (302), which re-rolls a bag gem's attributes for reagents after a once-a-day question.
//
// The card belongs to the hero detail screen: opened without it, it closes at once. On a hero
// update it takes the gem's fresh record from the hero, else from the bag; a gem found in neither
// closes the card.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
class SelfCheckBox;

class HeroBaoShiInfoPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtColor;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnLock, btnChaRu, btnTiHuan, btnXiLian, btnXieXia;
  Engine::Ref<Engine::GameObject> objLock, objUnlock;
  HeroVo* heroVo = nullptr;
  GemDisplay::Gem baoShiVo;
  GemDisplay::GemCallback onChaRu;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(GemDisplay::Gem baoShiVo, GemDisplay::GemCallback onChaRu);
  void ShowView(const Payload& unused = {});
  void OnRoleHero(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  // Whether the shown record is one of the hero's gems (else a bag gem).
  bool OnHero() const;

 private:
  void Close(const std::string& why);
  bool subscribed_ = false;
  CellAssets assetHandles_;
  std::set<int32_t> loggedGaps_;
};

class HeroBaoShiSimpleInfoPanel : public BasePanel, public IGemInfoTarget {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtColor;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtDesc;
  GemDisplay::Gem baoShiVo;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<BaoShiVo> baoshiVo) override;

 private:
  CellAssets assetHandles_;
  std::set<int32_t> loggedGaps_;
};

class HeroBaoShiXiLianPanel : public BasePanel {
 public:
  static constexpr const char* kDayTagKey = "BaoShiXiLian_Confirm";

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtColor;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtExtraCost;
  Engine::Ref<SelfCheckBox> checkBox;
  Engine::Ref<CommonNeedResource> commonNeedResource;
  Engine::Ref<Engine::GameObject> btnXiLian;
  GemDisplay::Gem baoShiVo;
  std::vector<DropVo> nowCost;

  static Prefab::Node Describe();
  // The local-storage key of the day tag: account, "_", server id, then the key.
  static std::string DayTag();

  void Start() override;
  void OnDestroy() override;
  void Create(GemDisplay::Gem baoShiVo);
  void ShowView(const Payload& unused = {});
  void ShowCost();
  void OnCheck(SelfCheckBox* box);
  void BtnClick(Engine::GameObject* btn);
  void XiLian();
  // The reagent the gem asks for is known: its gem row names an item the item table has.
  bool ReagentKnown() const;

 private:
  bool subscribed_ = false;
  CellAssets assetHandles_;
  std::set<int32_t> loggedGaps_;
};

}  // namespace Veyrun
