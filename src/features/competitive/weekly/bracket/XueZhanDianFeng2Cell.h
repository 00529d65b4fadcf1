#pragma once
// The weekly final with its champion. This week's champion stays secret from the tournament's
// start until three minutes after the final is fought.

#include <memory>
#include <string>

#include "features/competitive/bracket/MatchCellView.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class XueZhanBiWuVo;
class XueZhanDianFengCell;

class XueZhanDianFeng2Cell : public Bracket::WinnerCellView {
 public:
  Engine::Ref<XueZhanDianFengCell> cell0;
  std::shared_ptr<XueZhanBiWuVo> xuezhanVo;

  static Prefab::Node Describe(const std::string& name);
  void OnDestroy() override;
  void ShowView();
};

}  // namespace Veyrun
