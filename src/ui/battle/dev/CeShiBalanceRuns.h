#pragma once
// The bench's headless balance tests: the bulk test (random line-ups of seven heroes per camp
// into the bench model) and the fixed line-up strength test (totals per fighter of every
// model-less test battle, from event 110001), and the totals panel (1925) with the averages of
// a series. Running a series is not part of this build: its operations do nothing.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;

// Half-open [minInclusive, maxExclusive); the engine's generator unless a test sets another.
using CeShiRandomRange = std::function<int32_t(int32_t minInclusive, int32_t maxExclusive)>;

class BattleShuLiangCeShi : public Engine::Behaviour {
 public:
  static constexpr int32_t kLineUp = 7;

  std::vector<int32_t> guDingHeroIds;
  std::vector<double> suiJiMaths;
  int32_t fmMultiple = 300;
  int32_t nowTime = 0;
  int32_t shiYanNum = 0;
  int32_t maxTimes = 100;
  bool nowWorking = false;
  std::vector<int32_t> remberPosIds;
  CeShiRandomRange random;

  // Random line-ups of seven heroes for both camps of the bench model; the fixed ids first.
  void AddSuiJi24Hero();
  // A random free cell for a hero of that duty in that camp, or -1 (taken, or no such camp).
  int32_t GetRandomPosIdByType(int32_t now_camp, int32_t heroType);

  // Running a series: no effect in this build.
  void XuNiZhanDouYiCi();
  void KaiShiCeShiWuMoXingZhanDou();
  void MakeAllSuiJiBattle();
  void FixedUpdate() override;

 private:
  int32_t Draw(int32_t minInclusive, int32_t maxExclusive);
  // Fills one camp of the bench model from table positions [first, last].
  void FillCamp(int32_t camp, int32_t first, int32_t last);
};

class GuDingZhenRongCeShi : public Engine::Behaviour {
 public:
  int32_t fmMultiple = 300;
  int32_t nowTime = 0;
  int32_t shiYanNum = 0;
  bool nowWorking = false;
  // Runs per series: the divisor of the averages.
  int32_t maxTimes = 100;
  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp1;
  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp2;
  // Totals per fighter index; they grow for as long as the component lives.
  std::map<int32_t, HeroCeShiBatDataVo> ceShiBatDtaDic;
  int32_t camp1VinNum = 0;
  int32_t camp2VinNum = 0;
  std::vector<int32_t> tempPosIds;
  CeShiRandomRange random;

  void Start() override;
  void OnDestroy() override;
  // Event 110001: a TestBattleStats; anything else is logged and changes nothing.
  void ShuaXinLeiJiaZhanDouTongJi(const Payload& obj);
  // Seven distinct random cells from 0 to 19.
  void FindSevenFromByRandom();
  // Averages the totals and opens the totals panel with them.
  void OpenShowXuNiZhanDouInfoPanel();
  // The averaged records of a camp and that camp's damage and heal maxima.
  struct CampTotals {
    std::vector<HeroCeShiBatDataVo> roles;
    int64_t maxDmg = 0;
    int64_t maxHeal = 0;
  };
  // Averages every record (once, as UpdateFenShu does) and splits them by camp.
  std::vector<CampTotals> AverageByCamp();

  // Running a series: no effect in this build.
  void StartQiangDuPVPNoModelBattle();
  void QiangDuPVPBattleStart();
  void FixedUpdate() override;

 private:
  CallBackFunctionWithObject handler_;
};

// No behaviour.
class BattleXuNiCeShi : public Engine::Behaviour {};

// A totals row's data.
struct XuNiZhanDouTongJiRow {
  std::shared_ptr<const HeroCeShiBatDataVo> record;
  int64_t maxDmg = 0;
  int64_t maxHeal = 0;
};

class XuNiZhanDouTongJiBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/XuNiZhanDouTongJiBar";
  static constexpr int64_t kNoHealMax = 1000;
  static Prefab::Node Describe();

  Engine::Ref<Ui::Texture> imgIconHero;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtFenShu;
  Engine::Ref<Ui::Label> txtKillNum;
  Engine::Ref<Ui::Label> txtShowDmg;
  Engine::Ref<Ui::Sprite> imgAllOTDmg;
  Engine::Ref<Ui::Sprite> imgAllDmg;
  Engine::Ref<Ui::Label> txtShowZhiLiao;
  Engine::Ref<Ui::Sprite> imgAllOTZhiLiao;
  Engine::Ref<Ui::Sprite> imgAllZhiLiao;
  std::shared_ptr<const HeroCeShiBatDataVo> dataVo;
  int64_t maxDmg = 0;
  int64_t maxHeal = 0;

  // Takes an XuNiZhanDouTongJiRow; anything else is logged and shows nothing.
  void Create(const Payload& data) override;
  void ShowView();
  void OnDestroy() override;

 private:
  CellAssets assets_;
};

class XuNiZhanDouTongJiPanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnLeave;
  Engine::Ref<EndlessScrollView> scrollViewA;
  Engine::Ref<EndlessScrollView> scrollViewB;

  void Start() override;
  void Create(std::vector<HeroCeShiBatDataVo> batCamp1Roles, std::vector<HeroCeShiBatDataVo> batCamp2Roles,
              int64_t maxDmg1, int64_t maxDmg2, int64_t maxHeal1, int64_t maxHeal2);
  // Score descending: -1 when a goes first, 1 when b does, 0 when equal.
  static int32_t Sort(const HeroCeShiBatDataVo& a, const HeroCeShiBatDataVo& b);
};

}  // namespace Veyrun

#endif
