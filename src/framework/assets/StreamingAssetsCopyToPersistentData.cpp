/*
 * Copies shipped files into the writable storage through one queue held in three parallel vectors:
 * source address, target name and follow-up action share an index, and nowIndex marks the entry in
 * hand. StartCopy compares versions, has the target folder emptied and queues the file list; that
 * list's follow-up then queues the files it names, so a single coroutine run covers both. A
 * failure is logged and counted and the queue goes on. The closing action reads the count and
 * stores the version only when it is zero.
 */
#include "framework/assets/StreamingAssetsCopyToPersistentData.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/ConfinedFile.h"
#include "framework/assets/LegacyUpdateFiles.h"
#include "framework/assets/PathHelper.h"
#include "framework/assets/UpdateBundleTool.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

using Engine::Application;
using Engine::Debug;
using Engine::RuntimePlatform;
namespace fs = std::filesystem;

bool StreamingAssetsCopyToPersistentData::StartCopy(const std::string& SADirPath, const std::string& PDDirPath,
                                                    const std::string& streamVersion, Action lc) {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::StartCopy, this, SADirPath, PDDirPath, streamVersion, lc);
  // An empty stored version sorts before any other text, so a forced update makes the comparison
  // below ask for a copy.
  if (UpdateBundleTool::forceUpdate) Store::PlayerPrefs::SetString(kStreamVersionKey, "");
  // The versions are compared as text, character by character. An equal or later stored version
  // means there is nothing to copy, and `lc` is then not called: the caller goes on by itself.
  if (!(Store::PlayerPrefs::GetString(kStreamVersionKey) < streamVersion)) return true;
  failedCopies = 0;
  Engine::Ref<StreamingAssetsCopyToPersistentData> self(this);
  // Runs at the end of the queue, frames after this call has returned, so the component is checked
  // first and the version and callback are held by value.
  allComplate = [self, streamVersion, lc] {
    if (!self) return;
    if (self->failedCopies == 0) {
      Store::PlayerPrefs::SetString(kStreamVersionKey, streamVersion);
      Store::PlayerPrefs::SetString(kMaxVersionKey, streamVersion);
    } else {
      Debug::LogError("StreamingAssetsCopyToPersistentData: " + std::to_string(self->failedCopies) +
                      " copies failed; they are made again at the next start");
    }
    // Runs after failed copies as well, so the start of the game goes on and only the stored
    // version is held back.
    if (lc) lc();
  };
  CopySADirToPD(SADirPath, PDDirPath);
  return false;
}

void StreamingAssetsCopyToPersistentData::CopySADirToPD(const std::string& SADirPath, const std::string& PDDirPath) {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::CopySADirToPD, this, SADirPath, PDDirPath);
  (void)SADirPath;
  // The folder is about to be deleted with all its contents, so its name must stay below the
  // storage. With an empty storage path the joined path would be relative to the working
  // directory.
  if (!Assets::IsSafeLocation(PDDirPath) || Application::persistentDataPath().empty()) {
    Debug::LogError("StreamingAssetsCopyToPersistentData: refused to clear the folder \"" + EscapeForLog(PDDirPath) +
                    "\"");
    // Counted as a failed copy, so this run cannot store the version although the queue still goes
    // ahead.
    ++failedCopies;
  } else {
    std::error_code ec;
    fs::path folder = fs::path(Application::persistentDataPath()) / PDDirPath;
    // A link there is removed itself; what it points to is left alone.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec)
      Debug::LogError("StreamingAssetsCopyToPersistentData: cannot clear " + folder.string() + ": " + ec.message());
  }
  Engine::Ref<StreamingAssetsCopyToPersistentData> self(this);
  // The follow-up runs only if the list itself was copied. If that fails, no listed file is queued
  // and the failure count keeps the version unstored.
  Queue(ContentAddress(PathHelper::FILELISTNAME), std::string(PathHelper::FILELISTNAME), [self] {
    if (self) self->QueueListedFiles();
  });
  StartQueue();
}

void StreamingAssetsCopyToPersistentData::QueueListedFiles() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::QueueListedFiles, this);
  // Reads the copy just written to the storage, not the shipped original.
  std::optional<std::string> list = ReadStorageFile(PathHelper::FILELISTNAME);
  if (!list) {
    Debug::LogError("StreamingAssetsCopyToPersistentData: the copied file list cannot be read");
    ++failedCopies;
    return;
  }
  int32_t lineNumber = 0;
  for (const std::string& line : SplitLines(*list)) {
    ++lineNumber;
    if (line.empty()) continue;
    // Each line serves as both source and target name, so one check covers the two. A refused line
    // counts as a failure, and the remaining lines are still queued.
    if (!Assets::IsSafeLocation(line)) {
      Debug::LogError(std::string(PathHelper::FILELISTNAME) + " line " + std::to_string(lineNumber) +
                      ": refused the name \"" + EscapeForLog(line) + "\"");
      ++failedCopies;
      continue;
    }
    // No StartQueue is needed: this runs inside RunQueue, whose loop sees the new entries.
    Queue(ContentAddress(line), line, nullptr);
  }
}

