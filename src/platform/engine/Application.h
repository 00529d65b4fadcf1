#pragma once
// Process facts and requests: platform, identifier, frame rate, background running, quit.

#include <string>
#include <string_view>

namespace Veyrun::Engine {

enum class RuntimePlatform { Desktop, Android, IPhone, Editor };
// How the device reaches the network; hosts and tests set it (local-area network by default).
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isEditor() { return platform() == RuntimePlatform::Editor; }
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  static const std::string& identifier();
  static void SetIdentifier(std::string identifier);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool runInBackground();
  static void SetRunInBackground(bool run);
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The read-only folder of files shipped inside the application.
  static const std::string& streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  // Where the application itself is installed (on Android, its package file).
  static const std::string& dataPath();
  static void SetDataPath(std::string path);

  // Hands a web address to the system's browser as one argument. Headless, it is only
  // recorded, and the last one is readable by tests.
  static void OpenURL(std::string_view url);
  static const std::string& lastOpenedURL();

  // Asks the host to end the process after the current frame.
  static void Quit();
  static bool quitRequested();
  static void ClearQuitRequest();
};

enum class SleepTimeout { SystemSetting = -2, NeverSleep = -1 };

class Screen {
 public:
  static int width();
  static int height();
  static bool fullScreen();
  static void SetResolution(int width, int height, bool fullScreen);
  static SleepTimeout sleepTimeout();
  static void SetSleepTimeout(SleepTimeout timeout);
};

}  // namespace Veyrun::Engine
