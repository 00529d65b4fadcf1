/*
 * Builds the formation scene, fills its two halves with units and hands models, handles and heroes
 * over afterwards. Describe lays out the cells, whose names carry their grid positions; the Init
 * methods then store a line-up or opponent and pass it to UpdateEnemy or UpdateEnemyPVP, while
 * UpdateAllCell and AddCell fill the own half. Each enemy update rebuilds enemyPoses along with
 * the cells, so the two agree. Models and handles leave by separate calls, and what is not taken
 * is released when the scene and its cells are destroyed.
 */
#include "ui/battle/formation/scene/BuZhenScene.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/space/BatTool.h"
#include "core/services/IQualityConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenPosVo.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenTargetLine.h"
#include "ui/battle/formation/scene/ShadowPlane.h"
#include "ui/common/tweens/ClipTweens.h"

namespace Veyrun {

namespace {

constexpr const char* kObjectLayerName = "3DObject_1";
constexpr int32_t kColumns = 5;
constexpr int32_t kOwnRows = 4;  // rows 0–3; the enemy's are 4–7
// Above and behind the own grid, looking over both halves.
constexpr Engine::Vector3 kCameraAt{0, 16, -24};

// A box on the pick layer: the cells' floors and the ground plane.
Prefab::Script<Engine::BoxCollider> PickBox(Engine::Vector3 size) {
  // The size is captured by value because the setter outlives this call.
  return Prefab::Script<Engine::BoxCollider>([size](Engine::BoxCollider& box) {
    box.size = size;
    box.gameObject()->SetLayer(BuZhenScene::ObjectLayer());
  });
}

// The node's name is the only place the position is given: the cell's InitPos parses it in Awake.
// Changing the format here means changing GridOfName too.
Prefab::Node DescribeCell(int32_t x, int32_t y, bool enemy) {
  using namespace Prefab;
  auto cellList = enemy ? &BuZhenScene::enemy3DCells : &BuZhenScene::buZhen3DCells;
  return Node("BuZhen3DCell" + std::to_string(x) + "," + std::to_string(y))
      .Add(Script<BuZhen3DCell>(), cellList)
      .Children({
          Node("tsEft").Bind(&BuZhen3DCell::tsEft),
          Node("tsHero").Bind(&BuZhen3DCell::tsHero),
          Node("objQuad").Bind(&BuZhen3DCell::objQuad).Children({
              Node("quad").Bind(&BuZhen3DCell::quad),
              Node("quadActive").Inactive().Bind(&BuZhen3DCell::quadActive),
          }),
          Node("quadInfo").Inactive().Bind(&BuZhen3DCell::quadInfo),
          Node("floor").Add(PickBox({BatTool::mapFloor_L, 0.1f, BatTool::mapFloor_L}), &BuZhen3DCell::planeCollider),
          Node("ShadowPlane")
              .Add(Script<ShadowPlane>(), &BuZhen3DCell::shadowPlane)
              .Children({Node("blob").Bind(&ShadowPlane::shadowObj)}),
      });
}

}  // namespace

int32_t BuZhenScene::ObjectLayer() {
  VEYRUN_HOTFIX(&BuZhenScene::ObjectLayer);
  return Engine::LayerMask::NameOrClaim(kObjectLayerName, kObjectLayer);
}

// Creates 40 cells, 5 columns by 4 rows for each side. Rows are numbered through both halves, so
// the first enemy cell is named "BuZhen3DCell0,4". In the ground's z, kOwnRows - 0.5 is 3.5, the
// middle of rows 0 to 7.
Prefab::Node BuZhenScene::Describe() {
  VEYRUN_HOTFIX(&BuZhenScene::Describe);
  using namespace Prefab;
  constexpr const char* kName = "BuZhenScene";
  std::vector<Node> cells;
  for (int32_t y = 0; y < kOwnRows; ++y)
    for (int32_t x = 0; x < kColumns; ++x) cells.push_back(DescribeCell(x, y, false));
  for (int32_t y = kOwnRows; y < 2 * kOwnRows; ++y)
    for (int32_t x = 0; x < kColumns; ++x) cells.push_back(DescribeCell(x, y, true));
  // The ground under both halves and well around them; its top is the cells' level, just below
  // the top of their floors, so a press on a cell hits the cell and a drag follows the ground.
  cells.push_back(Node("planeCollider")
                      .At(0, -0.05f, BatTool::mapFloor_L * (kOwnRows - 0.5f) - 10)
                      .Add(PickBox({BatTool::mapFloor_L * kColumns * 3, 0.1f, BatTool::mapFloor_L * 2 * kOwnRows * 2}),
                           &BuZhenScene::planeCollider));
  // Authored hidden because BuZhenMoveGuide::Running reads the object's active state; if it were
  // shown, the tutorial would count as running from the start.
  cells.push_back(Node("BuZhenMoveGuide")
                      .Inactive()
                      .Add(Script<BuZhenMoveGuide>(), &BuZhenScene::buZhenMoveGuide)
                      .Children({
                          Node("groupRange").Bind(&BuZhenMoveGuide::groupRange).Children({
                              Node("quadRange").Bind(&BuZhenMoveGuide::quadRange),
                          }),
                          Node("groupMovePoint1").Bind(&BuZhenMoveGuide::groupMovePoint1),
                          Node("groupMovePoint2").Bind(&BuZhenMoveGuide::groupMovePoint2),
                      }));
  return Node(kName)
      .Add(Script<BuZhenScene>([](BuZhenScene& scene) { scene.sceneIdString = kName; }))
      .Children({
          Node("OverlayCamera")
              .At(kCameraAt)
              .Add(Script<TweenCameraView>([](TweenCameraView& tween) {
                     // The intro closes in from a wide view.
                     tween.from = 60;
                     tween.to = 40;
                   }),
                   &BuZhenScene::tweenCameraView)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.transform()->SetLocalRotation(Engine::Quaternion::Euler(35, 0, 0));
                     // Equal to the value the intro tween ends on, so the view is the same whether
                     // or not the intro is played. Change both together.
                     camera.fieldOfView = 40;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera, &TweenCameraView::cam),
          Node("mapTrans").Bind(&BuZhenScene::mapTrans),
          Node("heroTrans").Bind(&BuZhenScene::heroTrans).Children(std::move(cells)),
      });
}

void BuZhenScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BuZhenScene::Install, scope);
  ObjectLayer();
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BuZhenScene), Describe);
  using namespace Prefab;
  Prefab::Register(scope, BuZhenTargetLine::kPrefabPath, [] {
    return Node("BuZhenTargetLine")
        .Add(Script<BuZhenTargetLine>())
        .Add(Script<Engine::LineRenderer>(), &BuZhenTargetLine::lineRenderer);
  });
}

void BuZhenScene::Awake() {
  VEYRUN_HOTFIX(&BuZhenScene::Awake, this);
  Base3DScene::Awake();
  // Marks the enemy half before any line-up arrives, so that GetThisPosHeroDuty answers -1 for
  // these cells from the start.
  for (const auto& cell : enemy3DCells)
    if (cell) cell->blEnemy = true;
  if (Engine::Camera* camera = overlayCamera.Get())
    camera->renderShadows = QualityConfigSeam::Get().shadowQuality() >= ShadowPlane::kRealShadowQuality;
  // Drops an ally line-up that an earlier battle left in the model. InitAlly sets the new one, so
  // it has to run after this.
  if (BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel)) formations->allyVo.reset();
}

void BuZhenScene::Start() {
  VEYRUN_HOTFIX(&BuZhenScene::Start, this);
  const int width = Engine::Screen::width();
  // Scales pointer distances to a screen 720 wide: a width of 1440 gives 0.5, so a drag of 100
  // pixels counts as 50. The check also keeps the division from a zero width.
  if (width > 0)
    screenRate = 720.0f / static_cast<float>(width);
  else
    Engine::Debug::LogError("BuZhenScene: screen width " + std::to_string(width) +
                            " is not above 0; pointer distances are taken in pixels");
  Base3DScene::Start();
}

