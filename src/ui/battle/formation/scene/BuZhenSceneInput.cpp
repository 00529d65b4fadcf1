// The formation scene's pointer: press, hold, drag follow and release of the formation's units,
// the exchange they hand to the tower check, and the target line of a tapped unit.

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/space/BatTool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/formation/scene/BuZhenTargetLine.h"

namespace Veyrun {

namespace {

// The formation tutorial, and its step that waits for a tap on the grid.
constexpr int32_t kFormationGuide = 4;
constexpr int32_t kFormationGuideTapStep = 2;
// Shared by the picking in OnPress and the ground test in DragFollow, so both give up at the same
// distance.
constexpr float kRayLength = 300;
// Pointer distances, in pixels of a 720-pixel-wide screen.
constexpr float kTapDistance = 5;
// Much stricter than kTapDistance: a press on the bare ground has to end almost where it began to
// clear the card.
constexpr float kGroundTapDistance = 0.5f;
// Cell distance under which a dragged unit is over a cell.
constexpr float kCellReach = 1.5f;

constexpr const char* kLockedTip = "当前阵容已锁定，产生巅峰三十二强后解锁。";
constexpr const char* kAllyFixedTip = "当前伙伴不可移动";
constexpr const char* kAllySwapTip = "当前伙伴不可与该伙伴交换";

// Compares local positions, so it means something only for cells under the same parent. For a
// dragged cell it measures from where DragFollow last put it, not from its home cell.
float CellDistance(const BuZhen3DCell& a, const BuZhen3DCell& b) {
  return (a.transform()->localPosition() - b.transform()->localPosition()).magnitude();
}

// An empty payload goes out when there is no unit to show, as after a tap on the bare ground.
void ShowCard(const Payload& shown) { EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenShowHeroInfo, shown); }

// What the card shows for a cell: its table unit first when `tableFirst`, else its hero first.
Payload CardOf(const BuZhen3DCell& cell, bool tableFirst) {
  // The two sources back each other up; a cell with neither a hero nor a table unit gives an empty
  // payload.
  Payload hero = cell.heroVo ? Payload::Of(Engine::Ref<HeroVo>(cell.heroVo.get())) : Payload();
  Payload table = cell.enemyBuZhenVo ? Payload::Of(cell.enemyBuZhenVo) : Payload();
  if (tableFirst) return table.IsNone() ? hero : table;
  return hero.IsNone() ? table : hero;
}

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, 1);
}

// Where the ray enters the box, as the picking does (an axis-aligned box, the object's lossy
// scale); the ground is found this way below the cells that lie on it.
bool RayEntersBox(const Engine::Ray& ray, const Engine::BoxCollider& box, float maxDistance, Engine::Vector3* point) {
  // Slab test: on each axis the ray is between the two faces for a span of distances, and it hits
  // the box where all three spans overlap. A ray falling from y = 10 onto a box from -0.5 to 0.5
  // enters at 9.5 and leaves at 10.5. Rotation of the object is not taken into account.
  const Engine::Transform* t = box.gameObject()->transform();
  const Engine::Vector3 scale = t->lossyScale();
  const Engine::Vector3 centre =
      t->position() + Engine::Vector3{box.center.x * scale.x, box.center.y * scale.y, box.center.z * scale.z};
  const Engine::Vector3 half{std::fabs(box.size.x * scale.x) / 2, std::fabs(box.size.y * scale.y) / 2,
                             std::fabs(box.size.z * scale.z) / 2};
  // Starting the span at 0 and ending it at maxDistance rules out boxes behind the origin or out
  // of reach. A ray that starts inside the box enters at 0, its own origin.
  float enter = 0, leave = maxDistance;
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {centre.x - half.x, centre.y - half.y, centre.z - half.z};
  const float hi[3] = {centre.x + half.x, centre.y + half.y, centre.z + half.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by 0 has to be avoided: it
    // either runs between them all the way or misses the box.
    if (dir[i] == 0) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float a = (lo[i] - origin[i]) / dir[i], b = (hi[i] - origin[i]) / dir[i];
    // Against a negative direction the high face is met first, so the pair is put in order before
    // it narrows the span.
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return false;
  }
  if (point) *point = ray.GetPoint(enter);
  return true;
}

}  // namespace

