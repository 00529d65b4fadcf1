#pragma once
// The result 3D scene (3D scene 12): a hero's victory or defeat show behind the result panels.
// The show begins at once and lets the interface appear after `kShowSeconds` on the
// rendered-frame timeline, or at once when skipped. With the MVP setting honoured, a chosen hero
// the player still owns is shown in place of the battle's MVP.
//
// The MVP setting is one player-preference integer per account and server,
// AccountServerKey + "_BattleMVPSetting", holding an owned hero's index; -1 (or nothing stored)
// stands for the battle's actual MVP.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class InstallScope;
struct StaticHeroVo;

namespace BattleMVPSetting {
std::string Key();
// The stored hero index, -1 when none is stored.
int32_t Stored();
void Store(int32_t heroIndex);
}  // namespace BattleMVPSetting

class BattleResultScene : public Base3DScene {
 public:
  static constexpr float kShowSeconds = 2.0f;
  // Registers the scene at its asset path.
  static void Install(InstallScope& scope);
  static Prefab::Node Describe();

  void Create(const StaticHeroVo* staticHeroVo, bool win, std::function<void()> showUICalllBack,
              std::function<void()> startAnimCallBack, bool changeMVP);
  // Jumps to the end of the show; the interface callback follows at once.
  void SkipAnim();
  void OnDestroy() override;

  // The hero shown (after the MVP setting), its result, and whether the show has ended.
  const StaticHeroVo* shownHero = nullptr;
  bool win = false;
  bool animEnded = true;

 private:
  void EndAnim(const Payload& unused);

  std::function<void()> showUICalllBack_;
};

}  // namespace Veyrun
