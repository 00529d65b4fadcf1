#pragma once
// The review tab of the task list panel: the finished tasks' stories of one map at a time, with
// buttons to step to the previous or next map (wrapping) or to pick one from the map picker (125).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollUnfoldAddon;
class EndlessScrollView;
struct StaticTanSuoMapVo;

class TanSuoTaskHuiGuComponent : public Engine::Behaviour {
 public:
  static constexpr int kFoldedHeight = 120;
  static constexpr int kUnfoldedHeight = 320;

  Engine::Ref<Ui::Sprite> imgMap;
  Engine::Ref<Engine::GameObject> btnBefore;
  Engine::Ref<Engine::GameObject> btnNext;
  Engine::Ref<Engine::GameObject> btnMapList;
  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;
  std::vector<std::shared_ptr<const StaticTanSuoMapVo>> allMap;
  int32_t nowMapId = 0;

  // The tab's subtree, placed by the task list panel under its review group.
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Shows the review of that map; also the map picker's callback.
  void Create(int32_t mapId);
  void ShowView(const Payload& obj = {});
  void BtnClick(Engine::GameObject* btn);
  void OnClickBar(int32_t index);

 private:
  void Listen(bool on);
  // The difficulty-0 maps in table order, taken once.
  void TakeMaps();
  bool listening_ = false;
  bool tookMaps_ = false;
};

}  // namespace Veyrun
