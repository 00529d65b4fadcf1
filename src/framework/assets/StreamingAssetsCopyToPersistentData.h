#pragma once
// The first copy of the legacy bundles shipped inside the application to the writable storage:
// a queue of copies, one at a time, each a web request on the source address (which also reaches
// files packed inside an Android application) polled once per frame, its bytes written under the
// storage's "AssetBundle" folder. Targets are names relative to that folder and never leave it;
// each is written to a temporary file and renamed over the old one.
//
// The built-in version is stored under "streamVersion" and "maxVersion" only once every copy of
// the run has succeeded, so a copy that failed is made again at the next start.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class StreamingAssetsCopyToPersistentData : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // True when no copy is needed; false when one has started, and `lc` runs once the queue is
  // empty.
  bool StartCopy(const std::string& SADirPath, const std::string& PDDirPath, const std::string& streamVersion,
                 Action lc);
  // Empties the storage folder `PDDirPath` and queues the shipped file list, whose copy then
  // queues every file it names.
  void CopySADirToPD(const std::string& SADirPath, const std::string& PDDirPath);
  // `inSAName` relative to the content's "AssetBundle" folder, `inPDName` to the storage's.
  void CopySAFileToPD(const std::string& inSAName, const std::string& inPDName);
  // Queues a copy from a web address and starts the queue one frame later.
  void Load(const std::string& streamingAssetsPath, const std::string& persistentDataPath, Action loadComplete);

  static std::string GetStreamingAssetsPathForWWW();
  static std::string GetStreamingAssetsPathForIO();
  static std::string GetPersistentPathForWWW();
  static std::string GetPersistentPathForIO();

  Action allComplate;
  bool loading = false;
  int32_t nowIndex = 0;
  std::vector<std::string> pathInSAs;
  std::vector<std::string> pathInPDs;
  std::vector<Action> acts;
  // Copies of this run that failed.
  int32_t failedCopies = 0;

 private:
  void Queue(std::string source, std::string target, Action act);
  void StartQueue();
  void QueueListedFiles();
  Engine::Routine RunQueue();

  bool running_ = false;
};

}  // namespace Veyrun
