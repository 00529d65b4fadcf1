#include "framework/assets/HttpDownLoad.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/LogText.h"
#include "framework/assets/ConfinedFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"

namespace Veyrun {

using Engine::Debug;

namespace {

Net::HttpOptions Options(std::string caFile, std::shared_ptr<Net::HttpStop> stop) {
  Net::HttpOptions options;
  options.connectTimeout = std::chrono::milliseconds(HttpDownLoad::TimeOutWait);
  options.readTimeout = std::chrono::milliseconds(HttpDownLoad::ReadWriteTimeOut);
  options.caFile = std::move(caFile);
  options.stop = std::move(stop);
  return options;
}

// The announced length (-1 for none), or nullopt when the request failed (logged).
std::optional<int64_t> HeadLength(const std::string& url, const Net::HttpOptions& options) {
  Net::HttpResponse head = Net::HttpHead(url, options);
  if (!head.ok()) {
    Debug::LogError("HttpDownLoad: length of " + EscapeForLog(url.substr(0, url.find('?'))) +
                    " not known: " + (head.error.empty() ? "status " + std::to_string(head.status) : head.error));
    return std::nullopt;
  }
  return head.ContentLength();
}

}  // namespace

HttpDownLoad::~HttpDownLoad() {
  Close();
  if (thread_.joinable()) thread_.join();
}

bool HttpDownLoad::DownLoad(const std::string& url, const std::string& saveUrl, std::function<void()> callBack,
                            int32_t threadPriority) {
  VEYRUN_HOTFIX(&HttpDownLoad::DownLoad, this, url, saveUrl, callBack, threadPriority);
  if (running_) {
    Debug::LogError("HttpDownLoad: a download is still running; " + EscapeForLog(saveUrl) + " is not started");
    return false;
  }
  if (thread_.joinable()) thread_.join();
  isStop = false;
  isDone = false;
  progress = 0.0f;
  running_ = true;
  stop_ = std::make_shared<Net::HttpStop>();
  thread_ = std::thread(&HttpDownLoad::Work, this, url, saveUrl, Engine::Application::persistentDataPath(),
                        Settings::Current().Get("net.caFile"), std::move(callBack));
  return true;
}

int64_t HttpDownLoad::GetLength(const std::string& url) {
  VEYRUN_HOTFIX(&HttpDownLoad::GetLength, url);
  return HeadLength(url, Options(Settings::Current().Get("net.caFile"), nullptr)).value_or(-1);
}

void HttpDownLoad::Close() {
  VEYRUN_HOTFIX(&HttpDownLoad::Close, this);
  isStop = true;
  if (stop_) stop_->Stop();
}

void HttpDownLoad::Work(std::string url, std::string saveUrl, std::string dataFolder, std::string caFile,
                        std::function<void()> callBack) {
  const std::string shown = EscapeForLog(saveUrl);
  std::string error;
  std::unique_ptr<ConfinedFile> file;
  // The temporary file goes before the download counts as ended, so nobody who waits on
  // Running() finds it.
  auto finish = [this, &file](const std::string& why) {
    file.reset();
    Debug::LogWarning("HttpDownLoad: download finished without the whole file: " + why);
    running_ = false;
  };
  file = ConfinedFile::Begin(dataFolder, saveUrl, &error);
  if (!file) return finish(shown + ": " + error);
  Net::HttpOptions options = Options(std::move(caFile), stop_);
  std::optional<int64_t> length = HeadLength(url, options);
  if (!length) return finish(shown + ": the length request failed");

  int64_t written = 0;
  bool writeFailed = false;
  std::string mismatch;
  Net::HttpStream stream;
  stream.onHead = [&](const Net::HttpResponse& head) {
    int64_t announced = head.ContentLength();
    if (*length >= 0 && announced >= 0 && announced != *length) {
      mismatch =
          "the body announces " + std::to_string(announced) + " bytes, the length request " + std::to_string(*length);
      return false;
    }
    return true;
  };
  stream.onBody = [&](const char* data, std::size_t size) {
    while (size > 0) {
      if (isStop) return false;
      std::size_t block = std::min<std::size_t>(size, kBlockBytes);
      if (!file->Write(data, block)) {
        writeFailed = true;
        return false;
      }
      written += static_cast<int64_t>(block);
      data += block;
      size -= block;
      if (*length > 0) progress = static_cast<float>(static_cast<double>(written) / static_cast<double>(*length));
    }
    return true;
  };
  // No range of an empty file can be satisfied: that one is asked for whole.
  Net::HttpResponse response = Net::HttpGetStream(url, stream, options, *length == 0 ? -1 : 0, -1);
  if (isStop) return finish(shown + ": stopped");
  if (!mismatch.empty()) return finish(shown + ": " + mismatch);
  if (writeFailed) return finish(shown + ": cannot write the file");
  if (!response.ok())
    return finish(shown + ": " +
                  (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
  if (*length >= 0 && written != *length)
    return finish(shown + ": " + std::to_string(written) + " of " + std::to_string(*length) + " bytes came");
  if (!file->Commit(&error)) return finish(shown + ": " + error);
  file.reset();
  progress = 1.0f;
  isDone = true;
  if (callBack) callBack();
  // Only now: a DownLoad from inside the callback would otherwise wait for this very thread.
  running_ = false;
}

}  // namespace Veyrun
