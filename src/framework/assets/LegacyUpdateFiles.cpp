/*
 * Works out the folder and web address the legacy updater uses, reads its stored files, splits
 * their text into lines and fills in its request options. The functions keep no state of their
 * own, so a changed setting shows in the next options taken.
 */
#include "framework/assets/LegacyUpdateFiles.h"

#include <fstream>
#include <iterator>

#include "base/Settings.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/PathHelper.h"
#include "framework/assets/StreamingAssetsCopyToPersistentData.h"
#include "platform/engine/Application.h"

namespace Veyrun {

std::filesystem::path StorageRoot() {
  return std::filesystem::path(Engine::Application::persistentDataPath()) / PathHelper::PERSISTENT_ABPATH;
}

std::string ContentAddress(std::string_view name) {
  return StreamingAssetsCopyToPersistentData::GetStreamingAssetsPathForWWW() + "/" +
         std::string(PathHelper::STREAMINGASSETS_ABOUTPATH) + "/" + std::string(name);
}

// An existing but empty file gives an empty string, so callers can tell it from one that is
// missing or whose name ResolveInsideRoot refuses.
std::optional<std::string> ReadStorageFile(std::string_view name) {
  std::optional<std::filesystem::path> path = ResolveInsideRoot(StorageRoot(), name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // `<=` lets the loop see the empty rest after a final "\n", which is dropped below: "a\r\n\nb\n"
  // gives "a", "" and "b", and an empty text gives no lines.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string line;
    for (char c : piece)
      if (c != '\r') line += c;
    if (end == std::string_view::npos) {
      if (!line.empty()) lines.push_back(std::move(line));
      break;
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

Net::WebRequest::Options LegacyRequestOptions() {
  Settings& settings = Settings::Current();
  Net::WebRequest::Options options;
  options.timeout = std::chrono::seconds(settings.GetInt("assets.timeoutSeconds", 60));
  options.caFile = settings.Get("net.caFile");
  return options;
}

}  // namespace Veyrun
