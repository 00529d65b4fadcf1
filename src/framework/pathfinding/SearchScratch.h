#pragma once
// The grid search's working state, reused by every search of one AStarPath. A cell belongs to
// the running search when its stamp is the current one (it was opened, and perhaps closed, by
// it); nothing is cleared between searches. The open set is a binary heap keyed (F, H, order of
// discovery): costs never change once a node is open, so this picks exactly the node that a
// front-to-back scan of an insertion-ordered open list would.

#include <cstdint>
#include <vector>

namespace Veyrun::AStarSpace {

struct SearchScratch {
  struct CellState {
    uint32_t stamp = 0;
    int32_t g = 0;
    int32_t parent = -1;  // a cell index; -1 for the start
  };
  struct OpenEntry {
    uint64_t key;  // F in the high half, H in the low half
    uint32_t order;
    int32_t cell;
  };

  // Makes room for `cells` and starts a new search stamp.
  void Begin(size_t cells) {
    if (state.size() != cells) {
      state.assign(cells, {});
      stamp = 0;
    }
    if (++stamp == 0) {
      for (CellState& cell : state) cell.stamp = 0;
      stamp = 1;
    }
    open.clear();
    order = 0;
  }

  std::vector<CellState> state;
  std::vector<OpenEntry> open;
  uint32_t stamp = 0;
  uint32_t order = 0;
};

}  // namespace Veyrun::AStarSpace
