#pragma once
// A block of the weekly bracket: four matches of a round and the two next-round matches their
// winners play, taken by list position. The next-round cells follow the block's own round and
// never offer replay or support (already-supported stays as drawn).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class XueZhanDianFengCell;

class XueZhanDianFeng32Cell : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<XueZhanDianFengCell>> cells0;
  std::vector<Engine::Ref<XueZhanDianFengCell>> cells1;

  static Prefab::Node Describe(const std::string& name);

  // Block `index` of round `rank` (32, 16 or 8); any other round draws nothing.
  void Create(int32_t index, int32_t rank);
};

}  // namespace Veyrun
