#pragma once
// What the title and achievement screens share: the records of an achievement group, the list
// rebuild that keeps the player's place, opening an achievement group, and loading a title badge
// under an anchor.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class CellAssets;
class ChengJiuVo;
class EndlessScrollView;

class TitleLists {
 public:
  // The badge of every title screen: pivot centre, depth 50.
  static constexpr int32_t kBadgeDepth = 50;

  // The model's records of the group, in model order; records whose id has no achievement row
  // are left out, each logged under `who`.
  static std::vector<std::shared_ptr<ChengJiuVo>> Group(int32_t groupId, const char* who);
  // Rebuilds the list with one row of `path` per entry, back at the offset it had.
  static void Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows);
  // Opens the achievement list (108) on its default layer at that group.
  static void OpenChengJiu(int32_t groupId);
  // Clears the anchor and loads the title's badge under it, configured with `level`. A title
  // without a row is logged and shows nothing; a missing badge asset shows nothing either (the
  // loader logs its path).
  static void LoadBadge(CellAssets& assets, Engine::Transform* anchor, int32_t titleId, int32_t level,
                        const char* who);
};

}  // namespace Veyrun
