/*
 * Serves the files under a root directory over HTTP or HTTPS on a local port, and spoils the
 * answers as a test asks. The setters store faults by path; on a request, the handler has Serve
 * log it, copy the path's faults and load the file, then cuts out a byte range and lets SendShaped
 * choose how the body travels. Handlers and test share the faults, the request log and the stop
 * flag under mutex_. Stop() sets that flag first, which ends delays still running, and then joins
 * the listening thread.
 */
#include "support/UpdateServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace Veyrun::Testing {
namespace fs = std::filesystem;

namespace {

// Turns a request path into the real path of a regular file below the root, or nothing. The path
// is walked segment by segment and empty ones are skipped, so "/a//b.bin" becomes root/a/b.bin,
// while "/" names no file.
std::optional<fs::path> ResolveUnder(const fs::path& root, const std::string& path) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  std::error_code ec;
  fs::path base = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  fs::path file = base;
  bool any = false;
  std::size_t start = 1;
  while (start <= path.size()) {
    // The last segment has no slash after it: find gives npos, which is cut to the path's length,
    // and start then passes the end and stops the loop.
    std::size_t end = std::min(path.find('/', start), path.size());
    std::string_view segment = std::string_view(path).substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    // A backslash separates directories on Windows, and a NUL would end the name early in system
    // calls. The view is given its length of 2 so that it includes the NUL.
    if (segment == "." || segment == ".." ||
        segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
      return std::nullopt;
    }
    file /= segment;
    any = true;
  }
  if (!any) return std::nullopt;
  // Symbolic links may point anywhere: what counts is where the file really is.
  fs::path real = fs::canonical(file, ec);
  if (ec) return std::nullopt;
  fs::path relative = real.lexically_relative(base);
  // With the root at /srv/root, a link that leads to /srv/other/x gives "../other/x" and is
  // refused.
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  if (!fs::is_regular_file(real, ec)) return std::nullopt;
  return real;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

}  // namespace

struct UpdateServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

UpdateServer::UpdateServer(std::filesystem::path root)
    : UpdateServer([&] {
        Options options;
        options.root = std::move(root);
        return options;
      }()) {}

UpdateServer::UpdateServer(Options options)
    : root_(std::move(options.root)), secure_(options.secure), impl_(std::make_unique<Impl>()) {
  if (secure_) {
    impl_->server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl_->server;
  // An unusable certificate or key shows up here, before a thread exists; Stop() copes with that
  // through its joinable() test.
  if (!server.is_valid()) {
    ADD_FAILURE() << "update server cannot load " << options.certFile << " / " << options.keyFile;
    return;
  }
  server.set_keep_alive_timeout(1);
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    // Copied before the request's own list is cleared, since the code below still needs them.
    const httplib::Ranges ranges = request.ranges;
    // The ranges are served here; httplib would cut the body again and report ends past the
    // file. The request object itself is not const, only the handler's view of it.
    const_cast<httplib::Request&>(request).ranges.clear();
    Answer answer = Serve(request.method, request.path, request.target, request.get_header_value("Range"));
    response.status = answer.status;
    if (!answer.file) return;
    response.set_header("Accept-Ranges", "bytes");
    const auto size = static_cast<int64_t>(answer.body.size());
    // One range is cut out here; a request with several gets the whole body with the status Serve
    // chose.
    if (ranges.size() == 1) {
      auto [a, b] = ranges.front();
      // httplib marks an absent number with -1. For a 10-byte file, "-3" arrives as (-1, 3) and
      // gives bytes 7 to 9, "5-" arrives as (5, -1) and gives 5 to 9, and "2-50" is cut to 2 to 9.
      int64_t first = a;
      int64_t last = b;
      bool valid = true;
      if (a < 0) {  // "bytes=-N": the last N bytes
        first = std::max<int64_t>(0, size - b);
        last = size - 1;
        valid = b > 0;
      } else if (b < 0 || b >= size) {
        last = size - 1;
      } else if (b < a) {
        valid = false;
      }
      if (valid && (first >= size || size == 0)) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
      }
      if (valid) {
        response.status = 206;
        response.set_header("Content-Range",
                            "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
        std::string part =
            answer.body.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
        // SendShaped takes its body by value, so part is still whole when it declines and the
        // plain reply moves it out. The faults thus act on the range's bytes, not on the whole
        // file.
        if (!SendShaped(request.method, answer.fault, part, &response))
          response.set_content(std::move(part), "application/octet-stream");
        return;
      }
    }
    if (!SendShaped(request.method, answer.fault, answer.body, &response))
      response.set_content(answer.body, "application/octet-stream");
  });
  // Binding comes before the thread starts, so the port is known when the constructor returns.
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    ADD_FAILURE() << "update server cannot listen on 127.0.0.1";
    return;
  }
  port_ = static_cast<uint16_t>(port);
  // Tells the wait below that listening ended early, so a failed start does not use up the full
  // ten seconds.
  auto returned = std::make_shared<std::atomic<bool>>(false);
  impl_->thread = std::thread([&server, returned] {
    server.listen_after_bind();
    *returned = true;
  });
  // stop() is ignored until the accept loop runs, so Stop() must not race ahead of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && !*returned && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!server.is_running()) ADD_FAILURE() << "update server did not start";
}

