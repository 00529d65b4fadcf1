/*
 * Switches the trial scene between the hub and the stage maps. Init clears mapTrans and loads the
 * hub for type 0 or a ShenGeShiLianFuBen for a trial type. When a response shows that the current
 * map's boxes are all opened, NextMap loads a second map offset by mapHeight along z, BindChange
 * ties the avatar to the timeline, and the director moves avatar and camera across. OnStop then
 * shifts everything back to the origin and removes the old map. changing_ spans that whole
 * stretch, and held_ remembers a response that came in meanwhile.
 */
#include "features/pve/race_trial/map/ShenGeShiLianMap.h"

#include <memory>
#include <string>
#include <vector>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/events/TimelineBinding.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/race_trial/ShenGeShiLianTrackingCells.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/timeline/CameraTrack.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/effects/timeline/TransformValueTween.h"
#include "framework/prefab/DirectorSpec.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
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

// Takes the offset off the local z, undoing the distance that StageChange adds to its end point.
void MoveBack(Engine::Transform* t, float by) {
  if (!t) return;
  Engine::Vector3 p = t->localPosition();
  p.z -= by;
  t->SetLocalPosition(p);
}

// The stage change: the avatar (its placement and its bubble, bound when the change starts) and
// the scene's camera go from where they are to the next map's entry.
std::shared_ptr<const Engine::TimelineAsset> StageChange(float mapHeight) {
  // The next map stands mapHeight further along z, so its entry is hub cell (5, 12) moved by that
  // amount.
  Engine::Vector3 entry = TrialMapSteps::HubAt(M::kEntryX, M::kEntryY);
  entry.z += mapHeight;
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  TransformValueTweenBehaviour walk;
  // The walk starts from wherever the avatar stands, since the last box can be opened at different
  // places on the map.
  walk.fromDefault = true;
  walk.endPosition = entry;
  walk.tweenType = TransformValueTweenBehaviour::TweenType::Harmonic;
  // Track names matter: BindChange splits them and fills in just the outputs whose second part is
  // Main.
  auto avatar = std::make_shared<TransformValueTweenTrack>("Map_Main");
  avatar->clips.push_back({0, M::kChangeSeconds, std::make_shared<TransformValueTweenClip>(walk)});
  CameraPlayableBehaviour follow;
  follow.changePos = true;
  follow.fromDefaultPos = true;
  follow.endPos = entry;
  // The camera must stay at the end point when the clip is over, because OnStop subtracts
  // mapHeight from where it finds it.
  follow.returnToDefaultPosition = false;
  follow.returnToDefaultSize = false;
  auto camera = std::make_shared<CameraTrack>("Camera");
  camera->clips.push_back({0, M::kChangeSeconds, std::make_shared<CameraClipAsset>(follow)});
  auto line = std::make_shared<TalkBubble3ClipAsset>();
  line->str = "前往下一段试炼";
  line->talkBubbleType = TalkBubbleType::Normal;
  auto bubble = std::make_shared<TalkBubble3Track>("Map_Main_talkBubble");
  // Three quarters of the 2 seconds: the bubble goes after 1.5 seconds, half a second before the
  // avatar arrives.
  bubble->clips.push_back({0, M::kChangeSeconds * 0.75, line});
  timeline->tracks = {avatar, camera, bubble};
  return timeline;
}

}  // namespace

Prefab::Node ShenGeShiLianMap::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::Describe);
  using namespace Prefab;
  Node scene = TrialMapSteps::MapScene<M>("ShenGeShiLianScene", Scenes::ShenGeShiLianScene);
  // The camera is part of the scene and can be bound here; the avatar's tracks wait for
  // BindChange. The timeline is built with kMapHeight while NextMap and OnStop use the mapHeight
  // field, so the two values have to agree.
  scene.Add(Director(StageChange(kMapHeight)).Bind<Engine::Camera>("Camera", "cameraOffsetTrans/OverlayCamera"),
            &M::mapChangeDirector);
  return scene;
}

Prefab::Node ShenGeShiLianMap::DescribeMenu() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::DescribeMenu);
  using namespace Prefab;
  using E = ShenGeShiLianEnterCell;
  using B = ShenGeShiLianBigBoxCell;
  std::vector<Node> cells;
  for (int32_t t = 1; t <= 4; ++t) {
    // Types 1 to 4 land on grid cells (14, 6), (14, 18), (28, 6) and (28, 18), which leaves the
    // big box at (21, 12) in their middle. The lambda copies t because the loop variable moves on.
    Node cell = Node("ShenGeShiLianEnterCell" + std::to_string(t)).Add(Script<E>([t](E& c) { c.type = t; }));
    cells.push_back(TrialMapSteps::HubCell(std::move(cell), t <= 2 ? 14 : 28, t % 2 ? 6 : 18,
                                           ShenGeShiLianMenuTrackingCell::TagOf(t),
                                           {Node("groupActive").Bind(&E::groupActive)}));
  }
  Node box = Node("ShenGeShiLianBigBoxCell").Add(Script<B>()).Add(Script<MatPropChanger>(), &Normal3DBaseCell::matPropChanger);
  cells.push_back(TrialMapSteps::HubCell(std::move(box), 21, 12, ShenGeShiLianBoxTrackingCell::kTag));
  return TrialMapSteps::Hub("ShenGeShiLianMenu", kMenuMapData, {kEntryX, kEntryY}, std::move(cells));
}

