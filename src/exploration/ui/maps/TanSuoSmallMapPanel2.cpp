/*
 * Shows the map's picture with fog, markers for the cells of the scene and a frame that follows
 * the camera, and moves the camera where the picture is pressed or dragged. Create stores the map
 * and starts the picture load through ShowView; OnPictureReady then fixes all sizes, builds the
 * fog texture and asks for the markers. Everything that converts between grid, scene and picture
 * depends on the sizes and the rate set there, so pictureReady_ holds back the event handlers
 * until then. From that point scene events move, add and remove markers, while OnFrame decides
 * which of them are visible.
 */
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"
#include "exploration/ui/maps/TanSuoSmallMapFog.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// Static, so other code can ask whether the small map is open without holding the panel. True from
// Start until OnDestroy.
bool TanSuoSmallMapPanel2::smallMapShow = false;

namespace {

using P = TanSuoSmallMapPanel2;

// The same table serves subscribing and unsubscribing, so an entry added here is also taken off
// again.
constexpr EventSubscription<P> kEvents[] = {
    {GameEventTypeDefine::TanSuoCellAdd, &P::OnTanSuoCellAdd},
    {GameEventTypeDefine::TanSuoCellRemove, &P::OnTanSuoCellRemove},
    {GameEventTypeDefine::TanSuoUpdateFog, &P::OnTanSuoUpdateFog},
    {GameEventTypeDefine::TanSuoUpdateNowNode, &P::UpdateNode},
    {GameEventTypeDefine::TanSuoMapViewMove, &P::UpdateWindow},
};

// Adding and removing both build the action here, so the two calls name the same panel and method.
FrameAction FrameHook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }

// The cell may arrive as a weak reference or as a plain pointer. Any other payload, or a reference
// whose cell has gone, gives null, which the callers ignore.
TanSuo3DBaseCell* CellOf(const Payload& obj) {
  if (const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>()) return ref->Get();
  if (const auto* raw = obj.As<TanSuo3DBaseCell*>()) return *raw;
  return nullptr;
}

// The search begins at the given transform itself and climbs to the top; null when no root is
// found, for which the caller has default sizes.
const Ui::Root* RootOf(const Engine::Transform* t) {
  for (; t; t = t->parent())
    if (const Ui::Root* root = t->gameObject()->GetComponent<Ui::Root>()) return root;
  return nullptr;
}

// A resource waits for the tasks its entries of type 2 name.
bool ResourceShown(const TanSuo3DResourceCell& cell) {
  const StaticTanSuoResourceVo* row = cell.staticTanSuoResourceVo.get();
  // Without a row there is no condition to check, so the resource is shown.
  if (!row) return true;
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  for (const StaticTanSuoResourceVo::EnemyInfo& entry : row->enemies) {
    if (entry.type != 2) continue;
    // Every entry of type 2 must be finished: with entries for tasks 7 and 9, finishing 7 alone
    // still hides the resource. Without a model such an entry counts as unfinished.
    if (!model || std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), entry.id) ==
                      model->finishedTaskIds.end())
      return false;
  }
  return true;
}

}  // namespace

Prefab::Node TanSuoSmallMapPanel2::Describe() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::Describe);
  using namespace Prefab;
  return Node("TanSuoSmallMapPanel2")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoSmallMapPanel2";
        panel.intPanelId = PANEL_ID::TanSuoSmallMapPanel2;
        panel.useDestroyTween = false;
        panel.computeShader = std::make_shared<Engine::Material>(Engine::Shader::Find(kFogShader));
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("widgetBg").Add(Sprite().Size(700, 560), &P::widgetBg),
          Node("objTop").Bind(&P::objTop).Children({
              Node("txtName").At(0, 250).Add(Label().Size(300, 40), &P::txtName),
              Node("txtTanLuoLv").At(250, 250).Add(Label().Size(120, 30), &P::txtTanLuoLv),
          }),
          Node("objBottom").Bind(&P::objBottom).Children({
              Node("btnShunYi").At(250, -250).Add(Sprite().Size(120, 50)).Add(Button()).Bind(&P::btnShunYi).Inactive(),
          }),
          Node("mapGroup").Children({
              Node("imgMap").Add(Texture().Size(640, 402), &P::imgMap).Add(BoxCollider({640, 402, 0})),
              Node("widgetJinKuang").Add(Sprite().Size(660, 420), &P::widgetJinKuang),
              Node("imgFog").Add(Texture().Size(1, 1)).Add(Script<TanSuoSmallMapFog>(), &P::imgFog),
              Node("tsCell").At(-320, -201).Bind(&P::tsCell).Children({
                  Node("objWindow").Bind(&P::objWindow).Children({
                      Node("imgWindow").Add(Sprite().Size(100, 100), &P::imgWindow),
                  }),
              }),
          }),
      });
}

