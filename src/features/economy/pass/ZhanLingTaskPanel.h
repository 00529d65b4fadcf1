#pragma once
// The pass task screen (171): the pass header again (level, experience, season countdown, level
// purchase), the season's tasks sorted claimable, unfinished, claimed (each group by id), and
// claim all (operate 5). Every 1225 redraws the header and rebuilds the list.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class ZhanLingModel;
struct StaticZhanLingVo;

class ZhanLingTaskPanel : public BasePanel {
 public:
  static constexpr const char* kNoneClaimable = "当前没有可以领取的奖励";

  std::shared_ptr<const StaticZhanLingVo> nowVo;
  std::shared_ptr<const StaticZhanLingVo> nextVo;
  int64_t targetTime = 0;

  // Authored.
  Engine::Ref<Ui::Label> txtNowLevel;
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<Ui::Sprite> imgExp;
  Engine::Ref<Engine::GameObject> btnBuyLevel;
  Engine::Ref<Engine::GameObject> btnYiJianLingQu;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;

  static Prefab::Node Describe();
  // Orders the model's own task list: claimable, unfinished, claimed, each by the row's id.
  static void SortTasks(ZhanLingModel& model);

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowHeader(const Payload& unused = {});
  void ShowList(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
