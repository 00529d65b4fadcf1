#include "exploration/world/TanSuo3DScene.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IQualityConfig.h"
#include "exploration/world/ITanSuoMapLoadingPanel.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/TrackingStepComponent.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/GuassianBlur.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/media/PostProcessing.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

using Subscription = EventSubscription<TanSuo3DScene>;
// The scene's fourteen listeners, in the order they are added.
constexpr Subscription kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoFinishMove, &TanSuo3DScene::OnTanSuoFinishMove},
    {GameEventTypeDefine::TanSuoTrackingTask, &TanSuo3DScene::OnTanSuoTrackingTask},
    {GameEventTypeDefine::TanSuoAutoTracking, &TanSuo3DScene::OnTanSuoAutoTracking},
    {GameEventTypeDefine::TanSuoLockView, &TanSuo3DScene::OnTanSuoLockView},
    {GameEventTypeDefine::TanSuoCheckUnLockFog, &TanSuo3DScene::OnCheckUnLockFog},
    {Opcodes::RESPONSE_WORLD, &TanSuo3DScene::OnResponseWorld},
    {Opcodes::RESPONSE_MAINTASK, &TanSuo3DScene::OnResponseMainTask},
    {GameEventTypeDefine::TanSuoMainTriggerEnter, &TanSuo3DScene::OnMainTriggerEnter},
    {GameEventTypeDefine::ShadowQualityChange, &TanSuo3DScene::SetShadowQuality},
    {GameEventTypeDefine::PnOpen, &TanSuo3DScene::OnPnOpen},
    {GameEventTypeDefine::PnClose, &TanSuo3DScene::OnPnClose},
    {GameEventTypeDefine::StartChangeMap, &TanSuo3DScene::OnStartChangeMap},
    {GameEventTypeDefine::TanSuoTaskStateClick, &TanSuo3DScene::OnTanSuoTaskStateClick},
    {GameEventTypeDefine::HideTanSuoModels, &TanSuo3DScene::OnHideTanSuoModel},
};

TanSuoModel* Model() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
}

std::shared_ptr<const StaticTanSuoMapVo> MapRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  return pool ? pool->Hold(pool->GetStaticDataVo(id)) : nullptr;
}

