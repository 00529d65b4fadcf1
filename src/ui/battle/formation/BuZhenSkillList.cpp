/*
 * Shows and edits the main skills of the formation being edited: a strip of draggable slots above
 * a scrolling list of the skills on offer. The skill ids live in the model's nowTempBuZhenVo, and
 * slots and list cells look them up again when they are redrawn. Refresh stores the tap callback
 * and goes into ShowView, which settles the offered skills, updates the slots, applies the locks
 * and rebuilds the rows. A drag goes from a slot's listeners through the callbacks set in Awake to
 * OnDragSkill and OnMoveSkill. A drop near another slot leads to Swap, which changes the ids,
 * sends them and redraws.
 */
#include "ui/battle/formation/BuZhenSkillList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using Engine::Debug;

constexpr const char* kTipLocked = "当前阵容已锁定，产生巅峰三十二强后解锁。";
// Added to the widget depths of a slot when its drag starts and taken off again when it ends, so
// the slot is drawn above its neighbours meanwhile.
constexpr int kDragDepth = 10;

BuZhenModel* Formations() { return ModelOf(&ModelSet::buZhenModel); }

// The edited formation's skill ids, always three entries long.
std::vector<int32_t>* EditedSkills() {
  // Null when there is no model or no edited formation, which callers must check. The result
  // points into the model, so writing through it edits the formation itself.
  BuZhenModel* model = Formations();
  if (!model || !model->nowTempBuZhenVo) return nullptr;
  std::vector<int32_t>& skills = model->nowTempBuZhenVo->skills;
  // Padding happens in the model's own vector, with 0 standing for an empty slot: {7} becomes {7,
  // 0, 0}. A longer list is left as it is. Callers that index up to kSlots - 1 rely on this.
  if (skills.size() < BuZhenSkillList::kSlots) skills.resize(BuZhenSkillList::kSlots, 0);
  return &skills;
}

// The row depends on both template id and level, so it has to be looked up again after a level
// change. Null also covers tables that are not there yet.
const StaticSkillVo* MainSkillRow(const SkillMainLevelVo& skill) {
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticMainSkillPool) return nullptr;
  return tables->staticMainSkillPool->GetStaticDataVo(skill.templateId, skill.level);
}

// Its lLevel and sLevel make up the rank text of a list cell.
const StaticMainSkillCostVo* CostRow(const SkillMainLevelVo& skill) {
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticMainSkillCostPool) return nullptr;
  return tables->staticMainSkillCostPool->GetStaticDataVoByLevel(skill.templateId, skill.level);
}

// Returns a pointer into `skills`, valid only while that vector lives unchanged. With duplicate
// ids the first entry wins.
const SkillMainLevelVo* Offered(const std::vector<SkillMainLevelVo>& skills, int32_t id) {
  auto found = std::find_if(skills.begin(), skills.end(), [id](const SkillMainLevelVo& s) { return s.templateId == id; });
  return found == skills.end() ? nullptr : &*found;
}

// Leaves z out, so only the on-screen offset counts: (0, 0) and (30, 40) are 50 apart, which is
// inside the snap distance of 60.
float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Loads the skill icon into `target`; the handle joins `handles` while `owner` lives.
template <class Owner>
void LoadSkillIcon(Owner* owner, const std::string& icon, Engine::Ref<Ui::Texture> Owner::*target) {
  // Cleared before the load starts, so the previous skill's icon does not stay up while the new
  // one loads, or for good when `icon` is empty.
  if (Ui::Texture* texture = (owner->*target).Get()) texture->mainTexture.clear();
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (icon.empty() || !assets) return;
  const std::string path = ResourcePathStartDefine::GetSkillIcon(icon);
  // The load may finish after the owner is destroyed, so the callback holds a Ref and asks it
  // again instead of keeping the raw pointer.
  Engine::Ref<Owner> self(owner);
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [self, path, target](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          Owner* alive = self.Get();
                          if (!alive) {
                            // With the owner gone its OnDestroy can no longer release this handle,
                            // so it is released here.
                            if (handle) handle->Release();
                            return;
                          }
                          // Stored even when no asset came with it; the owner's OnDestroy releases
                          // all the stored handles together.
                          if (handle) alive->assetHandles.push_back(handle);
                          if (asset)
                            if (Ui::Texture* texture = (alive->*target).Get()) texture->mainTexture = path;
                        }));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BuZhenSkillCell

