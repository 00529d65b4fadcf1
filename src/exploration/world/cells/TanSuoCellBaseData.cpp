/*
 * Holds the position, extents and table rows of one map object and makes its 3D cell only when a
 * Show finds none. Create and Init fill the holder; Show then starts an asynchronous copy of the
 * kind's template, and OnCellCreated hands the kept references and row to the cell that arrives.
 * The base answers the screen test itself and passes its other queries to a linked `baseCell`,
 * while the template kinds work on their own `cell`. Two flags and a lifetime token, shared by
 * Show, Remove and the loading callback, decide whether an arriving copy is kept or destroyed.
 */
#include "exploration/world/cells/TanSuoCellBaseData.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

// Squared length below which a row's extents count as not given.
constexpr float kNoEdge = 1e-10f;

// Used in error messages only, so a holder without a row still gets a readable text.
std::string RowName(const StaticTanSuoItemVo* row) { return row ? "row " + std::to_string(row->id) : "no row"; }

}  // namespace

// ---- The base holder.

void TanSuoCellBaseData::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                                TanSuo3DScene* tansuoMap_) {
  // The hook gets the arguments before the moves below, which leave the local pointers empty.
  VEYRUN_HOTFIX(&TanSuoCellBaseData::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  staticTanSuoItemVo = std::move(staticTanSuoItemVo_);
  // Map rows are two-dimensional: the row's Y becomes world z and the height is 0, so an origin of
  // (120, 340) gives (120, 0, 340). Without a row the position keeps its earlier value.
  tansuoMap = tansuoMap_;
  if (const StaticTanSuoItemVo* row = staticTanSuoItemVo.get())
    nowPosition = {static_cast<float>(row->originRealX), 0, static_cast<float>(row->originRealY)};
}

bool TanSuoCellBaseData::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::CheckInScreen, this);
  if (playingEvent) return true;
  TanSuo3DScene* scene = tansuoMap.Get();
  Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr;
  // As for a cell: without a camera to test against, the object counts as on screen.
  if (!camera) return true;
  // The extents run along the world axes from the object's position: left and right on x, up and
  // down on z.
  const Engine::Vector3 at = nowPosition;
  const Engine::Vector3 left = camera->WorldToScreenPoint({at.x + leftX, 0, at.z});
  const Engine::Vector3 right = camera->WorldToScreenPoint({at.x + rightX, 0, at.z});
  const Engine::Vector3 up = camera->WorldToScreenPoint({at.x, 0, at.z + upY});
  const Engine::Vector3 down = camera->WorldToScreenPoint({at.x, 0, at.z + downY});
  // The object is outside once it lies wholly past one screen edge. With a width of 1920, a left
  // extent projected to x = 1921 is outside, while one at exactly 1920 still counts as on screen.
  const bool outside = up.y < 0 || right.x < 0 || left.x > static_cast<float>(Engine::Screen::width()) ||
                       down.y > static_cast<float>(Engine::Screen::height());
  return !outside;
}

// The base has no cell type to make, so Show, Hide and Remove do nothing beyond their hook; the
// kinds override them.
void TanSuoCellBaseData::Show(bool forceShow) { VEYRUN_HOTFIX(&TanSuoCellBaseData::Show, this, forceShow); }

void TanSuoCellBaseData::Hide() { VEYRUN_HOTFIX(&TanSuoCellBaseData::Hide, this); }

void TanSuoCellBaseData::Remove() { VEYRUN_HOTFIX(&TanSuoCellBaseData::Remove, this); }

// This looks at `baseCell`, not at the `cell` a kind makes, so the answer stays false until
// someone links one.
bool TanSuoCellBaseData::GetVisiblity() {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::GetVisiblity, this);
  const TanSuo3DBaseCell* linked = baseCell.Get();
  return linked && linked->GetVisiblity();
}

AStarSpace::Node TanSuoCellBaseData::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::GetNowNode, this);
  TanSuo3DBaseCell* linked = baseCell.Get();
  return linked ? linked->GetNowNode() : nowNode;
}

// Without a linked cell this call and the two after it are dropped; nothing is remembered for a
// cell linked later.
void TanSuoCellBaseData::StopPlayAnim(bool loop) {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::StopPlayAnim, this, loop);
  if (TanSuo3DBaseCell* linked = baseCell.Get()) linked->StopPlayAnim(loop);
}

void TanSuoCellBaseData::StopCheckState() {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::StopCheckState, this);
  if (TanSuo3DBaseCell* linked = baseCell.Get()) linked->StopCheckState();
}

void TanSuoCellBaseData::AddMapData() {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::AddMapData, this);
  if (TanSuo3DBaseCell* linked = baseCell.Get()) linked->AddMapData();
}

// The sides are whole numbers, so the sum is either 0 or at least 1, and the threshold catches
// just the all-zero case. {-150, 150, 200, 0} sums to 85000 and is taken whole, including the 0 as
// downY. The cast before multiplying keeps large sides from overflowing an integer.
void TanSuoCellBaseData::TakeModelEdge(const std::array<int32_t, 4>& modelEdge) {
  VEYRUN_HOTFIX(&TanSuoCellBaseData::TakeModelEdge, this, modelEdge);
  float squared = 0;
  for (int32_t side : modelEdge) squared += static_cast<float>(side) * static_cast<float>(side);
  if (squared < kNoEdge) return;
  leftX = static_cast<float>(modelEdge[0]);
  rightX = static_cast<float>(modelEdge[1]);
  upY = static_cast<float>(modelEdge[2]);
  downY = static_cast<float>(modelEdge[3]);
}

