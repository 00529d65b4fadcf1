#pragma once
// A test hero's attributes and skills (screen 1921), built from the bench settings as a test
// battle builds it.

#if VEYRUN_DEV_TOOLS

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

struct CeShiHeroVo;

class CeShiShuXingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiShuXingPanel";
  static Prefab::Node Describe();

  // Builds and shows the slot's test hero.
  void InitCeShiByCeShiVo(std::shared_ptr<CeShiHeroVo> ceShiHeroVo);
};

}  // namespace Veyrun

#endif