void DestroyChildren(const Engine::Ref<Engine::Transform>& parent) {
  Engine::Transform* t = parent.Get();
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// The manifest key of an asset a map row names under `prefix`; empty (logged) for a name that is
// no relative location, so nothing from a row reaches the file system as given.
std::string RowAssetKey(const char* prefix, const std::string& name, const char* what, int32_t mapId) {
  if (name.empty() || !Assets::IsSafeLocation(name)) {
    Engine::Debug::LogError("TanSuo3DScene: map " + std::to_string(mapId) + " names no usable " + what + " (\"" + name +
                            "\"); skipped");
    return "";
  }
  return prefix + name;
}

// A count of tiles, rounded to the nearest integer with halves to even; a size that is not a
// positive finite number gives none.
int32_t TileCount(double extent, int32_t tileSize) {
  if (tileSize <= 0) return 0;
  const double count = extent / tileSize;
  if (!std::isfinite(count) || count <= 0) return 0;
  constexpr double kMaxTiles = 4096;
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(std::min(count, kMaxTiles));
  std::fesetround(previous);
  return static_cast<int32_t>(rounded);
}

Engine::Transform* TransformOf(const Engine::Ref<Engine::VirtualCamera>& camera) {
  Engine::VirtualCamera* c = camera.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace

// A load in flight: what its asynchronous answers reach, so that an answer after the scene or
// the load has gone lands nowhere harmful.
struct TanSuo3DScene::LoadToken {
  bool textArrived = false;
  bool cancelled = false;
};

Prefab::Node TanSuo3DScene::CellTemplate(const char* name, int kind) {
  VEYRUN_HOTFIX(&TanSuo3DScene::CellTemplate, name, kind);
  using namespace Prefab;
  using B = TanSuo3DBaseCell;
  Node node(name);
  switch (kind) {
    // The avatar's body is the trigger that touches cells and task triggers, and what a tap on
    // the avatar hits. Its tracking effect and pointer sit on it too.
    case 0:
      node.Add(Script<TanSuo3DMainCharactorCell>())
          .Tag("TanSuo")
          .Add(BoxCollider(TanSuo3DMainCharactorCell::kBodySize).Trigger())
          .Add(Script<TanSuo3DTrackingComponent>(), &TanSuo3DMainCharactorCell::trackingComponent);
      break;
    case 1: node.Add(Script<TanSuo3DNPCCell>()); break;
    case 2: node.Add(Script<TanSuo3DEnemyCell>()); break;
    case 3: node.Add(Script<TanSuo3DResourceCell>()); break;
    case 4: node.Add(Script<TanSuo3DBuildingCell>()); break;
    case 5: node.Add(Script<TanSuo3DChuanSongCell>()); break;
    default: return node.Add(Script<TanSuo3DAnimCell>());
  }
  // The anchors every cell kind reads: the turning part with the model's parent below it, the
  // bubble and marker anchors, the selection marker and the material changer. The NPC kinds
  // add their effect anchor and their two tweens, which play only when the cell drives them.
  Node rotation = Node("rotation").Bind(&B::rotationTransform).Children({Node("charactor").Bind(&B::charactorTrans)});
  std::vector<Node> anchors;
  const bool npc = kind <= 1;
  if (npc)
    rotation.Add(Script<Ui::TweenRotation>([](Ui::TweenRotation& t) {
                   t.resetFromStart = false;
                   t.SetEnabled(false);
                 }),
                 &TanSuo3DNPCCell::tweenRotation);
  anchors.push_back(std::move(rotation));
  anchors.push_back(Node("tsBubble").Bind(&B::tsBubble));
  anchors.push_back(Node("tsTaskState").Bind(&B::tsTaskState));
  anchors.push_back(Node("select").Bind(&B::selectObj));
  if (npc) anchors.push_back(Node("tsEft").Bind(&TanSuo3DNPCCell::tsEft));
  if (kind == 0) {
    using T = TanSuo3DTrackingComponent;
    // The pop waits at full size for its first play.
    anchors.push_back(Node("trackingEft")
                          .Add(Script<Ui::TweenScale>([](Ui::TweenScale& t) {
                                 t.from = Engine::Vector3::one() * 0.5f;
                                 t.duration = 0.3f;
                                 t.resetFromStart = false;
                                 t.SetEnabled(false);
                               }),
                               &T::tweenScale));
    anchors.push_back(Node("arrowTrans").At(0, 120).Bind(&T::arrowTrans));
    anchors.push_back(Node("rotateTrans").Bind(&T::rotateTrans).Children({Node("pointer").At(0, 0, -40)}));
    // What tracking points take for the avatar: a second, solid body on a child, so that the
    // cell bodies (solid too) never touch it and the avatar hears each of them once, through
    // its trigger body alone.
    anchors.push_back(
        Node("mainBody").Tag(TrackingComponent::kAvatarTag).Add(BoxCollider(TanSuo3DMainCharactorCell::kBodySize)));
  }
  node.Add(Script<MatPropChanger>(), &B::matPropChanger);
  if (npc)
    node.Add(Script<Ui::TweenPosition>([](Ui::TweenPosition& t) {
               t.resetFromStart = false;
               t.SetEnabled(false);
             }),
             &TanSuo3DNPCCell::tweenPosition);
  return node.Children(std::move(anchors));
}

Prefab::Node TanSuo3DScene::Describe() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Describe);
  using namespace Prefab;
  using S = TanSuo3DScene;
  std::vector<Node> templates;
  const std::pair<const char*, Engine::Ref<Engine::GameObject> S::*> kTemplates[] = {
      {"mainCharactorTemplate", &S::mainCharactorTemplate},
      {"npcTemplate", &S::npcTemplate},
      {"enemyTemplate", &S::enemyTemplate},
      {"resourceTemplate", &S::resourceTemplate},
      {"buildingTemplate", &S::buildingTemplate},
      {"chuansongTemplate", &S::chuansongTemplate},
      {"animTemplate", &S::animTemplate},
  };
  for (int kind = 0; kind < static_cast<int>(std::size(kTemplates)); ++kind)
    templates.push_back(CellTemplate(kTemplates[kind].first, kind).Bind(kTemplates[kind].second));
  return Node(kSceneName)
      .Add(Script<TanSuo3DScene>([](TanSuo3DScene& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<Veyrun::_3DClickListener>(), &S::_3DClickListener)
      // The blur the world takes behind its event and dialog panels.
      .Add(Script<Engine::Volume>([](Engine::Volume& volume) {
        volume.profile = std::make_shared<Engine::VolumeProfile>();
        volume.profile->Add<GuassianBlur>()->enabled = true;
      }))
      .Add(Script<VolumeConfigComponent>(), &S::volumeConfigComponent)
      .Children({
          Node("Templates").Inactive().Children(std::move(templates)),
          Node("cameraOffsetTrans")
              .Bind(&S::cameraOffsetTrans)
              .Children({
                  // Looking down at the floor as the walkable maps' camera does: from the offset
                  // above and behind the avatar, its aim meets the floor at the avatar.
                  Node("virtualCamera")
                      .Turned(Engine::Quaternion::Euler(kCameraPitch, 0, 0))
                      .Add(Script<Engine::VirtualCamera>(), &S::virtualCamera),
                  Node("OverlayCamera")
                      .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                             camera.orthographic = true;
                             camera.renderType = Engine::Camera::RenderType::Overlay;
                           }),
                           &Base3DScene::overlayCamera),
              }),
          Node("cameraBrain").Bind(&S::cameraBrain),
          Node("tsEnvironment").Bind(&S::tsEnvironment),
          Node("cellTrans").Bind(&S::cellTrans),
          Node("mapTrans").Bind(&S::mapTrans),
          Node("itemTrans").Bind(&S::itemTrans),
          Node("charactorTrans").Bind(&S::charactorTrans),
          Node("animTrans").Bind(&S::animTrans),
          Node("eftTrans").Bind(&S::eftTrans),
          Node("fog").Add(Script<TanSuo3DFogController>(), &S::fog),
          Node("routeArrow")
              .Add(Script<RouteArrow3DComponent>(
                       [](RouteArrow3DComponent& arrows) { arrows.length = RouteArrow3DComponent::kSceneLength; }),
                   &S::routeArrowComponent),
          Node("trackingStep")
              .Add(Script<TrackingStepComponent>(
                       [](TrackingStepComponent& steps) { steps.length = TrackingStepComponent::kSceneLength; }),
                   &S::trackingStepComponent),
      });
}