// Defined here, where the types held by fogRT and computeBuffer are complete, as their unique_ptr
// members need for deletion.
TanSuoSmallMapPanel2::~TanSuoSmallMapPanel2() = default;

void TanSuoSmallMapPanel2::Awake() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::Awake, this);
  BasePanel::Awake();
  // OnTanSuoUpdateFog writes a buffer and sizes into the material, so it works on a copy and
  // leaves the one from the prefab unchanged.
  if (computeShader) cloneComputeShader = std::make_shared<Engine::Material>(*computeShader);
}

void TanSuoSmallMapPanel2::Start() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::Start, this);
  BasePanel::Start();
  const GameMain* main = GameMain::instance.Get();
  // The listeners below can outlast the panel, so they hold it weakly and do nothing once it has
  // gone.
  Engine::Ref<P> self(this);
#if VEYRUN_DEV_TOOLS
  // The instant move is a developer aid of the test platform only.
  ShowObject(btnShunYi, main && main->platId == 0);
  BindClick(btnShunYi.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->MoveMainCharactor(clicked);
  });
#else
  (void)main;
  ShowObject(btnShunYi, false);
#endif
  smallMapShow = true;
  if (Ui::Texture* picture = imgMap.Get()) {
    Ui::EventListener* listener = Ui::EventListener::Get(picture->gameObject());
    listener->onPress = [self](Engine::GameObject* target, bool pressed) {
      if (P* panel = self.Get()) panel->BtnPress(target, pressed);
    };
    listener->onDrag = [self](Engine::GameObject* target, Engine::Vector2 delta) {
      if (P* panel = self.Get()) panel->BtnDrag(target, delta);
    };
  }
  SubscribeAll(this, kEvents, true);
  // Remembers that the events are subscribed, so that RemovePanel and OnDestroy together
  // unsubscribe once.
  listening_ = true;
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->AddListener(gameObject(), FrameHook(this));
}

void TanSuoSmallMapPanel2::RemovePanel() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::RemovePanel, this);
  BasePanel::RemovePanel();
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FrameHook(this));
  if (listening_) SubscribeAll(this, kEvents, false);
  // Tells the later OnDestroy that the events are already off.
  listening_ = false;
}

void TanSuoSmallMapPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnDestroy, this);
  smallMapShow = false;
  BasePanel::OnDestroy();
  // A panel destroyed without its removal step still lets go of its listeners.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FrameHook(this));
  if (listening_) SubscribeAll(this, kEvents, false);
  listening_ = false;
  // The buffer is released explicitly here instead of waiting for the panel's members to be
  // destroyed.
  if (computeBuffer) computeBuffer->Release();
  cloneComputeShader.reset();
  // The panel owns fogRT, so the widget lets go of it before the texture is destroyed with the
  // panel.
  if (Ui::Texture* fog = imgFog ? imgFog->gameObject()->GetComponent<Ui::Texture>() : nullptr)
    fog->renderTexture = nullptr;
}

void TanSuoSmallMapPanel2::Create(std::shared_ptr<const StaticTanSuoMapVo> row, TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::Create, this, row, scene);
  staticTanSuoMapVo = std::move(row);
  map = scene;
  // Numbers this call. A picture still loading for an earlier Create carries the older number and
  // is thrown away when it arrives.
  ++fill_;
  pictureReady_ = false;
  // Tells OnPictureReady whether it runs inside this call. If the picture is ready at once, the
  // two steps at the end of Create follow; if it comes later, OnPictureReady runs them itself.
  // Either way they run once per fill.
  filling_ = true;
  ShowView();
  filling_ = false;
  if (!pictureReady_) return;  // the picture-ready step copies and places once it runs
  OnTanSuoUpdateFog();
  UpdateNode();
}

