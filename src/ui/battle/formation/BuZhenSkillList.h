#pragma once
// The three main-skill slots of the edited formation and the list of skills that can go in them.
// A slot is dragged onto another to swap the two skills (one request); a tap on a filled or
// empty slot opens the drawer's skill tab. A list cell shows the skill's rank and, when the
// formation carries it, its slot number; a tap on it is raised as BuZhenSkillCellClick.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class Texture;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class InstallScope;
class BuZhenSkillCell;
struct StaticSkillVo;

// One main-skill slot: entry `index` of the edited formation's skill ids.
class BuZhenSkillCell : public Engine::Behaviour {
 public:
  using CellCallBack = std::function<void(BuZhenSkillCell&)>;
  // Distance below which a dragged slot takes another slot's place.
  static constexpr float kSnapDistance = 60;

  // Authored.
  int32_t index = 0;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objAdd;
  Engine::Ref<Engine::GameObject> objUp;
  Engine::Ref<Engine::GameObject> objLock;
  Engine::Ref<Engine::GameObject> objMoveTip;
  Engine::Ref<Ui::TweenPosition> tp;

  // Run time.
  Engine::Vector3 startPos;
  bool playingForward = false;
  std::optional<SkillMainLevelVo> skillMainLevelVo;
  const StaticSkillVo* staticMainSkillVo = nullptr;
  std::vector<SkillMainLevelVo> skillList;
  std::function<void()> onCellClick;
  CellCallBack callBack;
  CellCallBack callBackDragging;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows entry `index` of the edited formation's skills; a locked slot keeps its lock.
  void UpdateView(const std::vector<SkillMainLevelVo>& skills, std::function<void()> onClick);
  void Lock(bool lock);
  bool locked() const { return locked_; }
  // Tweens the slot from where it is to `to` (local).
  void PlayMoving(Engine::Vector3 to);
  // Back at its home, tween stopped, drop hint hidden.
  void GoHome();
  void PlayUpEft();

  void OnTap(Engine::GameObject* tapped);
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();

 private:
  void RaiseDepth(int by);
  bool locked_ = false;
  bool homeKnown_ = false;
};

// One owned main skill in the list.
class BuZhenSkillListCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Ui::Label> txtIndex;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtWeiJie;

  std::optional<SkillMainLevelVo> skillLevelVo;
  std::function<void(const SkillMainLevelVo&)> callBack;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;
  void Create(std::optional<SkillMainLevelVo> skill, std::function<void(const SkillMainLevelVo&)> onClick);
  void ShowView();
  void OnTap(Engine::GameObject* tapped);
};

// Four skills of the list (empty where the row is short) and the tap callback.
struct BuZhenSkillRow {
  std::vector<std::optional<SkillMainLevelVo>> skills;
  std::function<void(const SkillMainLevelVo&)> onClick;
};

class BuZhenSkillListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/BuZhenSkillListBar";
  static constexpr int kPerRow = 4;

  // Authored: cell0 … cell3.
  std::vector<Engine::Ref<BuZhenSkillListCell>> cells;

  void Create(const Payload& data) override;
  static Prefab::Node Describe();
};

// The three main-skill slots and the skills that can go in them.
class BuZhenSkillList : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 3;
  // The opened button that unlocks the slots.
  static constexpr int32_t kSlotsButton = 1;

  // The skills on offer; a mode may set its own list. Empty at a redraw: the player's learned
  // main skills are taken.
  std::vector<SkillMainLevelVo> skillList;
  // Per slot the skill it holds, or none.
  std::vector<std::optional<SkillMainLevelVo>> cells;
  int32_t battleType = 0;
  std::function<void()> onCellTap;

  // Authored.
  std::vector<Engine::Ref<BuZhenSkillCell>> slots;
  Engine::Ref<EndlessScrollView> scrollView;

  // Run time.
  bool initedGuide = false;
  bool playingForward = false;

  void Awake() override;

  // Stores the tap callback (passed to the slots) and redraws.
  void Refresh(std::function<void()> onTap);
  void ShowView();
  // The skills the slots and the list show: `skillList`, else the learned ones.
  std::vector<SkillMainLevelVo> OfferedSkills() const;
  void ClickSkillCell(const SkillMainLevelVo& skill);
  void OnMoveSkill(BuZhenSkillCell& dropped);
  void OnDragSkill(BuZhenSkillCell& dragged);

  // The list's node, the component bound to the owner's `field`.
  template <class Owner>
  static Prefab::Node Describe(Engine::Ref<BuZhenSkillList> Owner::*field) {
    return Prefab::Node("BuZhenSkillList").Add(Prefab::Script<BuZhenSkillList>(), field).Children(Parts());
  }
  static std::vector<Prefab::Node> Parts();
  // Registers the list's row template.
  static void Install(InstallScope& scope);

 private:
  // The locks hold while button 1 is closed, redraw after redraw.
  void ApplyLocks();
  void Swap(int32_t a, int32_t b);
  std::set<int32_t> loggedNotOffered_;
  std::set<int32_t> loggedNoCost_;
};

}  // namespace Veyrun
