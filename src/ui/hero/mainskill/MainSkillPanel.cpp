/*
 * Builds both skill lists and keeps them current. Start subscribes the screen to the skill reply
 * and calls Show, which later replies call again. Each Show takes a fresh list from AllSkills,
 * lets GuideSpecialFunc reorder it and has Refill swap the rows, so no list is kept between calls.
 * MainSkillPanel2 also fits its list between two markers before the first rows go in. The
 * subscribed_ flag pairs each subscription with one removal in OnDestroy.
 */
#include "ui/hero/mainskill/MainSkillPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/hero/SkillMainModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillRows.h"

namespace Veyrun {
namespace {

using P1 = MainSkillPanel;
using P2 = MainSkillPanel2;
using SkillList = MainSkillPanel::SkillList;

constexpr int32_t kGuideSkillFirst = 8;
constexpr int32_t kGuideSortSkills = 22;

constexpr EventSubscription<P1> kEvents1[] = {{Opcodes::RESPONSE_ROLE_SKILL, &P1::Show}};
constexpr EventSubscription<P2> kEvents2[] = {{Opcodes::RESPONSE_ROLE_SKILL, &P2::Show}};

// Guide 8 names a skill: its first record moves to the top. Otherwise guide 22 sorts the list.
template <class Compare>
void Reorder(SkillList& list, Compare sortByLevel) {
  IHeroScreenFacts& facts = HeroScreenFactsSeam::Get();
  // A skill id above 0 takes precedence: the return below also runs when no record has that id, so
  // guide 22 is not tried then.
  const int32_t skillId = facts.GoalGuideParam(kGuideSkillFirst, 1);
  if (skillId > 0) {
    auto at = std::find_if(list.begin(), list.end(), [skillId](const auto& vo) { return vo->templateId == skillId; });
    // The rotation moves one record and keeps the others in order: with ids 5, 3, 9, 4 and skill 9
    // the list becomes 9, 5, 3, 4.
    if (at != list.end()) std::rotate(list.begin(), at, at + 1);
    return;
  }
  if (facts.GoalGuideId() == kGuideSortSkills)
    std::stable_sort(list.begin(), list.end(),
                     [&sortByLevel](const auto& a, const auto& b) { return sortByLevel(*a, *b) < 0; });
}

// Empties the list and fills it again with one row per record, back at the offset it had.
void Refill(EndlessScrollView* list, const char* rowPath, const SkillList& skills) {
  if (!list) return;
  // The offset is copied before Remove and set again after the last row is added, so a reply that
  // arrives while the player is scrolling does not lose their place. A list without a clip panel
  // goes to offset zero.
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const std::shared_ptr<SkillMainLevelVo>& vo : skills) list->AddChild(rowPath, Payload::Of(vo));
  list->MoveToOffset(offset);
}

template <class P>
Prefab::Node ListNode(Engine::Ref<EndlessScrollView> P::*field, float height) {
  return MainSkillRows::ListNode("skillEndlessScrollView", field, 660, height);
}

// Gives 1 or 0 rather than the level, so that the comparisons can test whether two skills fall in
// the same group.
int Learned(const SkillMainLevelVo& vo) { return vo.level >= 1 ? 1 : 0; }

}  // namespace

// ---- Shared.

SkillList MainSkillPanel::AllSkills() {
  // Works without the model or without the table: either part may be missing and the other is
  // still returned. With model ids 3, 1 and table ids 1, 2, 3, 4 the result is 3, 1, 2, 4.
  VEYRUN_HOTFIX(&MainSkillPanel::AllSkills);
  SkillList list;
  if (const SkillMainModel* model = ModelOf(&ModelSet::skillMainModel)) list = model->GetOpenSkillVos();
  // Null records must go here, because the search below, the comparisons and the guide lookup
  // dereference each entry untested.
  std::erase(list, nullptr);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticMainSkillPool) return list;
  // Fixed before the loop, so the search covers the model's records and not the ones appended from
  // the table.
  const size_t learned = list.size();
  for (const StaticMainSkillPool::Group& group : tables->staticMainSkillPool->datapool) {
    // Worked out anew on each pass: push_back may move the vector's storage, which would leave an
    // iterator from an earlier pass dangling.
    const auto end = list.begin() + static_cast<std::ptrdiff_t>(learned);
    if (std::any_of(list.begin(), end, [&](const auto& vo) { return vo->templateId == group.key; })) continue;
    auto vo = std::make_shared<SkillMainLevelVo>();
    vo->templateId = group.key;
    list.push_back(std::move(vo));
  }
  return list;
}

// ---- Screen 17.

int MainSkillPanel::SortByLevel(const SkillMainLevelVo& s1, const SkillMainLevelVo& s2) {
  VEYRUN_HOTFIX(&MainSkillPanel::SortByLevel, s1, s2);
  if (Learned(s1) != Learned(s2)) return Learned(s1) ? -1 : 1;
  // Both skills are in the same group by now, so testing s1 is enough. Lower levels come first: id
  // 5 at level 3 stands before id 2 at level 7, and id 1 at level 0 comes after both.
  if (Learned(s1) && s1.level != s2.level) return s1.level < s2.level ? -1 : 1;
  if (s1.templateId != s2.templateId) return s1.templateId < s2.templateId ? -1 : 1;
  return 0;
}