// ---- Life cycle.

void TanSuo3DScene::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Awake, this);
  Base3DScene::Awake();
  loadWaitSeconds = static_cast<float>(Settings::Current().GetInt(kLoadWaitSetting, kDefaultLoadWaitSeconds));
  MarkTemplates();
  // The overlay camera follows the virtual camera each late frame.
  if (Engine::VirtualCamera* camera = virtualCamera.Get())
    if (Engine::Camera* overlay = overlayCamera.Get()) camera->driven = overlay->transform();
  SubscribeAll(this, kSubscriptions, true);
  SetShadowQuality();
}

void TanSuo3DScene::MarkTemplates() {
  VEYRUN_HOTFIX(&TanSuo3DScene::MarkTemplates, this);
  const std::pair<Engine::Ref<Engine::GameObject>*, int> templates[] = {
      {&mainCharactorTemplate, 0}, {&npcTemplate, 1},       {&enemyTemplate, 2}, {&resourceTemplate, 3},
      {&buildingTemplate, 4},      {&chuansongTemplate, 5}, {&animTemplate, 6},
  };
  for (const auto& [field, kind] : templates) {
    Engine::GameObject* original = field->Get();
    if (!original) continue;
    // A copy is a fresh build of the same description, under the name of the template.
    Engine::MarkTemplate(original, [name = original->name(), kind = kind](Engine::Transform* parent) {
      return Prefab::Build::Row(kSceneName, CellTemplate(name.c_str(), kind), parent, name);
    });
  }
}

