#pragma once
// Shared by the store tests: a temporary folder per test and typed helpers for values.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/PrefsStore.h"

namespace Veyrun::Store::Testing {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veyrun-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Stored = std::variant<std::string, int32_t, float>;

inline void Put(PrefsStore& store, const std::string& key, const Stored& value) {
  if (auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  if (auto* number = std::get_if<int32_t>(&value)) store.SetInt(key, *number);
  if (auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
}

// The key reads back as `value` through its own kind, bit for bit, and as the default
// through the other two.
inline void ExpectHolds(const PrefsStore& store, const std::string& key, const Stored& value) {
  SCOPED_TRACE("key '" + key + "'");
  ASSERT_TRUE(store.HasKey(key));
  const std::string noText = "<no text>";
  constexpr int32_t noInt = -777;
  constexpr float noFloat = -7.75f;
  if (auto* text = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.GetString(key, noText), *text);
  } else {
    EXPECT_EQ(store.GetString(key, noText), noText);
  }
  if (auto* number = std::get_if<int32_t>(&value)) {
    EXPECT_EQ(store.GetInt(key, noInt), *number);
  } else {
    EXPECT_EQ(store.GetInt(key, noInt), noInt);
  }
  if (auto* real = std::get_if<float>(&value)) {
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, noFloat)), std::bit_cast<uint32_t>(*real));
  } else {
    EXPECT_EQ(store.GetFloat(key, noFloat), noFloat);
  }
}

// Both stores read the same for every key listed, through every kind.
inline void ExpectSameValues(const PrefsStore& actual, const PrefsStore& expected,
                             const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    SCOPED_TRACE("key '" + key + "'");
    EXPECT_EQ(actual.HasKey(key), expected.HasKey(key));
    EXPECT_EQ(actual.GetString(key, "<no text>"), expected.GetString(key, "<no text>"));
    EXPECT_EQ(actual.GetInt(key, -777), expected.GetInt(key, -777));
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.GetFloat(key, -7.75f)),
              std::bit_cast<uint32_t>(expected.GetFloat(key, -7.75f)));
  }
}

}  // namespace Veyrun::Store::Testing
