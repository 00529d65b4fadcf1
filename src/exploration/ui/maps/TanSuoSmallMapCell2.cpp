/*
 * Draws one small-map marker for a 3D cell and lets an opened teleport be tapped. Create stores
 * the scene and the cell and calls ShowView, which picks the sprite from the task state first and
 * from the kind of cell when the state is 0. Visibility is split in two: ShowView clears active
 * for a cell that has no marker, and SetActive, which the panel calls every frame, combines that
 * with the fog. A tap goes from BtnClick through a confirmation to Teleport, and both steps check
 * their references again because the world may change in between.
 */
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "base/TextScan.h"
#include "core/DataPool.h"
#include "core/services/IUIManager.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

using C = TanSuoSmallMapCell2;

struct StateSpriteRow {
  int32_t state;
  const char* sprite;
};
// Task states with a sprite of their own; 0 and 8 are chosen by the cell, others keep the sprite.
constexpr StateSpriteRow kStateSprites[] = {
    {1, "XIAODITU_14"}, {2, "XIAODITU_22"}, {3, "XIAODITU_24"}, {4, "XIAODITU_21"},
    {5, "XIAODITU_22"}, {6, "XIAODITU_23"}, {7, "XIAODITU_18"}, {9, "XIAODITU_20"},
};
// Indexed by the kind digit minus 1, so the order of the entries matters.
constexpr const char* kKindSprites[] = {"XIAODITU_11", "XIAODITU_13", "XIAODITU_16"};
constexpr int32_t kFightState = 8;
constexpr int kTeleportDepth = 10;

// A null sprite means "leave the icon as it is", which lets callers pass the result of StateSprite
// or KindSprite unchecked.
void SetSprite(Ui::Sprite* icon, const char* sprite) {
  if (icon && sprite) icon->spriteName = sprite;
}

// Reads the model on each call, so the drawing and the later tap both see the current list.
// Without a model or a current map every teleport counts as closed.
bool TeleportOpen(int32_t id) {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!model || !model->nowMap) return false;
  const auto& open = model->nowMap->openChuanSongId;
  return std::find(open.begin(), open.end(), id) != open.end();
}

}  // namespace

// Null for 0, 8 and every number outside the table; SetSprite then leaves the icon alone.
const char* TanSuoSmallMapCell2::StateSprite(int32_t state) {
  for (const StateSpriteRow& row : kStateSprites)
    if (row.state == state) return row.sprite;
  return nullptr;
}

// An extra of "0#0#0#2" has "2" as its fourth field and gives entry 1, XIAODITU_13. Fewer than
// four fields, a longer field such as "12", or a digit outside 1 to 3 gives null. The fields are
// views into extra and are not kept past this call.
const char* TanSuoSmallMapCell2::KindSprite(const std::string& extra) {
  const std::vector<std::string_view> fields = TextScan::Split(extra, '#');
  if (fields.size() < 4) return nullptr;
  const std::string_view kind = fields[3];
  if (kind.size() == 1 && kind[0] >= '1' && kind[0] <= '3') return kKindSprites[kind[0] - '1'];
  return nullptr;
}

Prefab::Node TanSuoSmallMapCell2::Describe() {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::Describe);
  using namespace Prefab;
  return Node("TanSuoSmallMapCell2")
      .Add(Script<C>())
      .Children({
          Node("imgIcon")
              .Add(Sprite("", "XIAODITU_19").Size(30, 30), &C::imgIcon)
              .Add(BoxCollider({30, 30, 0}), &C::boxCollider),
      });
}

void TanSuoSmallMapCell2::Create(TanSuo3DScene* scene, TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::Create, this, scene, cell);
  tanSuoMap = scene;
  tanSuoBaseCell = cell;
  // Reset for each cell, because ShowView only ever clears it.
  active = true;
  ShowView();
}

// The panel's wish cannot show a marker that ShowView ruled out. The comparison with activeSelf
// spares a switch of the object on frames where nothing changed.
void TanSuoSmallMapCell2::SetActive(bool shown) {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::SetActive, this, shown);
  const bool visible = shown && active;
  if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