// Turns mouse or touch into press, hold and release, at most one of them a frame, and then lets
// the dragged cell follow the pointer. Both early returns for the tutorial leave the drag state
// untouched.
void BuZhenScene::Update() {
  VEYRUN_HOTFIX(&BuZhenScene::Update, this);
  const bool mouse = _3DClickListener::UsesMouse();
  if (_3DClickListener::blockClick) {
    // A tutorial step holds the screen: only the formation tutorial's tap counts.
    const bool pressed = mouse ? Engine::Input::GetMouseButtonDown(0) : _3DClickListener::GetTouch(0).fingerId != -1;
    const GuideCommonManagerBase::StepState step = GuideSeam::Get().NowGuideStep();
    if (pressed && step.guideOpenId == kFormationGuide && step.nowStep == kFormationGuideTapStep) {
      GuideSeam::Get().GoNextGuide();
      ShowCard({});
    }
    return;
  }
  if (GuideSeam::Get().NowGuideStep().guideOpenId == kFormationGuide) return;

  Engine::Vector3 point;
  if (mouse) {
    point = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0))
      OnPress(point);
    else if (Engine::Input::GetKeyUp(Engine::KeyCode::Mouse0))
      OnRelease(point);
    else if (Engine::Input::GetMouseButton(0))
      OnHold();
  } else {
    // The last frame of a touch still reports it with phase Ended, so the release is handled
    // before the count falls to 0.
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = _3DClickListener::GetTouch(0);
    if (touch.fingerId == -1) return;
    point = {touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
      case Engine::TouchPhase::Began:
        OnPress(point);
        break;
      case Engine::TouchPhase::Moved:
      case Engine::TouchPhase::Stationary:
        OnHold();
        break;
      case Engine::TouchPhase::Ended:
      // A touch taken away by the system ends like a lifted finger; otherwise the cell would stay
      // in nowDragCell with its drag unfinished.
      case Engine::TouchPhase::Canceled:
        OnRelease(point);
        break;
    }
  }
  // Runs after the handlers: a release has already cleared nowDragCell, so the cell is not moved
  // again after its EndDrag.
  DragFollow(point);
}

// Scales the screen distance by screenRate so that the tap limits mean the same on every
// resolution. At a rate of 0.5, a move of 6 by 8 pixels is 10 long and counts as 5, which is no
// longer below kTapDistance.
float BuZhenScene::PointerDistance(Engine::Vector3 from, Engine::Vector3 to) const {
  VEYRUN_HOTFIX(&BuZhenScene::PointerDistance, this, from, to);
  const float dx = to.x - from.x, dy = to.y - from.y;
  return std::sqrt(dx * dx + dy * dy) * screenRate;
}

// Decides what the gesture is about: an own unit becomes nowDragCell, an enemy unit nowClickEnemy,
// and OnRelease acts on whichever was set. isOverUI describes the press and stays valid until the
// next one, so a press that began on the UI is ignored on release too.
void BuZhenScene::OnPress(Engine::Vector3 point) {
  VEYRUN_HOTFIX(&BuZhenScene::OnPress, this, point);
  UIManager* ui = UIManager::Instance();
  isOverUI = ui && ui->CheckOverUI();
  if (isOverUI) return;
  // Stored before the ray test, because OnRelease measures from here even when the press hit
  // nothing.
  startMousePosition = point;
  Engine::Camera* camera = overlayCamera.Get();
  if (!camera) return;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(point), &hit, kRayLength,
                                Engine::LayerMask::GetMask({"3DObject_1"})))
    return;
  DestroyTargetLine();
  // The card stays for now; OnRelease clears it if the pointer hardly moved.
  if (hit.collider == planeCollider.Get()) return;

  BuZhen3DCell* cell = nullptr;
  bool enemySide = false;
  // The own grid is searched first, and the list that matched tells which side the cell belongs
  // to.
  for (const auto* cells : {&buZhen3DCells, &enemy3DCells}) {
    for (const auto& candidate : *cells)
      if (candidate && candidate->CheckCollider(hit.collider)) {
        cell = candidate.Get();
        break;
      }
    if (cell) {
      enemySide = cells == &enemy3DCells;
      break;
    }
  }
  // Something on the picking layer that belongs to no cell closes the card at once, without
  // waiting for the release.
  if (!cell) {
    if (!MoveGuideRunning()) ShowCard({});
    return;
  }
  if (!cell->HoldsUnit()) return;
  if (enemySide) {
    // Enemy units cannot be dragged; the cell is only remembered so that OnRelease can show its
    // card after a tap.
    nowClickEnemy = cell;
    return;
  }
  nowDragCell = cell;
  cell->StartDrag();
  for (const auto& own : buZhen3DCells) {
    if (!own) continue;
    if (own->objQuad) own->objQuad->SetActive(true);
    if (own->quadInfo) own->quadInfo->SetActive(false);
  }
  for (const auto& enemy : enemy3DCells)
    if (enemy && enemy->quadInfo) enemy->quadInfo->SetActive(false);
}

