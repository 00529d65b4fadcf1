#include "platform/store/PlayerPrefs.h"

#include <cstdlib>
#include <utility>

#include "platform/engine/Debug.h"

namespace Veyrun::Store {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
  // The store saves (and may log) when torn down at exit, so the log must be built first and
  // thereby outlive it; removing a sink that does not exist is how to build it.
  static std::unique_ptr<PrefsStore> slot = (Engine::Debug::RemoveSink(0), nullptr);
  return slot;
}

}  // namespace

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
  auto& slot = Slot();
  if (slot) slot->Save();
  slot = std::move(store);
}

PrefsStore& PlayerPrefs::Current() {
  auto& slot = Slot();
  if (!slot) {
    slot = PrefsStore::Open(":memory:");
    // Only out of memory gets here; the game cannot run without its preferences.
    if (!slot) {
      Engine::Debug::LogError("PlayerPrefs: cannot create an in-memory store");
      std::abort();
    }
  }
  return *slot;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Current().HasKey(key); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Current().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void PlayerPrefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current().DeleteAll(); }
bool PlayerPrefs::Save() { return Current().Save(); }

}  // namespace Veyrun::Store
