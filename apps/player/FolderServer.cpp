/*
 * Serves the files of one folder over HTTP to programs on the same machine. Start resolves the
 * folder, registers a catch-all handler, binds a port and hands the accept loop to a second
 * thread; on success it returns once that loop runs. For a request the handler turns the path into
 * a file through Resolve and reads it whole into the reply, working from its own copy of the root.
 */
#include "player/FolderServer.h"

#if VEYRUN_DEV_TOOLS

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/net/WebRequest.h"

namespace Veyrun::PlayerHost {

namespace fs = std::filesystem;

struct FolderServer::Impl {
  httplib::Server server;
  std::thread thread;
};

FolderServer::FolderServer() : impl_(std::make_unique<Impl>()) {}

FolderServer::~FolderServer() {
  // Stopping makes listen_after_bind return; a join before it would wait for a loop that nothing
  // ends. After a failed bind there is no thread yet, hence the joinable test.
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FolderServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::optional<fs::path> FolderServer::Resolve(const fs::path& root, std::string_view urlPath) {
  if (urlPath.empty() || urlPath.front() != '/') return std::nullopt;
  fs::path file = root;
  bool any = false;
  size_t start = 1;
  while (start <= urlPath.size()) {
    // The last segment has no slash after it, so npos is cut to the length. "/a//b" gives "a", an
    // empty segment that is skipped, then "b"; start is then 6, past the length of 5, and the loop
    // ends.
    size_t end = std::min(urlPath.find('/', start), urlPath.size());
    std::string_view segment = urlPath.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    if (segment == "." || segment == ".." ||
        segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
      return std::nullopt;
    file /= segment;
    any = true;
  }
  if (!any) return std::nullopt;
  // A symbolic link may point anywhere: what counts is where the file really is.
  std::error_code ec;
  fs::path real = fs::canonical(file, ec);
  if (ec) return std::nullopt;
  // Both paths are canonical, so comparing their components is enough: with the root /srv/a, the
  // file /srv/b/x becomes ../b/x and is refused.
  fs::path relative = real.lexically_relative(root);
  if (relative.empty() || *relative.begin() == ".." || !fs::is_regular_file(real, ec)) return std::nullopt;
  return real;
}

std::unique_ptr<FolderServer> FolderServer::Start(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::path root = fs::canonical(folder, ec);
  if (ec || !fs::is_directory(root, ec)) {
    if (error) *error = folder.string() + " is not a folder";
    return nullptr;
  }
  std::unique_ptr<FolderServer> server(new FolderServer());
  Impl& impl = *server->impl_;
  impl.server.Get(".*", [root](const httplib::Request& request, httplib::Response& response) {
    std::optional<fs::path> file = Resolve(root, request.path);
    if (!file) {
      response.status = 404;
      return;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
      response.status = 404;
      return;
    }
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      response.status = 500;
      return;
    }
    response.set_content(std::move(body), "application/octet-stream");
  });
  const int port = impl.server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    if (error) *error = "nothing can listen on 127.0.0.1";
    return nullptr;
  }
  server->port_ = static_cast<uint16_t>(port);
  // Shared with the thread, which may set it long after Start has returned; it lets the wait below
  // end early when listening fails.
  auto returned = std::make_shared<std::atomic<bool>>(false);
  impl.thread = std::thread([&impl, returned] {
    impl.server.listen_after_bind();
    *returned = true;
  });
  // stop() is ignored until the accept loop runs, so the destructor must not race ahead of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!impl.server.is_running() && !*returned && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!impl.server.is_running()) {
    if (error) *error = "the folder server did not start";
    return nullptr;
  }
  return server;
}

std::optional<fs::path> ContentFolderOf(std::string_view setting) {
  std::string path = Net::WebRequest::FilePath(setting);
  if (path.empty()) return std::nullopt;
  return fs::path(path);
}

}  // namespace Veyrun::PlayerHost

#endif
