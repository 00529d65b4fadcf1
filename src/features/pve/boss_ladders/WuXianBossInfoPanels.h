#pragma once
// Two further endless-boss screens nothing opens yet: the line-up of a best record (441), its
// main skills and heroes with their names and rarity frames, a hero tap opening the battle
// information; and a small result panel (no id) with the endless tower's previous and current
// floor.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ActBossInfoVo;
struct StaticBattleEnemyVo;

class WuXianBossHeroInfoPanel : public BasePanel {
 public:
  static constexpr int kSkillSlots = 3;
  static constexpr int kHeroPlaces = 6;

  // Authored.
  std::vector<Engine::Ref<Ui::Texture>> skillIcon;
  std::vector<Engine::Ref<Ui::Sprite>> heroKuang;
  std::vector<Engine::Ref<Ui::Texture>> heroIcon;
  std::vector<Engine::Ref<Ui::Label>> heroName;

  std::shared_ptr<const ActBossInfoVo> wuXianBossInfoVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<const ActBossInfoVo> infoVo, std::shared_ptr<const StaticBattleEnemyVo> staBatEmyyVo);
  void ShowView();
  void BtnClick(Engine::GameObject* button);

 private:
  // The template's own frame sprites, kept for colours without a frame of their own.
  std::vector<std::string> templateFrames_;
};

class WuXianBossResultPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Label> txtLast, txtNow;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* button);
  // Closes this panel and the win panel, and unhooks itself; nothing hooks it.
  void OnCheckWuJinLianXu();
};

}  // namespace Veyrun
