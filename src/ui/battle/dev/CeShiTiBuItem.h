#pragma once
// A substitute slot of the bench: slots 0-4 are camp 1's, the others camp 2's. The bench makes
// none yet, and its substitutes never join a test battle.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/dev/BenchIcon.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct CeShiHeroVo;
struct StaticHeroVo;

class CeShiTiBuItem : public Engine::Behaviour {
 public:
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  // Places the slot and empties it.
  void Create(int32_t slot);
  // The hero of that row, or empty for none.
  void ShowView(std::shared_ptr<const StaticHeroVo> row);
  // An empty slot asks the bench to choose it; a filled one empties.
  void BtnClick();
  void ChangeShowSelOrNot(bool show);

  int32_t tiBuId = -1;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objShowSel;
  Engine::Ref<Ui::Label> txtHeroName;
  int32_t nowHeroId = -1;
  std::shared_ptr<CeShiHeroVo> ceShiHeroVo;
  int32_t initCamp = 1;
  BenchIcon onlyIconAss;
};

}  // namespace Veyrun

#endif
