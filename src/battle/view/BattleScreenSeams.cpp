#include "battle/view/BattleScreenSeams.h"

#include "base/HotFix.h"
#include "base/SeamStandIn.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BuffVo.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

// --- HeadStateBarBase

void HeadStateBarBase::CreateInit(BaseActive* actor) {
  VEYRUN_HOTFIX(&HeadStateBarBase::CreateInit, this, actor);
  // A plain pointer: the bar does not keep its fighter alive.
  nowActor = actor;
}

void HeadStateBarBase::UpdateShowView() { VEYRUN_HOTFIX(&HeadStateBarBase::UpdateShowView, this); }

void HeadStateBarBase::UpdateLianSha() { VEYRUN_HOTFIX(&HeadStateBarBase::UpdateLianSha, this); }

void HeadStateBarBase::UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list) {
  VEYRUN_HOTFIX(&HeadStateBarBase::UpdateBuffVo, this, list);
}

void HeadStateBarBase::StopThisHeadStateWork() { VEYRUN_HOTFIX(&HeadStateBarBase::StopThisHeadStateWork, this); }

// --- RecordingHeadStateBar

void RecordingHeadStateBar::CreateInit(BaseActive* actor) {
  // The base call binds the fighter; without it the bar would count a creation while nowActor
  // stayed null.
  HeadStateBarBase::CreateInit(actor);
  ++createCount;
}

void RecordingHeadStateBar::UpdateShowView() { ++showViewCount; }

void RecordingHeadStateBar::UpdateLianSha() { ++lianShaCount; }

void RecordingHeadStateBar::UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list) {
  ++buffUpdateCount;
  // Holds the size of the latest list only, and the list itself is not kept; buffUpdateCount tells
  // how many came.
  lastBuffCount = list.size();
}

void RecordingHeadStateBar::StopThisHeadStateWork() { ++stopCount; }

// --- The stand-in screen

namespace StandIns {

Engine::Transform* BattlePanel::DamageLayer() {
  // Created at the first request and remembered, so later bars and callers share one layer.
  if (!damageLayer_) {
    Engine::GameObject* layer = Engine::GameObject::Create("tsDamage");
    layer->SetLayer(Engine::LayerMask::NameToLayer("UI"));
    damageLayer_ = layer->transform();
  }
  return damageLayer_.Get();
}

Engine::GameObject* BattlePanel::GetOneHeadStateBar(Engine::Vector3 pos) {
  Engine::Transform* layer = DamageLayer();
  Engine::GameObject* obj = Engine::GameObject::Create("HeadStateBar", layer);
  obj->transform()->SetLocalPosition(pos);
  auto* bar = obj->AddComponent<RecordingHeadStateBar>();
  // Both anchors are set before the object is returned, so a fighter can attach effects at once.
  bar->lianShaFxTrs = Engine::GameObject::Create("LianSha", obj->transform())->transform();
  bar->buffUIFXTrs = Engine::GameObject::Create("BuffUIFX", obj->transform())->transform();
  for (Engine::Transform* anchor : {bar->lianShaFxTrs.Get(), bar->buffUIFXTrs.Get()})
    anchor->gameObject()->SetLayer(layer->gameObject()->layer());
  // The bar takes its layer from the damage layer, as its anchors do above, so the three objects
  // stay on the layer chosen in DamageLayer.
  obj->SetLayer(layer->gameObject()->layer());
  return obj;
}

void BattlePanel::ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                                       int32_t ifAboutHuDun) {
  (void)ifAboutHuDun;
  // The shield argument is left out of the note, so two calls that differ only in it read the
  // same.
  Engine::Journal::NoteNumber(convasPos, damage, recover, type);
}

}  // namespace StandIns

// Matches the extern template declaration in the header: other units do not instantiate this seam
// themselves and link against the one made here.
template class Seam<IBattlePanel, StandIns::BattlePanel>;

}  // namespace Veyrun
