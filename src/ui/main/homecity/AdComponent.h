#pragma once
// The banner carousel: one active banner per page of an endless list, advancing on its own after
// a rest, with a row of selection dots.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class AdComponent : public Engine::Behaviour {
 public:
  // The carousel with `banners` (in display order) parked in its hidden container; each banner
  // node keeps its own binds for its owner above the carousel.
  static Prefab::Node Describe(std::vector<Prefab::Node> banners);

  // Rebuilds the pages from the banners active now, keeping the scroll offset; their number.
  int32_t Show();

  // Authored.
  std::vector<Engine::Ref<Engine::GameObject>> btnList;
};

}  // namespace Veyrun
