#pragma once
// A file that downloaded or copied bytes go to, confined under a root folder of the
// application's data: the relative name must be a plain "a/b/c" path (no "..", no absolute path
// or drive letter, no backslash) and must not lead out of the root through a link. The bytes
// go to a temporary file beside the target, which replaces the target only on Commit; a file
// never committed is removed, so a failed transfer leaves the old file as it was. Missing
// parent folders inside the root are created.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Veyrun {

class ConfinedFile {
 public:
  // Null, with `error` set, when the name is refused or the file cannot be created.
  static std::unique_ptr<ConfinedFile> Begin(const std::filesystem::path& root, std::string_view relative,
                                             std::string* error);
  // Begin, one write and Commit.
  static bool WriteWhole(const std::filesystem::path& root, std::string_view relative, std::span<const char> bytes,
                         std::string* error);
  ~ConfinedFile();
  ConfinedFile(const ConfinedFile&) = delete;
  ConfinedFile& operator=(const ConfinedFile&) = delete;

  bool Write(const char* data, std::size_t size);
  // Closes the temporary file and renames it over the target.
  bool Commit(std::string* error);
  const std::filesystem::path& target() const { return target_; }

 private:
  ConfinedFile(std::filesystem::path target, std::filesystem::path temporary);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream out_;
  bool committed_ = false;
};

}  // namespace Veyrun
