#pragma once
// Development builds: the content server as a local folder. Serves the regular files under one
// folder read-only over HTTP on 127.0.0.1 at a free port, so the game's update-server requests
// reach them unchanged. A URL path names the file at that relative path (repeated slashes
// count as one, the query is ignored); "." or ".." segments, a backslash or NUL, a folder, or
// anything whose real location is outside the folder (a symbolic link out) answer 404.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::PlayerHost {

class FolderServer {
 public:
  // Null, with the reason in `error`, when the folder is no folder or nothing can listen.
  static std::unique_ptr<FolderServer> Start(const std::filesystem::path& folder, std::string* error);
  ~FolderServer();
  FolderServer(const FolderServer&) = delete;
  FolderServer& operator=(const FolderServer&) = delete;

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:PORT/", the base address of the folder.
  std::string url() const;

  // The file a URL path names under the folder `root` (already canonical); none when refused.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view urlPath);

 private:
  struct Impl;
  FolderServer();
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

// The folder a "file://" value of the content-server setting names; none for other values.
std::optional<std::filesystem::path> ContentFolderOf(std::string_view setting);

}  // namespace Veyrun::PlayerHost

#endif
