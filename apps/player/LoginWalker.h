#pragma once
// Development builds: walks the login road headless as a tester would. Once the first screen
// shows its start buttons and the server list has arrived, the name becomes the saved account
// (with the test login's password when another account was saved) and "start" is tapped; the
// road then runs by itself to the logic server. Checked at the end of every frame; it taps once
// in the run, so a logout back to the first screen stays there.

#if VEYRUN_DEV_TOOLS

#include <string>
#include <string_view>

namespace Veyrun::PlayerHost {

// What the walker logs when it has tapped "start".
inline constexpr std::string_view kStartTappedLine = "[walk] start tapped on the first screen";

class LoginWalker {
 public:
  explicit LoginWalker(std::string name);
  ~LoginWalker();
  LoginWalker(const LoginWalker&) = delete;
  LoginWalker& operator=(const LoginWalker&) = delete;

  void Check();
  bool tapped() const { return tapped_; }

 private:
  std::string name_;
  bool tapped_ = false;
  int hook_ = -1;
};

}  // namespace Veyrun::PlayerHost

#endif
