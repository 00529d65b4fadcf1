#pragma once
// The hero cells of four modes. Each draws its mode's state after the base drawing and screens
// every tap before it lets the base tap (which reports the hero to the formation screen) through:
// the abyss's carried hit points and rage, the advance trial's and the contest's team marks, and
// the weekly arena's assist mark.

#include <cstdint>
#include <vector>

#include "ui/battle/formation/BuZhenHeroList.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class InstallScope;

// Abyss (battle type 17).
class BuZhenHeroListShenYuanCell : public BuZhenHeroListCell {
 public:
  Engine::Ref<Ui::Sprite> imgHP;
  Engine::Ref<Ui::Sprite> imgNuQi;
  float hp = 1;

  static std::vector<Prefab::Node> ModeParts();
  void BtnClick(Engine::GameObject* btn) override;
  void ShowView() override;
};

// Advance trial (battle type 30): teams 700 and 701.
class BuZhenHeroJinJieShiLianCell : public BuZhenHeroListCell {
 public:
  Engine::Ref<Ui::Label> txtTeam;
  Engine::Ref<Ui::Sprite> imgKuang;
  int32_t nowIndex = 0;

  static std::vector<Prefab::Node> ModeParts();
  void BtnClick(Engine::GameObject* btn) override;
  void ShowView() override;
};

// Cross-server contest (battle type 26): teams 620, 621 and 622.
class BuZhenHeroListWeiMianZhanCell : public BuZhenHeroListCell {
 public:
  Engine::Ref<Ui::Label> txtTeam;
  int32_t nowIndex = 0;

  static std::vector<Prefab::Node> ModeParts();
  void BtnClick(Engine::GameObject* btn) override;
  void ShowView() override;
};

// Weekly arena (battle type 11).
class BuZhenHeroListXueZhanCell : public BuZhenHeroListCell {
 public:
  Engine::Ref<Engine::GameObject> objZhuZhan;  // the assist mark

  static std::vector<Prefab::Node> ModeParts();
  void BtnClick(Engine::GameObject* btn) override;
  void ShowView() override;
};

// The row templates of the four modes, at the paths the hero list picks by battle type.
struct BuZhenModeRows {
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