// Finds the marker of one exact cell by comparing addresses. Null for a null cell and for a cell
// whose marker is still being created, since markers enter the list only when their copy arrives.
TanSuoSmallMapCell2* TanSuoSmallMapPanel2::GetCell(const TanSuo3DBaseCell* cell) const {
  // The cast picks one of the two GetCell overloads; the bare name would be ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<TanSuoSmallMapCell2* (P::*)(const TanSuo3DBaseCell*) const>(&P::GetCell),
                   "TanSuoSmallMapPanel2.GetCell", this, cell);
  if (!cell) return nullptr;
  for (const auto& ref : cells)
    if (TanSuoSmallMapCell2* marker = ref.Get(); marker && marker->tanSuoBaseCell.Get() == cell) return marker;
  return nullptr;
}

// Returns the first marker with this type and id. Markers first drawn for a task state keep type 0
// and id 0 and so are not found by their kind.
TanSuoSmallMapCell2* TanSuoSmallMapPanel2::GetCell(int32_t type, int32_t id) const {
  VEYRUN_HOTFIX_AS(static_cast<TanSuoSmallMapCell2* (P::*)(int32_t, int32_t) const>(&P::GetCell),
                   "TanSuoSmallMapPanel2.GetCell", this, type, id);
  for (const auto& ref : cells)
    if (TanSuoSmallMapCell2* marker = ref.Get(); marker && marker->type == type && marker->id == id) return marker;
  return nullptr;
}

// Fills the texts at once and asks for the picture, whose arrival continues in OnPictureReady. The
// score reads 0 while the model has no current map.
void TanSuoSmallMapPanel2::ShowView() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::ShowView, this);
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (Ui::Label* label = txtTanLuoLv.Get()) {
    label->text = std::to_string(model && model->nowMap ? model->nowMap->totalJiFen : 0);
    // Hidden and shown again so its layout refreshes.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
  }
  if (Ui::Label* label = txtName.Get()) label->text = staticTanSuoMapVo ? staticTanSuoMapVo->mapName : "";
  const std::string path =
      ResourcePathStartDefine::GetPicRes(std::string(kPictureFolder) + (staticTanSuoMapVo ? staticTanSuoMapVo->fileName : ""));
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  // With nothing to load, the ready step still runs, with null arguments, so the markers appear
  // over an empty frame.
  if (!assets || !staticTanSuoMapVo || staticTanSuoMapVo->fileName.empty()) {
    OnPictureReady(nullptr, nullptr);
    return;
  }
  Engine::Ref<P> self(this);
  const uint64_t fill = fill_;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle([self, fill](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                      P* panel = self.Get();
                      // A late picture for a closed panel or an older fill has no owner, so its
                      // handle is released here.
                      if (!panel || fill != panel->fill_) {
                        if (handle) handle->Release();
                        return;
                      }
                      panel->OnPictureReady(asset, std::move(handle));
                    }));
}

