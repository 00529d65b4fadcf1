#pragma once
// Plain text and byte files for the hot-fix scripts, reached through localStorage and Tools.
// A file is `path` + "//" + `name` (two slashes, also after a path ending in "/"), taken
// inside the persistent data folder (Engine::Application::persistentDataPath): a path or
// name that is absolute, holds a ".." part, or leads out of that folder (through a link) is
// refused with an error line. Folders are never created; a missing one is a failure.
// Writes go to a temporary file in the same folder that is then renamed over the target, so a
// failed write leaves the old file as it was.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::DataFiles {

// Replaces the file with `info` and one "\n".
bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
// The lines, without "\n", "\r\n" or "\r"; a last line without a line end is kept. Empty on
// any failure.
std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
// True when the file is gone afterwards; a missing file is not an error.
bool DeleteFile(std::string_view path, std::string_view name);
// Replaces the file with the first `length` bytes of `info`; a length below 0 or beyond the
// bytes is refused before anything is touched.
bool CreateByteFile(std::string_view path, std::string_view name, std::span<const uint8_t> info, int64_t length);

}  // namespace Veyrun::DataFiles
