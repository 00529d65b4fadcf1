/*
 * Passes a path that the shared location rule accepts and logs any other.
 */
#include "battle/view/ViewAssetPaths.h"

#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"

namespace Veyrun::ViewAssetPaths {

bool Safe(const std::string& url) {
  if (Assets::IsSafeLocation(url)) return true;
  std::string shown;
  // A NUL is spelled as backslash and zero to stay visible in the log.
  for (char c : url) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Engine::Debug::LogError("battle view: refused asset path \"" + shown + "\"");
  return false;
}

}  // namespace Veyrun::ViewAssetPaths
