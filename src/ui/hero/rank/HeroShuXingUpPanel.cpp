/*
 * Stacks gain rows in slots and closes the popup after the last one. Two counts are kept:
 * nowPlayingNum for rows still rising and nowShowNum for rows whose script still exists. Create
 * first evicts old rows, then builds one row per gain and hands it two callbacks that lower these
 * counts later. The list bars is in order of creation, so its front is the oldest rising row,
 * while barIndexs records which row holds which slot.
 */
#include "ui/hero/rank/HeroShuXingUpPanel.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/rank/HeroShuXingUpBar.h"

namespace Veyrun {

Prefab::Node HeroShuXingUpPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShuXingUpPanel::Describe);
  using namespace Prefab;
  using P = HeroShuXingUpPanel;
  // Shared and const, so the panels built from this layout use one row description without copying
  // it.
  auto bar = std::make_shared<const Node>(HeroShuXingUpBar::Describe());
  return Node("HeroShuXingUpPanel")
      .Add(Panel(0))
      .Add(Script<P>([bar](P& panel) {
        panel.panelIdString = "HeroShuXingUpPanel";
        panel.intPanelId = PANEL_ID::HeroShuXingUpPanel;
        panel.barPrefab = bar;
        panel.height = 50;
      }))
      .Children({Node("tsContainer").At(0, 100).Bind(&P::tsContainer)});
}

int32_t HeroShuXingUpPanel::FreeSlot() const {
  VEYRUN_HOTFIX(&HeroShuXingUpPanel::FreeSlot, this);
  // A row that has stopped rising still holds its slot while it fades, since OnBarDisappear leaves
  // barIndexs alone. Apart from eviction, a slot frees up when its reference no longer finds a
  // row.
  for (int32_t i = 0; i < kSlots; ++i)
    if (!barIndexs[static_cast<size_t>(i)]) return i;
  // With all slots taken the new row shares slot 0 and replaces the reference held there.
  return 0;
}

void HeroShuXingUpPanel::Create(const std::vector<AttributeVo>& deltaAtts, const std::string& strAdd) {
  VEYRUN_HOTFIX(&HeroShuXingUpPanel::Create, this, deltaAtts, strAdd);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, 1);
  // The oldest rising rows give way. With nothing left to evict the count still drops, so one
  // batch of more than eight is shown whole.
  const int32_t excess = static_cast<int32_t>(deltaAtts.size()) + nowPlayingNum - kSlots;
  // With 5 rows rising and 6 gains the excess is 3: the three oldest go, 2 remain, and the new
  // rows bring the count to 8. With none rising and 10 gains it is 2, the count goes to -2, and
  // ten new rows again end at 8.
  for (int32_t i = 0; i < excess; ++i) {
    --nowPlayingNum;
    if (bars.empty()) continue;
    Engine::Ref<HeroShuXingUpBar> oldest = bars.front();
    bars.erase(bars.begin());
    HeroShuXingUpBar* row = oldest.Get();
    if (!row) continue;
    // The slot is emptied by hand because the script lives until the end of the frame; otherwise
    // FreeSlot would still see it as taken in the loop below. nowShowNum is not lowered here but
    // by the row's own destroy callback.
    for (Engine::Ref<HeroShuXingUpBar>& entry : barIndexs)
      if (entry.Get() == row) entry.Reset();
    // Only the row's script goes (its destroy step runs at the end of the frame); the row's
    // object keeps rising and fading and goes with the popup.
    Engine::Object::Destroy(row);
  }
  Engine::Transform* container = tsContainer.Get();
  if (!container) container = transform();
  for (const AttributeVo& att : deltaAtts) {
    // A gain that cannot be shown is logged and skipped without raising either count, so the popup
    // does not wait for a row that never existed.
    if (!barPrefab) {
      Engine::Debug::LogError("HeroShuXingUpPanel: no row layout; gain of attribute " + std::to_string(att.attLogic) +
                              " not shown");
      continue;
    }
    const int32_t slot = FreeSlot();
    Engine::GameObject* made = Prefab::Build::Row(PanelCatalogue::GetPanelString(PANEL_ID::HeroShuXingUpPanel),
                                                  *barPrefab, container,
                                                  barPrefab->name() + std::to_string(madeRows_++));
    HeroShuXingUpBar* row = made ? made->GetComponent<HeroShuXingUpBar>() : nullptr;
    if (!row) {
      if (made) Engine::Object::Destroy(made);
      Engine::Debug::LogError("HeroShuXingUpPanel: the row layout holds no row; gain of attribute " +
                              std::to_string(att.attLogic) + " not shown");
      continue;
    }
    // Slots go downward: with a height of 50, slot 3 sits at y -150. This has to precede
    // row->Create, which starts the rise from the current position.
    made->transform()->SetLocalPosition({0, -height * static_cast<float>(slot), 0});
    made->transform()->SetLocalScale(Engine::Vector3::one());
    Engine::Ref<HeroShuXingUpBar> ref(row);
    bars.push_back(ref);
    barIndexs[static_cast<size_t>(slot)] = ref;
    // The callbacks hold tracked references instead of raw pointers, because the panel may be gone
    // by the time a row reports back.
    Engine::Ref<HeroShuXingUpPanel> self(this);
    row->Create(
        att,
        [self, ref] {
          if (HeroShuXingUpPanel* panel = self.Get()) panel->OnBarDisappear(ref.Get());
        },
        [self] {
          if (HeroShuXingUpPanel* panel = self.Get()) panel->OnBarDestroy();
        },
        strAdd);
    ++nowPlayingNum;
    ++nowShowNum;
  }
}

void HeroShuXingUpPanel::OnBarDisappear(HeroShuXingUpBar* bar) {
  VEYRUN_HOTFIX(&HeroShuXingUpPanel::OnBarDisappear, this, bar);
  --nowPlayingNum;
  std::erase_if(bars, [bar](const Engine::Ref<HeroShuXingUpBar>& r) { return r.Get() == bar; });
}

void HeroShuXingUpPanel::OnBarDestroy() {
  VEYRUN_HOTFIX(&HeroShuXingUpPanel::OnBarDestroy, this);
  // The value before the decrement includes the row now going: 3 means two are left and the popup
  // stays, 1 means this was the last.
  const int32_t before = nowShowNum--;
  if (before > 1) return;
  // Rows also go when the popup itself is closed; a popup the manager no longer holds as 1007
  // must not close the one that replaced it.
  UIManager* ui = UIManager::Instance();
  // Without a manager the popup destroys itself, unless it is already being destroyed, which is
  // the case when its rows go because the popup does.
  if (ui && ui->GetPanelByIntId(PANEL_ID::HeroShuXingUpPanel) == gameObject())
    ui->Destroy(PANEL_ID::HeroShuXingUpPanel);
  else if (!ui && !gameObject()->IsDestroyPending())
    Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