void BuZhenScene::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  Assets::ReleaseAll(assetHandles);
  // Null if GetMapHandle has taken the handle; the map's asset then stays loaded for its new
  // owner.
  if (mapHandle) mapHandle->Release();
  mapHandle.reset();
}

// Asking for the path already remembered starts no load and calls onFinish at once with the
// current map object. A request overtaken by another path never gets its onFinish, so callers must
// not wait on it.
void BuZhenScene::InitMap(const std::string& mapPath, MapFinish onFinish) {
  VEYRUN_HOTFIX(&BuZhenScene::InitMap, this, mapPath, onFinish);
  if (mapPath == remMapPath) {
    if (onFinish) onFinish(remMapObj.Get());
    return;
  }
  // Stored before the load starts, because the callback compares against it. If A is asked for and
  // then B, A arrives to find B here and is destroyed.
  remMapPath = mapPath;
  Engine::Ref<BuZhenScene> self(this);
  Tools::CreateGameObjectAsync2(
      mapPath, mapTrans.Get(), {}, Engine::Vector3::one(),
      [self, mapPath, onFinish](Engine::GameObject* map, Assets::AssetHandlePtr handle) {
        BuZhenScene* scene = self.Get();
        if (!scene || scene->remMapPath != mapPath) {
          // The scene went, or another map was asked for since.
          if (map) Engine::Object::Destroy(map);
          if (handle) handle->Release();
          return;
        }
        // The map shown before gives way to this one.
        if (Engine::GameObject* old = scene->remMapObj.Get(); old && old != map) Engine::Object::Destroy(old);
        if (scene->mapHandle) scene->mapHandle->Release();
        scene->mapHandle.reset();
        scene->remMapObj = map;
        if (map) {
          scene->mapHandle = std::move(handle);
        } else {
          // Missing map (logged by the load): asked for again next time.
          if (handle) handle->Release();
          scene->remMapPath.clear();
        }
        // Receives null when the map could not be loaded, so onFinish has to cope with that.
        if (onFinish) onFinish(map);
      },
      true);
}

// A null enemyVo changes nothing, not even the battle type. The heroList is shared by all own
// cells; when it is null they look heroes up among the player's own. It must be set before
// UpdateAllCell or AddCell, as InitCell reads it.
void BuZhenScene::InitBattle(int32_t type, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
                             std::shared_ptr<const HeroList> heroList) {
  VEYRUN_HOTFIX(&BuZhenScene::InitBattle, this, type, enemyVo, heroList);
  if (!enemyVo) return;
  battleType = type;
  staticBattleEnemyVo = std::move(enemyVo);
  for (const auto& cell : buZhen3DCells) {
    if (!cell) continue;
    cell->battleType = type;
    cell->heroList = heroList;
  }
  for (const auto& cell : enemy3DCells)
    if (cell) cell->battleType = type;
  UpdateEnemy();
}

// Touches only own cells that have an entry in the line-up; the others keep their units. The first
// entry for a square wins.
void BuZhenScene::InitAlly(std::shared_ptr<const StaticBattleEnemyVo> allyVo) {
  VEYRUN_HOTFIX(&BuZhenScene::InitAlly, this, allyVo);
  if (!allyVo) return;
  if (BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel)) formations->allyVo = allyVo;
  for (const auto& cell : buZhen3DCells) {
    if (!cell) continue;
    for (const EnemyBuZhenVo& entry : allyVo->buZhenVos) {
      if (entry.x != cell->pos[0] || entry.y != cell->pos[1]) continue;
      // The entry lives as long as the line-up.
      cell->InitEnemy(std::shared_ptr<const EnemyBuZhenVo>(allyVo, &entry), false);
      break;
    }
  }
  UpdateEnemy();
}