void TanSuoSmallMapCell2::ShowView() {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::ShowView, this);
  TanSuo3DBaseCell* cell = tanSuoBaseCell.Get();
  Ui::Sprite* icon = imgIcon.Get();
  // The tap area starts off for every marker; only the branch of an open teleport below turns it
  // on again.
  if (Engine::BoxCollider* tap = boxCollider.Get()) tap->enabled = false;
  if (!cell) return;
  const int32_t state = cell->GetTaskState();
  // In this state the sprite comes from the kind in the enemy's row or in the npc's task row. A
  // cell with neither row gets no marker.
  if (state == kFightState) {
    if (auto* enemy = dynamic_cast<TanSuo3DEnemyCell*>(cell); enemy && enemy->staticTanSuoEnemyVo)
      SetSprite(icon, KindSprite(enemy->staticTanSuoEnemyVo->extra));
    else if (auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell); npc && npc->staticTanSuoTaskVo)
      SetSprite(icon, KindSprite(npc->staticTanSuoTaskVo->extra));
    else
      active = false;
    return;
  }
  // Any other task state hides the kind of the cell. This return also comes before type and id are
  // set, so a fresh marker drawn for a task state keeps kNone and 0.
  if (state != 0) {
    SetSprite(icon, StateSprite(state));
    return;
  }
  if (auto* avatar = dynamic_cast<TanSuo3DMainCharactorCell*>(cell)) {
    type = kAvatar;
    id = 0;
    SetSprite(icon, "XIAODITU_8");
    // Set for the avatar alone; Update turns the icon only while this reference is alive.
    mainCell = avatar;
  } else if (auto* resource = dynamic_cast<TanSuo3DResourceCell*>(cell)) {
    type = kResource;
    const StaticTanSuoResourceVo* row = resource->staticTanSuoResourceVo.get();
    id = row ? row->id : 0;
    SetSprite(icon, row && row->type == 1 ? "XIAODITU_9" : "XIAODITU_18");
  } else if (auto* enemy = dynamic_cast<TanSuo3DEnemyCell*>(cell)) {
    type = kEnemy;
    const StaticTanSuoEnemyVo* row = enemy->staticTanSuoEnemyVo.get();
    id = row ? row->id : 0;
    if (row) SetSprite(icon, KindSprite(row->extra));
  } else if (auto* building = dynamic_cast<TanSuo3DBuildingCell*>(cell)) {
    type = kBuilding;
    id = building->staticTanSuoBuildingVo ? building->staticTanSuoBuildingVo->id : 0;
    SetSprite(icon, "XIAODITU_12");
  } else if (auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell)) {
    type = kNpc;
    const StaticTanSuoNPCVo* row = npc->staticTanSuoNPCVo.get();
    id = row ? row->id : 0;
    // An npc needs a row that allows it on the small map; otherwise the marker stays in the
    // panel's list but is not shown.
    if (!row || !row->showInSmallMap)
      active = false;
    else
      SetSprite(icon, row->defaultTalkType == 3 ? "XIAODITU_15" : "XIAODITU_19");
  } else if (auto* teleport = dynamic_cast<TanSuo3DChuanSongCell*>(cell)) {
    type = kTeleport;
    id = teleport->staticTanSuoChuanSongVo ? teleport->staticTanSuoChuanSongVo->id : 0;
    SetSprite(icon, "chuansong");
    const bool open = TeleportOpen(id);
    if (icon) {
      icon->depth = kTeleportDepth;
      // A closed teleport stays visible as a black shape, without a tap area.
      icon->color = open ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    }
    if (Engine::BoxCollider* tap = boxCollider.Get()) tap->enabled = open;
    // ShowView can run more than once on a marker, and the flag keeps the click from being bound a
    // second time.
    if (open && icon && !clickBound_) {
      clickBound_ = true;
      Engine::Ref<C> self(this);
      BindClick(icon->gameObject(), [self](Engine::GameObject* clicked) {
        if (C* marker = self.Get()) marker->BtnClick(clicked);
      });
    }
  }
}

void TanSuoSmallMapCell2::Update() {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::Update, this);
  TanSuo3DMainCharactorCell* avatar = mainCell.Get();
  Ui::Sprite* icon = imgIcon.Get();
  if (!avatar || !icon) return;
  const Engine::Transform* turn = avatar->rotationTransform.Get();
  if (!turn) return;
  // fmod keeps the sign, so a negative yaw is lifted into 0 to 360 below. A yaw of -90 becomes 270
  // and the icon turns to 60 - 270 = -210 degrees, the same as 150.
  float yaw = std::fmod(turn->localRotation().eulerAngles().y, 360.0f);
  if (yaw < 0) yaw += 360;
  icon->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, kAvatarBaseAngle - yaw));
}

void TanSuoSmallMapCell2::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::BtnClick, this, clicked);
  const Ui::Sprite* icon = imgIcon.Get();
  if (!clicked || !icon || clicked != icon->gameObject()) return;
  TanSuo3DScene* scene = tanSuoMap.Get();
  const TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  // No question is asked while the avatar is in an event, or once the cell or the avatar has gone.
  if (!tanSuoBaseCell || !avatar || avatar->playingEvent) return;
  // A teleport closed since the marker was drawn is not taken.
  if (type != kTeleport || !TeleportOpen(id)) return;
  ConfirmRequest request;
  request.desc = kTeleportQuestion;
  // The marker may be destroyed while the question is open, so the answer reaches it through a
  // weak reference.
  Engine::Ref<C> self(this);
  request.OK = CallBackFunctionWithObject::Named(this, "TanSuoSmallMapCell2.Teleport", [self](const Payload&) {
    if (C* marker = self.Get()) marker->Teleport();
  });
  request.Cancel = CallBackFunctionWithObject::Named(this, "TanSuoSmallMapCell2.Stay", [](const Payload&) {});
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

// Runs some time after the tap, so the cell, its row and the scene are looked up again and a
// missing one ends the teleport with a warning.
void TanSuoSmallMapCell2::Teleport() {
  VEYRUN_HOTFIX(&TanSuoSmallMapCell2::Teleport, this);
  TanSuo3DScene* scene = tanSuoMap.Get();
  auto* teleport = dynamic_cast<TanSuo3DChuanSongCell*>(tanSuoBaseCell.Get());
  const StaticTanSuoChuanSongVo* row = teleport ? teleport->staticTanSuoChuanSongVo.get() : nullptr;
  if (!scene || !row) {
    Engine::Debug::LogWarning("TanSuoSmallMapCell2: the teleport or its scene went before the confirmation");
    return;
  }
  if (TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get()) avatar->StopNow();
  // The callback holds the teleport cell rather than this marker, since the panel that carries the
  // marker is closed right after the call.
  Engine::Ref<TanSuo3DChuanSongCell> target(teleport);
  scene->Wrap(
      row->id, row->wrapPos.x, row->wrapPos.y,
      [target] {
        if (TanSuo3DChuanSongCell* cell = target.Get()) cell->ShowChuanSongEffect();
      },
      nullptr);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoSmallMapPanel2);
}

}  // namespace Veyrun
