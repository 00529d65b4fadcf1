#pragma once
// What the running platform offers, as the entry object's platform and store-review flag say.

namespace Veyrun {

class PlatConfig {
 public:
  // Sharing is offered on the platforms 0, 1 and 2 outside store review; false without an entry
  // object.
  static bool ShowShare();
};

}  // namespace Veyrun