// Own cells receive only the battle type here; their heroes come through UpdateAllCell or AddCell.
void BuZhenScene::InitBattlePVP(int32_t type, std::shared_ptr<PVPRoleVo> opponent) {
  VEYRUN_HOTFIX(&BuZhenScene::InitBattlePVP, this, type, opponent);
  if (!opponent) return;
  battleType = type;
  pvpRoleVo = std::move(opponent);
  for (const auto& cell : buZhen3DCells)
    if (cell) cell->battleType = type;
  for (const auto& cell : enemy3DCells)
    if (cell) cell->battleType = type;
  UpdateEnemyPVP();
}

// Records the type on the scene alone; the cells keep their own battleType and no enemy is placed.
// InitWeiMianZhan does the same.
void BuZhenScene::InitXueZhan(int32_t type) {
  VEYRUN_HOTFIX(&BuZhenScene::InitXueZhan, this, type);
  battleType = type;
}

void BuZhenScene::InitWeiMianZhan(int32_t type) {
  VEYRUN_HOTFIX(&BuZhenScene::InitWeiMianZhan, this, type);
  battleType = type;
}

// Goes through all enemy cells, not just the listed entries, so a square missing from the line-up
// is emptied. Without a line-up every enemy cell is emptied.
void BuZhenScene::UpdateEnemy() {
  VEYRUN_HOTFIX(&BuZhenScene::UpdateEnemy, this);
  enemyPoses.clear();
  for (const auto& cell : enemy3DCells) {
    if (!cell) continue;
    const EnemyBuZhenVo* found = nullptr;
    if (staticBattleEnemyVo)
      for (const EnemyBuZhenVo& entry : staticBattleEnemyVo->buZhenVos)
        if (entry.x == cell->pos[0] && entry.y == cell->pos[1]) {
          found = &entry;
          break;
        }
    if (!found) {
      cell->InitEnemy(nullptr, true);
      continue;
    }
    cell->InitEnemy(std::shared_ptr<const EnemyBuZhenVo>(staticBattleEnemyVo, found), true);
    // Read after InitEnemy, which looks up the record GetDuty uses. An entry whose record is
    // missing is still listed, with duty 1.
    enemyPoses.push_back({cell->pos[0], cell->pos[1], cell->GetDuty()});
  }
}

void BuZhenScene::UpdateEnemyPVP() {
  VEYRUN_HOTFIX(&BuZhenScene::UpdateEnemyPVP, this);
  enemyPoses.clear();
  if (!pvpRoleVo) return;
  const std::vector<int32_t>& poses = pvpRoleVo->poses;
  for (const auto& cell : enemy3DCells) {
    if (!cell) continue;
    // The opponent's grid turned by half a turn: its column 4 − x, its row 7 − y.
    const int32_t i = 39 - 5 * cell->pos[1] - cell->pos[0];
    // Cell (0, 4) reads 39 - 20 - 0 = 19, the opponent's column 4 in row 3, and cell (4, 7) reads
    // 39 - 35 - 4 = 0. If poses is shorter than that, the cell counts as empty instead of reading
    // past the end.
    const int32_t index = i >= 0 && i < static_cast<int32_t>(poses.size()) ? poses[static_cast<size_t>(i)] : 0;
    if (index == 0) {
      cell->InitPVP(0, pvpRoleVo->heros);
      continue;
    }
    cell->InitPVP(index, pvpRoleVo->heros);
    // A hero missing from the opponent's list still takes up its square in enemyPoses, with duty
    // 0.
    const int32_t duty = cell->staticHeroVo ? cell->staticHeroVo->duty : 0;
    enemyPoses.push_back({cell->pos[0], cell->pos[1], duty});
  }
}