// Turns the picture, or its absence, into the sizes that the rest of the panel computes with. The
// order matters: the picture size comes before the markers, which are placed by it, and the rate
// comes before the window frame.
void TanSuoSmallMapPanel2::OnPictureReady(const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnPictureReady, this, asset, handle);
  // Kept with the panel, because the picture is in use from here on.
  if (handle) assetHandles.push_back(handle);
  const Assets::TextureAsset* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
  Ui::Texture* img = imgMap.Get();
  if (picture) {
    imgMapWidth = static_cast<int32_t>(picture->width);
    imgMapHeight = static_cast<int32_t>(picture->height);
    if (img) {
      img->mainTexture = asset->assetPath;
      img->width = imgMapWidth;
      img->height = imgMapHeight;
    }
  } else {
    Engine::Debug::LogError("TanSuoSmallMapPanel2: map " +
                            (staticTanSuoMapVo ? std::to_string(staticTanSuoMapVo->id) : std::string("(none)")) +
                            " has no small-map picture; the markers are placed over an empty frame without fog");
    // Without a picture the widget's present size stands in; without the widget the height falls
    // back to originHeight, which makes grow 0.
    imgMapWidth = img ? img->width : 0;
    imgMapHeight = img ? img->height : originHeight;
  }
  imgMapWidthHalf = static_cast<float>(imgMapWidth) / 2;
  imgMapHeightHalf = static_cast<float>(imgMapHeight) / 2;
  // A picture 100 taller than originHeight makes the frame and the background 100 taller and moves
  // the top group up by 50 and the bottom group down by 50. A shorter picture gives a negative
  // value and shrinks them.
  const int32_t grow = imgMapHeight - originHeight;
  for (Ui::Widget* widget : {static_cast<Ui::Widget*>(widgetJinKuang.Get()), widgetBg.Get()})
    if (widget) widget->height += grow;
  if (Engine::Transform* top = objTop.Get()) top->SetLocalPosition({0, static_cast<float>(grow) / 2, 0});
  if (Engine::Transform* bottom = objBottom.Get()) bottom->SetLocalPosition({0, -static_cast<float>(grow) / 2, 0});
  // Puts the parent of the markers on the lower left corner of the picture, so marker positions
  // count from 0. A picture of 640 by 402 centred at 0 gives -320 and -201.
  if (Engine::Transform* parent = tsCell.Get(); parent && img) {
    const Engine::Vector3 at = img->transform()->localPosition();
    parent->SetLocalPosition({at.x - imgMapWidthHalf, at.y - imgMapHeightHalf, 0});
  }
  TanSuo3DScene* scene = map.Get();
  TanSuo3DFogController* fog = scene ? scene->fog.Get() : nullptr;
  // The grid must be larger than its two borders together, or the texture would have no size left.
  if (picture && fog && fog->mapWidth > 2 * kFogBorder && fog->mapHeight > 2 * kFogBorder) {
    fogRT = std::make_unique<Engine::RenderTexture>();
    // One pixel per inner grid cell: a grid 104 wide with a border of 2 gives a texture 100 wide.
    fogRT->width = fog->mapWidth - 2 * kFogBorder;
    fogRT->height = fog->mapHeight - 2 * kFogBorder;
    fogRT->filterMode = Engine::FilterMode::Bilinear;
    if (TanSuoSmallMapFog* layer = imgFog.Get()) {
      layer->Create(fogRT.get(), {static_cast<float>(imgMapWidth), static_cast<float>(imgMapHeight), 0, 0},
                    {720, 720, 0, 0});
      // The layer is a widget of 1 by 1, so its scale is what stretches it over the picture.
      layer->transform()->SetLocalScale({static_cast<float>(imgMapWidth), static_cast<float>(imgMapHeight), 0});
    }
    // Sized for the whole grid, border included. OnTanSuoUpdateFog compares this count with the
    // grid to notice a change of size.
    computeBuffer = std::make_unique<Engine::ComputeBuffer>(static_cast<int>(fog->mapData.size()), 4);
  } else {
    if (picture) Engine::Debug::LogError("TanSuoSmallMapPanel2: the scene has no fog grid; no fog layer is drawn");
    // Without a picture or a grid the fog layer is switched off, and OnTanSuoUpdateFog returns
    // early for want of a texture.
    if (TanSuoSmallMapFog* layer = imgFog.Get()) layer->gameObject()->SetActive(false);
  }
  if (scene) {
    // CreateCell ignores null, so a missing avatar or a cell that has gone needs no check here.
    CreateCell(scene->mainCharactor.Get());
    for (const auto& npc : scene->npcList) CreateCell(npc.Get());
    for (const auto& enemy : scene->enemyList) CreateCell(enemy.Get());
    for (const auto& resource : scene->resourceList)
      if (TanSuo3DResourceCell* cell = resource.Get(); cell && ResourceShown(*cell)) CreateCell(cell);
    for (const auto& building : scene->buildingList) CreateCell(building.Get());
    for (const auto& teleport : scene->chuansongList) CreateCell(teleport.Get());
    // Picture pixels per scene unit: a picture 640 wide for a scene 5120 wide gives 0.125. The 0
    // for a scene without width makes BtnPress and BtnDrag refuse, as they would divide by it.
    rate = scene->realSize.x > 0 ? static_cast<float>(imgMapWidth) / static_cast<float>(scene->realSize.x) : 0;
  }
  if (Ui::Sprite* frame = imgWindow.Get()) {
    const Ui::Root* root = RootOf(transform());
    const int width = root ? root->manualWidth : 720;
    const int height = root ? root->activeHeight() : 1280;
    // The part of the scene one screen covers, scaled to the picture, plus a small margin. At a
    // rate of 0.125 a root of 720 by 1280 gives 90 + 4 = 94 by 160 + 10 = 170.
    frame->width = static_cast<int>(rate * static_cast<float>(width)) + 4;
    frame->height = static_cast<int>(rate * static_cast<float>(height)) + 10;
  }
  // Must be set before UpdateWindow, which returns while it is false.
  pictureReady_ = true;
  UpdateWindow();
  if (filling_) return;  // Create goes on to the copy and the placement
  OnTanSuoUpdateFog();
  UpdateNode();
}

