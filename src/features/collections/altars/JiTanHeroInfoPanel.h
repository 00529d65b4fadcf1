#pragma once
// One hero's spirit points: its total and, per growth kind, the level reached and the points it
// is worth. Each cell reads the hero once when the screen is given it.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroIcon;
class HeroVo;

class JiTanHeroInfoAttCell : public Engine::Behaviour {
 public:
  // The growth kinds, as authored on each cell.
  static constexpr int32_t kRank = 1, kWeapon = 2, kClothes = 3, kAccessory = 4, kArtifact = 5, kGuardian = 6,
                           kDeification = 7;

  int32_t type = 0;
  Engine::Ref<Ui::Label> txtLevel, txtYingLingZhi;
  Engine::Ref<Engine::GameObject> objOpen, objLock;
  Engine::Ref<HeroVo> heroVo;

  static Prefab::Node Describe(const std::string& name, int32_t type);
  void Create(HeroVo* heroVo);

 private:
  // The level text of the kind's row and its lock level; false, text untouched, without a row.
  bool ShowLevel(const HeroVo& hero, int32_t& lockLevel);
};

class JiTanHeroInfoPanel : public BasePanel {
 public:
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Label> txtLevel;
  std::vector<Engine::Ref<JiTanHeroInfoAttCell>> cells;
  Engine::Ref<HeroVo> heroVo;

  static Prefab::Node Describe();
  void Create(HeroVo* heroVo);
};

}  // namespace Veyrun