void TanSuo3DScene::Start() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Start, this);
  Base3DScene::Start();
  if (Veyrun::_3DClickListener* listener = _3DClickListener.Get()) {
    listener->Init(overlayCamera.Get(), ~0, static_cast<int32_t>(kRayDistance));
    Engine::Ref<TanSuo3DScene> self(this);
    listener->onTouchStart = [self](Engine::Vector3 p) {
      if (TanSuo3DScene* s = self.Get()) s->OnTouchStart(p);
    };
    listener->onTouchEnd = [self](Engine::Vector3 p) {
      if (TanSuo3DScene* s = self.Get()) s->OnTouchEnd(p);
    };
    listener->onDragStart = [self](Engine::Vector3 p) {
      if (TanSuo3DScene* s = self.Get()) s->OnDragStart(p);
    };
    listener->onDrag = [self](Engine::Vector3 d) {
      if (TanSuo3DScene* s = self.Get()) s->OnDrag(d);
    };
    listener->onDragEnd = [self](Engine::Vector3 p) {
      if (TanSuo3DScene* s = self.Get()) s->OnDragEnd(p);
    };
    listener->onClick = [self](Engine::GameObject* go, const Engine::RaycastHit& hit) {
      if (TanSuo3DScene* s = self.Get()) s->OnClick(go, hit);
    };
  } else {
    Engine::Debug::LogError("TanSuo3DScene: the scene has no input listener; it takes no touches");
  }
  OnResponseWorld();
  SetShadowQuality();
  if (VolumeConfigComponent* volume = volumeConfigComponent.Get()) {
    volume->checkGuassianBlur = false;
    volume->ChangeConfig();
  }
}

void TanSuo3DScene::OnEnable() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnEnable, this);
  if (Engine::Transform* offset = cameraOffsetTrans.Get()) offset->SetLocalPosition(cameraOffset);
  CheckInScreen();
  CheckItemClick();
  CheckNowSpeed();
}

void TanSuo3DScene::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDestroy, this);
  CancelLoad();
  SubscribeAll(this, kSubscriptions, false);
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::CheckComparePathFinish));
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnUpdatePos));
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnDragSpring));
  }
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnFrameFollowCharactor));
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  ReleaseHandles();
  Base3DScene::OnDestroy();
}

void TanSuo3DScene::SetShadowQuality(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetShadowQuality, this, obj);
  if (Engine::Camera* camera = overlayCamera.Get())
    camera->renderShadows = QualityConfigSeam::Get().shadowQuality() > 2;
}

// ---- The current map.

void TanSuo3DScene::OnResponseWorld(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnResponseWorld, this, obj);
  TanSuoModel* model = Model();
  if (!model) {
    Engine::Debug::LogError("TanSuo3DScene: no exploration model; the world stays as it is");
    return;
  }
  if (lastMapId == model->nowMapId) {
    OnCheckUnLockFog();
    CreateEnemies();
    CreateResources();
    OnTanSuoTrackingTask();
    GetNearestCell();
  } else {
    lastMapId = model->nowMapId;
    InitMap();
  }
  if (model->operate == 1)
    if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) PlaceAvatar(avatar, model->nowPos.x, model->nowPos.y);
}

void TanSuo3DScene::InitMap(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::InitMap, this, obj);
  TanSuoModel* model = Model();
  if (!model) return;
  const int32_t mapId = model->nowMapId;
  nowMapVo = model->GetMapVo(mapId);
  if (!nowMapVo) nowMapVo = model->ChangeMap(mapId);
  if (!nowMapVo) {
    // A locked map (or one without a row): shown over an empty record of the scene's own.
    Engine::Debug::LogWarning("TanSuo3DScene: map " + std::to_string(mapId) +
                              " cannot be entered now; it is shown without a record of the player's");
    nowMapVo = std::make_shared<TanSuoMapVo>();
    nowMapVo->mapId = mapId;
  }
  staticTanSuoMapVo = MapRow(mapId);
  if (!staticTanSuoMapVo) {
    FailLoad("map " + std::to_string(mapId) + " has no row in Config/TanSuoMap");
    return;
  }
  eachMapWidth = staticTanSuoMapVo->eachMapSize.x;
  eachMapHeight = staticTanSuoMapVo->eachMapSize.y;
  if (eachMapWidth <= 0 || eachMapHeight <= 0) {
    Engine::Debug::LogError("TanSuo3DScene: map " + std::to_string(mapId) + " has no usable tile size (" +
                            std::to_string(eachMapWidth) + "|" + std::to_string(eachMapHeight) + "); 720|1280 taken");
    eachMapWidth = 720;
    eachMapHeight = 1280;
  }
  // One load at a time: a newer current map replaces a load still running.
  CancelLoad();
  loadRoutine_ = StartCoroutine(StartLoadMap());
}

Engine::Routine TanSuo3DScene::StartLoadMap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::StartLoadMap, this);
  return RunLoadMap();
}

