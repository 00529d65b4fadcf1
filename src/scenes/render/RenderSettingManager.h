#pragma once
// The stack of enabled scene lighting settings, one for the process: scenes are shown over one
// another, so the most recently enabled setting is applied, and taking one away applies the one
// on top again. An empty stack leaves the last applied settings in place. Main thread only.

#include <vector>

#include "platform/engine/objects/Object.h"

namespace Veyrun {

class RenderSettingCongfig;

class RenderSettingManager {
 public:
  // Created on first use.
  static RenderSettingManager& Instance();

  // The last entry is the top. Entries whose object is gone read empty and are dropped.
  std::vector<Engine::Ref<RenderSettingCongfig>> configList;

  // To the top (out of its old place first) and applied.
  void Add(RenderSettingCongfig* config);
  // Out of the list; the top one, if any, is applied again.
  void Remove(RenderSettingCongfig* config);
};

}  // namespace Veyrun
