/*
 * Small helpers that work on an event screen's objects through tracked references and on the
 * shared event center. Listen runs one table both ways, so a screen passes the same rows when it
 * opens and when it goes. A hit area is switched through the button's collider, and a missing
 * button or collider is simply skipped.
 */
#include "features/common/EventScreenParts.h"

#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::EventScreenParts {

void Listen(const Listeners& rows, bool on) {
  EventCenter& events = EventCenter::instance();
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

bool HitAreaOn(const Engine::Ref<Engine::GameObject>& button) {
  Engine::GameObject* go = button.Get();
  Engine::BoxCollider* area = go ? go->GetComponent<Engine::BoxCollider>() : nullptr;
  return area && area->enabled;
}

void SetHitArea(const Engine::Ref<Engine::GameObject>& button, bool on) {
  Engine::GameObject* go = button.Get();
  if (Engine::BoxCollider* area = go ? go->GetComponent<Engine::BoxCollider>() : nullptr) area->enabled = on;
}

// The integer division drops the remainder: rate 50 with perSegment 20 gives 2, so segments 0 and
// 1 show. perSegment must not be 0.
void ShowSegments(const std::vector<Engine::Ref<Engine::GameObject>>& segments, int32_t rate, int32_t perSegment) {
  for (size_t k = 0; k < segments.size(); ++k) ShowObject(segments[k], static_cast<int32_t>(k) < rate / perSegment);
}

void Leave(Engine::GameObject* screen) {
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(screen);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

}  // namespace Veyrun::EventScreenParts