// Only adds the entry; it is copied by a queue already running or by the next call that starts
// one, such as Load. Just the source is checked here.
void StreamingAssetsCopyToPersistentData::CopySAFileToPD(const std::string& inSAName, const std::string& inPDName) {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::CopySAFileToPD, this, inSAName, inPDName);
  if (!Assets::IsSafeLocation(inSAName)) {
    Debug::LogError("StreamingAssetsCopyToPersistentData: refused the source \"" + EscapeForLog(inSAName) + "\"");
    return;
  }
  Queue(ContentAddress(inSAName), inPDName, nullptr);
}

void StreamingAssetsCopyToPersistentData::Load(const std::string& streamingAssetsPath,
                                               const std::string& persistentDataPath, Action loadComplete) {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::Load, this, streamingAssetsPath, persistentDataPath,
                loadComplete);
  Queue(streamingAssetsPath, persistentDataPath, std::move(loadComplete));
  StartQueue();
}

// The sole place where entries are added: all three vectors must grow together, since RunQueue
// reads them by one index.
void StreamingAssetsCopyToPersistentData::Queue(std::string source, std::string target, Action act) {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::Queue, this, source, target, act);
  pathInSAs.push_back(std::move(source));
  pathInPDs.push_back(std::move(target));
  acts.push_back(std::move(act));
}

void StreamingAssetsCopyToPersistentData::StartQueue() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::StartQueue, this);
  // A running loop picks up new entries by itself; a second coroutine would share nowIndex with it
  // and upset the one-at-a-time order.
  if (running_) return;
  running_ = true;
  StartCoroutine(RunQueue());
}

Engine::Routine StreamingAssetsCopyToPersistentData::RunQueue() {
  // Gives the caller the rest of this frame to queue more entries before the first copy begins.
  co_await Engine::NextFrame{};
  // The size is read again on each pass, so files queued by a follow-up action are copied in the
  // same run.
  while (nowIndex < static_cast<int32_t>(pathInSAs.size())) {
    const auto index = static_cast<std::size_t>(nowIndex);
    loading = true;
    std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(pathInSAs[index], LegacyRequestOptions());
    Debug::Log("copy stream data:" + pathInPDs[index]);
    // The coroutine owns the request across the wait, so the plain pointer in the condition stays
    // valid.
    Net::WebRequest* pending = request.get();
    co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
    std::string error = request->error();
    if (error.empty()) {
      const std::string& bytes = request->bytes();
      // Fills `error` when the write fails, so a failed download and a failed write take the same
      // path below.
      ConfinedFile::WriteWhole(StorageRoot(), pathInPDs[index], bytes, &error);
    }
    loading = false;
    ++nowIndex;
    if (error.empty()) {
      if (acts[index]) acts[index]();
    } else {
      ++failedCopies;
      Debug::LogError("copy stream data failed: " + EscapeForLog(pathInPDs[index]) + ": " + EscapeForLog(error));
    }
  }
  // Cleared before the closing action, so that a queue started from within it gets a coroutine of
  // its own.
  running_ = false;
  if (allComplate) {
    // A copy is called because the action may itself set allComplate, which would replace the
    // function while it runs.
    Action done = allComplate;
    done();
  }
}

std::string StreamingAssetsCopyToPersistentData::GetStreamingAssetsPathForWWW() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::GetStreamingAssetsPathForWWW);
  const std::string& content = Application::streamingAssetsPath();
  return Application::platform() == RuntimePlatform::Android ? content : "file://" + content;
}

std::string StreamingAssetsCopyToPersistentData::GetStreamingAssetsPathForIO() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::GetStreamingAssetsPathForIO);
  // Points into the application package. This form ends in a slash and the other platforms' path
  // is returned as it stands, so callers must mind the join.
  if (Application::platform() == RuntimePlatform::Android) return "jar:file://" + Application::dataPath() + "!/assets/";
  return Application::streamingAssetsPath();
}

std::string StreamingAssetsCopyToPersistentData::GetPersistentPathForWWW() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::GetPersistentPathForWWW);
  const std::string& storage = Application::persistentDataPath();
  switch (Application::platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::IPhone: return "file://" + storage;
    default: return "file:///" + storage;
  }
}

std::string StreamingAssetsCopyToPersistentData::GetPersistentPathForIO() {
  VEYRUN_HOTFIX(&StreamingAssetsCopyToPersistentData::GetPersistentPathForIO);
  return Application::persistentDataPath();
}

}  // namespace Veyrun
