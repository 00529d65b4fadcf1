/*
 * Places the tutorial's overlay from a guide record and shows or hides it. StartGuide passes the
 * record's cells to SetBlockRange and SetMovePoint, which both turn a grid cell into a local
 * position with column 2 and row 4 at the origin.
 */
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {

void BuZhenMoveGuide::StartGuide(std::shared_ptr<const StaticBuZhenGuideVo> record) {
  VEYRUN_HOTFIX(&BuZhenMoveGuide::StartGuide, this, record);
  staticBuZhenGuideVo = std::move(record);
  gameObject()->SetActive(true);
  // A null record still shows the overlay, so Running turns true while the marks keep their
  // places.
  if (!staticBuZhenGuideVo) return;
  const StaticBuZhenGuideVo& vo = *staticBuZhenGuideVo;
  SetBlockRange(vo.camp, {vo.skillPos.x, vo.skillPos.y}, vo.skillSize.x, vo.skillSize.y);
  SetMovePoint({vo.startPos.x, vo.startPos.y}, {vo.endPos.x, vo.endPos.y});
}

void BuZhenMoveGuide::EndGuide() {
  VEYRUN_HOTFIX(&BuZhenMoveGuide::EndGuide, this);
  gameObject()->SetActive(false);
}

void BuZhenMoveGuide::SetBlockRange(int32_t camp, Pos pos, int32_t width, int32_t height) {
  VEYRUN_HOTFIX(&BuZhenMoveGuide::SetBlockRange, this, camp, pos, width, height);
  const float s = blockSize;
  // Camp 1 covers rows from pos upwards, the other camp from pos downwards.
  const float b = camp == 1 ? -1.0f : 1.0f;
  // With s = 2.5, camp 1, pos (2, 1) and size 3 by 2, the range sits at x 0, z -8.75 and the quad
  // 2.5 further on. It covers z -8.75 to -3.75, exactly rows 1 and 2, and columns 1 to 3.
  if (Engine::Transform* quad = quadRange.Get()) {
    quad->SetLocalScale({s * width, s * height, 1});
    quad->SetLocalPosition({0, 0, -b * s * height / 2});
  }
  if (Engine::Transform* range = groupRange.Get())
    range->SetLocalPosition({s * pos[0] - 2 * s, 0, s * pos[1] - 4 * s + b * s / 2});
}

void BuZhenMoveGuide::SetMovePoint(Pos start, Pos end) {
  VEYRUN_HOTFIX(&BuZhenMoveGuide::SetMovePoint, this, start, end);
  const float s = blockSize;
  auto place = [s](Engine::Transform* mark, Pos cell) {
    if (mark) mark->SetLocalPosition({s * cell[0] - 2 * s, 0, s * cell[1] - 4 * s});
  };
  place(groupMovePoint1.Get(), start);
  place(groupMovePoint2.Get(), end);
}

bool BuZhenMoveGuide::Running() const {
  VEYRUN_HOTFIX(&BuZhenMoveGuide::Running, this);
  return gameObject()->activeSelf();
}

}  // namespace Veyrun
