#pragma once
// The footprint emitter in the avatar's model. It keeps what the avatar hands it (its cell, the
// map's footprint models and footstep sounds, the footprint layer under the avatar); leaving the
// prints and playing the steps come with their own issue.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DMainCharactorCell;

class MainFootPrint : public Engine::Behaviour {
 public:
  Engine::Ref<TanSuo3DMainCharactorCell> cell;
  std::vector<std::string> footprintList;
  std::vector<std::string> footYinXiaoList;
  // The footprint layer value last handed over; -1 before the first.
  int32_t resourceIndex = -1;

  virtual void Init(TanSuo3DMainCharactorCell* cell, const std::vector<std::string>& footprintList,
                    const std::vector<std::string>& footYinXiaoList);
  virtual void ChangeResourcePath(int32_t index);
};

}  // namespace Veyrun
