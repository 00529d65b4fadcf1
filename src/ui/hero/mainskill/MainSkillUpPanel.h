#pragma once
// The main-skill upgrade screen (76): raises one main skill of the main character a level at a
// time by tap or hold (the shared hold-to-upgrade control on `btnTiSheng`), gated by the role's
// rank and the price. A step into a new tier always goes through the breakthrough confirm (84);
// a change of tier plays the tier result (75); gains for all heroes pop up as "全体" rows (1007)
// and a counting power popup (4003).
//
// Beyond the plain rules: the screen keeps its own copy of the record and re-reads the level from
// the model on every reply, so a caller's temporary never dangles. A level without a cost row
// shows the top state without a price and sends nothing (logged with the skill id).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/HoldToUpgrade.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class CommonShuXingDeltaComponent;

class MainSkillUpPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr const char* kAllHeroes = "全体";
  static constexpr const char* kMaxTip = "技能等级已满。";
  static constexpr int kShuXingRows = 6;

  SkillMainLevelVo skillMainLevelVo;
  // Table row at the current level; its previous value reveals a level rise.
  std::optional<StaticSkillVo> staticMainSkillVo;
  const StaticMainSkillCostVo* staticMainSkillCostVo = nullptr;
  const StaticMainSkillCostVo* nextMainSkillCostVo = nullptr;
  int32_t maxSkillLv = 0;
  int32_t lastLLevel = -1;
  int64_t lastZhanLi = -1;
  float shengJieDelay = HoldToUpgrade::kDefaultDelay;

  Engine::Ref<Engine::GameObject> btnTiSheng, btnShengJi, btnTuPo, objYiManJi, redpoint;
  Engine::Ref<CommonNeedResource> commonNeedResource;
  std::vector<Engine::Ref<CommonShuXingDeltaComponent>> shuXingBar;
  Engine::Ref<Ui::Label> labSkillJie, labSkillJieLevel;
  Engine::Ref<Ui::Sprite> sprJie;
  Engine::Ref<Ui::Texture> texSkillIcon, texSkillIcon2;
  Engine::Ref<Ui::Label> labSkillName, labSkillXiaoHao, labSkillDesc;
  Engine::Ref<Ui::Label> txtSkillType;
  Engine::Ref<Ui::Sprite> sprSkillType;
  Engine::Color color1{1, 0.87f, 0.6f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  HoldToUpgrade control;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Create(const SkillMainLevelVo& skillMainLevelVo);
  void UpdateVo(const Payload& unused);
  void UpdateCost(const Payload& unused);
  void ShowZhanLi(const Payload& unused);
  void CheckShengJie(const Payload& unused);
  void ShowView();
  void BtnPress(Engine::GameObject* pressed, bool blPress);
  bool ShengJie();
  void SendWeiJiePkt(const Payload& unused);
  void BtnClick(Engine::GameObject* clicked);

  bool pressing() const { return control.pressing(); }
  // The skill level at the last check of the hold.
  int32_t lastLevel() const { return control.lastLevel; }
  // The role's rank level (the level of its rank row).
  static int32_t RoleRankLevel();
  // "主角位阶到达" + the rank name at `upgradeLevel` + "才能继续升级。".
  static std::string RankGateTip(int32_t upgradeLevel);

 private:
  HoldToUpgrade::Host MakeHost();
  void SyncRecord();
  bool AtTop() const;
  bool GateMet() const;
  void ShowGateTip() const;
  void OpenConfirm();
  void OpenResult();
  void Send();
  void ShowRows(const std::vector<AttributeVo>& now, const std::vector<AttributeVo>& delta);

  bool started_ = false;
  CellAssets assets_;
  int32_t loggedMissingLevel_ = -1;  // the level whose missing cost row was logged last
};

}  // namespace Veyrun