Engine::Routine TanSuo3DScene::RunLoadMap() {
  TanSuoModel* model = Model();
  std::shared_ptr<const StaticTanSuoMapVo> row = staticTanSuoMapVo;
  if (!model || !row) co_return;
  const int32_t mapId = row->id;
  const std::string textKey = row->MapDataAsset();
  clampLogged_ = false;
  loadJournal.clear();

  // 1. The map text.
  model->loadFinish = false;
  NoteStep("MapText");
  if (!Assets::IsSafeLocation(row->mapDataPath)) {
    FailLoad("map " + std::to_string(mapId) + " names no usable map text (" + textKey + ")");
    co_return;
  }
  auto token = std::make_shared<LoadToken>();
  loadToken_ = token;
  row->InitMapData([token] { token->textArrived = true; });
  LoadToken* waiting = token.get();
  const double textDeadline = Engine::Time::realtimeSinceStartupAsDouble() + loadWaitSeconds;
  co_await Engine::WaitUntil{[waiting, textDeadline] {
    return waiting->textArrived || Engine::Time::realtimeSinceStartupAsDouble() >= textDeadline;
  }};
  if (!(model = Model())) co_return;  // the models went (a logout) while it waited
  // The scene's own map fields change only once the new text and grid are there.
  std::shared_ptr<const StaticTanSuoMapDataVo> text = row->mapData();
  if (!text) {
    FailLoad("map " + std::to_string(mapId) + ": the map text " + textKey +
             (token->textArrived ? " is missing or no map" : " did not arrive in time"));
    co_return;
  }

  // 2. The walk grid, filled on a worker.
  NoteStep("Grid");
  std::shared_ptr<AStarSpace::Map> newGrid = model->GetMapData(*row, true);
  if (!newGrid) {
    FailLoad("map " + std::to_string(mapId) + ": no walk grid from " + textKey);
    co_return;
  }
  AStarSpace::Map* grid = newGrid.get();
  const double gridDeadline = Engine::Time::realtimeSinceStartupAsDouble() + loadWaitSeconds;
  co_await Engine::WaitUntil{[grid, gridDeadline] {
    return grid->IsLoadFinish() || grid->IsLoadFailed() || Engine::Time::realtimeSinceStartupAsDouble() >= gridDeadline;
  }};
  if (!(model = Model())) co_return;
  if (!grid->IsLoadFinish()) {
    const bool failed = grid->IsLoadFailed();
    // A grid that failed is not kept, so a later load parses the text again.
    if (failed) model->loadedMapData.erase(mapId);
    FailLoad("map " + std::to_string(mapId) + ": the walk grid of " + textKey +
             (failed ? " could not be read" : " was not filled in time"));
    co_return;
  }

  mapData = std::move(text);
  map = std::move(newGrid);
  // The fog's groups are many on a large map: they are made over the frames until step 17.
  if (TanSuo3DFogController* fogController = fog.Get()) fogController->PrepareGroups(*map);

  // 3. The path finders.
  NoteStep("PathFinders");
  astar = std::make_shared<AStarSpace::AStarPath>(map);
  mesh = std::make_shared<AStarSpace::MeshNavigation>(mapData->meshData, map);
  pathTool = std::make_shared<AStarSpace::PathTool>(astar, mesh);

  // 4. The fog regions already opened.
  updatedFog.clear();
  for (int32_t id : nowMapVo->openFogIds) {
    if (!map->HasFogRegion(id))
      Engine::Debug::LogWarning("TanSuo3DScene: opened fog region " + std::to_string(id) +
                                " is not on this map; nothing opens");
    map->UpdateFog(id);
    updatedFog.push_back(id);
    NoteStep("UpdateFog " + std::to_string(id));
  }

  // 5. The previous map goes.
  NoteStep("Clear");
  for (const auto& npc : npcList)
    if (TanSuo3DNPCCell* cell = npc.Get()) cell->ClearDefaultTalk();
  DestroyChildren(mapTrans);
  DestroyChildren(itemTrans);
  DestroyChildren(animTrans);
  ClearClickCell();
  ClearCellLists();
  mapGroups.clear();
  if (TanSuo3DMainCharactorCell* old = mainCharactor.Get()) Engine::Object::Destroy(old->gameObject());
  mainCharactor = nullptr;

  // 6. Its assets go.
  NoteStep("Unload");
  ReleaseHandles();
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) assets->UnloadUnusedAssets();
  co_await Engine::NextFrame{};
  if (!(model = Model())) co_return;

  // 7. The formation scene of this map, loaded and held.
  NoteStep("BuZhenScene");
  LoadHeld(RowAssetKey(kBuZhenScenePrefix, row->buzhenScene, "formation scene", mapId), nullptr);

  // 8. The avatar.
  NoteStep("Avatar");
  ComputeTiles();
  if (Engine::GameObject* copy =
          mainCharactorTemplate
              ? Engine::Instantiate(mainCharactorTemplate.Get(), charactorTrans.Get(), Engine::Vector3::zero())
              : nullptr) {
    mainCharactor = copy->GetComponent<TanSuo3DMainCharactorCell>();
    if (!mainCharactor) {
      Engine::Debug::LogError("TanSuo3DScene: the avatar template has no avatar cell");
      Engine::Object::Destroy(copy);
    }
  } else {
    Engine::Debug::LogError("TanSuo3DScene: no avatar template; map " + std::to_string(mapId) + " has no avatar");
  }
  if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) {
    Engine::Ref<TanSuo3DScene> self(this);
    avatar->CreateMain(
        astar, row,
        [self](AStarSpace::Node node) {
          if (TanSuo3DScene* s = self.Get()) s->UpdateNowNode(node);
        },
        this);
    avatar->Show(false);
    PlaceAvatar(avatar, model->nowPos.x, model->nowPos.y);
  }

  // 9. The ground tiles.
  NoteStep("Tiles");
  for (int32_t i = 0; i < tileRows_; ++i)
    for (int32_t j = 0; j < tileColumns_; ++j) {
      auto group = std::make_shared<TanSuoMapGroupData>();
      group->Create(eachMapWidth, eachMapHeight, row, i * tileColumns_ + j, this,
                    Engine::Vector3(eachMapWidth * 0.5f + j * eachMapWidth, 0,
                                    eachMapHeight * i * kDepthScale + eachMapHeight * kDepthScale * 0.5f));
      mapGroups.push_back(std::move(group));
    }

  // 10. The camera on the avatar, at once.
  NoteStep("Camera");
  focusCell = mainCharactor.Get();
  SetAngleScale();
  nowCameraFollowSpringTime = 0;
  OnFrameFollowCharactor();
  co_await Engine::NextFrame{};

  // 11–16. The cells, kind by kind.
  NoteStep("CreateNPCs");
  CreateNPCs();
  co_await Engine::WaitForSeconds{0.1f};
  NoteStep("CreateEnemies");
  CreateEnemies();
  co_await Engine::WaitForSeconds{0.1f};
  NoteStep("CreateResources");
  CreateResources();
  co_await Engine::WaitForSeconds{0.2f};
  NoteStep("CreateBuildings");
  CreateBuildings();
  co_await Engine::NextFrame{};
  NoteStep("CreateChuanSong");
  CreateChuanSong();
  co_await Engine::NextFrame{};
  NoteStep("CreateAnimations");
  CreateAnimations();
  co_await Engine::WaitForSeconds{0.1f};

  // 17. The fog.
  NoteStep("Fog");
  if (TanSuo3DFogController* fogController = fog.Get()) {
    fogController->ResetWalkedOpen();
    fogController->Init(nowMapVo, map, this);
  }
  CheckFog();
  CheckFollow();
  co_await Engine::WaitForSeconds{0.1f};
  if (!(model = Model())) co_return;

  // 18. The finishing touches.
  NoteStep("Finish");
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (RouteArrow3DComponent* arrows = routeArrowComponent.Get())
    arrows->Init(astar->cellWidth, astar->cellHeight, avatar ? avatar->nowSpeed : 0, this);
  if (TrackingStepComponent* steps = trackingStepComponent.Get()) {
    Engine::Ref<TanSuo3DScene> self(this);
    steps->Init(
        astar->cellWidth, astar->cellHeight,
        [self] {
          if (TanSuo3DScene* s = self.Get()) s->GetTrackingRoute();
        },
        this);
  }
  if (avatar) avatar->ChangeState(avatar->GetNowNode());
  CheckNowSpeed();
  GetNearestCell();
  Engine::Camera* camera = overlayCamera.Get();
  if (Engine::Transform* virtualTrans = TransformOf(virtualCamera)) {
    if (camera) camera->transform()->SetPosition(virtualTrans->position());
    lastCameraPos = virtualTrans->localPosition();
  }
  if (camera) lastCameraSize = camera->orthographicSize;
  CheckInScreen();
  SeekTracking();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTrackingTask,
                                    model->nowTrackingStaticVo ? Payload::Of(model->nowTrackingStaticVo) : Payload());
  InitSceneEffect();
  DestroyChildren(tsEnvironment);
  LoadHeld(RowAssetKey(kEnvironmentPrefix, row->fileName, "environment", mapId), tsEnvironment.Get());
  if (!firstInit) {
    NoteStep("ChangeMapSound");
    if (AudioManager* audio = AudioManager::instance.Get()) {
      audio->CheckBGM();
      audio->PlayYinXiao(kChangeMapSound, 1);
    }
  }
  SetClickable(true);
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnUpdatePos));
    frames->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnUpdatePos));
  }
  firstInit = false;
  co_await Engine::WaitForSeconds{0.1f};
  if (!(model = Model())) co_return;

  // 19. Done.
  NoteStep("Done");
  CloseLoadingPanel();
  model->loadFinish = true;
  loadRoutine_ = 0;
}

