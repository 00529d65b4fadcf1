#pragma once
// The battle test bench (screen 1920): two teams on a 40-cell grid, run as a rendered test
// battle, against table enemies or as a replay.

#if VEYRUN_DEV_TOOLS

#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

struct StaticHeroVo;
class CeShiTiBuItem;

class CeShiPVPPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiPVPPanel";
  static Prefab::Node Describe();

  // The open bench, or none.
  static Engine::Ref<CeShiPVPPanel> instance;

  // Puts the hero into the cell waiting for one.
  void ShangChang(std::shared_ptr<const StaticHeroVo> staticHeroVo);
  // Cancels a drag under way.
  void ClearOldSelectItem();
  // A substitute slot asks to be chosen; it does nothing.
  void ChangeNowSelectTiBu(CeShiTiBuItem* item);

  // Another test panel covers the bench: pointer moves and releases are not handled.
  bool ifHadBeZheZhao = false;
};

}  // namespace Veyrun

#endif