// Asks for a marker at the cell's present node; the copy may arrive later. If the cell has gone by
// then, the marker is created with an empty reference and DropLostMarkers removes it.
void TanSuoSmallMapPanel2::CreateCell(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::CreateCell, this, cell);
  Engine::Transform* parent = tsCell.Get();
  if (!cell || !parent) return;
  const AStarSpace::Node node = cell->GetNowNode();
  Engine::Ref<P> self(this);
  Engine::Ref<TanSuo3DBaseCell> target(cell);
  Tools::CreateGameObjectAsync2(
      TanSuoSmallMapCell2::kPrefabPath, parent,
      GetCellRealPosition(static_cast<float>(node.X), static_cast<float>(node.Y)), {1, 1, 1},
      [self, target](Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle) {
        P* panel = self.Get();
        // The panel closed while the copy was being made, so both the handle and the copy are
        // disposed of here.
        if (!panel) {
          if (handle) handle->Release();
          if (copy) Engine::Object::Destroy(copy);
          return;
        }
        if (handle) panel->assetHandles.push_back(handle);
        TanSuoSmallMapCell2* marker = copy ? copy->GetComponent<TanSuoSmallMapCell2>() : nullptr;
        if (!marker) return;
        marker->Create(panel->map.Get(), target.Get());
        panel->cells.emplace_back(marker);
      });
}

// Scales a grid node to picture pixels, counted from the corner where tsCell sits: column 50 of a
// grid 200 wide lands at 160 on a picture 640 wide. The scene's own grid is preferred and the
// table row's is the fallback; with neither, or with an empty grid, the result is the zero
// position.
Engine::Vector3 TanSuoSmallMapPanel2::GetCellRealPosition(float x, float y) const {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::GetCellRealPosition, this, x, y);
  const TanSuo3DScene* scene = map.Get();
  std::shared_ptr<const StaticTanSuoMapDataVo> data = scene ? scene->mapData : nullptr;
  if (!data && staticTanSuoMapVo) data = staticTanSuoMapVo->mapData();
  if (!data || data->width <= 0 || data->height <= 0) return {};
  return {x / static_cast<float>(data->width) * static_cast<float>(imgMapWidth),
          y / static_cast<float>(data->height) * static_cast<float>(imgMapHeight), 0};
}

void TanSuoSmallMapPanel2::OnTanSuoCellAdd(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnTanSuoCellAdd, this, obj);
  if (TanSuo3DBaseCell* cell = CellOf(obj)) CreateCell(cell);
}

void TanSuoSmallMapPanel2::OnTanSuoCellRemove(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnTanSuoCellRemove, this, obj);
  const TanSuo3DBaseCell* cell = CellOf(obj);
  if (!cell) return;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    TanSuoSmallMapCell2* marker = it->Get();
    // Markers that have lost their cell are passed over here and left to DropLostMarkers.
    if (!marker || marker->tanSuoBaseCell.Get() != cell) continue;
    Engine::Object::Destroy(marker->gameObject());
    cells.erase(it);
    // Erasing invalidates the iterator, so the loop must end here.
    return;
  }
}

