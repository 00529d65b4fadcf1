#pragma once
// Both semi-finals and the final of the weekly bracket; the final cell offers neither replay
// nor support here.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

#include <string>

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class XueZhanDianFengCell;

class XueZhanDianFeng4Cell : public Engine::Behaviour {
 public:
  Engine::Ref<XueZhanDianFengCell> cell0, cell1, cell2;

  static Prefab::Node Describe(const std::string& name);
  void ShowView();
};

}  // namespace Veyrun