void BuZhenSkillCell::Awake() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::Awake, this);
  ShowObject(objMoveTip, false);
  ShowObject(objLock, false);
}

void BuZhenSkillCell::Start() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::Start, this);
  // Home is read once, before the listeners below let a drag move the slot. Snap distances are
  // measured to startPos and GoHome returns to it, so a position taken in mid-drag would shift
  // both.
  if (!homeKnown_) {
    startPos = gameObject()->transform()->localPosition();
    homeKnown_ = true;
  }
  Ui::EventListener* listener = Ui::EventListener::Get(gameObject());
  // The listeners hold a Ref, so an event that arrives after the cell is gone does nothing.
  Engine::Ref<BuZhenSkillCell> self(this);
  listener->onClick = [self](Engine::GameObject* go) {
    if (BuZhenSkillCell* cell = self.Get()) cell->OnTap(go);
  };
  listener->onDragStart = [self](Engine::GameObject*) {
    if (BuZhenSkillCell* cell = self.Get()) cell->OnDragStart();
  };
  listener->onDrag = [self](Engine::GameObject*, Engine::Vector2 delta) {
    if (BuZhenSkillCell* cell = self.Get()) cell->OnDrag(delta);
  };
  listener->onDragEnd = [self](Engine::GameObject*) {
    if (BuZhenSkillCell* cell = self.Get()) cell->OnDragEnd();
  };
}

void BuZhenSkillCell::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

void BuZhenSkillCell::UpdateView(const std::vector<SkillMainLevelVo>& skills, std::function<void()> onClick) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::UpdateView, this, skills, onClick);
  skillList = skills;
  onCellClick = std::move(onClick);
  const std::vector<int32_t>* ids = EditedSkills();
  // A missing formation or an index out of range counts as id 0, an empty slot. With ids {5, 0,
  // 9}, index 2 gives 9 and index 3 gives 0.
  const int32_t id = ids && index >= 0 && index < static_cast<int32_t>(ids->size()) ? (*ids)[index] : 0;
  // Points into the member copy made above, so skillList must not change before the end of this
  // method.
  const SkillMainLevelVo* offered = id != 0 ? Offered(skillList, id) : nullptr;
  // An id the list does not offer shows as an empty slot (the list logs it).
  if (offered) {
    // Compared before skillMainLevelVo is overwritten. A redraw with the same id and level keeps
    // the icon, while level 4 to 5 loads it again, as the table row may differ. A slot that was
    // empty in between also counts as changed.
    const bool same = skillMainLevelVo && skillMainLevelVo->templateId == offered->templateId &&
                      skillMainLevelVo->level == offered->level;
    skillMainLevelVo = *offered;
    staticMainSkillVo = MainSkillRow(*offered);
    if (!same) LoadSkillIcon(this, staticMainSkillVo ? staticMainSkillVo->icon : std::string(), &BuZhenSkillCell::imgIcon);
  } else {
    skillMainLevelVo.reset();
    staticMainSkillVo = nullptr;
  }
  // An empty slot hides the icon object but leaves its texture alone; the next skill to arrive
  // counts as changed and clears it.
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(offered != nullptr);
  // At most one of the two marks is on, and neither while the slot is locked. OnTap reads these
  // marks to decide whether a tap counts.
  ShowObject(objUp, offered && !locked_);
  ShowObject(objAdd, !offered && !locked_);
  ShowObject(objLock, locked_);
}

void BuZhenSkillCell::Lock(bool lock) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::Lock, this, lock);
  // Set before the redraw below, because UpdateView picks the marks by locked_.
  locked_ = lock;
  if (lock) {
    ShowObject(objLock, true);
    ShowObject(objUp, false);
    ShowObject(objAdd, false);
  } else {
    ShowObject(objLock, false);
    // Which mark comes back depends on whether the slot holds a skill, so unlocking redraws from
    // the stored list and callback. A copy is passed because UpdateView assigns its argument to
    // skillList.
    UpdateView(std::vector<SkillMainLevelVo>(skillList), onCellClick);
  }
}