// Marks the own cells within reach of the dragged one. It runs before DragFollow in the frame, so
// the marks follow the position of the frame before. Several cells can be marked at once, though a
// drop goes to only one.
void BuZhenScene::OnHold() {
  VEYRUN_HOTFIX(&BuZhenScene::OnHold, this);
  BuZhen3DCell* dragged = nowDragCell.Get();
  if (!dragged) return;
  for (const auto& cell : buZhen3DCells)
    if (cell && cell.Get() != dragged) cell->Choose(CellDistance(*cell, *dragged) < kCellReach);
}

// Puts the dragged cell on the ground under the pointer. The limit is measured from the press
// point, not along the path: coming back within it stops the follow, and letting go closer than
// kTapDistance counts as a tap.
void BuZhenScene::DragFollow(Engine::Vector3 point) {
  VEYRUN_HOTFIX(&BuZhenScene::DragFollow, this, point);
  BuZhen3DCell* dragged = nowDragCell.Get();
  if (!dragged || !dragged->HoldsUnit() || PointerDistance(startMousePosition, point) <= kTapDistance) return;
  Engine::Camera* camera = overlayCamera.Get();
  // RayEntersBox needs the centre and size of a box, so with any other kind of collider the
  // dragged cell does not follow.
  auto* ground = dynamic_cast<Engine::BoxCollider*>(planeCollider.Get());
  if (!camera || !ground || !ground->enabled || !ground->gameObject()->activeInHierarchy()) return;
  // Every layer that takes rays: all but "Ignore Raycast".
  const int32_t rayLayers = Engine::LayerMask::kEverything & ~Engine::LayerMask::GetMask({"Ignore Raycast"});
  const int32_t layer = ground->gameObject()->layer();
  // The range is checked first because shifting by a negative count or by 32 and more is
  // undefined.
  if (layer < 0 || layer > 31 || !(static_cast<uint32_t>(rayLayers) & (1u << layer))) return;
  Engine::Ray ray = camera->ScreenPointToRay(point);
  const float length = ray.direction.magnitude();
  // Written as a negated comparison so that a NaN length is turned away together with 0.
  if (!(length > 0)) return;
  // With a unit direction the distances in RayEntersBox are world units, as kRayLength expects.
  ray.direction = ray.direction * (1.0f / length);
  if (Engine::Vector3 at; RayEntersBox(ray, *ground, kRayLength, &at)) dragged->transform()->SetPosition(at);
}

// A running drag is finished before isOverUI is looked at, so a unit picked up on the grid is put
// down properly wherever the pointer ends.
void BuZhenScene::OnRelease(Engine::Vector3 point) {
  VEYRUN_HOTFIX(&BuZhenScene::OnRelease, this, point);
  const float distance = PointerDistance(startMousePosition, point);
  if (BuZhen3DCell* dragged = nowDragCell.Get()) {
    ReleaseDragged(dragged, distance);
    nowDragCell = nullptr;
    return;
  }
  nowDragCell = nullptr;
  if (isOverUI) return;
  DestroyTargetLine();
  if (BuZhen3DCell* enemy = nowClickEnemy.Get()) {
    // Enemy cells show their table unit before a hero, the reverse of the order for own cells in
    // ReleaseDragged.
    if (distance < kTapDistance && !MoveGuideRunning()) ShowCard(CardOf(*enemy, true));
    nowClickEnemy = nullptr;
    return;
  }
  nowClickEnemy = nullptr;
  if (distance < kGroundTapDistance && !MoveGuideRunning()) ShowCard({});
}

