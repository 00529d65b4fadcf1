/*
 * Fills a map marker for one boss type and keeps its countdown text running. Describe writes the
 * type and its tag into the cell, and ShowView looks up the matching record and table row by that
 * type. ShowView runs on Create and on each RESPONSE_ShenHuaBoss event and switches between two
 * groups. Update acts only while the countdown group is active and reads the target time that
 * ShowView stored.
 */
#include "features/pve/deification_trial/ShenHuaShiLianTrackingCell.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/pve/deification_trial/ShenHuaShiLianText.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using T = ShenHuaShiLianTrackingCell;

}  // namespace

// Type 3 gives "ShenHuaShiLianTrackingCell3". Describe uses the result both as node name and as
// trackingTag, and the entrance has to announce the same text.
std::string ShenHuaShiLianTrackingCell::TagOf(int32_t markerType) {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::TagOf, markerType);
  return "ShenHuaShiLianTrackingCell" + std::to_string(markerType);
}

Prefab::Node ShenHuaShiLianTrackingCell::Describe(int32_t markerType) {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::Describe, markerType);
  using namespace Prefab;
  const std::string tag = TagOf(markerType);
  return Node(tag)
      .Add(Widget().Size(200, 60), &NormalMapTrackingCell::widgetList)
      .Add(Script<T>([markerType, tag](T& cell) {
        // Type and tag are captured by value, so this setup does not depend on Describe's locals
        // still existing when it runs.
        cell.type = markerType;
        cell.trackingTag = tag;
      }))
      .Children({
          Node("groupCountDown")
              .Bind(&T::groupCountDown)
              .Children({Node("txtCountDown").Add(Label().Size(200, 26).FontSize(20).Depth(2), &T::txtCountDown)}),
          Node("groupChallengeTime")
              .Bind(&T::groupChallengeTime)
              .Children(
                  {Node("txtChallengeTime").Add(Label().Size(120, 26).FontSize(20).Depth(2), &T::txtChallengeTime)}),
      });
}

void ShenHuaShiLianTrackingCell::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::Start, this);
  NormalMapTrackingCell::Start();
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &T::ShowView));
  // Remembers that the listener was added, so OnDestroy on a cell that never started removes
  // nothing.
  listening_ = true;
}

void ShenHuaShiLianTrackingCell::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::OnDestroy, this);
  NormalMapTrackingCell::OnDestroy();
  // The callback is built from the same object and method as in Start; the two calls must stay in
  // step or the listener is not taken off.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenHuaBoss,
                                           CallBackFunctionWithObject::Make(this, &T::ShowView));
  listening_ = false;
}

void ShenHuaShiLianTrackingCell::LateUpdate() {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::LateUpdate, this);
  NormalMapTrackingCell::LateUpdate();
}

void ShenHuaShiLianTrackingCell::Init(Engine::Camera* camera, Engine::Transform* trans) {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::Init, this, camera, trans);
  NormalMapTrackingCell::Init(camera, trans);
}

void ShenHuaShiLianTrackingCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::Create, this, data);
  NormalMapTrackingCell::Create(data);
  // Draws from what the model already holds, without waiting for the next event.
  ShowView({});
}

void ShenHuaShiLianTrackingCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::ShowView, this, unused);
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  // Without a model a default record stands in, so the read of open below has an object to work
  // on.
  shenHuaShiLianVo = model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenHuaShiLianVo>();
  const StaticDataPool* tables = StaticDataPool::instance;
  const auto rows = tables && tables->staticShenHuaBossPool ? tables->staticShenHuaBossPool->GetStaticDataVo(type)
                                                            : std::vector<const StaticShenHuaBossVo*>{};
  // Only the first row of the type is used. Without a row the error is logged and the limit counts
  // as 0, so 2 used attempts read "-2/0".
  staticShenHuaBossVo = rows.empty() ? nullptr : rows.front();
  if (!staticShenHuaBossVo)
    Engine::Debug::LogError("ShenHuaShiLianTrackingCell: no boss row for type " + std::to_string(type));
  if (shenHuaShiLianVo->open) {
    if (Ui::Label* label = txtChallengeTime.Get())
      label->text = ShenHuaShiLianText::AttemptsText(shenHuaShiLianVo->time,
                                                     staticShenHuaBossVo ? staticShenHuaBossVo->challengeTime : 0);
    ShowObject(groupChallengeTime, true);
    ShowObject(groupCountDown, false);
  } else {
    ShowObject(groupChallengeTime, false);
    ShowObject(groupCountDown, true);
    // Set only while closed; Update ignores the value when the other group is shown.
    targetTime = model ? model->GetTargetTime(type) : 0;
  }
}

void ShenHuaShiLianTrackingCell::Update() {
  VEYRUN_HOTFIX(&ShenHuaShiLianTrackingCell::Update, this);
  Engine::GameObject* group = groupCountDown.Get();
  // The active flag set by ShowView doubles as the state: an open type costs no text update per
  // frame.
  if (!group || !group->activeSelf()) return;
  if (Ui::Label* label = txtCountDown.Get()) label->text = ShenHuaShiLianText::GetTargetTimeString(targetTime);
}

}  // namespace Veyrun