void BuZhenSkillCell::PlayMoving(Engine::Vector3 to) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::PlayMoving, this, to);
  Ui::TweenPosition* tween = tp.Get();
  // Without a tween the slot jumps straight to its target.
  if (!tween) {
    gameObject()->transform()->SetLocalPosition(to);
    return;
  }
  tween->Stop();
  // Starts from the present position, so a slot turned back halfway does not jump. Both ends are
  // set before the rewind, which would otherwise use those of the last move.
  tween->from = gameObject()->transform()->localPosition();
  tween->to = to;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void BuZhenSkillCell::GoHome() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::GoHome, this);
  // Stopped first, or a move still running would carry the slot away from home again.
  if (Ui::TweenPosition* tween = tp.Get()) tween->Stop();
  gameObject()->transform()->SetLocalPosition(startPos);
  ShowObject(objMoveTip, false);
}

void BuZhenSkillCell::PlayUpEft() { VEYRUN_HOTFIX(&BuZhenSkillCell::PlayUpEft, this); }

void BuZhenSkillCell::OnTap(Engine::GameObject* tapped) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::OnTap, this, tapped);
  if (tapped != gameObject()) return;
  // A locked slot shows neither mark, so its taps are dropped here without a separate lock check.
  const bool marked = (objAdd && objAdd->activeSelf()) || (objUp && objUp->activeSelf());
  if (marked && onCellClick) onCellClick();
}

void BuZhenSkillCell::RaiseDepth(int by) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::RaiseDepth, this, by);
  // Inactive children are shifted too, so a mark that is switched on or off during the drag still
  // ends at its old depth. Adding the same amount to all keeps their order: 3 and 5 become 13 and
  // 15.
  for (Ui::Widget* widget : gameObject()->GetComponentsInChildren<Ui::Widget>(true)) widget->depth += by;
}

void BuZhenSkillCell::OnDragStart() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::OnDragStart, this);
  RaiseDepth(kDragDepth);
}

void BuZhenSkillCell::OnDrag(Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&BuZhenSkillCell::OnDrag, this, delta);
  // An empty slot does not follow the finger and reports nothing to the list.
  if (!skillMainLevelVo) return;
  UIManager* ui = UIManager::Instance();
  // Turns the screen delta into local units: 30 pixels at scale 1.5 move the slot by 20. Without a
  // UI manager or a positive scale, 1 is used, which also avoids dividing by zero.
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  Engine::Transform* t = gameObject()->transform();
  t->SetLocalPosition(t->localPosition() + Engine::Vector3(delta.x / scale, delta.y / scale, 0));
  // Called after the move, since the list reads the slot's new position.
  if (callBackDragging) callBackDragging(*this);
}

void BuZhenSkillCell::OnDragEnd() {
  VEYRUN_HOTFIX(&BuZhenSkillCell::OnDragEnd, this);
  // Comes before the check for an empty slot, because OnDragStart raised that slot as well.
  RaiseDepth(-kDragDepth);
  if (!skillMainLevelVo) return;
  if (callBack) callBack(*this);
  playingForward = false;
}

// ---------------------------------------------------------------------------------------------
// BuZhenSkillListCell

void BuZhenSkillListCell::Start() {
  VEYRUN_HOTFIX(&BuZhenSkillListCell::Start, this);
  Engine::Ref<BuZhenSkillListCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (BuZhenSkillListCell* cell = self.Get()) cell->OnTap(clicked);
  });
}

void BuZhenSkillListCell::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenSkillListCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

void BuZhenSkillListCell::Create(std::optional<SkillMainLevelVo> skill,
                                 std::function<void(const SkillMainLevelVo&)> onClick) {
  VEYRUN_HOTFIX(&BuZhenSkillListCell::Create, this, skill, onClick);
  skillLevelVo = std::move(skill);
  callBack = std::move(onClick);
  // Reads the two members just stored, so they have to be set first.
  ShowView();
}

void BuZhenSkillListCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhenSkillListCell::ShowView, this);
  // No skill and a skill without a table row are treated alike: the whole cell is hidden and keeps
  // its place in the row empty.
  const StaticSkillVo* row = skillLevelVo ? MainSkillRow(*skillLevelVo) : nullptr;
  gameObject()->SetActive(row != nullptr);
  if (!row) return;
  LoadSkillIcon(this, row->icon, &BuZhenSkillListCell::imgIcon);
  if (Ui::Label* name = txtName.Get()) name->text = row->name;
  // Without a cost row the rank stays unlabelled (the list logs it).
  if (Ui::Label* rank = txtWeiJie.Get()) {
    const StaticMainSkillCostVo* cost = CostRow(*skillLevelVo);
    // The text is the name of lLevel followed by sLevel: a name X with sLevel 2 gives "(X级+2)".
    rank->text = cost ? "(" + AITool::GetWeiJie(cost->lLevel) + "级+" + std::to_string(cost->sLevel) + ")" : "";
  }
  const std::vector<int32_t>* ids = EditedSkills();
  // Without a formation `at` is a default iterator that must not be compared; inFormation tests
  // `ids` first for that reason.
  const auto at = ids ? std::find(ids->begin(), ids->end(), skillLevelVo->templateId) : decltype(ids->begin()){};
  const bool inFormation = ids && at != ids->end();
  ShowObject(objSelect, inFormation);
  // Slot numbers shown to the player start at 1: in {5, 0, 9}, skill 9 is at offset 2 and gets
  // "3".
  if (inFormation)
    if (Ui::Label* slot = txtIndex.Get()) slot->text = std::to_string(at - ids->begin() + 1);
}

void BuZhenSkillListCell::OnTap(Engine::GameObject* tapped) {
  VEYRUN_HOTFIX(&BuZhenSkillListCell::OnTap, this, tapped);
  // A cell without a skill or callback ignores the tap.
  if (tapped != gameObject() || !skillLevelVo || !callBack) return;
  callBack(*skillLevelVo);
}

// ---------------------------------------------------------------------------------------------
// BuZhenSkillListBar

void BuZhenSkillListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&BuZhenSkillListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // Null when the payload holds another type; the error is logged and all cells are then emptied.
  const BuZhenSkillRow* row = data.As<BuZhenSkillRow>();
  if (!row) Debug::LogError("BuZhenSkillListBar: row data that is no row of main skills; the row is empty");
  // Goes over all the cells, not just the row's skills, so a cell with no entry of its own is
  // cleared instead of keeping an earlier skill.
  for (size_t k = 0; k < cells.size(); ++k)
    if (BuZhenSkillListCell* cell = cells[k].Get())
      cell->Create(row && k < row->skills.size() ? row->skills[k] : std::nullopt,
                   row ? row->onClick : nullptr);
}

Prefab::Node BuZhenSkillListBar::Describe() {
  VEYRUN_HOTFIX(&BuZhenSkillListBar::Describe);
  using namespace Prefab;
  using C = BuZhenSkillListCell;
  // One description repeated kPerRow times, each copy joining `cells` in order; entry k of a row
  // goes to cell k.
  Node cell = Node("cell")
                  .Add(Script<C>(), &BuZhenSkillListBar::cells)
                  .Add(BoxCollider({120, 150, 0}))
                  .Children({
                      Node("imgIcon").Add(Texture().Size(100, 100), &C::imgIcon),
                      Node("objSelect").Bind(&C::objSelect).Children({
                          Node("txtIndex").At(40, 40).Add(Label(), &C::txtIndex),
                      }),
                      Node("txtName").At(0, -60).Add(Label(), &C::txtName),
                      Node("txtWeiJie").At(0, -85).Add(Label(), &C::txtWeiJie),
                  })
                  .Repeat(kPerRow);
  // The width is four columns of 140, and the columns run from -210 to 210 around the middle. A
  // change to kPerRow or the column width has to change 560 and -210 too.
  return Node("BuZhenSkillListBar")
      .Add(Widget().Size(560, 180), &EndlessScrollBar::widget)
      .Add(Script<BuZhenSkillListBar>())
      .Children({Node("cells").At(-210, 0).Add(Grid(140, 180, kPerRow)).Children({std::move(cell)})});
}

// ---------------------------------------------------------------------------------------------
// BuZhenSkillList

