#pragma once
// The goal guide (screen 4005): a tip bubble pointing at one UI object after another.

#include <cstdint>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class MuBiaoGuidePanel : public BasePanel {
 public:
  // Starts the guide of goal `taskType` (a goal-task table id).
  void Create(int32_t taskType);
};

}  // namespace Veyrun
