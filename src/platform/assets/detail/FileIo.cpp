/*
 * Reads a file whole or not at all, and replaces one by writing a temporary beside it and renaming
 * that over it.
 */
#include "platform/assets/detail/FileIo.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace Veyrun::Assets::detail {

std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t limit) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  uintmax_t size = std::filesystem::file_size(path, ec);
  // Checked before the buffer is allocated; a size equal to the limit passes.
  if (ec || size > limit) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(static_cast<size_t>(size), '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  // A file that shrank since its size was taken gives nullopt, not a short string.
  if (in.gcount() != static_cast<std::streamsize>(data.size())) return std::nullopt;
  return data;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  // Process id and counter keep simultaneous writers of one path on separate temporaries.
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    if (error) *error = "cannot write " + temp.string();
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // Each call stands left of && so that it runs after an earlier failure too, and the file is
  // closed either way.
  ok = std::fflush(file) == 0 && ok;
  // The data has to reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) {
    std::filesystem::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(temp, ec);
    if (error) *error = "cannot write " + path.string();
  }
  return ok;
}

}  // namespace Veyrun::Assets::detail
