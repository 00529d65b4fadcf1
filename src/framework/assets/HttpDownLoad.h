#pragma once
// One file downloaded over HTTP(S) into the application's data folder on a worker thread of its
// own, ready for the hot-fix scripts (nothing in the client starts one).
//
// The worker asks the length (HEAD), then reads the body ("Range: bytes=0-", or no range for an
// empty file, whose range no server can satisfy) in blocks of up to
// 1024 bytes into a temporary file, setting `progress` to the share received. Only a complete
// answer counts: every announced byte and no more (a body without a length is read to its end);
// the file then replaces the target, `progress` is 1, `isDone` is set and the callback runs,
// on the worker. A failed request, a stop or a body longer or shorter than announced leaves the
// target as it was, `isDone` false and no callback, with a log line. `progress` and `isDone`
// may be read from any thread. One download runs at a time; the destructor stops it and joins.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Veyrun {

namespace Net {
class HttpStop;
}

class HttpDownLoad {
 public:
  // Read and write time-out of the transfer, and time-out of the request, in milliseconds.
  static constexpr int32_t ReadWriteTimeOut = 2000;
  static constexpr int32_t TimeOutWait = 5000;
  static constexpr int32_t kBlockBytes = 1024;

  HttpDownLoad() = default;
  ~HttpDownLoad();
  HttpDownLoad(const HttpDownLoad&) = delete;
  HttpDownLoad& operator=(const HttpDownLoad&) = delete;

  // `saveUrl` is a relative path inside the application's data folder. Returns at once; false
  // (logged) while another download of this object runs. The thread priority is not used: the
  // worker runs at the normal priority.
  bool DownLoad(const std::string& url, const std::string& saveUrl, std::function<void()> callBack,
                int32_t threadPriority = 2);
  // The length a HEAD request announces; -1 when it announces none or fails. On the calling
  // thread.
  static int64_t GetLength(const std::string& url);
  // Stops the download after the block being copied (a wait for bytes ends at once).
  void Close();
  bool Running() const { return running_.load(); }

  std::atomic<float> progress{0.0f};
  std::atomic<bool> isDone{false};
  std::atomic<bool> isStop{false};

 private:
  void Work(std::string url, std::string saveUrl, std::string dataFolder, std::string caFile,
            std::function<void()> callBack);

  std::atomic<bool> running_{false};
  std::shared_ptr<Net::HttpStop> stop_;
  std::thread thread_;
};

}  // namespace Veyrun
