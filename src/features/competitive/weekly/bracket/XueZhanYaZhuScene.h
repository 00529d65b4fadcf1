#pragma once
// Both formations of one weekly peak match on one battle board: side 2 in its own orientation
// from row 0, side 1 turned round from row 7. Whoever creates the scene calls Create(match).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleInfo3DCell;
class XueZhanBiWuRoleVo;
class XueZhanBiWuVo;

class XueZhanYaZhuScene : public Base3DScene {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 8;

  std::vector<Engine::Ref<BattleInfo3DCell>> battleInfo3DCell;
  std::shared_ptr<XueZhanBiWuVo> xueZhanBiWuVo;

  static Prefab::Node Describe();
  // The board cell of formation cell `p` of side 1 or 2.
  static std::array<int32_t, 2> BoardOf(int32_t side, int32_t p);

  void Create(std::shared_ptr<XueZhanBiWuVo> vo);
  void ShowView();
  BattleInfo3DCell* CellAt(int32_t x, int32_t y) const;

 private:
  void Place(int32_t side, const XueZhanBiWuRoleVo* card);
};

}  // namespace Veyrun
