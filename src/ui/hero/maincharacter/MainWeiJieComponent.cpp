/*
 * Keeps a small rank display in step with the role data. Start notes the role's level and
 * subscribes ShowView to the role message, and OnDestroy undoes the subscription. ShowView gathers
 * the bound widgets and leaves the drawing to MainWeiJieView::Show.
 */
#include "ui/hero/maincharacter/MainWeiJieComponent.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "ui/hero/maincharacter/MainWeiJieView.h"

namespace Veyrun {
namespace {

using C = MainWeiJieComponent;

// Adding and removing both build their callback here, so the two name the same object and method
// and the removal finds its match.
CallBackFunctionWithObject Listener(C* view) { return CallBackFunctionWithObject::Make(view, &C::ShowView); }

}  // namespace

Prefab::Node MainWeiJieComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&MainWeiJieComponent::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Script<C>())
      .Children({
          Node("imgWeiJie").Add(Sprite().Size(80, 80), &C::imgWeiJie),
          Node("txtWeiJieName").At(0, -10).Add(Label().Size(40, 30), &C::txtWeiJieName),
          Node("imgProgress").At(150, 0).Add(Sprite().Size(200, 16).Fill(0), &C::imgProgress),
          Node("txtExp").At(150, 0).Add(Label().Size(200, 24), &C::txtExp),
          Node("groupOpenSystem")
              .At(150, -40)
              .Bind(&C::groupOpenSystem)
              .Children({
                  Node("txtOpenSystem").Add(Label().Size(400, 24), &C::txtOpenSystem),
              }),
      });
}

void MainWeiJieComponent::Start() {
  VEYRUN_HOTFIX(&MainWeiJieComponent::Start, this);
  const DataPool* pool = DataPool::instance;
  const ModelSet* models = pool ? pool->models.get() : nullptr;
  // Stays 0 when there is no role data yet.
  lastLevel = models && models->roleVo ? models->roleVo->level : 0;
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_INFO, Listener(this));
  subscribed_ = true;
}

void MainWeiJieComponent::OnDestroy() {
  VEYRUN_HOTFIX(&MainWeiJieComponent::OnDestroy, this);
  // An object destroyed before its Start has no listener to remove; subscribed_ tells the two
  // cases apart.
  if (subscribed_) EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_INFO, Listener(this));
  subscribed_ = false;
}

void MainWeiJieComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MainWeiJieComponent::ShowView, this, unused);
  // The values are matched by position. The second one is empty because this view has no widget
  // for it.
  MainWeiJieView::Widgets widgets{txtWeiJieName, {},  txtExp, imgProgress, imgWeiJie, groupOpenSystem,
                                  txtOpenSystem, true};
  // When Show returns no row, the one from the last successful call is kept.
  if (auto row = MainWeiJieView::Show(widgets, "MainWeiJieComponent")) staticZhuJueWeiJieVo = std::move(row);
}

}  // namespace Veyrun
