#pragma once
// The task markers of a small walkable map's screen (the daily dungeon and the trials): the
// exploration markers' design, listening from its creation to 100137, 100138, 100141, 100116
// and 100118, and following the small map's cells. Its markers ignore the fog.

#include <cstdint>
#include <functional>

#include "exploration/ui/markers/NormalTaskStateArgs.h"
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"

namespace Veyrun {

class NormalMapCell;

class NormalTaskStateComponent : public TanSuoTaskStateComponent {
 public:
  void OnAddCell(const Payload& data) override;
  void AddState(NormalMapCell* cell, std::function<void(TanSuoTaskState*)> callback, int32_t state,
                int32_t subtype, int32_t level, const NormalTaskStateAnchor& anchor);

  void Awake() override;
  void Start() override;

 protected:
  void Subscribe(bool on) override;
};

}  // namespace Veyrun
