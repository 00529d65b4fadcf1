/*
 * Builds the constant table of all screens from the list in PanelId.h and answers lookups on it.
 * The rows are checked at compile time to rise strictly by number, which is what lets Name, and
 * the catalogue through All, find an id by bisecting. Parse searches by name, for which the table
 * has no order, so it scans the rows. There is no mutable state and nothing to initialise.
 */
#include "framework/ui/PanelId.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Makes one table row from one list row. The name is used twice, as the enumerator for the number
// and as text through #name, so the two spellings cannot differ. The list's id argument is not
// needed, since the enumerator already carries it.
#define VEYRUN_PANEL_ROW(name, id, folder, asset) PanelEntry{Panels::name, #name, folder, asset},
constexpr PanelEntry kPanels[] = {VEYRUN_PANEL_IDS(VEYRUN_PANEL_ROW)};
#undef VEYRUN_PANEL_ROW

// Compares each row with the one before it. Equality fails as well, so a number used twice is
// caught here, though the enum itself would accept it.
constexpr bool InValueOrder() {
  for (std::size_t i = 1; i < std::size(kPanels); ++i) {
    if (kPanels[i - 1].code >= kPanels[i].code) return false;
  }
  return true;
}

// Stops the build when a row is out of place. Without it a misplaced row would still compile, but
// bisecting could miss it or its neighbours.
static_assert(InValueOrder(), "panel ids must be listed in rising order, each number once");

}  // namespace

std::optional<int32_t> PanelIds::Parse(std::string_view memberName) {
  VEYRUN_HOTFIX(&PanelIds::Parse, memberName);
  // Names are unique (the enum would not compile otherwise), so the first match is the member.
  const auto it = std::ranges::find(kPanels, memberName, &PanelEntry::name);
  // The comparison is exact, including case. Callers get an empty optional for an unknown name,
  // not 0, because 0 is the valid member NONE.
  if (it != std::end(kPanels)) return it->code;
  Engine::Debug::LogError("PANEL_ID has no member named \"" + std::string(memberName) + "\"");
  return std::nullopt;
}

// Unlike Parse, an unknown number is not logged; the empty result is the only sign.
std::string_view PanelIds::Name(int32_t id) {
  VEYRUN_HOTFIX(&PanelIds::Name, id);
  const auto it = std::ranges::lower_bound(kPanels, id, {}, &PanelEntry::code);
  // The search gives the first code not below the id, so it has to be compared: 7 lands on the row
  // for 8 and yields an empty name.
  return it != std::end(kPanels) && it->code == id ? it->name : std::string_view{};
}

std::span<const PanelEntry> PanelIds::All() {
  VEYRUN_HOTFIX(&PanelIds::All);
  // The span views the static table directly, so it stays valid for the whole run and nothing is
  // copied.
  return kPanels;
}

}  // namespace Veyrun