void BuZhenSkillList::Awake() {
  VEYRUN_HOTFIX(&BuZhenSkillList::Awake, this);
  Engine::Ref<BuZhenSkillList> self(this);
  for (size_t i = 0; i < slots.size(); ++i) {
    BuZhenSkillCell* slot = slots[i].Get();
    if (!slot) continue;
    // Slots only report drags; the list decides what they mean, because a swap involves two slots.
    // The Ref keeps a late report from reaching a destroyed list.
    slot->callBack = [self](BuZhenSkillCell& cell) {
      if (BuZhenSkillList* list = self.Get()) list->OnMoveSkill(cell);
    };
    slot->callBackDragging = [self](BuZhenSkillCell& cell) {
      if (BuZhenSkillList* list = self.Get()) list->OnDragSkill(cell);
    };
  }
}

void BuZhenSkillList::Refresh(std::function<void()> onTap) {
  VEYRUN_HOTFIX(&BuZhenSkillList::Refresh, this, onTap);
  onCellTap = std::move(onTap);
  ShowView();
  initedGuide = true;
}

std::vector<SkillMainLevelVo> BuZhenSkillList::OfferedSkills() const {
  VEYRUN_HOTFIX(&BuZhenSkillList::OfferedSkills, this);
  // A list set from outside wins. Otherwise the open skills are copied, null entries are skipped,
  // and a missing model gives an empty list.
  if (!skillList.empty()) return skillList;
  std::vector<SkillMainLevelVo> open;
  if (SkillMainModel* skills = ModelOf(&ModelSet::skillMainModel))
    for (const SkillMainModel::Skill& skill : skills->GetOpenSkillVos())
      if (skill) open.push_back(*skill);
  return open;
}

