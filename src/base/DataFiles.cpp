/*
 * Reads, writes and deletes files named by a folder and a file name relative to the persistent
 * data folder. Every operation first passes through Resolve, which turns the two texts into one
 * real path or refuses with a log line. Both writers then share WriteReplacing, while LoadFile
 * cuts the text into lines with SplitLines. Failures come back as false or an empty list, and
 * nothing is kept between calls.
 */
#include "base/DataFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Veyrun::DataFiles {
namespace {

namespace fs = std::filesystem;

std::string Joined(std::string_view path, std::string_view name) {
  std::string joined(path);
  joined += "//";
  joined += name;
  return joined;
}

// A NUL is spelled out as \0, since a request can be refused for holding one and the log should
// show where it stands.
void LogFailure(std::string_view operation, std::string_view joined, std::string_view why) {
  std::string shown;
  for (char c : joined) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Engine::Debug::LogError("DataFiles." + std::string(operation) + ": \"" + shown + "\" " + std::string(why));
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// The file inside the persistent data folder, links resolved; none (and a log line) when the
// request may not reach it.
std::optional<fs::path> Resolve(std::string_view operation, std::string_view path, std::string_view name) {
  std::string joined = Joined(path, name);
  auto refuse = [&](std::string_view why) {
    LogFailure(operation, joined, std::string("refused: ") + std::string(why));
    return std::nullopt;
  };
  // System calls end a path at the first NUL, so the file reached would differ from the one
  // checked.
  if (joined.find('\0') != std::string::npos) return refuse("holds a NUL character");
  // The parts are tested separately because the joined text can look absolute when they are not:
  // an empty path with "a.txt" gives "//a.txt".
  if (fs::path(path).has_root_path() || fs::path(name).has_root_path()) return refuse("is an absolute path");
  fs::path relative(joined);
  // Only a whole component counts, so a name such as "a..b" passes.
  for (const fs::path& part : relative)
    if (part == "..") return refuse("holds \"..\"");

  const std::string& rootText = Engine::Application::persistentDataPath();
  if (rootText.empty()) return refuse("there is no persistent data folder");
  std::error_code ec;
  fs::path root = fs::absolute(rootText, ec);
  // The root has its links resolved like the target below; otherwise a data folder reached through
  // a link would not match its own files.
  if (!ec) root = fs::weakly_canonical(root, ec);
  if (ec) return refuse("the persistent data folder cannot be resolved: " + ec.message());

  // Appended as text: the join's "//" must not restart the path at the file system's root.
  fs::path target = fs::path(root.string() + "/" + joined).lexically_normal();
  // A request ending in a slash has no last component: path "saves" with an empty name becomes
  // "saves/" under the root.
  if (!target.has_filename()) return refuse("names no file");
  // The weak form accepts a path whose last parts do not exist yet, which a new file needs.
  fs::path real = fs::weakly_canonical(target, ec);
  if (ec) return refuse("cannot be resolved: " + ec.message());
  // This catches links that lead elsewhere: with root /data/app, a target resolving to
  // /data/other/x gives "../other/x". The result is "." when a link leads back to the root itself.
  fs::path inside = real.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") return refuse("leads out of the persistent data folder");
  if (inside == ".") return refuse("names no file");
  return real;
}

bool FolderExists(std::string_view operation, std::string_view joined, const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(file.parent_path(), ec)) return true;
  LogFailure(operation, joined, "is in a folder that does not exist");
  return false;
}

// Writes a temporary file beside the target and renames it over the target, so the old file
// stays whole until the new one is complete.
bool WriteReplacing(std::string_view operation, std::string_view joined, const fs::path& file, const void* data,
                    size_t size) {
  if (!FolderExists(operation, joined, file)) return false;
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    LogFailure(operation, joined, "is a folder");
    return false;
  }
  // The temporary file shares the target's folder because rename cannot cross file systems.
  // mkstemp overwrites the six X's in this string, which then holds the real name for unlink and
  // rename.
  std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    LogFailure(operation, joined, "cannot be written: " + ErrnoText(errno));
    return false;
  }
  // The error code comes in as an argument, read before close and unlink can change errno.
  auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    LogFailure(operation, joined, "cannot be written: " + ErrnoText(error));
    return false;
  };
  const char* bytes = static_cast<const char*>(data);
  size_t left = size;
  // write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the other 6. A
  // call interrupted by a signal is simply repeated.
  while (left > 0) {
    ssize_t written = ::write(fd, bytes, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    bytes += written;
    left -= static_cast<size_t>(written);
  }
  // The data is flushed before the rename, so the name does not move to a file whose contents may
  // still be unwritten.
  if (::fsync(fd) != 0) return fail(errno);
  int closed = ::close(fd);
  // Marks the descriptor as closed, so that fail does not close it a second time.
  fd = -1;
  if (closed != 0) return fail(errno);
  if (::rename(temporary.c_str(), file.c_str()) != 0) return fail(errno);
  return true;
}