// Applies a whole formation: an own cell that no entry names gets -1 and loses its hero. If two
// entries name one square, the first counts.
void BuZhenScene::UpdateAllCell(const std::vector<BuZhenPosVo>& poses) {
  VEYRUN_HOTFIX(&BuZhenScene::UpdateAllCell, this, poses);
  DestroyTargetLine();
  for (const auto& cell : buZhen3DCells) {
    if (!cell) continue;
    int32_t index = -1;
    for (const BuZhenPosVo& entry : poses)
      if (entry.x == cell->pos[0] && entry.y == cell->pos[1]) {
        index = entry.heroIndex;
        break;
      }
    cell->InitCell(index);
  }
}

// Changes one own cell, where -1 takes the hero off. InitCell has to come before PlayUpEft, which
// reads the hero record it sets. The target line is removed even when no cell has that position.
void BuZhenScene::AddCell(int32_t x, int32_t y, int32_t index) {
  VEYRUN_HOTFIX(&BuZhenScene::AddCell, this, x, y, index);
  if (BuZhen3DCell* cell = OwnCellAt({x, y})) {
    cell->InitCell(index);
    if (index == -1) {
      if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/12-xz", 1);
    } else {
      cell->PlayUpEft();
    }
  }
  DestroyTargetLine();
}

void BuZhenScene::PlayAnim() {
  VEYRUN_HOTFIX(&BuZhenScene::PlayAnim, this);
  if (TweenCameraView* tween = tweenCameraView.Get()) tween->PlayForward();
}

// Besides removing the line, resets the highlight on both halves and hides the enemy cells'
// markers altogether. Raising lineGeneration_ covers a line that was asked for but has not
// arrived, which targetLine cannot show.
void BuZhenScene::DestroyTargetLine() {
  VEYRUN_HOTFIX(&BuZhenScene::DestroyTargetLine, this);
  if (BuZhenTargetLine* line = targetLine.Get()) Engine::Object::Destroy(line->gameObject());
  targetLine = nullptr;
  // A line still loading is not wanted any more.
  ++lineGeneration_;
  for (const auto& cell : buZhen3DCells)
    if (cell) cell->Choose(false);
  for (const auto& cell : enemy3DCells) {
    if (!cell) continue;
    if (cell->objQuad) cell->objQuad->SetActive(false);
    cell->Choose(false);
  }
}

void BuZhenScene::HandleClearAllModel() {
  VEYRUN_HOTFIX(&BuZhenScene::HandleClearAllModel, this);
  for (const auto& cell : buZhen3DCells)
    if (cell && cell->HoldsUnit()) cell->InitCell(-1);
  for (const auto& cell : enemy3DCells)
    if (cell && cell->HoldsUnit()) cell->InitEnemy(nullptr, true);
}

namespace {

// The model under a cell's anchor that stays: children marked for destruction are on their way out.
Engine::GameObject* ShownModel(const BuZhen3DCell& cell) {
  Engine::Transform* anchor = cell.tsHero.Get();
  if (!anchor) return nullptr;
  for (int i = 0; i < anchor->childCount(); ++i) {
    Engine::GameObject* child = anchor->GetChild(i)->gameObject();
    if (!child->IsDestroyPending()) return child;
  }
  return nullptr;
}

// Moves the models under the scene manager so that they do not go down with this scene. A cell
// whose model is still loading is left out, so wait for AllModelsLoaded first. The asset handles
// do not move along: any not taken through GetHeroHandle are released when the cell is destroyed.
// The cells keep their unit data, but a second call finds no models under the anchors.
BuZhenScene::ModelsByCell DetachModels(const std::vector<Engine::Ref<BuZhen3DCell>>& cells) {
  BuZhenScene::ModelsByCell models;
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  Engine::Transform* root = manager ? manager->transform() : nullptr;
  for (const auto& cell : cells) {
    if (!cell || !cell->HoldsUnit()) continue;
    Engine::GameObject* model = ShownModel(*cell);
    if (!model) continue;
    model->transform()->SetParent(root);
    models.emplace_back(cell->pos, model);
  }
  return models;
}

}  // namespace

