/*
 * Moves existing banners between list rows and the parking container, and neither creates nor
 * destroys them. Create unpacks the row data, parks the old banner, stores the new one in goObj
 * and lets Show attach it.
 */
#include "ui/main/homecity/AdCell.h"

#include <vector>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// The parent comes first because local position and scale are relative to it. Rotation is left as
// it is.
void PlaceAtZero(Engine::GameObject* obj, Engine::Transform* parent) {
  if (!obj || !parent) return;
  Engine::Transform* t = obj->transform();
  t->SetParent(parent, false);
  t->SetLocalPosition({});
  t->SetLocalScale(Engine::Vector3::one());
}

Prefab::Node AdCell::Describe() {
  VEYRUN_HOTFIX(&AdCell::Describe);
  using namespace Prefab;
  return Node("AdCell").Add(Widget().Size(kWidth, kHeight), &EndlessScrollBar::widget).Add(Script<AdCell>());
}

void AdCell::Start() {
  VEYRUN_HOTFIX(&AdCell::Start, this);
  EndlessScrollBar::Start();
}

void AdCell::OnDestroy() {
  VEYRUN_HOTFIX(&AdCell::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void AdCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&AdCell::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* pair = data.As<std::vector<Payload>>();
  // The size is checked before indexing; a wrong payload leaves both pointers null, so one test
  // below covers every bad shape.
  const auto* banner = pair && pair->size() == 2 ? (*pair)[0].As<Engine::Ref<Engine::GameObject>>() : nullptr;
  const auto* container = pair && pair->size() == 2 ? (*pair)[1].As<Engine::Ref<Engine::Transform>>() : nullptr;
  if (!banner || !container) {
    Engine::Debug::LogError("AdCell: row data that is no (banner, container) pair; the row keeps what it holds");
    return;
  }
  // Only a banner still under this row is handed back: a stale one has been taken up by another
  // row or parked since, and moving it would hide it there.
  if (Engine::GameObject* old = goObj.Get(); old && old != banner->Get() && old->transform()->parent() == transform())
    PlaceAtZero(old, container->Get());
  // If the row held A and gets B, A is parked and B attached; if it gets A again, nothing is
  // parked and Show just puts A back at zero.
  goObj = *banner;
  Show();
}

void AdCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&AdCell::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
}

void AdCell::Show() {
  VEYRUN_HOTFIX(&AdCell::Show, this);
  PlaceAtZero(goObj.Get(), transform());
}

}  // namespace Veyrun
