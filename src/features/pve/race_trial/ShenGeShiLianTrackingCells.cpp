/*
 * Builds and fills two markers for the race trial's menu map, one for the big box and one per race
 * type. The box marker reads the box table and the opened boxes in Start, and may hide itself; the
 * type marker reads its type's open flag in Create. Neither listens for changes, so a later change
 * in the model shows only when ShowView or Create runs again.
 */
#include "features/pve/race_trial/ShenGeShiLianTrackingCells.h"

#include "base/HotFix.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ShenGeShiLianBoxTrackingCell;
using M = ShenGeShiLianMenuTrackingCell;

}  // namespace

Prefab::Node ShenGeShiLianBoxTrackingCell::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxTrackingCell::Describe);
  using namespace Prefab;
  // The node name and trackingTag both come from kTag, so the two cannot drift apart.
  return Node(kTag)
      .Add(Widget().Size(320, 40), &NormalMapTrackingCell::widgetList)
      .Add(Script<B>([](B& cell) { cell.trackingTag = kTag; }))
      .Children({Node("txtNum").Add(Label().Size(320, 30).FontSize(20).Depth(2), &B::txtNum)});
}

void ShenGeShiLianBoxTrackingCell::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxTrackingCell::Start, this);
  NormalMapTrackingCell::Start();
  ShowView();
}

// Also works without a model: the opened list is then empty and the first box of the table is
// announced.
void ShenGeShiLianBoxTrackingCell::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxTrackingCell::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenGeShiLianBoxPool* pool = tables ? tables->staticShenGeShiLianBoxPool.get() : nullptr;
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  bool allOpened = true;
  // The box points into the pool's own rows, not into the temporary list of opened ids, so it
  // stays valid after this statement.
  const StaticShenGeShiLianBoxVo* box =
      pool ? ShenGeShiLianRules::NextBox(pool->datapool, model ? model->boxId : std::vector<int32_t>{}, &allOpened)
           : nullptr;
  if (!box) {
    Engine::Debug::LogError("ShenGeShiLianBoxTrackingCell: the big box table Config/ShenGeShiLianBox is empty; the "
                            "marker is hidden");
    gameObject()->SetActive(false);
    return;
  }
  // Set in both directions, so a repeated ShowView can bring a hidden marker back. Once all boxes
  // are opened, NextBox still returns the last row, and only allOpened tells the marker to hide.
  gameObject()->SetActive(!allOpened);
  if (Ui::Label* label = txtNum.Get()) label->text = "总计通过" + std::to_string(box->clearNum) + "关试炼后可开启";
}

// Gives each race type its own tag, for example ShenGeShiLianMenuTrackingCell2 for type 2;
// Describe uses it for both the node name and trackingTag.
std::string ShenGeShiLianMenuTrackingCell::TagOf(int32_t type) {
  VEYRUN_HOTFIX(&ShenGeShiLianMenuTrackingCell::TagOf, type);
  return "ShenGeShiLianMenuTrackingCell" + std::to_string(type);
}

Prefab::Node ShenGeShiLianMenuTrackingCell::Describe(int32_t markerType) {
  VEYRUN_HOTFIX(&ShenGeShiLianMenuTrackingCell::Describe, markerType);
  using namespace Prefab;
  const std::string tag = TagOf(markerType);
  // The type is fixed in the layout because Create reads it to look up the open flag. objTip
  // starts inactive, so no notice shows before Create has checked.
  return Node(tag)
      .Add(Widget().Size(120, 60), &NormalMapTrackingCell::widgetList)
      .Add(Script<M>([markerType, tag](M& cell) {
        cell.type = markerType;
        cell.trackingTag = tag;
      }))
      .Children({Node("objTip").Inactive().Add(Sprite().Size(40, 40).Depth(2)).Bind(&M::objTip)});
}

void ShenGeShiLianMenuTrackingCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenGeShiLianMenuTrackingCell::Create, this, data);
  NormalMapTrackingCell::Create(data);
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  // Without a model the notice is hidden, as for a closed type.
  ShowObject(objTip, model && model->GetShenGeShiLianVo(type)->open);
}

}  // namespace Veyrun
