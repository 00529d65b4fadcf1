#pragma once
// The progress notice (3015): one task condition's progress, in the small look while it runs and
// the big look once reached; each update refreshes the open notice, which closes three seconds
// after the last one.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoFinishFlyPanel : public BasePanel, public ITanSuoFinishFlyPanel {
 public:
  static constexpr const char* kDone = "  （已完成)";

  float deleteTime = 3;
  Engine::Ref<Engine::GameObject> groupSmall;
  Engine::Ref<Engine::GameObject> groupBig;
  Engine::Ref<Ui::Widget> widgetBig;
  Engine::Ref<Ui::Widget> widgetSmall;
  std::vector<Engine::Ref<Ui::Widget>> widgetListBig;
  std::vector<Engine::Ref<Ui::Widget>> widgetListSmall;
  Engine::Ref<Ui::Label> txtName1;
  Engine::Ref<Ui::Label> txtProgress1;
  Engine::Ref<Ui::Label> txtName2;
  Engine::Ref<Ui::Label> txtProgress2;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  StaticTanSuoTaskCondition condition;
  int32_t nowProgress = 0;

  void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo, const StaticTanSuoTaskCondition& condition,
              int32_t nowProgress) override;
  void ShowView();
  void DestroyPanel(const Payload& obj);

  void OnDestroy() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