// ---- The kinds.

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                             std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                             std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                                             TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_,
                   tansuoMap_);
  TanSuoCellBaseData::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                             tansuoMap_);
}

template <class Self, class Cell, class Row>
bool TanSuoCellData<Self, Cell, Row>::CheckInScreen() {
  // The kind adds its own hook point; the test is the base's.
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::CheckInScreen, this);
  return TanSuoCellBaseData::CheckInScreen();
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::Show(bool forceShow) {
  // `forceShow` is not stored. If the copy arrives after this call, OnCellCreated sets the cell up
  // without showing it, and the next Show reaches it.
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::Show, this, forceShow);
  if (!cell && !creating_) StartCreation();
  // A copy that arrived within the call (synchronous loads) is shown like an existing cell.
  if (Cell* made = cell.Get()) made->Show(forceShow);
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::StartCreation() {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::StartCreation, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  Engine::Transform* parent = scene ? scene->cellTrans.Get() : nullptr;
  // Returning before `creating_` is set leaves the holder free to try again at the next Show.
  if (!parent) {
    Engine::Debug::LogError(std::string("TanSuoCellData: no scene cell layer for ") + Self::kTemplatePath + " (" +
                            RowName(staticTanSuoItemVo.get()) + "); the cell is not made");
    return;
  }
  // Both flags must be set before the load starts: a synchronous load runs OnCellCreated inside
  // the call, and setting `creating_` afterwards would leave it true and block later creations.
  creating_ = true;
  removedWhileCreating_ = false;
  // The callback captures a raw `this`, so it also carries a weak reference to `life_`, which
  // expires with the holder.
  std::weak_ptr<int> alive = life_;
  Tools::CreateGameObjectAsync(Self::kTemplatePath, parent, nowPosition, Engine::Vector3::one(),
                               [this, alive](Engine::GameObject* copy) {
                                 // Tested before any member is touched. The copy has no holder
                                 // left to take it, so it is destroyed here.
                                 if (alive.expired()) {
                                   if (copy) Engine::Object::Destroy(copy);
                                   return;
                                 }
                                 OnCellCreated(copy);
                               });
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::OnCellCreated(Engine::GameObject* copy) {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::OnCellCreated, this, copy);
  // Cleared first, so that each way out below allows a new creation.
  creating_ = false;
  if (!copy) return;  // logged by the loader; a later Show tries again
  // The mark is used up here, so it does not affect a later creation.
  if (removedWhileCreating_) {
    removedWhileCreating_ = false;
    Engine::Object::Destroy(copy);
    return;
  }
  Cell* made = copy->GetComponent<Cell>();
  if (!made) {
    Engine::Debug::LogError(std::string("TanSuoCellData: ") + Self::kTemplatePath + " carries no cell (" +
                            RowName(staticTanSuoItemVo.get()) + "); the copy goes");
    Engine::Object::Destroy(copy);
    return;
  }
  // The reference is kept before the cell is set up. Create comes first and gives the cell its
  // map, row and scene; Init then adds the row of its kind.
  cell = made;
  made->Create(aStarPath, staticTanSuoMapVo, staticTanSuoItemVo, tansuoMap.Get());
  // `kRow` is a pointer to the kind's own row field, which lets this shared code read it without
  // knowing its name. The row is read on arrival, so the kind's Init has to run before then, or
  // the cell gets a null row.
  made->Init(static_cast<Self&>(*this).*Self::kRow);
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::Hide() {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::Hide, this);
  if (Cell* made = cell.Get()) made->Hide();
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::Remove() {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::Remove, this);
  // An existing cell takes the removal itself. With a creation under way the removal is left for
  // OnCellCreated, and with neither there is nothing to do.
  if (Cell* made = cell.Get())
    made->Remove();
  else if (creating_)
    removedWhileCreating_ = true;
}

template <class Self, class Cell, class Row>
void TanSuoCellData<Self, Cell, Row>::Init(std::shared_ptr<const Row> row) {
  VEYRUN_HOTFIX_OF(Self, &TanSuoCellData::Init, this, row);
  // The extents are read before the row is moved away below. For kinds with `kTakesModelEdge`
  // false the branch is discarded at compile time, so their row type needs no `modelEdge`.
  if constexpr (Self::kTakesModelEdge)
    if (row) TakeModelEdge(row->modelEdge);
  static_cast<Self&>(*this).*Self::kRow = std::move(row);
}

// The template bodies live in this source file and the header declares these instantiations
// extern, so a new kind needs a line here as well or its methods will not link.
template class TanSuoCellData<TanSuoCellEnemyData, TanSuo3DEnemyCell, StaticTanSuoEnemyVo>;
template class TanSuoCellData<TanSuoCellNPCData, TanSuo3DNPCCell, StaticTanSuoNPCVo>;
template class TanSuoCellData<TanSuoCellResourceData, TanSuo3DResourceCell, StaticTanSuoResourceVo>;
template class TanSuoCellData<TanSuoCellBuildingData, TanSuo3DBuildingCell, StaticTanSuoBuildingVo>;
template class TanSuoCellData<TanSuoCellChuanSongData, TanSuo3DChuanSongCell, StaticTanSuoChuanSongVo>;

}  // namespace Veyrun
