#pragma once
// The boss ladders' record panels: the player's own fight shown as the level's new record. The
// ultimate boss's (2043 both records, 2044 the fastest, 2045 the lowest power) compares the
// player's figures with the records as they stood and shows the better of each pair; the endless
// boss's (440) shows its inputs as given, the time in logic frames and a 64-bit damage.

#include <cstdint>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

namespace BossLadderText {
// Logic frames (30 a second) as minutes ":" seconds, two digits each, minutes not wrapped at 60.
std::string Frames(int64_t frames);
// Whole seconds the same way.
std::string Seconds(int64_t seconds);
}  // namespace BossLadderText

class ZJWXBossUpdateRecodePanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> iconZhanLi, iconFast;
  Engine::Ref<Ui::Label> txtZhanLiName, txtZhanLi, txtFastName, txtFast;
  Engine::Ref<Engine::GameObject> groupClose;

  int32_t model_fast_Time = -1;  // -1: no record
  int32_t model_ZhanLi = -1;
  int32_t mytime = 0;  // logic frames
  int32_t myzhanli = 0;

  // The layout of one of the three ids: both rows, the time row, or the power row.
  static Prefab::Node Describe(int32_t panelId);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;
  // The records as they stood (the largest int or -1 when there was none) and the player's fight.
  void Create(int32_t m_f_Time, int32_t m_zhanli, int32_t mytime, int32_t myzhanli);
  void ShowView();
};

class WuXianBossUpdateRecodePanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> iconZuiJia;
  Engine::Ref<Ui::Label> txtZuiJiaName, txtZuiJiaDmg, txtZuiJiaTime;

  int64_t myDmg = 0;
  int32_t mytime = 0;  // logic frames

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(int64_t my_Dmg, int32_t my_Time);
  void ShowView();
};

}  // namespace Veyrun
