#pragma once
// The map completion panels: 122 for a normal map, 141 (`TanSuoProgressDiYuFinishPanel`) for a
// hell map, opened by the claim that completes a map's goals, before the server confirms it.

#include <memory>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticTanSuoMapVo;
struct StaticTanSuoProgressVo;

class TanSuoProgressFinishPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/177-100ts";
  static constexpr int32_t kSoundChannel = 1;

  Engine::Ref<Ui::Label> txtGroup;
  std::shared_ptr<const StaticTanSuoMapVo> tanSuoMapVo;
  std::shared_ptr<const StaticTanSuoProgressVo> staticTanSuoProgressVo;

  void Start() override;
  // The map's row and, optionally, a goal row whose group is named.
  void Create(std::shared_ptr<const StaticTanSuoMapVo> map, std::shared_ptr<const StaticTanSuoProgressVo> progress);
  void ShowView();

  static Prefab::Node Describe();
};

class TanSuoProgressDiYuFinishPanel : public TanSuoProgressFinishPanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