void BuZhenSkillList::ShowView() {
  VEYRUN_HOTFIX(&BuZhenSkillList::ShowView, this);
  // Kept from here on: the one-key fill picks its skills from this list.
  if (skillList.empty()) skillList = OfferedSkills();
  // The slots and the rows are drawn from this one copy. If nothing was on offer, skillList is
  // still empty and the next redraw asks again.
  const std::vector<SkillMainLevelVo> offered = skillList;
  // Reset to empty first, so a slot that lost its skill does not keep the old entry.
  cells.assign(kSlots, std::nullopt);
  if (const std::vector<int32_t>* ids = EditedSkills()) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const int32_t id = (*ids)[slot];
      // An empty slot is normal and is not logged.
      if (id == 0) continue;
      // An id not on offer leaves its entry empty. insert().second is true only the first time, so
      // repeated redraws log each such id once.
      if (const SkillMainLevelVo* skill = Offered(offered, id))
        cells[slot] = *skill;
      else if (loggedNotOffered_.insert(id).second)
        Debug::LogError("BuZhenSkillList: the formation's main skill " + std::to_string(id) +
                        " is not among the skills on offer; its slot shows empty");
    }
  }
  for (const auto& ref : slots)
    if (BuZhenSkillCell* slot = ref.Get()) slot->UpdateView(offered, onCellTap);
  // Runs after the slots got the new list and callback, because unlocking one redraws it from what
  // it has stored.
  ApplyLocks();

  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  Engine::Ref<BuZhenSkillList> self(this);
  auto onClick = [self](const SkillMainLevelVo& skill) {
    if (BuZhenSkillList* owner = self.Get()) owner->ClickSkillCell(skill);
  };
  // Read before Remove empties the list and restored after Init, so a redraw, such as the one
  // after a swap, keeps the scroll position.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Six skills give rows starting at 0 and 4, the second with two skills and two empty places.
  // Without skills no row is added.
  for (size_t start = 0; start < offered.size(); start += BuZhenSkillListBar::kPerRow) {
    BuZhenSkillRow row;
    row.onClick = onClick;
    for (size_t k = start; k < start + BuZhenSkillListBar::kPerRow; ++k) {
      if (k >= offered.size()) {
        // Short rows are filled up, so each row carries exactly kPerRow entries.
        row.skills.emplace_back(std::nullopt);
        continue;
      }
      const SkillMainLevelVo& skill = offered[k];
      // Checked only for skills that have a skill row, since the others are not shown at all.
      // Logged once per template id, whatever the level.
      if (MainSkillRow(skill) && !CostRow(skill) && loggedNoCost_.insert(skill.templateId).second)
        Debug::LogError("BuZhenSkillList: main skill " + std::to_string(skill.templateId) +
                        " has no cost row at level " + std::to_string(skill.level) + "; its rank stays unlabelled");
      row.skills.emplace_back(skill);
    }
    list->AddChild(BuZhenSkillListBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  list->Init();
  list->MoveToOffset(offset);
}

void BuZhenSkillList::ApplyLocks() {
  VEYRUN_HOTFIX(&BuZhenSkillList::ApplyLocks, this);
  OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  // A missing model counts as not opened, so the slots stay locked.
  const bool opened =
      open && std::find(open->openBtns.begin(), open->openBtns.end(), kSlotsButton) != open->openBtns.end();
  // While closed, each slot is locked again on each redraw. Once opened, only slots still locked
  // are unlocked, which spares the rest a second UpdateView.
  for (auto ref = slots.rbegin(); ref != slots.rend(); ++ref)
    if (BuZhenSkillCell* slot = ref->Get(); slot && (!opened || slot->locked())) slot->Lock(!opened);
}

void BuZhenSkillList::ClickSkillCell(const SkillMainLevelVo& skill) {
  VEYRUN_HOTFIX(&BuZhenSkillList::ClickSkillCell, this, skill);
  // Matches against what the slots showed at the last redraw, not against the ids in the model.
  for (const auto& ref : slots)
    if (BuZhenSkillCell* slot = ref.Get(); slot && slot->skillMainLevelVo &&
                                           slot->skillMainLevelVo->templateId == skill.templateId)
      slot->PlayUpEft();
  // The tap changes no skill in this method; it only passes the tapped skill on to whoever
  // listens.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenSkillCellClick, Payload::Of(skill));
}

void BuZhenSkillList::OnDragSkill(BuZhenSkillCell& dragged) {
  VEYRUN_HOTFIX(&BuZhenSkillList::OnDragSkill, this, dragged);
  const Engine::Vector3 at = dragged.gameObject()->transform()->localPosition();
  for (const auto& ref : slots) {
    BuZhenSkillCell* other = ref.Get();
    if (!other || other == &dragged) continue;
    // Measured to the other slot's home, not to where it is now, so its own move aside cannot
    // change the result.
    const float distance = PlaneDistance(other->startPos, at);
    // A slot that moved aside returns once the dragged one is more than 60 away. Slot 0 dragged to
    // x = 100 is 50 from slot 2's home at 150, so slot 2 moves to -150; back at x = 80 the
    // distance is 70 and it returns. The flag makes each crossing start one tween instead of one
    // per drag event, and at exactly 60 nothing changes.
    if (other->playingForward && distance > BuZhenSkillCell::kSnapDistance) {
      other->PlayMoving(other->startPos);
      other->playingForward = false;
      playingForward = false;
    } else if (!other->playingForward && distance < BuZhenSkillCell::kSnapDistance) {
      other->PlayMoving(dragged.startPos);
      other->playingForward = true;
      playingForward = true;
    }
  }
  // Runs after the loop above so that it uses the updated flag: the hints on the other slots go
  // off when one has moved aside.
  for (const auto& ref : slots)
    if (BuZhenSkillCell* other = ref.Get(); other && other != &dragged) ShowObject(other->objMoveTip, !playingForward);
}

void BuZhenSkillList::OnMoveSkill(BuZhenSkillCell& dropped) {
  VEYRUN_HOTFIX(&BuZhenSkillList::OnMoveSkill, this, dropped);
  // Ends the preview for all slots, the dropped one included. The flags must be cleared too, or
  // the next drag would take a slot at home for one that has moved.
  auto allHome = [this] {
    for (const auto& ref : slots)
      if (BuZhenSkillCell* slot = ref.Get()) {
        slot->GoHome();
        slot->playingForward = false;
      }
    playingForward = false;
  };
  XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel);
  // A locked formation in this battle type refuses the drop before any swap is asked for, and the
  // player gets a tip.
  if (battleType == BattleTypeDefine::XUEZHAN && xueZhan && xueZhan->CheckLockBuZhen()) {
    allHome();
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kTipLocked);
    return;
  }
  const Engine::Vector3 at = dropped.gameObject()->transform()->localPosition();
  Engine::Ref<BuZhenSkillList> self(this);
  // The callback below takes the two indexes and a Ref rather than the slots, so it does not
  // depend on them if it runs later.
  const int32_t from = dropped.index;
  for (const auto& ref : slots) {
    BuZhenSkillCell* other = ref.Get();
    // Uses the same distance as the preview, with exactly 60 counting as a miss. Homes are 150
    // apart, more than twice 60, so a drop can hit one slot at most.
    if (!other || other == &dropped || PlaneDistance(other->startPos, at) >= BuZhenSkillCell::kSnapDistance) continue;
    const int32_t to = other->index;
    WuJinJinJieSkipCheckComponent::CheckChangePos(
        [self, from, to] {
          if (BuZhenSkillList* list = self.Get()) list->Swap(from, to);
        },
        nullptr, -1);
  }
  // Slots go home whether or not a swap was asked for: a swap exchanges the skills, while the
  // slots keep their places and indexes.
  allHome();
}