void TanSuo3DScene::OnStartChangeMap(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnStartChangeMap, this, obj);
  std::shared_ptr<const StaticTanSuoMapVo> row = MapRow(static_cast<int32_t>(obj.AsInt(-1)));
  if (UIManager* ui = UIManager::Instance()) {
    ui->CreateAsync(PANEL_ID::TanSuoMapLoadingPanel, [row](Engine::GameObject* go) {
      auto* panel = go ? dynamic_cast<ITanSuoMapLoadingPanel*>(go->GetComponent<BasePanel>()) : nullptr;
      if (panel) panel->Create(row);
    });
  } else {
    Engine::Debug::LogError("TanSuo3DScene: no panel manager; the map loading screen is not shown");
  }
  ClearCellLists();
  DestroyChildren(itemTrans);
  DestroyChildren(animTrans);
  if (TanSuoModel* model = Model()) {
    model->progressTracking = false;
    model->nowTrackingProgressId = -1;
  }
  ClearClickCell();
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnFrameFollowCharactor));
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoSmallMapPanel2);
}

void TanSuo3DScene::InitSceneEffect() {
  VEYRUN_HOTFIX(&TanSuo3DScene::InitSceneEffect, this);
  DestroyChildren(eftTrans);
  const int32_t mapId = staticTanSuoMapVo ? staticTanSuoMapVo->id : lastMapId;
  LoadHeld(RowAssetKey(kSceneEffectPrefix, staticTanSuoMapVo ? staticTanSuoMapVo->fileName : "", "scene effect", mapId),
           eftTrans.Get());
}

