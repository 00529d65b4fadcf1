/*
 * Fills one exhibit record from JSON, resolves its table row and works out how many fragments are
 * spare. Update reads through the shared layout, then sets the red dot. The row is cached with the
 * id it was looked up for, so the accessors and GetXianJiNum follow a changed id by themselves.
 */
#include "models/collections/ChenLiePinVo.h"

#include <algorithm>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "core/services/IResourceHoldings.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"

namespace Veyrun {

namespace {
// Star steps are paid up to this level; the row at it is the top.
constexpr int32_t kLastPaidStar = 24;
}  // namespace

const JsonLayout<ChenLiePinVo>& ChenLiePinVo::Layout() {
  VEYRUN_HOTFIX(&ChenLiePinVo::Layout);
  static const JsonLayout<ChenLiePinVo> layout = JsonLayout<ChenLiePinVo>()
                                                     .Int32("a", &ChenLiePinVo::id, JsonPresence::Id)
                                                     .Int32("b", &ChenLiePinVo::starLevel)
                                                     .Int32("c", &ChenLiePinVo::juexingLevel)
                                                     .Int32("d", &ChenLiePinVo::hadGetNum);
  return layout;
}

bool ChenLiePinVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&ChenLiePinVo::Update, this, data, reason);
  if (!Layout().Read(*this, data, reason)) return false;
  // Set after the read because the seam receives this record with its new levels. A refused read
  // returns earlier, so tip keeps its value.
  tip = ModelServices::ChenLiePinRedPointSeam::Get().ChenLiePin(*this);
  return true;
}

const StaticChenLiePinVo* ChenLiePinVo::staticChenLiePinVo() {
  VEYRUN_HOTFIX(&ChenLiePinVo::staticChenLiePinVo, this);
  if (_staticChenLiePinVo && rowId_ == id) return _staticChenLiePinVo.get();
  // Dropped before the pool is checked, so without a pool the result is null and not the row of
  // another id.
  _staticChenLiePinVo.reset();
  StaticDataPool* store = StaticDataPool::instance;
  const StaticChenLiePinPool* pool = store ? store->staticChenLiePinPool.get() : nullptr;
  if (pool) {
    _staticChenLiePinVo = pool->Hold(pool->GetStaticDataVo(id));
    rowId_ = id;
  }
  if (!_staticChenLiePinVo && missingLoggedId_ != id) {
    missingLoggedId_ = id;
    Engine::Debug::LogError("ChenLiePinVo: no exhibit row for id " + std::to_string(id));
  }
  return _staticChenLiePinVo.get();
}

std::shared_ptr<const StaticChenLiePinVo> ChenLiePinVo::HoldStaticChenLiePinVo() {
  VEYRUN_HOTFIX(&ChenLiePinVo::HoldStaticChenLiePinVo, this);
  // Called for its effect: it refreshes the cached handle for the current id before that handle is
  // copied out.
  staticChenLiePinVo();
  return _staticChenLiePinVo;
}

int32_t ChenLiePinVo::GetXianJiNum() {
  VEYRUN_HOTFIX(&ChenLiePinVo::GetXianJiNum, this);
  const StaticChenLiePinVo* row = staticChenLiePinVo();
  if (!row) return 0;
  int64_t spare = HoldingsSeam::Get().ItemCount(row->suipianId);
  StaticDataPool* store = StaticDataPool::instance;
  const StaticChenLiePinStarPool* stars = store ? store->staticChenLiePinStarPool.get() : nullptr;
  if (stars) {
    // With 50 fragments at star 23 and costs of 10 and 20 at levels 23 and 24, 20 are left; with
    // 25 the result is -5, which the clamp turns into 0. From star 25 on the loop does not run and
    // the whole count is returned.
    for (int32_t level = starLevel; level <= kLastPaidStar; ++level) {
      const StaticChenLiePinStarVo* step = stars->GetStaticDataVo(id, level);
      if (!step) continue;
      auto cost = std::find_if(step->needResources.begin(), step->needResources.end(),
                               [](const DropVo& d) { return d.itemType == ResourceType::DROP_COMMONITEM; });
      if (cost == step->needResources.end()) continue;
      // A subtraction that leaves the 64-bit range is pinned to the end it passed, since spare
      // would otherwise wrap and change sign.
      if (__builtin_sub_overflow(spare, cost->itemNum, &spare))
        spare = cost->itemNum > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
  }
  return static_cast<int32_t>(std::clamp<int64_t>(spare, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace Veyrun
