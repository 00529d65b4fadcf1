/*
 * Matches a model's direct child by its exact name and copies position, scale or both onto the
 * given target. A recognised name returns true even when its target is null, so the result means
 * "name handled", not "something placed".
 */
#include "exploration/world/cells/CellAnchors.h"

#include <string>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {

bool PlaceCellAnchor(const Engine::Transform& child, Engine::Transform* tsTaskState, Engine::GameObject* selectObj,
                     ShadowPlane* shadowPlane) {
  const std::string& name = child.gameObject()->name();
  if (name == "task") {
    if (tsTaskState) tsTaskState->SetPosition(child.position());
  } else if (name == "choose") {
    if (selectObj) {
      // The position is copied in world space but the scale is the child's local one, so parent
      // scales are not carried over.
      selectObj->transform()->SetPosition(child.position());
      selectObj->transform()->SetLocalScale(child.localScale());
    }
  } else if (name == "shadow") {
    if (shadowPlane) shadowPlane->transform()->SetLocalScale(child.localScale());
  } else {
    return false;
  }
  return true;
}

}  // namespace Veyrun
