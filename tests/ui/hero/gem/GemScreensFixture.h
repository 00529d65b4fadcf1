#pragma once
// The gem page and its panels over the hero screens' fixture: the real page 6 (the other pages
// stay fixture pages), a gem table of one template per quality 1–8 (template id = quality,
// reagent item 900: two per reforge, three more with the box), the item row of the reagent,
// the real day-tag question, and a plain reward window that keeps what it is given.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/StandIns.h"
#include "framework/ui/UIManager.h"
#include "models/hero/BaoShiModel.h"
#include "models/role/PackageModel.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/gem/HeroBaoShiComponent.h"
#include "ui/hero/gem/HeroBaoShiHeChengPanel.h"
#include "ui/hero/gem/HeroBaoShiInfoPanel.h"

namespace Veyrun::Testing {

class GemScreensTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kHeroIndex = 7;
  static constexpr int32_t kReagent = 900;
  static constexpr int32_t kNoRowTemplate = 55;

  void SetUp() override {
    HeroScreensTest::SetUp();
    HeroBaoShiComponent::Configing = false;
    HoldingsSeam::standIn() = {};
    ItemGetMethodSeam::standIn().configured.clear();
    UsePrefab(HeroPanel::kPagePaths[HeroPanel::kBaoShiPage]);
    UsePrefab(HeroBaoShiItemBar::kPrefabPath);
    UsePrefab(HeroBaoShiHeChengBar::kPrefabPath);
    for (int32_t id : {PANEL_ID::HeroBaoShiHeChengPanel, PANEL_ID::HeroBaoShiInfoPanel,
                       PANEL_ID::HeroBaoShiSimpleInfoPanel, PANEL_ID::HeroBaoShiXiLianPanel})
      UsePrefab(PathOf(id));
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    AddScreen(PANEL_ID::GetRewardPanel, ScreenBuilder<GetRewardPanel>({.name = "GetRewardPanel",
                                                                       .intPanelId = PANEL_ID::GetRewardPanel,
                                                                       .useDestroyTween = false}));
    auto gems = std::make_shared<StaticBaoShiPool>();
    for (int32_t quality = 1; quality <= 8; ++quality) {
      StaticBaoShiVo row;
      row.id = quality, row.color = quality, row.icon = "bs" + std::to_string(quality);
      row.name = "宝石" + std::to_string(quality);
      row.xilianId = kReagent, row.xilianNum = 2, row.xilianExtraNum = 3;
      gems->datapool.push_back(row);
    }
    tables->staticBaoShiPool = gems;
    auto items = std::make_shared<StaticItemPool>();
    StaticItemVo reagent;
    reagent.recordId = kReagent;
    items->datapool.push_back(reagent);
    tables->staticItemPool = items;
  }
  void TearDown() override {
    HeroBaoShiComponent::Configing = false;
    HoldingsSeam::standIn() = {};
    ItemGetMethodSeam::standIn().configured.clear();
    HeroScreensTest::TearDown();
  }

  // Pages 0–5 stay fixture pages; page 6 is the real gem page of the install.
  void AddPages() override {
    using namespace Prefab;
    const char* names[] = {"HeroShuXingComponent", "HeroEquipComponent", "HeroXingJieComponent",
                           "HeroShenQiComponent",  "HeroShenHuaComponent", "HeroShouHuXingComponent"};
    AddPrefab(HeroPanel::kPagePaths[0], Node(names[0]).Add(Script<FixturePage<0>>()));
    AddPrefab(HeroPanel::kPagePaths[1], Node(names[1]).Add(Script<FixturePage<1>>()));
    AddPrefab(HeroPanel::kPagePaths[2], Node(names[2]).Add(Script<FixturePage<2>>()));
    AddPrefab(HeroPanel::kPagePaths[3], Node(names[3]).Add(Script<FixturePage<3>>()));
    AddPrefab(HeroPanel::kPagePaths[4], Node(names[4]).Add(Script<FixturePage<4>>()));
    AddPrefab(HeroPanel::kPagePaths[5], Node(names[5]).Add(Script<FixturePage<5>>()));
  }

