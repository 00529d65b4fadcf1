#pragma once
// The progress rewards panel (15): the current map's claimed share, its milestone boxes and one
// row per progress goal. It redraws from the model on every 1201 and 1202; a claim changes only
// the tracking fields until the server answers.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class TanSuoProgressBox;
struct StaticTanSuoMapVo;

class TanSuoProgressPanel : public BasePanel {
 public:
  static constexpr int32_t kBoxes = 5;
  static constexpr const char* kBarPath = "UI/TanSuoPanel/TanSuoProgressPanel/TanSuoProgressBar";

  static inline bool checkFinish = false;
  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<Ui::Label> txtTanSuoDu;
  Engine::Ref<Ui::Sprite> sprTanSuoProgress;
  Engine::Ref<EndlessScrollView> scrollView;
  std::vector<Engine::Ref<TanSuoProgressBox>> box;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::vector<int32_t> lastFinishList;
  std::vector<int32_t> openGroupId;
  // Groups in order of first appearance.
  std::vector<std::pair<int32_t, std::vector<TanSuoProgressVo>>> groupDic;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Shows that map's goals; null for a map id without a row (logged, the panel stays empty).
  void Create(const StaticTanSuoMapVo* staticTanSuoMapVo);
  void CheckGroup();
  void OnWorld(const Payload& obj);
  void ShowView(const Payload& obj = {});
  void ShowList();
  void OnSelectMenu(int32_t groupId);

  // Unclaimed before claimed, complete before incomplete, then by row id; 0 for equal goals.
  static int32_t SortTanSuoProgressVo(const TanSuoProgressVo& a, const TanSuoProgressVo& b, const TanSuoMapVo& map);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
