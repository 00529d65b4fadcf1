#pragma once
// The emoji picker (screen 3004).

#include <functional>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

struct StaticBiaoQingVo;

class BiaoQingPanel : public BasePanel {
 public:
  // `choice` gets each unlocked emoji tapped; `close` runs when the picker closes.
  void Create(std::function<void(const StaticBiaoQingVo&)> choice, std::function<void()> close);
};

}  // namespace Veyrun
