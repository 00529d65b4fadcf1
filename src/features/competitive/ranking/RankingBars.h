#pragma once
// The ranking rows of the modes: the base row plus the column each mode ranks by (floors, score,
// damage, bosses beaten) and, for the boss modes, the rewards of the entry's rank band.

#include <cstdint>
#include <string>
#include <vector>

#include "features/competitive/ranking/RankingPanel.h"

namespace Veyrun {

class DropItem;
class StaticWXBossRankPool;

class RankingWuXianBossBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingWuXianBossBar";

  Engine::Ref<Ui::Label> txtDaBaiBossNum;
  Engine::Ref<Ui::Label> txtBossHpPfb;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> objIfNoReward;

  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  // The boss's hit points at a ladder level (14 endless, 15 ultimate); 0 without its rows.
  static int64_t BossHp(int32_t rankId, int32_t level);
  // Share of the boss's health: the endless ladder's damage share (0..100), the ultimate
  // ladder's remaining share (1..100).
  static int64_t DamageShare(int64_t damage, int64_t hp);
  static int64_t RemainingShare(int64_t damage, int64_t hp);
  void Show() override;

 private:
  void ShowRewards(const StaticWXBossRankPool* bands);
};

class RankingPVPBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingPVPBar";
  Engine::Ref<Ui::Label> txtPVPJiFen;
  Engine::Ref<Ui::Sprite> imgPVPRank;
  Engine::Ref<Ui::Label> txtPVPRankLevel;
  Engine::Ref<Ui::Label> imgPVPRankName;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

class RankingXueZhanBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingXueZhanBar";
  Engine::Ref<Ui::Label> txtJiFen;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

class RankingWuJinBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingWuJinBar";
  Engine::Ref<Ui::Label> txtCengShu;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

class RankingWuJinJinJieBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingWuJinJinJieBar";
  Engine::Ref<Ui::Label> txtCengShu;
  std::vector<Engine::Ref<Ui::Texture>> skillIcon2;
  std::vector<Engine::Ref<HeroIcon>> heroIcon2;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

class RankingShenHuaBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingShenHuaBar";
  Engine::Ref<Ui::Label> txtDamage;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

class RankingShuangMianBossBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingShuangMianBossBar";
  Engine::Ref<Engine::GameObject> objWuLi;
  Engine::Ref<Engine::GameObject> objFaShu;
  Engine::Ref<Ui::Label> txtDamage;
  std::vector<Engine::Ref<DropItem>> dropItems;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

// The boss raid's row, for its list as for its own entry.
class RankingShouLingZhanBar : public RankingBar {
 public:
  static constexpr const char* kPrefabPath = "UI/RankingPanel/RankingShouLingZhanBar";
  Engine::Ref<Ui::Label> txtDamage;
  std::vector<Engine::Ref<DropItem>> dropItems;
  static Prefab::Node Body(const std::string& name);
  static Prefab::Node Describe();
  void Show() override;
};

}  // namespace Veyrun
