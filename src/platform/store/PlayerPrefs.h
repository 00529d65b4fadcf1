#pragma once
// The process-wide player preferences the game reads and writes: one PrefsStore set by the
// host at start-up, or an in-memory one until it does. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/PrefsStore.h"

namespace Veyrun::Store {

class PlayerPrefs {
 public:
  // Saves the current store, then replaces it; nullptr falls back to a fresh in-memory one.
  static void Use(std::unique_ptr<PrefsStore> store);
  static PrefsStore& Current();
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace Veyrun::Store
