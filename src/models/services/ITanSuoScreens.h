#pragma once
// The exploration screens the exploration model opens: the progress tip (3015) that flies up
// when a task condition moves on, and the map-finished panel (437). They belong to the
// exploration screens' layer; until it installs them a stand-in records what was asked.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/SeamStandIn.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

class ITanSuoFinishFlyPanel {
 public:
  virtual ~ITanSuoFinishFlyPanel() = default;
  // Shows one condition's progress tip.
  virtual void Create(std::shared_ptr<const StaticTanSuoTaskVo> task, const StaticTanSuoTaskCondition& condition,
                      int32_t nowProgress) = 0;
};

class ITanSuoFinishPanel {
 public:
  virtual ~ITanSuoFinishPanel() = default;
  // Shows the map-finished panel for the first next task of task `id`.
  virtual void Create(int32_t id) = 0;
};

class ITanSuoScreens {
 public:
  virtual ~ITanSuoScreens() = default;
  // Opens panel 3015 on its own layer, not as a 3D panel; `onOpened` gets the panel once ready.
  virtual void OpenFinishFlyPanel(std::function<void(ITanSuoFinishFlyPanel*)> onOpened) = 0;
  // Opens panel 437; `onOpened` gets the panel once ready.
  virtual void OpenFinishPanel(std::function<void(ITanSuoFinishPanel*)> onOpened) = 0;
};

namespace ModelServices {

// Every open is ready at once; the panels keep what they were asked to show.
class TanSuoScreensStandIn final : public ITanSuoScreens {
 public:
  struct FlyTip {
    std::shared_ptr<const StaticTanSuoTaskVo> task;
    StaticTanSuoTaskCondition condition;
    int32_t nowProgress = 0;
  };
  class FlyPanel final : public ITanSuoFinishFlyPanel {
   public:
    void Create(std::shared_ptr<const StaticTanSuoTaskVo> task, const StaticTanSuoTaskCondition& condition,
                int32_t nowProgress) override {
      shown.push_back({std::move(task), condition, nowProgress});
    }
    std::vector<FlyTip> shown;
  };
  class FinishPanel final : public ITanSuoFinishPanel {
   public:
    void Create(int32_t id) override { shown.push_back(id); }
    std::vector<int32_t> shown;
  };

  void OpenFinishFlyPanel(std::function<void(ITanSuoFinishFlyPanel*)> onOpened) override {
    ++flyOpens;
    if (onOpened) onOpened(&flyPanel);
  }
  void OpenFinishPanel(std::function<void(ITanSuoFinishPanel*)> onOpened) override {
    ++finishOpens;
    if (onOpened) onOpened(&finishPanel);
  }
  void Reset() { *this = TanSuoScreensStandIn(); }

  int flyOpens = 0;
  int finishOpens = 0;
  FlyPanel flyPanel;
  FinishPanel finishPanel;
};

using TanSuoScreensSeam = Seam<ITanSuoScreens, TanSuoScreensStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