  // A gem of the bag (the model's own record).
  std::shared_ptr<BaoShiVo> Bag(int32_t index, int32_t quality, bool locked = false) {
    auto gem = std::make_shared<BaoShiVo>();
    gem->index = index, gem->templateId = quality, gem->suo = locked;
    gem->atts = {{10, 0, 120}, {20, 0, 1.255}};
    models->baoshiModel->baoshis.push_back(gem);
    return gem;
  }
  // `count` bag gems of one quality, indexes from `first` on.
  void BagMany(int32_t first, int32_t count, int32_t quality, bool locked = false) {
    for (int32_t i = 0; i < count; ++i) Bag(first + i, quality, locked);
  }
  // The bag holds `count` reagents.
  void Reagents(int32_t count) {
    auto& items = models->packageModel->items;
    std::erase_if(items, [](const PackageModel::Item& vo) { return vo && vo->recordId == kReagent; });
    auto vo = std::make_shared<PackageVo>();
    vo->index = 1, vo->recordId = kReagent, vo->num = count;
    items.push_back(vo);
  }
  static BaoShiVo Worn(int32_t index, int32_t quality) {
    BaoShiVo gem;
    gem.index = index, gem.templateId = quality;
    gem.atts = {{12, 0, 30}};
    return gem;
  }

  // The detail screen on a colour-3 hero of rank 30 (gems open) wearing gems of these indexes
  // (quality 3 each), on page 6 once it has started.
  HeroBaoShiComponent* OpenPage(const std::vector<int32_t>& worn) {
    hero = Own(kHeroIndex, 131, 100, 30).get();
    for (int32_t index : worn) hero->baoshis.push_back(Worn(index, 3));
    Start();
    CaptureSends();
    UiObject screen = Open(PANEL_ID::HeroPanel);
    detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
    if (!detail) return nullptr;
    detail->Create(hero);
    detail->ChangePage(HeroPanel::kBaoShiPage);
    if (!RunUntil([&] { return detail->pages[HeroPanel::kBaoShiPage].Get() != nullptr; })) return nullptr;
    RunFrames(3);
    page = UiObject(detail->pages[HeroPanel::kBaoShiPage].Get());
    return page.get()->GetComponent<HeroBaoShiComponent>();
  }

  // The live grid row `index`, or null.
  template <class Bar = HeroBaoShiItemBar>
  Bar* Row(EndlessScrollView* list, int index) {
    for (const auto& ref : list->bars)
      if (EndlessScrollBar* bar = ref.Get(); bar && bar->index == index) return dynamic_cast<Bar*>(bar);
    return nullptr;
  }
  UiObject Candidate(HeroBaoShiComponent* p, int row, int cell) {
    HeroBaoShiItemBar* bar = Row(p->scrollView.Get(), row);
    return bar ? UiObject(bar->gameObject()).Find("cell" + std::to_string(cell)) : UiObject();
  }

  // The gem requests sent, parsed.
  std::vector<Json> GemRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 324) out.push_back(packet);
    }
    return out;
  }
  // operate, heroIndex, equipIndex, equipIndex2 of a request.
  static std::vector<int32_t> Keys(const Json& request) {
    return {request.value("operate", -1), request.value("heroIndex", -1), request.value("equipIndex", -1),
            request.value("equipIndex2", -1)};
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  template <class T>
  T* OpenComponent(int32_t id) const {
    return UIManager::Instance() ? UIManager::Instance()->GetPanelComponentById<T>(id) : nullptr;
  }
  // Waits for the card to open on a tap and returns it.
  HeroBaoShiInfoPanel* Card() {
    if (!RunUntil([&] { return OpenComponent<HeroBaoShiInfoPanel>(PANEL_ID::HeroBaoShiInfoPanel) != nullptr; }))
      return nullptr;
    RunFrames(2);
    return OpenComponent<HeroBaoShiInfoPanel>(PANEL_ID::HeroBaoShiInfoPanel);
  }
  // Reply 1025 for the hero wearing these gems (quality 3 each).
  std::string HeroReply(const std::vector<int32_t>& worn) const {
    std::string gems;
    for (int32_t index : worn)
      gems += std::string(gems.empty() ? "" : ",") + R"({"a":)" + std::to_string(index) +
              R"(,"b":3,"c":false,"d":[{"a":12,"b":0,"c":30}],"e":0})";
    return R"({"pd":1025,"a":0,"heros":[{"a":131,"b":)" + std::to_string(kHeroIndex) +
           R"(,"c":30,"d":3,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[],"skills":[],"j":100,"k":0,"l":0,"n":0,"baoshis":[)" +
           gems + "]}]}";
  }

  HeroVo* hero = nullptr;
  HeroPanel* detail = nullptr;
  UiObject page;
};

}  // namespace Veyrun::Testing
