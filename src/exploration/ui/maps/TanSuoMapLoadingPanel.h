#pragma once
// The map loading screen (4009): the name of the map being entered, shown while the exploration
// scene loads it. Its closing starts the tutorial and the login-time prompts, plays the arrival
// effect after a teleport between maps, reports the arrival task once it is held, and opens the
// opening story while its task is held and not finished.

#include <cstdint>
#include <memory>

#include "exploration/world/ITanSuoMapLoadingPanel.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticTanSuoMapVo;

class TanSuoMapLoadingPanel : public BasePanel, public ITanSuoMapLoadingPanel {
 public:
  // The task a first arrival finishes on the client's word.
  static constexpr int32_t kArrivalTaskId = 10999999;

  Engine::Ref<Ui::Label> txtMapName;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  static Prefab::Node Describe();

  // Opened by the main screen without a row: the current map's name.
  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<const StaticTanSuoMapVo> row) override;

 private:
  bool created_ = false;
};

}  // namespace Veyrun
