#pragma once
// What the chat screens that show a player's face share over the test package: a hero with its
// portrait, rank row 5 and title 7 with a badge template that records how it was shown, and the
// requests the logic-server stand-in received.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "support/JsonInstances.h"

#include "../prompts/StartJuQingFixture.h"

#include "base/Json.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

inline constexpr int32_t kChatHero = 11;      // icon "ha", short name "阿哈"
inline constexpr int32_t kChatTitle = 7;      // badge "badge7"
inline constexpr int32_t kChatRankLevel = 5;  // emblem 3, step 2, "青铜二阶"
inline constexpr int kChatBadgeBox = 80;

// The title badge template: records what it was shown with.
class RecordingTitleBadge : public Engine::Behaviour, public ITitleBadgeTarget {
 public:
  Engine::Ref<Ui::Widget> box;
  int32_t titleId = 0;
  Ui::Pivot pivot = Ui::Pivot::TopLeft;
  int32_t level = -1;
  int32_t depth = -1;
  void Create(const StaticChengHaoVo* title, Ui::Pivot p, int32_t l, int32_t d) override {
    titleId = title ? title->id : 0;
    pivot = p;
    level = l;
    depth = d;
  }
  Ui::Widget* container() override { return box.Get(); }
};

class ChatFaceTest : public StartJuQingScreenTest {
 protected:
  // The hero, rank and title tables, the portrait and the badge template; before StartAssets.
  void AddFace() {
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = kChatHero;
    hero.icon = "ha";
    hero.shotName = "阿哈";
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    AddAsset("PicRes/heroIcon/ha_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    StaticZhuJueWeiJieVo rank;
    rank.level = kChatRankLevel, rank.lLevel = 3, rank.sLevel = 2, rank.weiJieName = "青铜二阶";
    ranks->datapool.push_back(rank);
    tables->staticZhuJueWeiJiePool = ranks;
    auto titles = std::make_shared<StaticChengHaoPool>();
    StaticChengHaoVo title;
    title.id = kChatTitle, title.icon = "badge7", title.levelMax = 3;
    titles->datapool.push_back(title);
    tables->staticChengHaoPool = titles;
    using namespace Prefab;
    AddPrefab("PicRes/ChengHao/badge7",
              Node("Badge")
                  .Add(Script<RecordingTitleBadge>([](auto&) {}))
                  .Children({Node("Box").Add(Prefab::Widget().Size(kChatBadgeBox, 30), &RecordingTitleBadge::box)}));
  }

  // The requests of one kind the logic server received, as JSON.
  std::vector<Json> Received(int32_t pktId) const {
    std::vector<Json> found;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == pktId) found.push_back(j);
    }
    return found;
  }
};

}  // namespace Veyrun::Testing