// Sorts the release into a tap, a locked formation, a fixed ally or a real drop, in that order;
// the first that applies wins, so a tap shows the card and line even while the formation is
// locked.
void BuZhenScene::ReleaseDragged(BuZhen3DCell* dragged, float distance) {
  VEYRUN_HOTFIX(&BuZhenScene::ReleaseDragged, this, dragged, distance);
  const bool guide = MoveGuideRunning();
  // Anything but a plain drop away from the grid keeps the hero on the formation.
  bool kept = false;
  if (distance < kTapDistance) {
    kept = true;
    if (!guide) {
      ShowTargetLine(dragged);
      ShowCard(CardOf(*dragged, false));
    }
  } else if (XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel);
             battleType == BattleTypeDefine::XUEZHAN && xueZhan && xueZhan->CheckLockBuZhen()) {
    kept = true;
    UIManagerSeam::Get().CreateTipsPanel(kLockedTip);
  } else if (dragged->enemyBuZhenVo) {
    kept = true;
    UIManagerSeam::Get().CreateTipsPanel(kAllyFixedTip);
  } else {
    for (const auto& cell : buZhen3DCells) {
      if (!cell) continue;
      if (cell.Get() == dragged) {
        // Back near its starting place the unit stays, but the search goes on, since another cell
        // may be within reach as well and then takes the drop.
        if ((dragged->transform()->localPosition() - dragged->initPos).magnitude() < kCellReach) kept = true;
        continue;
      }
      if (CellDistance(*cell, *dragged) >= kCellReach) continue;
      // Set before the checks below, so a refused swap leaves the hero on the formation instead of
      // removing it.
      kept = true;
      if (cell->enemyBuZhenVo) {
        UIManagerSeam::Get().CreateTipsPanel(kAllySwapTip);
      } else if (!guide || CheckBuZhenGuidePos(dragged->pos, cell->pos)) {
        // The callback holds Refs and tests them again, so an answer that comes after the scene or
        // a cell is gone does nothing.
        Engine::Ref<BuZhenScene> self(this);
        Engine::Ref<BuZhen3DCell> from(dragged), to(cell.Get());
        WuJinJinJieSkipCheckComponent::CheckChangePos(
            [self, from, to] {
              if (self && from && to) self->Exchange(from.Get(), to.Get());
            },
            nullptr, -1);
      }
      // The first cell in list order within reach takes the drop, not the nearest, so one release
      // asks for at most one exchange.
      break;
    }
  }
  // Taps and refused drops come through here too, so the StartDrag of the press is matched on
  // every release. It has to follow the distance tests, which read the dropped position.
  dragged->EndDrag();
  for (const auto& cell : buZhen3DCells)
    if (cell) cell->Choose(false);
  // The scene does not remove the hero itself; it only announces the drop off the grid. While the
  // move guide runs, nothing is sent.
  if (!kept && !guide && dragged->heroVo)
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick,
                                      Payload::Of(Engine::Ref<HeroVo>(dragged->heroVo.get())));
}

// The callback gets the target's position first: a hero dragged from (0, 1) onto (2, 0) reports 2,
// 0, 0, 1.
void BuZhenScene::Exchange(BuZhen3DCell* dragged, BuZhen3DCell* target) {
  VEYRUN_HOTFIX(&BuZhenScene::Exchange, this, dragged, target);
  if (changePosCallBack) changePosCallBack(target->pos[0], target->pos[1], dragged->pos[0], dragged->pos[1]);
  // Both indices are read before either cell is set up again, or the second InitCell could get the
  // index that has just been moved.
  const int32_t moved = dragged->heroIndex;
  const int32_t former = target->heroIndex;
  target->InitCell(moved);
  dragged->InitCell(former);
  // Comes after both InitCell calls, because the line is worked out from the duties the cells hold
  // now.
  ShowTargetLine(target);
  PlaySound("UI/11-bdzz");
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenUpdate, Payload(false));
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenChangeEnd, Payload());
}

