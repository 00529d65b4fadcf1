#pragma once
// The star page of the hero detail screen: the star row, the progress through the sub-levels of
// the current star count, the cost of the next step and its button, evolution ("进化", a
// request at once) or star-up ("升星", through the confirm screen 11). When a hero list shows a
// higher star count the star result screen (86) opens.
//
// Beyond the plain rules:
// - The rise is taken note of when the result screen is asked for, so two hero lists that both
//   arrive before it has loaded open one result, with the gains since the last rise.
// - A star row missing for the hero's star value (or for the step after it) shows the top state,
//   logged once with the hero index.
// - A won battle is answered with the guardian-star request only when it is the battle that the
//   guardian-star screens announced (ExpectShouHuXingBattle); any other result sends nothing. Its
//   replay lists and seed are read only from a report of at least ten items.

#include <cstdint>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
class SelfProgressBar;
struct StaticHeroShengXingVo;
struct StaticHeroVo;

class HeroXingJieComponent : public Engine::Behaviour, public IHeroPage {
 public:
  static constexpr const char* kJinHuaSound = "UI/19-jssj";
  static constexpr int32_t kWin = 1;
  static constexpr int32_t kReportWithReplay = 10;

  Engine::Ref<Engine::GameObject> starPt;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> btnJinHua;
  Engine::Ref<Engine::GameObject> btnShengXing;
  Engine::Ref<SelfProgressBar> progressBar;
  const StaticHeroVo* staticHeroVo = nullptr;
  HeroVo* heroVo = nullptr;
  const StaticHeroShengXingVo* staticHeroShengXingVo = nullptr;
  const StaticHeroShengXingVo* nextHeroShengXingVo = nullptr;
  int32_t lastXing = -1;  // -1: not yet known
  std::vector<AttributeVo> lastAtt;
  // The running number of the guardian-star battle whose win this page answers; -1 for none.
  int32_t shouHuXingBattle = -1;

  static Prefab::Node Describe();
  // The hero's HP, attack and both defences, in the hero's order.
  static std::vector<AttributeVo> GetShowAtts(const std::vector<AttributeVo>& list);
  // The full cost of the step from `row`: its items, then the hero's fragments.
  static std::vector<DropVo> StepCost(const StaticHeroVo* hero, const StaticHeroShengXingVo& row);
  // Star sprites of a row showing `count` stars.
  static void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, int32_t count);

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowView(const Payload& unused);
  void UpdateRedpoint(const Payload& unused);
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void BattleOnResult(const Payload& obj);
  // The guardian-star screens announce the battle they start, by its running number.
  void ExpectShouHuXingBattle(int32_t batOnlyIndex);

 private:
  void ShowTop();
  void OpenResult();
  bool subscribed_ = false;
  std::set<int32_t> loggedGaps_;  // hero indexes whose star row gap was logged
};

}  // namespace Veyrun
