/*
 * Shows a route arrow in one of four looks and tells whether the avatar is near enough for it to
 * go. Describe binds the template's nodes to the fields that Create then switches on and off.
 */
#include "exploration/world/RouteArrowCell.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
  if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

Prefab::Node RouteArrowCell::Describe() {
  VEYRUN_HOTFIX(&RouteArrowCell::Describe);
  using namespace Prefab;
  using C = RouteArrowCell;
  return Node("RouteArrow3DCell")
      .Add(Script<RouteArrowCell>())
      .Children({
          Node("objGreen").Bind(&C::objGreen).Children({
              Node("objBig").Bind(&C::objBig),
              Node("objSmall").Bind(&C::objSmall),
          }),
          Node("objRed").Bind(&C::objRed).Children({
              Node("objBig1").Bind(&C::objBig1),
              Node("objSmall1").Bind(&C::objSmall1),
          }),
      });
}

void RouteArrowCell::Create(int32_t type, bool walkable) {
  VEYRUN_HOTFIX(&RouteArrowCell::Create, this, type, walkable);
  this->walkable = walkable;
  SetActive(objGreen, walkable);
  SetActive(objRed, !walkable);
  const bool big = type != 0;
  // Size is set in both colour groups, since the inactive parent hides the other one. Create(0,
  // true) shows objSmall under objGreen; objSmall1 is active too but stays unseen under objRed.
  SetActive(objBig, big);
  SetActive(objBig1, big);
  SetActive(objSmall, !big);
  SetActive(objSmall1, !big);
}

int32_t RouteArrowCell::CheckState(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&RouteArrowCell::CheckState, this, position);
  // The comparison is strict: at the default of 64, an arrow exactly 64 away is still kAhead.
  return (transform()->position() - position).magnitude() < disappearDistance ? kReached : kAhead;
}

}  // namespace Veyrun