void BuZhenSkillList::Swap(int32_t a, int32_t b) {
  VEYRUN_HOTFIX(&BuZhenSkillList::Swap, this, a, b);
  std::vector<int32_t>* ids = EditedSkills();
  BuZhenModel* model = Formations();
  // Out-of-range indexes are dropped before they reach the vector.
  if (!ids || !model || a < 0 || b < 0 || a >= kSlots || b >= kSlots) return;
  // Slot 0 dropped on slot 2 turns {5, 0, 9} into {9, 0, 5}; an empty target just moves its 0. The
  // packet call takes no ids, so the model has to hold the new order before it.
  std::swap((*ids)[a], (*ids)[b]);
  model->SendChangeSkillPacket();
  // Slots and list numbers are drawn from the ids, so both show the new order only after this.
  ShowView();
}

std::vector<Prefab::Node> BuZhenSkillList::Parts() {
  VEYRUN_HOTFIX(&BuZhenSkillList::Parts);
  using namespace Prefab;
  using C = BuZhenSkillCell;
  std::vector<Node> slotNodes;
  // Places the slots at x = -150, 0 and 150, with `index` matching the position in the skill ids.
  // The spacing has to stay above twice kSnapDistance, or one drop could hit two slots. The tween
  // starts paused and waits for PlayMoving.
  for (int i = 0; i < kSlots; ++i)
    slotNodes.push_back(Node("BuZhenSkillCell" + std::to_string(i))
                            .At(-150 + 150.0f * static_cast<float>(i), 0)
                            .Add(Script<C>([i](C& cell) { cell.index = i; }), &BuZhenSkillList::slots)
                            .Add(BoxCollider({120, 120, 0}))
                            .Add(TweenPosition().Duration(0.1f).Paused(), &C::tp)
                            .Children({
                                Node("imgIcon").Add(Texture().Size(100, 100), &C::imgIcon),
                                Node("objAdd").Add(Sprite().Size(60, 60)).Bind(&C::objAdd),
                                Node("objUp").Add(Sprite().Size(120, 120)).Bind(&C::objUp),
                                Node("objLock").Add(Sprite().Size(60, 60)).Bind(&C::objLock),
                                Node("objMoveTip").Add(Sprite().Size(120, 120)).Bind(&C::objMoveTip),
                            }));
  std::vector<Node> parts;
  // All slots share this parent, which is why their local positions can be compared during a drag.
  parts.push_back(Node("slots").At(0, 240).Children(std::move(slotNodes)));
  // The clip region is 360 high, room for two rows of 180, and 600 wide around a bar of 560.
  parts.push_back(Node("scrollView")
              .At(0, -60)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 600, 360});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &BuZhenSkillList::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}));
  return parts;
}

void BuZhenSkillList::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BuZhenSkillList::Install, scope);
  // ShowView adds its rows by this same path, so the template has to be registered before the
  // first redraw.
  Prefab::Register(scope, BuZhenSkillListBar::kPrefabPath, BuZhenSkillListBar::Describe);
}

}  // namespace Veyrun
