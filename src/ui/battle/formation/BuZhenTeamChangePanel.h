#pragma once
// The swap offer the formation screen opens when a hero is tapped on a full formation (305): one
// icon per placed hero; the tapped one leaves its cell to the new hero.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/FormationPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun {

class HeroIcon;
class Payload;

class BuZhenTeamChangePanel : public BuZhenTeamChangePanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/BuZhenTeamChangePanel";
  static constexpr int kIcons = 7;  // the most heroes a formation holds
  static constexpr float kTapDelay = 0.1f;

  // ---- Authored.
  std::vector<Engine::Ref<HeroIcon>> heroIcons;

  std::shared_ptr<HeroVo> clickHero;
  bool tapsBound = false;  // the icons answer taps (from kTapDelay after the start)

  static Prefab::Node Describe();
  void Create(std::shared_ptr<HeroVo> hero) override;
  void ShowView(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);
  // The swap of the icon's hero for `clickHero`.
  void Swap(int32_t oldHeroIndex);

  void Start() override;
  void OnDestroy() override;

 private:
  void BindTaps(const Payload& obj);
};

}  // namespace Veyrun
