#include "base/LocalStorage.h"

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

}  // namespace Veyrun