// Ends a line at \n, \r or the pair \r\n, taken as one: "a\r\nb\n\nc" gives "a", "b", "" and "c".
// An ending at the very end adds no empty line, and an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text, start, i - start);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text, start);
  return lines;
}

}  // namespace

bool CreateFile(std::string_view path, std::string_view filename, std::string_view info) {
  std::optional<fs::path> file = Resolve("CreateFile", path, filename);
  if (!file) return false;
  std::string text(info);
  // The added line end makes even an empty info load back as one empty line instead of as an empty
  // list.
  text += '\n';
  return WriteReplacing("CreateFile", Joined(path, filename), *file, text.data(), text.size());
}

std::vector<std::string> LoadFile(std::string_view path, std::string_view name) {
  std::optional<fs::path> file = Resolve("LoadFile", path, name);
  if (!file) return {};
  // Anything that cannot be read is an empty list, as a missing file is.
  std::error_code ec;
  // Keeps folders and other special files away from the stream; a missing file ends here too,
  // without a log line.
  if (!fs::is_regular_file(*file, ec)) return {};
  std::ifstream in(*file, std::ios::binary);
  if (!in) return {};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  return SplitLines(text);
}

bool DeleteFile(std::string_view path, std::string_view name) {
  std::optional<fs::path> file = Resolve("DeleteFile", path, name);
  if (!file) return false;
  std::string joined = Joined(path, name);
  if (!FolderExists("DeleteFile", joined, *file)) return false;
  std::error_code ec;
  fs::file_status status = fs::symlink_status(*file, ec);
  // A file already gone counts as deleted, though a missing parent folder has failed above.
  if (status.type() == fs::file_type::not_found) return true;
  if (status.type() == fs::file_type::directory) {
    LogFailure("DeleteFile", joined, "is a folder");
    return false;
  }
  // remove also returns false, without an error, when the file vanished after the check; that is
  // still a success.
  if (!fs::remove(*file, ec) && ec) {
    LogFailure("DeleteFile", joined, "cannot be deleted: " + ec.message());
    return false;
  }
  return true;
}

bool CreateByteFile(std::string_view path, std::string_view name, std::span<const uint8_t> info, int64_t length) {
  // The sign is tested before the cast, which would turn -1 into a huge number. A length below the
  // span's size is allowed: 10 of a 16-byte buffer writes its first 10 bytes, and 0 makes an empty
  // file.
  if (length < 0 || static_cast<uint64_t>(length) > info.size()) {
    LogFailure("CreateByteFile", Joined(path, name),
               "refused: length " + std::to_string(length) + " for " + std::to_string(info.size()) + " bytes");
    return false;
  }
  std::optional<fs::path> file = Resolve("CreateByteFile", path, name);
  if (!file) return false;
  return WriteReplacing("CreateByteFile", Joined(path, name), *file, info.data(), static_cast<size_t>(length));
}

}  // namespace Veyrun::DataFiles