// Copies the grid without its border into the buffer and redraws the fog texture. It does nothing
// until the picture, the texture and the buffer exist, so an early event is harmless: the ready
// step or Create calls it again.
void TanSuoSmallMapPanel2::OnTanSuoUpdateFog(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnTanSuoUpdateFog, this, obj);
  const TanSuo3DScene* scene = map.Get();
  const TanSuo3DFogController* fog = scene ? scene->fog.Get() : nullptr;
  if (!pictureReady_ || !fog || !fogRT || !computeBuffer) return;
  const int32_t w = fog->mapWidth;
  const int32_t h = fog->mapHeight;
  const size_t cellsIn = static_cast<size_t>(w) * static_cast<size_t>(h);
  // The copy below trusts width and height, so a grid whose data does not match them, or no longer
  // matches the buffer, must not reach it.
  if (fog->mapData.size() != cellsIn || static_cast<size_t>(computeBuffer->count()) != cellsIn) {
    Engine::Debug::LogError("TanSuoSmallMapPanel2: the fog grid changed size since the panel opened; the fog is not redrawn");
    return;
  }
  const int32_t outW = w - 2 * kFogBorder;
  const int32_t outH = h - 2 * kFogBorder;
  // Holds the inner rows without gaps. With a border of 2 and a grid 104 wide, the first row
  // copied starts at index 2 * 104 + 2 = 210 and takes 100 values.
  fogCopy_.resize(static_cast<size_t>(outW) * static_cast<size_t>(outH));
  // Row by row: the inner columns of rows 2 … H − 3 of the grid.
  for (int32_t row = 0; row < outH; ++row)
    std::memcpy(fogCopy_.data() + static_cast<size_t>(row) * outW,
                fog->mapData.data() + static_cast<size_t>(row + kFogBorder) * w + kFogBorder,
                static_cast<size_t>(outW) * sizeof(int32_t));
  computeBuffer->SetData(std::span<const int32_t>(fogCopy_));
  if (Engine::Material* material = cloneComputeShader.get()) {
    material->SetBuffer("mapData", computeBuffer.get());
    material->SetInt("imgWidth", fogRT->width);
    material->SetInt("imgHeight", fogRT->height);
  }
  // Source and target are the same texture; the grid values reach the material through the mapData
  // buffer set above.
  Engine::Graphics::Blit(fogRT.get(), fogRT.get(), cloneComputeShader.get());
}

// Removes list entries whose marker has been destroyed, and destroys markers whose cell has left
// the world. Markers with a living cell stay. It runs ahead of the loops over cells, so they do
// not change the list while walking it.
void TanSuoSmallMapPanel2::DropLostMarkers() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::DropLostMarkers, this);
  std::erase_if(cells, [](const Engine::Ref<TanSuoSmallMapCell2>& ref) {
    TanSuoSmallMapCell2* marker = ref.Get();
    if (!marker) return true;
    if (marker->tanSuoBaseCell) return false;
    Engine::Object::Destroy(marker->gameObject());
    return true;
  });
}

// Puts every marker back on its cell's current node. Before the picture is ready the sizes used
// for the position are not yet valid, so the call is skipped; the ready step or Create repeats it.
void TanSuoSmallMapPanel2::UpdateNode(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::UpdateNode, this, obj);
  if (!pictureReady_) return;
  DropLostMarkers();
  for (const auto& ref : cells) {
    TanSuoSmallMapCell2* marker = ref.Get();
    TanSuo3DBaseCell* cell = marker ? marker->tanSuoBaseCell.Get() : nullptr;
    if (!cell) continue;
    const AStarSpace::Node node = cell->GetNowNode();
    marker->transform()->SetLocalPosition(GetCellRealPosition(static_cast<float>(node.X), static_cast<float>(node.Y)));
  }
}

void TanSuoSmallMapPanel2::UpdateWindow(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::UpdateWindow, this, obj);
  const TanSuo3DScene* scene = map.Get();
  const Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr;
  Engine::GameObject* window = objWindow.Get();
  // The rate and the half sizes used below are set by OnPictureReady, so a camera move before that
  // is skipped.
  if (!camera || !window || !pictureReady_) return;
  const Engine::Vector3 at = camera->transform()->localPosition();
  window->transform()->SetLocalPosition(
      {at.x * rate - imgMapWidthHalf, at.z / kDepthScale * rate - imgMapHeightHalf, 0});
}

