/*
 * Asks the player to confirm an artifact quest and sends the start request on OK. The opener hands
 * over the hero's template id through Create, and BtnClick passes it on to
 * ShenQiTaskPanel::SendTask. After OK the panel stays open until the quest state message arrives
 * and Show closes it; cancel closes it at once.
 */
#include "ui/hero/artifact/ShenQiConfirmPanel.h"

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/artifact/ShenQiTaskPanel.h"

namespace Veyrun {
namespace {

using P = ShenQiConfirmPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_SHENQITASK, &P::Show},
};

}  // namespace

Prefab::Node ShenQiConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::Describe);
  using namespace Prefab;
  return Node("ShenQiConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenQiConfirmPanel";
        panel.intPanelId = PANEL_ID::ShenQiConfirmPanel;
      }))
      .Children({
          Node("txtDesc").At(0, 60).Add(Prefab::Label("是否开启该神器任务？同一时间只能进行一个神器任务。").Size(500, 80)),
          Node("btnCancel").At(-120, -80).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(&P::btnCancel),
          Node("btnOK").At(120, -80).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(&P::btnOK),
      });
}

void ShenQiConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::Start, this);
  // The handlers hold a tracked Ref instead of this, so a click that arrives after the panel is
  // gone gets null and does nothing.
  Engine::Ref<P> self(this);
  for (const Engine::Ref<Engine::GameObject>* button : {&btnOK, &btnCancel})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The flag pairs the two SubscribeAll calls: a repeated Start adds no second subscription, and
  // OnDestroy without a Start removes none.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void ShenQiConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void ShenQiConfirmPanel::Create(int32_t templateId) {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::Create, this, templateId);
  heroTemplateId = templateId;
}

// Draws nothing. The payload is not read, so a quest state message closes the panel whichever hero
// it concerns.
void ShenQiConfirmPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::Show, this, unused);
  ClosePanel(this);
}

void ShenQiConfirmPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenQiConfirmPanel::BtnClick, this, button);
  if (!button) return;
  if (button == btnOK.Get()) {
    auto* area = button->GetComponent<Engine::BoxCollider>();
    // The disabled collider marks OK as used: the first click sends and disables it, a second one
    // ends here.
    if (area && !area->enabled) return;
    ShenQiTaskPanel::SendTask(heroTemplateId, ShenQiTaskPanel::kStart);
    if (area) area->enabled = false;
  } else if (button == btnCancel.Get()) {
    ClosePanel(this);
  }
}

}  // namespace Veyrun