TanSuoMapCell* TanSuo3DScene::MainCharactorCell() const {
  VEYRUN_HOTFIX(&TanSuo3DScene::MainCharactorCell, this);
  return mainCharactor.Get();
}

// ---- Helpers of the load.

void TanSuo3DScene::NoteStep(std::string name) {
  VEYRUN_HOTFIX(&TanSuo3DScene::NoteStep, this, name);
  loadJournal.push_back({std::move(name), Engine::Time::frameCount(), Engine::Time::timeAsDouble()});
}

void TanSuo3DScene::FailLoad(const std::string& reason) {
  VEYRUN_HOTFIX(&TanSuo3DScene::FailLoad, this, reason);
  Engine::Debug::LogError("TanSuo3DScene: the load stops: " + reason);
  NoteStep("Failed");
  if (loadToken_) loadToken_->cancelled = true;
  loadToken_.reset();
  loadRoutine_ = 0;
  // The next 1201 loads again, even for the same map.
  lastMapId = -1;
  CloseLoadingPanel();
  SetClickable(false);
}

void TanSuo3DScene::CancelLoad() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CancelLoad, this);
  if (loadRoutine_ != 0) StopCoroutine(loadRoutine_);
  loadRoutine_ = 0;
  if (loadToken_) loadToken_->cancelled = true;
  loadToken_.reset();
}

