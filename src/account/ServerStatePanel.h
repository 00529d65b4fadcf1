#pragma once
// The maintenance notice (screen 1001): the update server's notice text, shown until the
// player closes it; it blocks nothing. Children: "lbDesc" and the close button "btnClose".

#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ServerStatePanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> txtDesc;

  void Create(const std::string& msg);
};

}  // namespace Veyrun
