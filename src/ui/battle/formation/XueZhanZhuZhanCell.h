#pragma once
// One assist slot of the weekly arena: locked until enough battles were fought, else the assist
// hero's portrait with the power bonus it gives, or the not-placed mark. A tap opens the
// assist-hero screen, unless a screen has put its own tap handler in place.

#include <cstdint>
#include <functional>
#include <vector>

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
struct StaticXueZhanZhuZhanVo;

class XueZhanZhuZhanCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/XueZhanPanel/XueZhanZhuZhanCell";

  // ---- Authored.
  Engine::Ref<Engine::GameObject> btnCell;  // the whole slot
  Engine::Ref<Engine::GameObject> objActive;  // the unlocked look
  Engine::Ref<Engine::GameObject> objLock;
  Engine::Ref<Ui::Label> txtLock;  // battles needed
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Engine::GameObject> objWeiShangZhen;  // no hero placed
  Engine::Ref<Ui::Label> txtAdd;

  // ---- Shown.
  int32_t index = 0;  // slot from 1
  Engine::Ref<HeroVo> heroVo;
  int32_t totalBattleNum = 0;  // decides the lock
  bool locked = false;
  // In place of opening the assist-hero screen, when set.
  std::function<void(XueZhanZhuZhanCell*)> onTap;

  // The cell's parts, bound to the nearest cell on the node or above (a row of a strip).
  static std::vector<Prefab::Node> Parts();
  static Prefab::Node Describe();
  // The assist bonus row of a hero (its quality and the major rank of its star row), or null.
  static const StaticXueZhanZhuZhanVo* BonusOf(const HeroVo& hero);

  void Awake() override;
  void Create(int32_t slot, HeroVo* hero, int32_t battles);
  void ShowView();
  void BtnClick();
};

}  // namespace Veyrun
