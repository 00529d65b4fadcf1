/*
 * Lays out the activity entries as banners inside one carousel and switches the group that holds
 * them as a whole. Start brings the entries up and then applies the unlock check, a tap opens the
 * same panel whichever entry was hit, and OnDestroy stops the entries before releasing the asset
 * handles.
 */
#include "ui/main/homecity/HomeCityActiveCompont.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/homecity/AdComponent.h"

namespace Veyrun {

Prefab::Node HomeCityActiveCompont::Describe() {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::Describe);
  using namespace Prefab;
  using C = HomeCityActiveCompont;
  // The entries are the carousel's banners, in the list panel's stacking order.
  return Node("HomeCityActiveCompont")
      .Add(Script<C>())
      .Children({
          Node("groupView")
              .Add(Widget().Size(400, 140), &C::widgetActive)
              .Bind(&C::groupView)
              .BindAt("AdComponent", &C::adComponent)
              .Children({AdComponent::Describe({XianDingZhaoMu2Node(), XianDingZhaoMuNode(), XianShiDaZaoNode()})}),
      });
}

void HomeCityActiveCompont::Start() {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::Start, this);
  StartEntries();
  // An empty payload will do, since the handler takes its answer from the unlock model and not
  // from an event.
  OnMainTask({});
}

void HomeCityActiveCompont::OnDestroy() {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::OnDestroy, this);
  StopEntries();
  Assets::ReleaseAll(assetHandles);
}

void HomeCityActiveCompont::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::BtnClick, this, btn);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XianShiActivePanel);
}

// The carousel counts the banners active at the moment of the call, so an entry has to be switched
// on or off before this runs.
void HomeCityActiveCompont::ResetLiBaoPos() {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::ResetLiBaoPos, this);
  if (AdComponent* carousel = adComponent.Get()) carousel->Show();
}

void HomeCityActiveCompont::OnMainTask(const Payload&) {
  VEYRUN_HOTFIX(&HomeCityActiveCompont::OnMainTask, this, Payload());
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  // Without the model nothing is locked (CheckOpen's answer for unknown ids).
  ShowObject(groupView, !unlocks || unlocks->CheckOpen(PANEL_ID::HuoBanTuJianListPanel));
}

}  // namespace Veyrun
