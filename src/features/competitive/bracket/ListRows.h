#pragma once
// The rows of the bracket screens' endless lists: the data a row is given, checked for its type
// (and, for a pointer, for a target), and a list refilled where it was scrolled to.

#include <functional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

class EndlessScrollView;

namespace Bracket {

// The row data as a `Row`; anything else (or an empty pointer) is logged under `who` as no
// `what`, which returns null and leaves the row as it was.
template <class Row>
const Row* RowOf(const Payload& data, const char* who, const char* what) {
  const Row* row = data.As<Row>();
  bool held = row != nullptr;
  if constexpr (requires(const Row& r) { static_cast<bool>(r); }) held = held && static_cast<bool>(*row);
  if (held) return row;
  Engine::Debug::LogError(std::string(who) + ": row data that is no " + what + "; the row is left as it was");
  return nullptr;
}

// The list emptied, filled by `fill`, and scrolled back to the offset it had.
void RefillList(EndlessScrollView& list, const std::function<void(EndlessScrollView&)>& fill);

}  // namespace Bracket
}  // namespace Veyrun
