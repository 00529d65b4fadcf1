#pragma once
// One side's section of the buff total panel: its title, its buffs stacked top-down, or the
// no-buff note; the frame's height follows what it shows.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class TanSuoBuffMenuBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoBuffPanel/TanSuoBuffMenuBar";

  int baseHeight = 0;    // layout: the section without rows
  int noBuffHeight = 0;  // layout: the no-buff note
  Engine::Ref<Engine::GameObject> objNoBuff;
  Engine::Ref<Engine::GameObject> objCamp1;
  Engine::Ref<Engine::GameObject> objCamp2;
  Engine::Ref<Ui::Widget> outsideWidget;
  Engine::Ref<Ui::Widget> container;
  int32_t camp = 0;
  std::vector<StaticBattleBuffVo> staticBattleBuffVos;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  // Runs each time the section has laid itself out (its rows load first), so that the panel
  // holding it can stack its sections again.
  std::function<void()> onLaidOut;

  void OnDestroy() override;
  void Create(int32_t camp, std::vector<StaticBattleBuffVo> staticBattleBuffVos);
  void ShowView();

  static Prefab::Node Describe();

 private:
  // Both bar templates are in: the rows are built.
  void PlaceBars(const Assets::Asset* selfBar, const Assets::Asset* enemyBar);
  void LaidOut();
  uint32_t showSerial_ = 0;  // loads of an earlier show build nothing
};

}  // namespace Veyrun