// Works out which position the unit would go for and loads the line towards it. A cell without a
// duty (-1), or a scene without enemy data, leaves the present line as it is.
void BuZhenScene::ShowTargetLine(BuZhen3DCell* cell) {
  VEYRUN_HOTFIX(&BuZhenScene::ShowTargetLine, this, cell);
  if (!cell) return;
  const int32_t duty = cell->GetThisPosHeroDuty();
  if (duty == -1 || (!staticBattleEnemyVo && !pvpRoleVo)) return;
  DestroyTargetLine();

  std::vector<FormationFighter> own;
  for (const auto& c : buZhen3DCells)
    if (c)
      if (const int32_t d = c->GetThisPosHeroDuty(); d != -1) own.push_back({c->pos[0], c->pos[1], d});
  std::vector<FormationFighter> enemies;
  for (const UnitEntry& e : enemyPoses) enemies.push_back({e.x, e.y, e.duty});
  bool leaps = false;
  const FormationCell target =
      AITool::GetShowPosWhenHeroBuZhen(duty == 3, FormationCell{cell->pos[0], cell->pos[1]}, enemies, own, leaps);

  // Remembered for the arrival: if lineGeneration_ has changed by then, the loaded object is
  // destroyed instead of shown.
  const uint32_t generation = lineGeneration_;
  Engine::Ref<BuZhenScene> self(this);
  Engine::Ref<BuZhen3DCell> from(cell);
  const Pos to{target.x, target.y};
  Tools::CreateGameObjectAsync2(
      BuZhenTargetLine::kPrefabPath, transform(), {}, Engine::Vector3::one(),
      [self, from, to, generation](Engine::GameObject* object, Assets::AssetHandlePtr handle) {
        BuZhenScene* scene = self.Get();
        // With the scene gone nobody else would own the object or its handle, so both are given up
        // here.
        if (!scene) {
          if (object) Engine::Object::Destroy(object);
          if (handle) handle->Release();
          return;
        }
        // Handed to the scene before the checks below, so the paths that drop the object have no
        // handle left to release.
        if (handle) scene->assetHandles.push_back(std::move(handle));
        if (!object) return;
        BuZhenTargetLine* line = object->GetComponent<BuZhenTargetLine>();
        // Removed (or replaced) while it loaded, or no line in the asset.
        if (generation != scene->lineGeneration_ || !from || !line) {
          if (!line) Engine::Debug::LogError("BuZhenScene: the target line asset has no BuZhenTargetLine");
          Engine::Object::Destroy(object);
          return;
        }
        scene->targetLine = line;
        // The start is read on arrival, so the line begins where the cell stands then, not where
        // it stood at the request.
        line->Create(from->transform()->position(), scene->GridPoint(to));
      });

  // Done at once, without waiting for the line to load. The landing position can lie on either
  // grid; the enemy grid is asked first.
  if (leaps) {
    BuZhen3DCell* landing = EnemyCellAt(to);
    if (!landing) landing = OwnCellAt(to);
    if (landing) {
      if (landing->objQuad) landing->objQuad->SetActive(true);
      landing->Choose(true);
    }
  }
}

bool BuZhenScene::MoveGuideRunning() const {
  VEYRUN_HOTFIX(&BuZhenScene::MoveGuideRunning, this);
  const BuZhenMoveGuide* guide = buZhenMoveGuide.Get();
  return guide && guide->Running();
}

bool BuZhenScene::CheckBuZhenGuide() const {
  VEYRUN_HOTFIX(&BuZhenScene::CheckBuZhenGuide, this);
  return MoveGuideRunning();
}

// The direction counts: the reverse of the recorded move does not match. Without a record no move
// matches, so a running guide then lets no exchange through.
bool BuZhenScene::CheckBuZhenGuidePos(std::array<int32_t, 2> start, std::array<int32_t, 2> end) const {
  VEYRUN_HOTFIX(&BuZhenScene::CheckBuZhenGuidePos, this, start, end);
  const BuZhenMoveGuide* guide = buZhenMoveGuide.Get();
  const StaticBuZhenGuideVo* record = guide ? guide->staticBuZhenGuideVo.get() : nullptr;
  if (!record) return false;
  return start == Pos{record->startPos.x, record->startPos.y} && end == Pos{record->endPos.x, record->endPos.y};
}

}  // namespace Veyrun
