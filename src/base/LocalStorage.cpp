/*
 * Forwards string items to PlayerPrefs and file work to DataFiles, holding no state of its own, so
 * whatever one call leaves for the next lives in those two. Each function passes itself and its
 * arguments to the hot-fix macro before forwarding, and the results of the forwarded calls are
 * returned unchanged.
 */
#include "base/LocalStorage.h"

#include "base/DataFiles.h"
#include "base/HotFix.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

void localStorage::setItem(std::string_view key, std::string_view data) {
  VEYRUN_HOTFIX(&localStorage::setItem, key, data);
  Store::PlayerPrefs::SetString(key, data);
}

std::string localStorage::getItem(std::string_view key) {
  VEYRUN_HOTFIX(&localStorage::getItem, key);
  return Store::PlayerPrefs::GetString(key, "");
}

bool localStorage::CreateFile(std::string_view path, std::string_view filename, std::string_view info) {
  VEYRUN_HOTFIX(&localStorage::CreateFile, path, filename, info);
  return DataFiles::CreateFile(path, filename, info);
}

std::vector<std::string> localStorage::LoadFile(std::string_view path, std::string_view name) {
  VEYRUN_HOTFIX(&localStorage::LoadFile, path, name);
  return DataFiles::LoadFile(path, name);
}

bool localStorage::DeleteFile(std::string_view path, std::string_view name) {
  VEYRUN_HOTFIX(&localStorage::DeleteFile, path, name);
  return DataFiles::DeleteFile(path, name);
}

}  // namespace Veyrun