UpdateServer::~UpdateServer() { Stop(); }

void UpdateServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a handler about to wait on stopping_ cannot miss it. Without this the
    // join below would have to sit out the delays still running.
    stopped_ = true;
  }
  stopping_.notify_all();
  if (impl_->server) impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string UpdateServer::url(const std::string& host) const {
  return (secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

// Reduces each run of slashes to one: "//a///b" becomes "/a/b". Faults, log entries and counts all
// use this form as their key, so a client's doubled slash still meets the fault set for the path.
std::string UpdateServer::CollapseSlashes(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

// Faults for one path add up in a single entry, which the first setter creates; a setter leaves
// the others' fields alone.
void UpdateServer::SetNotFound(std::string_view path, bool on) {
  std::lock_guard lock(mutex_);
  faults_[CollapseSlashes(path)].notFound = on;
}

void UpdateServer::SetShortBody(std::string_view path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  Fault& fault = faults_[CollapseSlashes(path)];
  // A flag of its own, because a body cut to 0 bytes is a valid wish.
  fault.shortBody = true;
  fault.shortBytes = bytes;
}

void UpdateServer::SetWrongBytes(std::string_view path, bool on) {
  std::lock_guard lock(mutex_);
  faults_[CollapseSlashes(path)].wrongBytes = on;
}

void UpdateServer::SetDelay(std::string_view path, std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  faults_[CollapseSlashes(path)].delay = delay;
}

void UpdateServer::SetChunked(std::string_view path, bool on) {
  std::lock_guard lock(mutex_);
  faults_[CollapseSlashes(path)].chunked = on;
}

void UpdateServer::SetSlowBody(std::string_view path, std::size_t blockBytes, std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  Fault& fault = faults_[CollapseSlashes(path)];
  // A block of 0 means "not slow" to SendShaped, so 0 is raised to 1.
  fault.slowBlock = std::max<std::size_t>(blockBytes, 1);
  fault.slowDelay = delay;
}

void UpdateServer::SetDropAfter(std::string_view path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  Fault& fault = faults_[CollapseSlashes(path)];
  fault.drop = true;
  fault.dropAfter = bytes;
}

void UpdateServer::SetHeadLength(std::string_view path, int64_t length) {
  std::lock_guard lock(mutex_);
  faults_[CollapseSlashes(path)].headLength = length;
}

// Waits out the delay and returns true, or returns false as soon as the server is stopping.
bool UpdateServer::Pause(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

// Sends the body in the shape the fault asks for, or returns false to leave a plain reply to the
// caller. The first match wins: a false HEAD length, then chunks, a dropped connection, slow
// blocks. httplib calls the providers after the handler has returned, so they share ownership of
// the body. The pointer must be to an httplib::Response.
bool UpdateServer::SendShaped(const std::string& method, const Fault& fault, std::string body, void* out) {
  auto& response = *static_cast<httplib::Response*>(out);
  auto shared = std::make_shared<std::string>(std::move(body));
  const std::string type = "application/octet-stream";
  if (method == "HEAD" && fault.headLength > 0) {
    response.set_content_provider(static_cast<std::size_t>(fault.headLength), type,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    return true;
  }
  if (fault.chunked) {
    response.set_chunked_content_provider(type, [shared](std::size_t offset, httplib::DataSink& sink) {
      // Two chunks, so a reader sees the body arrive in parts.
      std::size_t half = shared->size() / 2;
      // A 5-byte body goes out as 2 bytes and then 3. With 0 or 1 byte the half is 0, and an empty
      // chunk would end the body, so the code below sends what there is at once.
      if (offset == 0 && half > 0) return sink.write(shared->data(), half);
      if (offset < shared->size()) {
        if (!sink.write(shared->data() + offset, shared->size() - offset)) return false;
      }
      sink.done();
      return true;
    });
    return true;
  }
  if (fault.drop) {
    std::size_t keep = std::min(fault.dropAfter, shared->size());
    // The full length is announced but fewer bytes follow: with 10 bytes and a drop after 4, the
    // client gets 4 and then loses the connection. A limit at or past the size sends everything.
    response.set_content_provider(shared->size(), type,
                                  [shared, keep](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    if (offset >= keep) return false;  // drops the connection
                                    return sink.write(shared->data() + offset, keep - offset);
                                  });
    return true;
  }
  if (fault.slowBlock > 0) {
    std::size_t block = fault.slowBlock;
    std::chrono::milliseconds delay = fault.slowDelay;
    response.set_content_provider(
        shared->size(), type, [this, shared, block, delay](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // No pause before the first block: 10 bytes in blocks of 4 go out as 4, 4 and 2, with
          // two pauses. Returning false when the server stops gives up the transfer.
          if (offset > 0 && !Pause(delay)) return false;
          return sink.write(shared->data() + offset, std::min(block, shared->size() - offset));
        });
    return true;
  }
  return false;
}

void UpdateServer::FailNext(std::string_view path, int count, int status) {
  std::lock_guard lock(mutex_);
  Fault& fault = faults_[CollapseSlashes(path)];
  fault.failCount = count;
  fault.failStatus = status;
}

void UpdateServer::ClearFaults(std::string_view path) {
  std::lock_guard lock(mutex_);
  // Drops the whole entry, including failures that FailNext still had to come.
  faults_.erase(CollapseSlashes(path));
}

void UpdateServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

int UpdateServer::RequestCount(std::string_view path) const {
  const std::string key = CollapseSlashes(path);
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const RequestRecord& record : requests_) count += record.path == key ? 1 : 0;
  return count;
}

int UpdateServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

std::vector<UpdateServer::RequestRecord> UpdateServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Targets as the client sent them, in order of arrival, with doubled slashes and any query kept,
// unlike the paths that RequestCount compares.
std::vector<std::string> UpdateServer::RequestedTargets() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> targets;
  targets.reserve(requests_.size());
  for (const RequestRecord& record : requests_) targets.push_back(record.target);
  return targets;
}

void UpdateServer::ResetCounts() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool UpdateServer::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const {
  // The poll catches a request recorded between the predicate and the wait.
  constexpr std::chrono::milliseconds kPoll{20};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Runs without the lock, because predicates such as the one in WaitForRequests take it
  // themselves.
  while (!predicate()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    std::unique_lock lock(mutex_);
    recorded_.wait_until(lock, std::min(deadline, now + kPoll));
  }
  return true;
}

bool UpdateServer::WaitForRequests(std::string_view path, int count, std::chrono::milliseconds timeout) const {
  return WaitFor([&] { return RequestCount(path) >= count; }, timeout);
}

// Decides the status and content for one request. It is logged before any fault applies, so failed
// and delayed requests count too. Forced failures come before "not found", and both before the
// disk is touched.
UpdateServer::Answer UpdateServer::Serve(const std::string& method, const std::string& rawPath,
                                         const std::string& target, const std::string& range) {
  const std::string path = CollapseSlashes(rawPath);
  Fault fault;
  {
    std::unique_lock lock(mutex_);
    requests_.push_back({method, path, target, range});
    recorded_.notify_all();
    if (auto found = faults_.find(path); found != faults_.end()) {
      fault = found->second;
      // The copy above keeps the count from before this step: after FailNext with 2, two requests
      // see 2 and 1 and fail, and the third sees 0 and is served.
      if (found->second.failCount > 0) --found->second.failCount;
    }
    // The wait releases the lock, so other requests and setters go on meanwhile. This request
    // keeps its copied faults even if the entry is cleared.
    if (fault.delay.count() > 0) stopping_.wait_for(lock, fault.delay, [this] { return stopped_; });
  }
  if (fault.failCount > 0) return {fault.failStatus, {}, false, {}};
  if (fault.notFound) return {404, {}, false, {}};
  std::optional<fs::path> file = ResolveUnder(root_, path);
  if (!file) return {404, {}, false, {}};
  std::optional<std::string> content = ReadFile(*file);
  if (!content) return {500, {}, false, {}};
  // Cut before the handler works out lengths and ranges, so the reply is consistent in itself and
  // just shorter than the file. A limit past the end changes nothing.
  if (fault.shortBody && fault.shortBytes < content->size()) content->resize(fault.shortBytes);
  if (fault.wrongBytes) {
    // Flipping all bits changes every byte and keeps the length, so a size check still passes
    // while the content differs.
    for (char& c : *content) c = static_cast<char>(~static_cast<unsigned char>(c));
  }
  // The fault goes along because its sending part is applied later, by SendShaped.
  return {200, std::move(*content), true, fault};
}

}  // namespace Veyrun::Testing
