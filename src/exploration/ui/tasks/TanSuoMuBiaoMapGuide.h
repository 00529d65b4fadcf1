#pragma once
// The goal guide's map step on the exploration world: the open exploration scene tracks the
// nearest enemy or resource the step names and the avatar's pointer plays. The tasks' install
// puts it on MuBiaoMapGuideSeam.

#include <cstdint>

#include "ui/main/guide/IMuBiaoMapGuide.h"

namespace Veyrun {

class TanSuoMuBiaoMapGuide final : public IMuBiaoMapGuide {
 public:
  // The pointer's kind for a goal guide's target.
  static constexpr int32_t kPointerType = 2;

  // Nothing without the open scene (a debug line); a step that finds no cell leaves the scene
  // tracking nothing.
  void TrackNearest(int32_t pos, int32_t id, int32_t itemType) override;
};

}  // namespace Veyrun
