#include "features/pve/race_trial/map/ShenGeShiLianMap.h"

#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/events/TimelineBinding.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapData.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using M = ShenGeShiLianMap;
constexpr const char* kWho = "ShenGeShiLianMap";

constexpr EventSubscription<M> kListeners[] = {
    {Opcodes::RESPONSE_ShenGeShiLian, &M::OnShenGeShiLian},
    {GameEventTypeDefine::ShenGeShiLianMapChange, &M::OnMapChange},
};

void MoveBack(Engine::Transform* t, float by) {
  if (!t) return;
  Engine::Vector3 p = t->localPosition();
  p.z -= by;
  t->SetLocalPosition(p);
}

}  // namespace

void ShenGeShiLianMap::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
  if (Engine::PlayableDirector* d = mapChangeDirector.Get()) {
    d->playOnAwake = false;
    Engine::Ref<M> self(this);
    stopListener_ = d->AddStoppedListener([self](Engine::PlayableDirector& director) {
      if (M* map = self.Get()) map->OnStop(&director);
    });
  }
}

void ShenGeShiLianMap::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  if (Engine::PlayableDirector* d = mapChangeDirector.Get(); d && stopListener_ >= 0)
    d->RemoveStoppedListener(stopListener_);
  stopListener_ = -1;
  assetHandles.clear();
}

void ShenGeShiLianMap::Init(int32_t type) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::Init, this, type);
  // A change in progress completes first.
  if (Engine::PlayableDirector* d = mapChangeDirector.Get()) d->Stop();
  if (changing_) OnStop(mapChangeDirector.Get());
  held_ = false;
  nowType = type;
  TrialMapSteps::ClearChildren(mapTrans.Get());
  Normal3DScene* scene = normal3DScene.Get();
  Engine::Ref<M> self(this);
  if (type == 0) {
    nowShenGeShiLianVo.reset();
    nowMap = nullptr;
    TrialMapSteps::LoadUnder(*this, assetHandles, kWho, kMenuPath, mapTrans.Get(), Engine::Vector3::zero(),
                             [self](Engine::GameObject* menu) {
                               M* map = self.Get();
                               if (!map) return;
                               if (NormalMapData* data = menu->GetComponentInChildren<NormalMapData>(true))
                                 data->Init(map->normal3DScene.Get());
                               else
                                 Debug::LogError(std::string(kWho) + ": the hub has no map data");
                             });
    return;
  }
  TrialMapSteps::LoadCell<ShenGeShiLianFuBen>(
      *this, assetHandles, kWho, ShenGeShiLianFuBen::kPrefabPath, mapTrans.Get(),
      [self, scene, type](ShenGeShiLianFuBen* fuBen) {
        M* map = self.Get();
        if (!map) return;
        fuBen->Init(scene, type, true);
        const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
        map->nowShenGeShiLianVo = model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenGeShiLianVo>();
        map->nowMap = fuBen;
      });
}

void ShenGeShiLianMap::OnMapChange(const Payload& type) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnMapChange, this, type);
  if (!type.IsInt()) {
    Debug::LogError(std::string(kWho) + ": a map change without a trial type is ignored");
    return;
  }
  Init(static_cast<int32_t>(type.AsInt()));
}

void ShenGeShiLianMap::OnShenGeShiLian(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnShenGeShiLian, this, obj);
  if (!nowShenGeShiLianVo) return;
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  if (model) nowShenGeShiLianVo = model->GetShenGeShiLianVo(nowType);
  if (!nowShenGeShiLianVo->open) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::ShenGeShiLianListPanel);
    return;
  }
  if (changing_) {
    held_ = true;
    return;
  }
  ShenGeShiLianFuBen* shown = nowMap.Get();
  if (shown && shown->AllBoxesOpened()) NextMap();
}

void ShenGeShiLianMap::NextMap() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::NextMap, this);
  changing_ = true;
  Engine::Ref<M> self(this);
  TrialMapSteps::LoadUnder(
      *this, assetHandles, kWho, ShenGeShiLianFuBen::kPrefabPath, mapTrans.Get(), {0, 0, mapHeight},
      [self](Engine::GameObject* go) {
        M* map = self.Get();
        if (!map) return;
        ShenGeShiLianFuBen* next = go->GetComponent<ShenGeShiLianFuBen>();
        if (!next) {
          Debug::LogError(std::string(kWho) + ": the stage asset has no stage map; no change");
          Engine::Object::Destroy(go);
          map->changing_ = false;
          return;
        }
        map->nextMap = next;
        next->Init(map->normal3DScene.Get(), map->nowType, false);
        const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
        if (model) map->nowShenGeShiLianVo = model->GetShenGeShiLianVo(map->nowType);
        map->BindChange();
        if (Engine::PlayableDirector* d = map->mapChangeDirector.Get()) {
          d->Play();
        } else {
          Debug::LogError(std::string(kWho) + ": no stage-change timeline; the new map comes in at once");
          map->OnStop(nullptr);
        }
      });
}

void ShenGeShiLianMap::BindChange() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::BindChange, this);
  Engine::PlayableDirector* d = mapChangeDirector.Get();
  Normal3DScene* scene = normal3DScene.Get();
  Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr;
  if (!d || !avatar) return;
  const TimelineBinding::CellParts parts{avatar->gameObject(), avatar->charactorTrans.Get(), avatar->tsBubble.Get(),
                                         avatar->matPropChanger.Get()};
  TimelineBinding::ForEachMapOutput(
      d, [&](const Engine::PlayableBinding& output, const std::vector<std::string_view>& names) {
        if (names[1] != "Main") return;
        if (Engine::Object* target = TimelineBinding::CellTarget(parts, output.outputTargetType, names))
          d->SetGenericBinding(output.sourceObject, target);
      });
}

void ShenGeShiLianMap::OnStop(Engine::PlayableDirector* director) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnStop, this, director);
  if (!changing_) return;
  changing_ = false;
  Normal3DScene* scene = normal3DScene.Get();
  if (Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr) MoveBack(avatar->transform(), mapHeight);
  if (Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr) MoveBack(camera->transform(), mapHeight);
  if (ShenGeShiLianFuBen* old = nowMap.Get(); old && old != nextMap.Get()) Engine::Object::Destroy(old->gameObject());
  if (ShenGeShiLianFuBen* next = nextMap.Get()) {
    next->transform()->SetLocalPosition(Engine::Vector3::zero());
    nowMap = next;
  }
  nextMap = nullptr;
  if (held_) {
    held_ = false;
    OnShenGeShiLian();
  }
}

}  // namespace Veyrun
