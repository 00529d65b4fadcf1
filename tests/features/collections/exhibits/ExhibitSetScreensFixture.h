#pragma once
// The set overviews, the preview, the daily diamonds and the set view over the exhibit fixture:
// the real screens in the package, and three sets of fixture rows: set 1 with four members
// (parts 1..4) and three tiers, set 2 with eight members (parts 1..8) and one tier, set 3 with two
// members and no tier rows in the table.

#include <string>
#include <vector>

#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangShuXingPanel.h"
#include "features/collections/exhibits/ChenLiePinViewComponent.h"
#include "features/collections/exhibits/ChenLiePinYuLanPanel.h"
#include "features/collections/exhibits/ExhibitsFixture.h"

namespace Veyrun::Testing {

class ExhibitSetScreensTest : public ExhibitsTest {
 protected:
  static constexpr int32_t kSet4 = 1, kSet8 = 2, kNoTiers = 3;

  ExhibitSetScreensTest() { realSetScreens = true; }

  void SetUp() override {
    ExhibitsTest::SetUp();
    ChenLiePinViewComponent::showAtts = false;
    for (int32_t id : {PANEL_ID::ChenLiePinStarAttPanel, PANEL_ID::ChenLiePinTaoZhuangShuXingPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {ChenLiePinStarAttBar::kNowPath, ChenLiePinStarAttBar::kActivePath,
                             ChenLiePinStarAttBar::kInactivePath, ChenLiePinTaoZhuangPart::kPrefabPath,
                             ChenLiePinTaoZhuangShuXingMenuBar::kPrefabPath, ChenLiePinTaoZhuangShuXingBar::kPrefabPath,
                             ChenLiePinYuLanShuXingBar::kPrefabPath, ChenLiePinViewComponent::kPrefabPath})
      UsePrefab(path);
    // Set 1: 601..604, a ladder whose level 6 is star 7.
    for (int32_t i = 0; i < 4; ++i) {
      AddExhibit(601 + i, 1 + i, kSet4, 1 + i);
      AddStars(601 + i, {{0, 0, 0, 1, 1}, {1, 0, 1, 2, 1}, {3, 1, 0, 5, 2}, {5, 2, 0, 10, 2}, {6, 7, 0, 20, 0}});
    }
    AddTier(kSet4, {601, 602, 603, 604}, 0, 0, {AttributeVo(kAttack, 5)});
    AddTier(kSet4, {601, 602, 603, 604}, 3, 1, {AttributeVo(kAttack, 10), AttributeVo(kHp, 50)});
    AddTier(kSet4, {601, 602, 603, 604}, 6, 7, {AttributeVo(kHp, 100)});
    // Set 2: 701..708.
    std::vector<int32_t> eight;
    for (int32_t i = 0; i < 8; ++i) {
      AddExhibit(701 + i, 2, kSet8, 1 + i);
      AddLadder(701 + i);
      eight.push_back(701 + i);
    }
    AddTier(kSet8, eight, 0, 0, {AttributeVo(kHp, 80)});
    // Set 3: 801, 802 and no tier rows; its name comes from the exhibit table only.
    for (int32_t id : {801, 802}) {
      AddExhibit(id, 3, kNoTiers, id - 800);
      AddLadder(id);
    }
  }

  using ExhibitsTest::AddExhibit;
  void AddExhibit(int32_t id, int32_t color, int32_t set, int32_t part) {
    ExhibitsTest::AddExhibit(id, color, set);
    tables->staticChenLiePinPool->datapool.back().part = part;
  }

  // Set 3: a set row outside the set table, so the table holds no tier of it.
  std::shared_ptr<ChenLiePinTaoZhuangData> NoTierSet() {
    auto row = std::make_shared<StaticChenLiePinTaoZhuangVo>();
    row->taozhuangId = kNoTiers, row->ids = {801, 802}, row->num = 2, row->color = 3, row->name = "套装3";
    auto data = std::make_shared<ChenLiePinTaoZhuangData>(row);
    data->UpdateVo();
    return data;
  }

  std::shared_ptr<ChenLiePinTaoZhuangData> UpdatedSet(int32_t set) {
    auto data = SetOf(set);
    if (data) data->UpdateVo();
    return data;
  }

  template <class S>
  S* Screen(int32_t id) const {
    return ui->GetPanelComponentById<S>(id);
  }
};

}  // namespace Veyrun::Testing