Prefab::Node MainSkillPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillPanel::Describe);
  using namespace Prefab;
  return Node("MainSkillPanel")
      .Add(Panel(0))
      .Add(Script<P1>([](P1& panel) {
        panel.panelIdString = "MainSkillPanel";
        panel.intPanelId = PANEL_ID::MainSkillPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          ListNode(&P1::skillEndlessScrollView, 900),
      });
}

void MainSkillPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillPanel::Start, this);
  BasePanel::Start();
  // The flag keeps a repeated Start from subscribing the handler twice, which would rebuild the
  // list twice per reply.
  if (!subscribed_) SubscribeAll(this, kEvents1, true);
  subscribed_ = true;
  // Fills the list from what the model holds now, without waiting for a reply; the payload is not
  // read, so an empty one will do.
  Show({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void MainSkillPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (subscribed_) SubscribeAll(this, kEvents1, false);
  subscribed_ = false;
}

void MainSkillPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillPanel::Show, this, unused);
  SkillList list = AllSkills();
  // Reordering works on this call's own vector. The records are shared with the model, but their
  // order there stays as it was.
  GuideSpecialFunc(list);
  Refill(skillEndlessScrollView.Get(), MainSkillBar::kPrefabPath, list);
}

void MainSkillPanel::GuideSpecialFunc(SkillList& skillVoList) {
  VEYRUN_HOTFIX(&MainSkillPanel::GuideSpecialFunc, this, skillVoList);
  Reorder(skillVoList, &MainSkillPanel::SortByLevel);
}

// ---- Screen 134.

int MainSkillPanel2::SortByLevel(const SkillMainLevelVo& s1, const SkillMainLevelVo& s2) {
  VEYRUN_HOTFIX(&MainSkillPanel2::SortByLevel, s1, s2);
  if (Learned(s1) != Learned(s2)) return Learned(s1) ? -1 : 1;
  if (s1.templateId != s2.templateId) return s1.templateId < s2.templateId ? -1 : 1;
  return 0;
}

Prefab::Node MainSkillPanel2::Describe() {
  VEYRUN_HOTFIX(&MainSkillPanel2::Describe);
  using namespace Prefab;
  return Node("MainSkillPanel2")
      .Add(Panel(0))
      .Add(Script<P2>([](P2& panel) {
        panel.panelIdString = "MainSkillPanel2";
        panel.intPanelId = PANEL_ID::MainSkillPanel2;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("topPoint").At(0, 480).Bind(&P2::topPoint),
          Node("btmPoint").At(0, -520).Bind(&P2::btmPoint),
          ListNode(&P2::skillEndlessScrollView, 1000),
      });
}

void MainSkillPanel2::Fit() {
  VEYRUN_HOTFIX(&MainSkillPanel2::Fit, this);
  EndlessScrollView* list = skillEndlessScrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  // Without the list or either marker the authored clip size from Describe stays.
  if (!list || !top || !bottom) return;
  const auto parentY = [](Engine::Transform* marker) {
    Engine::Transform* parent = marker->parent();
    return parent ? parent->localPosition().y : 0.0f;
  };
  // Measures from the top marker, lowered by the notch, down to the bottom marker. With both
  // parents at 0, a notch of 40 and markers at 480 and -520, the height is 440 + 520 = 960.
  const float height = (parentY(top) - static_cast<float>(NotichFit::GetHeight()) + top->localPosition().y) -
                       (parentY(bottom) + bottom->localPosition().y);
  if (Ui::Panel* clip = list->panel.Get()) clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().width, height});
  const Engine::Vector3 at = list->transform()->localPosition();
  // The clip region is centred on the list, so the list goes half its height above the bottom
  // marker: 480 - 520 = -40 in the example, midway between 440 and -520.
  list->transform()->SetLocalPosition({at.x, height * 0.5f + bottom->localPosition().y, at.z});
  // Comes last, when the new clip region and position are both set.
  list->Resize();
}

void MainSkillPanel2::Start() {
  VEYRUN_HOTFIX(&MainSkillPanel2::Start, this);
  BasePanel::Start();
  // Must precede Show, so that the first rows are added to a list that already has its final
  // height.
  Fit();
  if (!subscribed_) SubscribeAll(this, kEvents2, true);
  subscribed_ = true;
  Show({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void MainSkillPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillPanel2::OnDestroy, this);
  BasePanel::OnDestroy();
  // A panel destroyed before its Start has run never subscribed, so there is nothing to remove.
  if (subscribed_) SubscribeAll(this, kEvents2, false);
  subscribed_ = false;
}

void MainSkillPanel2::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillPanel2::Show, this, unused);
  // Before the start sequence has ended the model is not complete: the rows shown stay.
  const DataPool* pool = DataPool::instance;
  if (!pool || !pool->startPacketEnd) return;
  SkillList list = MainSkillPanel::AllSkills();
  GuideSpecialFunc(list);
  Refill(skillEndlessScrollView.Get(), MainSkillCell::kPrefabPath, list);
}

void MainSkillPanel2::GuideSpecialFunc(SkillList& skillVoList) {
  VEYRUN_HOTFIX(&MainSkillPanel2::GuideSpecialFunc, this, skillVoList);
  Reorder(skillVoList, &MainSkillPanel2::SortByLevel);
}

}  // namespace Veyrun