void TanSuo3DScene::CloseLoadingPanel() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CloseLoadingPanel, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::TanSuoMapLoadingPanel);
  // A screen still on its way (a load that ended within a few frames) goes when it arrives.
  if (ui->IsLoading(PANEL_ID::TanSuoMapLoadingPanel))
    ui->CreateAsync(PANEL_ID::TanSuoMapLoadingPanel, [](Engine::GameObject* go) {
      if (UIManager* manager = UIManager::Instance(); manager && go) manager->Destroy(PANEL_ID::TanSuoMapLoadingPanel);
    });
}

void TanSuo3DScene::ReleaseHandles() {
  VEYRUN_HOTFIX(&TanSuo3DScene::ReleaseHandles, this);
  Assets::ReleaseAll(assetHandles);
}

void TanSuo3DScene::ClearCellLists() {
  VEYRUN_HOTFIX(&TanSuo3DScene::ClearCellLists, this);
  npcList.clear();
  enemyList.clear();
  resourceList.clear();
  buildingList.clear();
  chuansongList.clear();
  animList.clear();
}

void TanSuo3DScene::LoadHeld(const std::string& key, Engine::Transform* parent) {
  VEYRUN_HOTFIX(&TanSuo3DScene::LoadHeld, this, key, parent);
  if (key.empty()) return;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("TanSuo3DScene: no asset loader; " + key + " is not loaded");
    return;
  }
  Engine::Ref<TanSuo3DScene> self(this);
  Engine::Ref<Engine::Transform> under(parent);
  const bool place = parent != nullptr;
  assets->LoadAsync(key, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle(
                        [self, under, place, key](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          TanSuo3DScene* scene = self.Get();
                          const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                          if (!prefab) {
                            Engine::Debug::LogError("TanSuo3DScene: " + key + " could not be loaded; skipped");
                            if (handle) handle->Release();
                            return;
                          }
                          if (!scene || (place && !under)) {
                            if (handle) handle->Release();
                            return;
                          }
                          scene->assetHandles.push_back(std::move(handle));
                          if (place)
                            if (Engine::GameObject* go = prefab->Instantiate(under.Get())) {
                              go->transform()->SetLocalPosition(Engine::Vector3::zero());
                              go->transform()->SetLocalScale(Engine::Vector3::one());
                            }
                        }));
}

void TanSuo3DScene::ComputeTiles() {
  VEYRUN_HOTFIX(&TanSuo3DScene::ComputeTiles, this);
  tileColumns_ = tileRows_ = 0;
  if (mapData) {
    tileColumns_ = TileCount(static_cast<double>(mapData->cellWidth) * mapData->width, eachMapWidth);
    tileRows_ = TileCount(static_cast<double>(mapData->cellHeight) * mapData->height, eachMapHeight);
  }
  realSize = {tileColumns_ * eachMapWidth, tileRows_ * eachMapHeight};
}

void TanSuo3DScene::PlaceAvatar(TanSuo3DMainCharactorCell* avatar, int32_t posX, int32_t posY) {
  VEYRUN_HOTFIX(&TanSuo3DScene::PlaceAvatar, this, avatar, posX, posY);
  if (!avatar) return;
  float x = static_cast<float>(posX);
  float z = static_cast<float>(posY);
  if (mapData) {
    // Inside both the tiled ground and the walk grid (the grid's depth stretched).
    const float width = std::min<float>(static_cast<float>(realSize.x),
                                        static_cast<float>(mapData->width) * static_cast<float>(mapData->cellWidth));
    const float depth =
        std::min<float>(static_cast<float>(realSize.y) * kDepthScale,
                        static_cast<float>(mapData->height) * static_cast<float>(mapData->cellHeight) * kDepthScale);
    const float clampedX = std::clamp(x, 0.0f, std::max(0.0f, width - 1));
    const float clampedZ = std::clamp(z, 0.0f, std::max(0.0f, depth - 1));
    if ((clampedX != x || clampedZ != z) && !clampLogged_) {
      clampLogged_ = true;
      Engine::Debug::LogWarning("TanSuo3DScene: position " + std::to_string(posX) + "|" + std::to_string(posY) +
                                " lies outside map " + std::to_string(lastMapId) + "; the avatar stands at " +
                                std::to_string(static_cast<int32_t>(clampedX)) + "|" +
                                std::to_string(static_cast<int32_t>(clampedZ)));
    }
    x = clampedX;
    z = clampedZ;
  }
  avatar->ResetPosition(x, z);
}

}  // namespace Veyrun