BuZhenScene::ModelsByCell BuZhenScene::RestoreMyModel() {
  VEYRUN_HOTFIX(&BuZhenScene::RestoreMyModel, this);
  return DetachModels(buZhen3DCells);
}

BuZhenScene::ModelsByCell BuZhenScene::RestoreEnemyModel() {
  VEYRUN_HOTFIX(&BuZhenScene::RestoreEnemyModel, this);
  return DetachModels(enemy3DCells);
}

// Lists only cells with a heroVo, so a fixed ally from a table line-up is not among them.
BuZhenScene::HeroList BuZhenScene::RestoreForOurHeroList() {
  VEYRUN_HOTFIX(&BuZhenScene::RestoreForOurHeroList, this);
  HeroList heroes;
  for (const auto& cell : buZhen3DCells)
    if (cell && cell->heroVo) heroes.push_back(cell->heroVo);
  return heroes;
}

// Transfers ownership from the cells of both halves to the caller, who must now release the
// handles. Cells without a loaded model add nothing, so positions in the result do not correspond
// to cells.
std::vector<Assets::AssetHandlePtr> BuZhenScene::GetHeroHandle() {
  VEYRUN_HOTFIX(&BuZhenScene::GetHeroHandle, this);
  std::vector<Assets::AssetHandlePtr> handles;
  for (const auto* cells : {&buZhen3DCells, &enemy3DCells})
    for (const auto& cell : *cells)
      if (cell)
        if (Assets::AssetHandlePtr handle = cell->GetFinalHandle()) handles.push_back(std::move(handle));
  return handles;
}

Assets::AssetHandlePtr BuZhenScene::GetMapHandle() {
  VEYRUN_HOTFIX(&BuZhenScene::GetMapHandle, this);
  // Leaves null behind, so OnDestroy does not release a handle the caller now owns.
  return std::exchange(mapHandle, nullptr);
}

// False only while a load is under way. Empty cells and cells whose model turned out to be missing
// count as loaded, so one bad asset cannot block the battle.
bool BuZhenScene::AllModelsLoaded() const {
  VEYRUN_HOTFIX(&BuZhenScene::AllModelsLoaded, this);
  for (const auto* cells : {&buZhen3DCells, &enemy3DCells})
    for (const auto& cell : *cells)
      if (cell && !cell->modelLoadFinish) return false;
  return true;
}

// Uses the same conversion as the cell's InitPos, then heroTrans, the cells' parent. The result is
// therefore the square's home point, even while its cell is being dragged. Without heroTrans the
// local point is returned.
Engine::Vector3 BuZhenScene::GridPoint(Pos cell) const {
  VEYRUN_HOTFIX(&BuZhenScene::GridPoint, this, cell);
  const Engine::Vector3 local =
      BatTool::GetVector3ByV2Int(Engine::Vector2{static_cast<float>(cell[0]), static_cast<float>(cell[1])});
  const Engine::Transform* root = heroTrans.Get();
  return root ? root->TransformPoint(local) : local;
}

// Matches the grid position, not the transform, so a cell being dragged is still found under its
// home square. Null for any square outside the own half.
BuZhen3DCell* BuZhenScene::OwnCellAt(Pos at) const {
  VEYRUN_HOTFIX(&BuZhenScene::OwnCellAt, this, at);
  for (const auto& cell : buZhen3DCells)
    if (cell && cell->pos == at) return cell.Get();
  return nullptr;
}

// Rows count through both halves here too, so the enemy's first row is y = 4, not 0.
BuZhen3DCell* BuZhenScene::EnemyCellAt(Pos at) const {
  VEYRUN_HOTFIX(&BuZhenScene::EnemyCellAt, this, at);
  for (const auto& cell : enemy3DCells)
    if (cell && cell->pos == at) return cell.Get();
  return nullptr;
}

}  // namespace Veyrun
