#pragma once
// The equipment page, panel and breakthrough confirm over the hero screens' fixture: equipment
// rows for three parts, named rank rows, gold as the one cost, the real result (45), question
// (103) and confirm (80) screens, the effects and icons as test assets, and a count of the
// guide's failure event.
//
// Equipment ids 1001 (weapon), 1002 (clothes), 1003 (accessory), levels 0–8: grade
// level / 4 + 1, step level % 4 + 1 (level 3 is the last step of grade 1, level 4 the first of
// grade 2, level 8 the top). Level L of part p has attributes {code, base + 10 L} for the part's
// three codes, unlocked at levels 0, 2 and 6 (clothes: 0, 2, 2); each step costs 100 gold and
// level 5 asks the hero for rank level 40. Rank row L is named "名L".

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/StandIns.h"
#include "models/role/RoleVo.h"
#include "tables/hero/EquipTables.h"
#include "tables/reader/TableReport.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/equip/EquipAttBar.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/EquipPrefabs.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"
#include "ui/hero/equip/IHeroEquipRedPoint.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun::Testing {

class EquipScreensTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kGold = 2;
  static constexpr int32_t kWeapon = 1001, kClothes = 1002, kShoes = 1003;
  static constexpr int32_t kTopLevel = 8;
  static constexpr int32_t kGatedLevel = 5, kGateRank = 40;
  static constexpr int32_t kTemplate = 131;   // colour 3, all three parts
  static constexpr int32_t kTwoParts = 132;   // no accessory
  // The codes of each part's three attributes and their bases.
  struct PartAtts {
    int32_t id;
    int32_t codes[3];
    int32_t bases[3];
    const char* openLevels;
  };
  static constexpr PartAtts kParts[] = {
      {kWeapon, {10, 12, 14}, {100, 50, 30}, "0|2|6"},
      {kClothes, {10, 18, 20}, {100, 40, 5}, "0|2|2"},
      {kShoes, {12, 14, 16}, {50, 30, 20}, "0|2|6"},
  };

  void SetUp() override {
    HeroScreensTest::SetUp();
    EquipInfoItem::nowPressId = 1;
    HoldingsSeam::standIn() = {};
    // The stock of the tests, in place of the role's.
    HoldingsSeam::Set(&HoldingsSeam::standIn());
    HeroEquipRedPointSeam::standIn() = {};
    ItemGetMethodSeam::standIn().configured.clear();
    main->loginName = "acc";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
    MakeEquipTables();
    UsePrefab(PathOf(PANEL_ID::EquipPanel));
    UsePrefab(PathOf(PANEL_ID::HeroEquipJinJieConfirmPanel));
    UsePrefab(EquipAttBar::kPrefabPath);
    UsePrefab(CommonShuXingBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::HeroJinJieResultPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    UsePrefab(HeroJinJieResultShuXingBar::kPrefabPath);
    AddPrefab(HeroJinJieResultPanel::kSmallEffect, Prefab::Node("Fx_weijieUpXiao"));
    AddPrefab(HeroJinJieResultPanel::kBigEffect, Prefab::Node("Fx_weijieUp"));
    for (int grade = 1; grade <= 3; ++grade)
      AddPrefab(EquipInfoItem::kAuraEffect + std::to_string(grade), Prefab::Node("Fx_zhuangbei_" + std::to_string(grade)));
    AddPrefab(EquipInfoItem::kStepEffect, Prefab::Node("Fx_Zhuangbeishengji"));
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    for (const PartAtts& p : kParts)
      AddAsset("PicRes/equipIcon/e" + std::to_string(p.id) + ".tex", Assets::AssetKind::Texture, "64 48\nPIXELS");
    Stock(100000);
    failGuide = CallBackFunctionWithObject::Named(nullptr, "equipFails", [this](const Payload&) { ++fails; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    HoldingsSeam::Set(nullptr);
    HoldingsSeam::standIn() = {};
    HeroEquipRedPointSeam::standIn() = {};
    ItemGetMethodSeam::standIn().configured.clear();
    EquipInfoItem::nowPressId = 1;
    HeroScreensTest::TearDown();
  }

  static std::string Row(int32_t id, int32_t level, const PartAtts& p, int32_t openLevel) {
    std::string atts;
    for (int k = 0; k < 3; ++k)
      atts += (k ? "#" : "") + std::to_string(p.codes[k]) + "|" + std::to_string(p.bases[k] + 10 * level);
    return std::to_string(id) + "," + std::to_string(level) + "," + std::to_string(level % 4 + 1) + "," +
           std::to_string(level / 4 + 1) + "," + atts + ",2|0|100,e" + std::to_string(id) + ",d,w," + p.openLevels +
           "," + std::to_string(openLevel) + "\r\n";
  }
  // Extra rows of a test are added before the pool is read.
  virtual std::string ExtraEquipRows() { return ""; }

  void MakeEquipTables() {
    std::string rows;
    for (const PartAtts& p : kParts)
      for (int32_t level = 0; level <= kTopLevel; ++level)
        rows += Row(p.id, level, p, level == kGatedLevel ? kGateRank : 0);
    rows += ExtraEquipRows();
    Tables::TableReport report("Config/HeroEquip");
    auto equips = std::make_shared<StaticEquipPool>();
    equips->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
    tables->staticEquipPool = equips;
    for (StaticHeroWeiJieVo& rank : tables->staticHeroWeiJiePool->datapool) rank.name = "名" + std::to_string(rank.level);
    for (StaticHeroVo& hero : tables->staticHeroPool->datapool) {
      hero.wuqiId = kWeapon, hero.yifuId = kClothes, hero.shipinId = hero.id == kTwoParts ? 0 : kShoes;
    }
  }

  // An owned hero at rank level `rank` with its three part levels.
  std::shared_ptr<HeroVo> Hero(int32_t rank, int32_t weapon, int32_t clothes, int32_t shoes, int32_t templ = kTemplate) {
    auto hero = Own(1, templ, 1000, rank);
    hero->wuqiLevel = weapon, hero->yifuLevel = clothes, hero->shipinLevel = shoes;
    hero->atts = {{10, 5000}, {12, 800}};
    return hero;
  }
  void Stock(int64_t gold) { HoldingsSeam::standIn().res[kGold] = gold; }
  void RoleLevel(int32_t level) { models->roleVo->level = level; }

  // The equipment panel opened for `hero`, with its items created.
  EquipPanel* OpenEquip(HeroVo* hero, UiObject& screen) {
    screen = Open(PANEL_ID::EquipPanel);
    EquipPanel* panel = screen ? screen.get()->GetComponent<EquipPanel>() : nullptr;
    if (panel) panel->Create(hero);
    RunFrames(2);
    return panel;
  }
  EquipInfoItem* Item(EquipPanel* panel, int index) { return panel->equipInfoItemLst[static_cast<size_t>(index)].Get(); }
  UiObject ItemUi(const UiObject& screen, int index) {
    return screen.Find("fitWidget/equipInfoItem" + std::to_string(index));
  }
  // The server's answer to a step: the part's level and the stock change, then the hero list.
  void Reply(HeroVo& hero, int32_t part, int32_t rise = 1) {
    int32_t& level = part == 1 ? hero.wuqiLevel : (part == 2 ? hero.yifuLevel : hero.shipinLevel);
    level += rise;
    HoldingsSeam::standIn().res[kGold] -= 100 * rise;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  }
  std::vector<Json> EquipRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 105) out.push_back(packet);
    }
    return out;
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }

  CallBackFunctionWithObject failGuide;
  int fails = 0;
};

}  // namespace Veyrun::Testing
