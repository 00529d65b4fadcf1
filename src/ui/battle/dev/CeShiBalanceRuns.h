#pragma once
// The bench's headless balance tests: one virtual battle of the bench's line-ups, the bulk test
// (a series of battles of random line-ups of seven heroes per camp, each line-up logged so that
// a battle that goes wrong can be set up again on the bench) and the fixed line-up strength test
// (a series of the bench's line-ups on fresh seeds; totals per fighter of every model-less test
// battle, from event 110001, and the totals panel (1925) with the averages once it ends). A
// series is `maxTimes` battles, one at a time, each run `fmMultiple` logic frames a fixed step.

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

class BattleControl;
class EndlessScrollView;

// Half-open [minInclusive, maxExclusive); the engine's generator unless a test sets another.
using CeShiRandomRange = std::function<int32_t(int32_t minInclusive, int32_t maxExclusive)>;

// One model-less test battle (type 20) at a time of the bench model's line-ups, on a battle
// control of its own on a child of its runner's object. The control takes no fixed steps from
// the engine: Step runs the logic frames. The battle raises event 110001 when it ends.
class CeShiXuNiBattle {
 public:
  // Sets the battle up on `seed` and starts it; false when the bench model cannot be set up
  // (the battle logs why) or a battle is under way.
  bool Start(Engine::GameObject* runner, int32_t seed);
  // Runs up to `frames` logic frames; true when the battle has ended (it is then no longer
  // under way).
  bool Step(int32_t frames);
  bool Running() const;
  // The last battle's winning camp (1 or 2; 0 while none ended) and its end frame.
  int32_t Winner() const;
  int64_t EndFrame() const;

 private:
  Engine::Ref<BattleControl> control_;
};

class BattleShuLiangCeShi : public Engine::Behaviour {
 public:
  static constexpr int32_t kLineUp = 7;

  std::vector<int32_t> guDingHeroIds;
  // The seeds of the bulk test's battles, drawn at its start.
  std::vector<double> suiJiMaths;
  // Logic frames run per fixed step.
  int32_t fmMultiple = 300;
  // Battles of the series run so far, and its length.
  int32_t nowTime = 0;
  int32_t shiYanNum = 0;
  int32_t maxTimes = 100;
  // The bulk test is running.
  bool nowWorking = false;
  std::vector<int32_t> remberPosIds;
  CeShiRandomRange random;
  // The battle under way: the single virtual battle or one of the series.
  CeShiXuNiBattle xuNiZhanDou;

  // Random line-ups of seven heroes for both camps of the bench model; the fixed ids first.
  void AddSuiJi24Hero();
  // A random free cell for a hero of that duty in that camp, or -1 (taken, or no such camp).
  int32_t GetRandomPosIdByType(int32_t now_camp, int32_t heroType);

  // One virtual battle of the bench model's line-ups on its seed; refused while one runs.
  void XuNiZhanDouYiCi();
  // Starts the bulk test: maxTimes battles of random line-ups.
  void KaiShiCeShiWuMoXingZhanDou();
  // The seeds of the bulk test's battles.
  void MakeAllSuiJiBattle();
  // Runs the battle under way; in the bulk test, starts the next one when it has ended.
  void FixedUpdate() override;

 private:
  int32_t Draw(int32_t minInclusive, int32_t maxExclusive);
  // Fills one camp of the bench model from table positions [first, last].
  void FillCamp(int32_t camp, int32_t first, int32_t last);
  // The next battle of the bulk test, or its summary when it is over.
  void NextSeriesBattle();
  void LogEnded(const char* what, int32_t seed);

  int32_t seed_ = 0;
  int32_t wins_[2] = {0, 0};
  int32_t refused_ = 0;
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
  // The battle of the series under way.
  CeShiXuNiBattle xuNiZhanDou;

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

  // Starts the strength test: maxTimes battles of the bench model's line-ups, kept in
  // heroesCamp1 and heroesCamp2, each on a fresh seed; the totals panel opens at its end.
  void StartQiangDuPVPNoModelBattle();
  // The next battle of the series (its line-ups back in the bench model).
  void QiangDuPVPBattleStart();
  void FixedUpdate() override;

 private:
  CallBackFunctionWithObject handler_;
  int32_t refused_ = 0;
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
