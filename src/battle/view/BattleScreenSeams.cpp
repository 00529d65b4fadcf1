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

// --- HeadStateBar

void HeadStateBar::CreateInit(BaseActive* actor) {
  VEYRUN_HOTFIX(&HeadStateBar::CreateInit, this, actor);
  nowActor = actor;
}

void HeadStateBar::UpdateShowView() { VEYRUN_HOTFIX(&HeadStateBar::UpdateShowView, this); }

void HeadStateBar::UpdateLianSha() { VEYRUN_HOTFIX(&HeadStateBar::UpdateLianSha, this); }

void HeadStateBar::UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list) {
  VEYRUN_HOTFIX(&HeadStateBar::UpdateBuffVo, this, list);
}

void HeadStateBar::StopThisHeadStateWork() { VEYRUN_HOTFIX(&HeadStateBar::StopThisHeadStateWork, this); }

// --- RecordingHeadStateBar

void RecordingHeadStateBar::CreateInit(BaseActive* actor) {
  HeadStateBar::CreateInit(actor);
  ++createCount;
}

void RecordingHeadStateBar::UpdateShowView() { ++showViewCount; }

void RecordingHeadStateBar::UpdateLianSha() { ++lianShaCount; }

void RecordingHeadStateBar::UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list) {
  ++buffUpdateCount;
  lastBuffCount = list.size();
}

void RecordingHeadStateBar::StopThisHeadStateWork() { ++stopCount; }

// --- The stand-in screen

namespace StandIns {

Engine::Transform* BattlePanel::DamageLayer() {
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
  bar->lianShaFxTrs = Engine::GameObject::Create("LianSha", obj->transform())->transform();
  bar->buffUIFXTrs = Engine::GameObject::Create("BuffUIFX", obj->transform())->transform();
  for (Engine::Transform* anchor : {bar->lianShaFxTrs.Get(), bar->buffUIFXTrs.Get()})
    anchor->gameObject()->SetLayer(layer->gameObject()->layer());
  obj->SetLayer(layer->gameObject()->layer());
  return obj;
}

void BattlePanel::ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                                       int32_t ifAboutHuDun) {
  (void)ifAboutHuDun;
  Engine::Journal::NoteNumber(convasPos, damage, recover, type);
}

}  // namespace StandIns

template class Seam<IBattlePanel, StandIns::BattlePanel>;

}  // namespace Veyrun