void ShenGeShiLianMap::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
  if (Engine::PlayableDirector* d = mapChangeDirector.Get()) {
    // The timeline must wait for NextMap, which first loads the new map and binds the avatar.
    d->playOnAwake = false;
    Engine::Ref<M> self(this);
    // The listener goes through a Ref because the director may stop after this object is gone. The
    // returned id is kept for OnDestroy, with -1 meaning none.
    stopListener_ = d->AddStoppedListener([self](Engine::PlayableDirector& director) {
      if (M* map = self.Get()) map->OnStop(&director);
    });
  }
}

void ShenGeShiLianMap::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  // The director may already be gone, or may have been missing in Start, in which case there is no
  // id to remove.
  if (Engine::PlayableDirector* d = mapChangeDirector.Get(); d && stopListener_ >= 0)
    d->RemoveStoppedListener(stopListener_);
  stopListener_ = -1;
  assetHandles.clear();
}

void ShenGeShiLianMap::Init(int32_t type) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::Init, this, type);
  // A change in progress completes first.
  if (Engine::PlayableDirector* d = mapChangeDirector.Get()) d->Stop();
  // The stopped listener may have ended the change during Stop already, which clears changing_; if
  // not, it is ended here, before the children are cleared.
  if (changing_) OnStop(mapChangeDirector.Get());
  held_ = false;
  nowType = type;
  TrialMapSteps::ClearChildren(mapTrans.Get());
  Normal3DScene* scene = normal3DScene.Get();
  Engine::Ref<M> self(this);
  if (type == 0) {
    // An empty record marks the hub: OnShenGeShiLian returns at once on it, so no stage change can
    // start there.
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
        // Reset is true for a map opened directly and false in NextMap, where the timeline takes
        // the avatar to the entry.
        fuBen->Init(scene, type, true);
        const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
        map->nowShenGeShiLianVo = model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenGeShiLianVo>();
        // Until this is set a response finds no shown map, so it cannot start a stage change on
        // one that is still loading.
        map->nowMap = fuBen;
      });
}

void ShenGeShiLianMap::OnMapChange(const Payload& type) {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::OnMapChange, this, type);
  // Type 0 is a valid value and leads to the hub, so a payload that is not a number cannot be
  // treated as 0.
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
  // The payload is not used; the state comes from the model. That is why OnStop can repeat this
  // call later without the original response.
  if (model) nowShenGeShiLianVo = model->GetShenGeShiLianVo(nowType);
  // Once the trial is closed the list panel is removed and no further map is brought in, even with
  // the boxes all opened.
  if (!nowShenGeShiLianVo->open) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::ShenGeShiLianListPanel);
    return;
  }
  if (changing_) {
    // One flag is enough for several responses, since the later look reads the newest record
    // anyway.
    held_ = true;
    return;
  }
  ShenGeShiLianFuBen* shown = nowMap.Get();
  if (shown && shown->AllBoxesOpened()) NextMap();
}

void ShenGeShiLianMap::NextMap() {
  VEYRUN_HOTFIX(&ShenGeShiLianMap::NextMap, this);
  // Set before the load starts, so a response during loading is held and does not bring in a
  // second map.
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
          // Gives up the change with the current map still in place; a later response can then try
          // again.
          map->changing_ = false;
          return;
        }
        // OnStop finds the new map through nextMap, so it must be set before the director can play
        // and stop.
        map->nextMap = next;
        // The new map chooses its own row. With levels 1-5 cleared and their boxes opened,
        // ChooseMap passes over that map and gives the one holding level 6.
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

// The avatar's cell is taken from the scene at run time, so its object, body, bubble and material
// changer are bound anew before each play. Without a director or an avatar nothing is bound.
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
  // Init and the stopped listener can both end the same change; this check lets the offset be
  // taken off just once.
  if (!changing_) return;
  changing_ = false;
  Normal3DScene* scene = normal3DScene.Get();
  // Avatar, camera and new map all move back by the same distance, so the picture does not jump.
  // An avatar that arrived at the entry's z plus 5507.482 ends at the entry's z, while the map
  // goes from 5507.482 to 0. The next change can then use the same offset again.
  if (Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr) MoveBack(avatar->transform(), mapHeight);
  if (Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr) MoveBack(camera->transform(), mapHeight);
  // The old map goes after the walk, not before, since the avatar sets out from it.
  if (ShenGeShiLianFuBen* old = nowMap.Get(); old && old != nextMap.Get()) Engine::Object::Destroy(old->gameObject());
  if (ShenGeShiLianFuBen* next = nextMap.Get()) {
    next->transform()->SetLocalPosition(Engine::Vector3::zero());
    nowMap = next;
  }
  nextMap = nullptr;
  // Comes last, when nowMap is the new map and changing_ is false, so the repeated look judges the
  // right boxes and may start another change. The flag is cleared first so that a response held
  // during that change is not wiped out.
  if (held_) {
    held_ = false;
    OnShenGeShiLian();
  }
}

}  // namespace Veyrun
