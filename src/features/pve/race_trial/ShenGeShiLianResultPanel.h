#pragma once
// What a won race-trial fight changed (2042): the race type's daily reward before and after,
// and the breakthrough total before and after. In a continuous run it counts 4.2 s down and
// closes itself and the victory panel, or, when the player holds a record of the stage, hands
// over to the record panel after 3 s. The record panel (2039 both records, 2040 the fastest,
// 2041 the lowest power) shows the better of the stored record and the player's own result
// with the player's name and portrait, and counts down the same way in a continuous run.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BestDataModel;
class DropItem;
class ShenGeShiLianChallengePanel;

class ShenGeShiLianResultPanel : public BasePanel {
 public:
  float lianXuStartDuration = 4.2f;
  float showRecordTime = 3.0f;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu;
  Engine::Ref<Ui::Label> txtWuJinLianXu;
  Engine::Ref<DropItem> dropLast, dropNow, dropLastTuPo, dropNowTuPo;
  Engine::Ref<ShenGeShiLianChallengePanel> shenGeShiLianChallengePanel;
  bool showRecord = false;
  float lianXuStartTime = 0;

  static Prefab::Node Describe();
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ShowView();
  void StartCheckWuJinLianXu();
  void OnCheckWuJinLianXu();
  // On removal: the frame hook and the timeline entries go.
  void RemovePanel() override;

 private:
  bool hooked_ = false;
};

class ShenGeShiLianUpdateRecodePanel : public BasePanel {
 public:
  float lianXuStartDuration = 4.2f;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu, groupClose;
  Engine::Ref<Ui::Label> txtWuJinLianXu;
  Engine::Ref<Ui::Texture> iconFast, iconZhanLi;
  Engine::Ref<Ui::Label> txtFastName, txtFast, txtZhanLiName, txtZhanLi;
  BestDataModel* bestDataModel = nullptr;
  int32_t mytime = 0;
  int32_t myzhanli = 0;
  bool lianxu = false;
  float lianXuStartTime = 0;

  // The layout of one of the three ids: both records, the fastest, or the lowest power.
  static Prefab::Node Describe(int32_t panelId);
  void Awake() override;
  void Update() override;
  void Create(BestDataModel* bestDataModel, int32_t mytime, int32_t myzhanli, bool lianxu);
  void ShowView();
  void StartCheckWuJinLianXu();
  void OnCheckWuJinLianXu();

 private:
  bool hooked_ = false;
};

}  // namespace Veyrun
