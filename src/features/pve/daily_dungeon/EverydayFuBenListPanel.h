#pragma once
// The daily dungeons' entry screen (422): one row per dungeon type with its art and name, its
// unlock rank or its sweeps left today and a red dot while a sweep is left; an unlocked row
// opens the type's enter screen. Sweep-all asks once, then one request spends every sweep left
// on the highest cleared level of every type. The map button opens the walkable map on its hub
// (415), whose entrances lead into the types' levels.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
struct StaticEverydayFuBenVo;

class EverydayFuBenListPanel : public BasePanel {
 public:
  static constexpr const char* kNoSweep = "当前没有可以扫荡的副本";
  static constexpr const char* kSweepAllQuestion = "是否消耗所有扫荡次数扫荡所有最高通关副本";

  Engine::Ref<Engine::GameObject> btnSaoDang;
  Engine::Ref<Engine::GameObject> btnMap;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;  // the free area the list is fitted to

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);
  // The confirm dialog's "确认": operate 7 with no id.
  void OnSweepAll(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
};

class EverydayFuBenListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/EverydayFuBenPanel/EverydayFuBenListBar";

  Engine::Ref<Ui::Sprite> imgBg, imgIcon, imgName;
  Engine::Ref<Ui::Label> txtName, txtOpen, txtSaoDang;
  Engine::Ref<Engine::GameObject> objOpen, redpoint;
  std::vector<StaticEverydayFuBenVo> staticFuBenVos;
  int32_t type = 0;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
  // Whether the main character has reached the type's first level.
  bool Unlocked() const;
};

}  // namespace Veyrun
