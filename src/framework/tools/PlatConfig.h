#pragma once
// What the running platform offers, as the entry object's platform and store-review flag and
// the native layer's answers say. Without an entry object nothing is offered.

#include <string>

namespace Veyrun {

class PlatConfig {
 public:
  // The QQ and WeChat entries: the app is installed and the platform is 0, 1 or 2.
  static bool ShowQQ();
  static bool ShowWeiXin();
  // Sharing is offered on the platforms 0, 1 and 2 outside store review.
  static bool ShowShare();
  // The settings screen's variant: "2" in store review, "" on the platforms 0 to 2, else "3".
  static std::string LoadSetPanelIndex();
};

}  // namespace Veyrun
