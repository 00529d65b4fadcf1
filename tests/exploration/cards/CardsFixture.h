#pragma once
// The exploration layer's buff panels and small cards over the story fixture (models, task rows,
// the panel manager, the exploration requests as the logic server receives them): a small
// map-buff table, the buff pictures, and the cards' screens listed in the test package.

#include <memory>
#include <string>
#include <vector>

#include "exploration/dialog/StoryFixture.h"
#include "exploration/ui/cards/TanSuoBuffBar.h"
#include "exploration/ui/cards/TanSuoBuffMenuBar.h"
#include "framework/ui/PanelId.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun::Testing {

class CardsTest : public StoryTest {
 public:
  // The map-buff rows: camp 1 and 2 map buffs, battle buffs shown and hidden, notices' buffs.
  static constexpr int32_t kSelfMap = 1;
  static constexpr int32_t kEnemyMap = 2;
  static constexpr int32_t kSelfBattle = 3;
  static constexpr int32_t kHiddenBattle = 4;
  static constexpr int32_t kEnemyBattle = 5;
  static constexpr int32_t kOtherCamp = 6;
  static constexpr int32_t kUsable = 77;
  static constexpr int32_t kPlain = 78;
  static constexpr int32_t kUsableNoBar = 79;
  static constexpr int32_t kNoRow = 999;
  static constexpr int32_t kManyFirst = 100;  // 100…111: camp 1, for a list that scrolls
  static constexpr int kMany = 12;

  void SetUp() override {
    StoryTest::SetUp();
    buffs = std::make_shared<StaticBattleBuffPool>();
    buffs->datapool = {
        Buff(kSelfMap, "攻击强化", "atk", "攻击提升10%", 1, true),
        Buff(kEnemyMap, "敌方护甲", "def", "敌人防御提升", 2, false),
        Buff(kSelfBattle, "战意", "war", "暴击提升", 1, true),
        Buff(kHiddenBattle, "隐藏", "hide", "不显示", 1, false),
        Buff(kEnemyBattle, "狂暴", "rage", "敌人攻速提升", 2, true),
        Buff(kOtherCamp, "中立", "mid", "第三方", 3, true),
        Buff(kPlain, "回春", "heal", "每回合回复生命", 1, true),
    };
    StaticBattleBuffVo usable = Buff(kUsable, "神力", "god", "无", 1, true);
    usable.canUse = true;
    usable.useDesc = "使用后全队攻击翻倍|立即使用";
    buffs->datapool.push_back(usable);
    usable.id = kUsableNoBar;
    usable.useDesc = "没有分隔的说明";
    buffs->datapool.push_back(usable);
    for (int i = 0; i < kMany; ++i)
      buffs->datapool.push_back(Buff(kManyFirst + i, "多" + std::to_string(i), "many", "", 1, true));
    tables->staticBattleBuffPool = buffs;
    for (const char* icon : {"atk2", "def2", "war2", "rage2", "many2", "heal", "god"})
      AddAsset(std::string("PicRes/TanSuoBuff/") + icon + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    for (int32_t id : {PANEL_ID::TanSuoBuffPanel, PANEL_ID::TanSuoBuffTotalPanel, PANEL_ID::TanSuoGetBuffPanel,
                       PANEL_ID::TanSuoUseBuffPanel, PANEL_ID::TanSuoBoxEventPanel, PANEL_ID::TanSuoBuildingEventPanel,
                       PANEL_ID::TanSuoMapEventChoosePanel, PANEL_ID::TanSuoChuanSongWeiJieTipPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {TanSuoBuffBar::kSelfBarPath, TanSuoBuffBar::kEnemyBarPath, TanSuoBuffMenuBar::kPrefabPath})
      UsePrefab(path);
  }

  static StaticBattleBuffVo Buff(int32_t id, std::string name, std::string icon, std::string desc, int32_t camp,
                                 bool shown) {
    StaticBattleBuffVo row;
    row.id = id;
    row.name = std::move(name);
    row.icon = std::move(icon);
    row.desc = std::move(desc);
    row.camp = camp;
    row.ifShowInUI = shown;
    return row;
  }

  // The rows of `ids`, as the model hands out the map's buffs.
  std::vector<const StaticBattleBuffVo*> Rows(std::vector<int32_t> ids) const {
    std::vector<const StaticBattleBuffVo*> rows;
    for (int32_t id : ids) rows.push_back(buffs->GetStaticDataVo(id));
    return rows;
  }

  std::shared_ptr<StaticBattleBuffPool> buffs;
};

}  // namespace Veyrun::Testing
