/*
 * Answers the script seam from the in-memory `texts`, noting each request in `calls` before it
 * answers; GetText calls back before it returns, and DoScript reports success without running
 * anything.
 */
#include "framework/assets/ILegacyScripts.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

void RecordingLegacyScripts::GetText(std::string_view name, TextDone onDone) {
  calls.push_back("GetText " + std::string(name));
  auto found = texts.find(name);
  if (onDone) onDone(found == texts.end() ? std::nullopt : std::optional<std::string>(found->second));
}

bool RecordingLegacyScripts::DoScript(std::string_view name, std::string_view) {
  calls.push_back("DoScript " + std::string(name));
  return true;
}

template class Seam<ILegacyScripts, RecordingLegacyScripts>;

}  // namespace Veyrun
