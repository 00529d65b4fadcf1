/*
 * Answers red-dot questions for heroes, hero equipment, main skills, exhibits and exploration maps
 * by passing each one to a static function of RedPointTool. The classes stay private to this file,
 * so the rest of the program reaches them through the interfaces they implement. InstallRedPoints
 * is the one way in: it creates the adapters and registers each on its seam, along with the shared
 * red-dot manager.
 */
#include "ui/main/reddot/RedPointToolSeams.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/services/IRedPointManager.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/hero/HeroVo.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "models/services/IHeroRedPointTool.h"
#include "models/services/ITanSuoRedPoint.h"
#include "ui/hero/equip/IHeroEquipRedPoint.h"
#include "ui/hero/mainskill/IMainSkillRedPoint.h"
#include "ui/main/reddot/RedPointManager.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

// Holds no state, so one object can serve every hero. The rule for each question lives in
// RedPointTool, and a change made there reaches callers through this class.
class HeroRedPointAnswers final : public IHeroRedPointTool {
 public:
  bool HeroWeiJie(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroWeiJie, this, vo);
    return RedPointTool::HeroWeiJie(vo);
  }
  bool HeroStar(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroStar, this, vo);
    return RedPointTool::HeroStar(vo);
  }
  bool HeroShenQiUp(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroShenQiUp, this, vo);
    return RedPointTool::HeroShenQiUp(vo);
  }
  bool HeroShenHua(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroShenHua, this, vo);
    return RedPointTool::HeroShenHua(vo);
  }
  // Picks the overload that takes the hero alone. The question about a single part goes through
  // HeroEquipRedPointAnswer.
  bool HeroEquip(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroEquip, this, vo);
    return RedPointTool::HeroEquip(vo);
  }
  bool HeroShouHuXing(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroShouHuXing, this, vo);
    return RedPointTool::HeroShouHuXing(vo);
  }
  bool BaoShi(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::BaoShi, this, vo);
    return RedPointTool::BaoShi(vo);
  }
  bool HeroQingYi(const HeroVo& vo) override {
    VEYRUN_HOTFIX(&HeroRedPointAnswers::HeroQingYi, this, vo);
    return RedPointTool::HeroQingYi(vo);
  }
};

// Separate from HeroRedPointAnswers because it implements a different interface, one that names
// the equipment part as well; the extra argument selects the two-parameter overload of
// RedPointTool::HeroEquip.
class HeroEquipRedPointAnswer final : public IHeroEquipRedPoint {
 public:
  bool HeroEquip(const HeroVo& vo, int32_t part) override {
    VEYRUN_HOTFIX(&HeroEquipRedPointAnswer::HeroEquip, this, vo, part);
    return RedPointTool::HeroEquip(vo, part);
  }
};

class MainSkillRedPointAnswer final : public IMainSkillRedPoint {
 public:
  bool MainSkill(const SkillMainLevelVo& skill) override {
    VEYRUN_HOTFIX(&MainSkillRedPointAnswer::MainSkill, this, skill);
    return RedPointTool::MainSkill(skill);
  }
};

class ChenLiePinRedPointAnswer final : public IChenLiePinRedPoint {
 public:
  bool ChenLiePin(const ChenLiePinVo& vo) override {
    VEYRUN_HOTFIX(&ChenLiePinRedPointAnswer::ChenLiePin, this, vo);
    return RedPointTool::ChenLiePin(vo);
  }
};

class TanSuoRedPointAnswer final : public ITanSuoRedPoint {
 public:
  bool TanSuoProgress(const TanSuoMapVo& vo) override {
    VEYRUN_HOTFIX(&TanSuoRedPointAnswer::TanSuoProgress, this, vo);
    return RedPointTool::TanSuoProgress(vo);
  }
};

}  // namespace

void UiMain::InstallRedPoints(InstallScope& scope) {
  VEYRUN_HOTFIX(&UiMain::InstallRedPoints, scope);
  // The scope is given bare addresses, so the adapters are static: they outlive this call, where
  // ordinary locals would leave the seams pointing at dead objects. A second call registers the
  // same objects again.
  static HeroRedPointAnswers heroes;
  static ChenLiePinRedPointAnswer exhibits;
  static TanSuoRedPointAnswer maps;
  static HeroEquipRedPointAnswer equipParts;
  static MainSkillRedPointAnswer mainSkills;
  // The manager goes in directly, as its own singleton, with no adapter between.
  scope.Set<RedPointSeam>(&RedPointManager::Instance());
  scope.Set<ModelServices::HeroRedPointToolSeam>(&heroes);
  scope.Set<ModelServices::ChenLiePinRedPointSeam>(&exhibits);
  scope.Set<ModelServices::TanSuoRedPointSeam>(&maps);
  scope.Set<HeroEquipRedPointSeam>(&equipParts);
  scope.Set<MainSkillRedPointSeam>(&mainSkills);
}

}  // namespace Veyrun
