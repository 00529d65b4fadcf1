#include "features/collections/CollectionsInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/collections/altars/JiTanHeroInfoPanel.h"
#include "features/collections/altars/JiTanOpenResultPanel.h"
#include "features/collections/altars/JiTanPanel.h"
#include "features/collections/altars/JiTanRulePanel.h"
#include "features/collections/altars/MuShenPanel.h"
#include "features/collections/altars/MuShenResultPanel.h"
#include "features/collections/altars/MuShenRulePanel.h"
#include "features/collections/codex/TuJianGuanPanel.h"
#include "features/collections/codex/WeiJieTargetPanel.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/hymns/ZanGeJinJieConfirmPanel.h"
#include "features/collections/hymns/ZanGeMenuPanel.h"
#include "features/collections/hymns/ZanGePanel.h"
#include "features/collections/titles/ChengHaoPanel.h"
#include "features/collections/titles/ChengHaoPopups.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/ChengJiuZongLanPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Collections {

void InstallAltars(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallAltars, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::JiTanPanel), JiTanPanel::Describe());
  Prefab::Register(scope, JiTanHeroBar::kPrefabPath, JiTanHeroBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::JiTanHeroInfoPanel), JiTanHeroInfoPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::JiTanOpenResultPanel), JiTanOpenResultPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::JiTanRulePanel), JiTanRulePanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::MuShenPanel), MuShenPanel::Describe());
  Prefab::Register(scope, MuShenItemBar::kPrefabPath, MuShenItemBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::MuShenResultPanel), MuShenResultPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::MuShenRulePanel), MuShenRulePanel::Describe());
}

void InstallTitles(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTitles, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChengJiuZongLanPanel), ChengJiuZongLanPanel::Describe());
  Prefab::Register(scope, ChengJiuZongLanBar::kPrefabPath, ChengJiuZongLanBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengJiuPanel), ChengJiuPanel::Describe());
  Prefab::Register(scope, ChengJiuBar::kPrefabPath, ChengJiuBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoPanel), ChengHaoPanel::Describe());
  Prefab::Register(scope, ChengHaoBar::kPrefabPath, ChengHaoBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoRewardPanel), ChengHaoRewardPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoLevelUpPanel), ChengHaoLevelUpPanel::Describe());
}

void InstallExhibits(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallExhibits, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinListPanel), ChenLiePinListPanel::Describe());
  Prefab::Register(scope, ChenLiePinListBar::kPrefabPath, ChenLiePinListBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTaoZhuangPanel), ChenLiePinTaoZhuangPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinPanel), ChenLiePinPanel::Describe());
  Prefab::Register(scope, ChenLiePinBar::kPrefabPath, ChenLiePinBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel), ChenLiePinTaoZhuangJiHuoPanel::Describe());
  Prefab::Register(scope, ChenLiePinJueXingTaskPanel::kPrefabPath, ChenLiePinJueXingTaskPanel::Describe());
  Prefab::Register(scope, ChenLiePinJueXingTaskBar::kPrefabPath, ChenLiePinJueXingTaskBar::Describe());
}

void InstallHymns(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallHymns, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ZanGeMenuPanel), ZanGeMenuPanel::Describe());
  Prefab::Register(scope, ZanGeMenuBar::kPrefabPath, ZanGeMenuBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ZanGePanel), ZanGePanel::Describe());
  Prefab::Register(scope, ZanGeSkillBar::kPrefabPath, ZanGeSkillBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ZanGeJinJieConfirmPanel), ZanGeJinJieConfirmPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ZanGeSkillJinJieConfirmPanel), ZanGeSkillJinJieConfirmPanel::Describe());
  Prefab::Register(scope, ZanGeJinJieConfirmBar::kPrefabPath, ZanGeJinJieConfirmBar::Describe());
  Prefab::Register(scope, TuJianGuanPanel::kPrefabPath, TuJianGuanPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WeiJieTargetPanel), WeiJieTargetPanel::Describe());
  Prefab::Register(scope, WeiJieTargetBar::kPrefabPath, WeiJieTargetBar::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WeiJieTargetScene), WeiJieTargetScene::Describe());
}

}  // namespace Veyrun::Collections