// Shows a marker only where its cell stands inside the fog layer on a node whose fog value is 0.
// This is checked every frame because both the cells and the fog change; without a walk map all
// markers are hidden.
void TanSuoSmallMapPanel2::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::OnFrame, this);
  DropLostMarkers();
  const TanSuo3DScene* scene = map.Get();
  const AStarSpace::Map* walk = scene ? scene->map.get() : nullptr;
  for (const auto& ref : cells) {
    TanSuoSmallMapCell2* marker = ref.Get();
    TanSuo3DBaseCell* cell = marker ? marker->tanSuoBaseCell.Get() : nullptr;
    if (!cell) continue;
    const AStarSpace::Node node = cell->GetNowNode();
    // The range test comes first, so the fog value is read only for nodes inside the layer.
    // SetActive still keeps a marker hidden that ShowView ruled out.
    marker->SetActive(walk && walk->InFogLayer(node.X, node.Y) && walk->GetFogData(node.X, node.Y) == 0);
  }
}

// Turns the touch into a scene position; the caller must make sure that rate is above 0. On a
// picture 640 wide with a rate of 0.125 and its parent at 0, a touch at x 100 gives (100 + 320) /
// 0.125 = 3360.
Engine::Vector3 TanSuoSmallMapPanel2::GetNowClickPosition() {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::GetNowClickPosition, this);
  const Engine::Vector2 touch = AITool::GetScreenPosition(gameObject());
  const Ui::Texture* img = imgMap.Get();
  const Engine::Transform* parent = img ? img->transform()->parent() : nullptr;
  const Engine::Vector3 origin = parent ? parent->localPosition() : Engine::Vector3{};
  // A drag may leave the picture; clamping holds the result at its edge. A touch at x 400 would
  // give 720 and is cut to 640.
  const float x = std::clamp(touch.x - origin.x + imgMapWidthHalf, 0.0f, static_cast<float>(imgMapWidth));
  const float y = std::clamp(touch.y - origin.y + imgMapHeightHalf, 0.0f, static_cast<float>(imgMapHeight));
  // Depth is multiplied by kDepthScale here, the reverse of the division in UpdateWindow.
  return {x / rate, 0, y / rate * kDepthScale};
}

void TanSuoSmallMapPanel2::BtnPress(Engine::GameObject* target, bool pressed) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::BtnPress, this, target, pressed);
  const Ui::Texture* img = imgMap.Get();
  // Acts on the press and not on the release, and only on the picture itself.
  if (!pressed || !img || target != img->gameObject() || rate <= 0) return;
  if (TanSuo3DScene* scene = map.Get()) scene->SetCameraPos(GetNowClickPosition());
}

// The camera goes to the touch position itself, not by the distance dragged, so small errors do
// not add up and delta is not needed.
void TanSuoSmallMapPanel2::BtnDrag(Engine::GameObject* target, Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::BtnDrag, this, target, delta);
  (void)target;
  (void)delta;
  if (rate <= 0) return;
  if (TanSuo3DScene* scene = map.Get()) scene->SetCameraPos(GetNowClickPosition());
}

void TanSuoSmallMapPanel2::MoveMainCharactor(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&TanSuoSmallMapPanel2::MoveMainCharactor, this, button);
#if VEYRUN_DEV_TOOLS
  const GameMain* main = GameMain::instance.Get();
  TanSuo3DScene* scene = map.Get();
  // The platform is checked again here, so the move does not depend on the button being hidden.
  if (!main || main->platId != 0 || !scene) return;
  if (TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get()) avatar->StopNow();
  const Engine::Transform* camera = scene->virtualCamera ? scene->virtualCamera->transform() : nullptr;
  const Engine::Vector3 at = camera ? camera->localPosition() : Engine::Vector3{};
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::OpenChuanSong;
  pkt.id = kInstantMoveTeleport;
  pkt.offlineSave = false;
  GameMain::instance->Send(pkt);
  // The camera position is cut to whole units, 123.9 becoming 123, and goes to Wrap after the
  // packet for the same teleport id has been sent.
  scene->Wrap(kInstantMoveTeleport, static_cast<int32_t>(at.x), static_cast<int32_t>(at.z), nullptr, nullptr);
#else
  (void)button;
#endif
}

}  // namespace Veyrun
