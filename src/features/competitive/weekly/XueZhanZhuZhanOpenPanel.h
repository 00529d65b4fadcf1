#pragma once
// The notice that a new assist slot has opened; its text and picture are all layout.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class XueZhanZhuZhanOpenPanel : public BasePanel {
 public:
  static constexpr const char* kText = "新的助战位已开启";

  static Prefab::Node Describe();
  void Create();
  void ShowView();
};

}  // namespace Veyrun
