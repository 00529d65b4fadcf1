#pragma once
// The tower screen (358) over its 3D backdrop (scene 25): the floor to fight next in its cell,
// the floors to the draw ticket, the hang-up chest, the ranking, hang-up and advance-trial
// buttons. The screen reports every fight of the tower as request 5 operate 1, follows a win with
// the record panels or, in a continuous run, with the next floor once the victory panel closes.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/pve/tower/TowerCell.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SelfCheckBox;
struct StaticBattleEnemyVo;
struct StaticWuJinVo;

// The floor cell: its records, rewards, weakening, hourly income, check boxes and challenges.
class WuJinCell : public TowerCell {
 public:
  static constexpr const char* kJianDesc = "次日削弱该层怪物";

  Engine::Ref<Ui::Label> txtZhuJueJingYan, txtJingBi, txtChenLiePinYuanShi;
  Engine::Ref<Engine::GameObject> btnJingYanInfo, btnJinBiInfo, btnYuanShiInfo;
  std::shared_ptr<const StaticWuJinVo> staticWuJinVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // The floor and its row (null when the table lacks it: the number shows, fights are refused).
  void Create(int32_t floor, std::shared_ptr<const StaticWuJinVo> row);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void OnCheck(SelfCheckBox* box);
  void OnCheckSkipBuZhen(SelfCheckBox* box);
  void ShowSkipBuZhen();
  void OnBattleFail();

 private:
  // Starts the floor's fight through the formation screen; refused (logged) without rows.
  void StartFight(bool houTai);
  bool started_ = false;
};

class WuJinPanel2 : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnRank, btnJinJie, groupGuaJi, btnGuaJi, objJinJieClose;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<Ui::Label> txtGuaJi, txtDanChouQuan;
  Engine::Ref<WuJinCell> wujinCell;
  std::shared_ptr<WuJinVo> nowWuJinVo;
  int32_t lastZhanLi = 0;
  int32_t lastTime = 0;
  int32_t maxGuaDuration = 64800;
  int32_t nowState = 0;

  static constexpr const char* kChestAnims[] = {"budong", "dong", "dong2"};

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void RemovePanel() override;
  void ShowView(const Payload& unused = {});
  void ChangeBoxState();
  void BtnClick(Engine::GameObject* clicked);
  void OnPnClose(const Payload& closed);
  void BattleOnResult(const Payload& endList);
  bool CheckRecord();
  void PlayRecord(bool lianxu);

 private:
  void TakeDown();
  bool listening_ = false;
};

// The tower's 3D backdrop: its content comes with the asset.
class WuJinScene : public Base3DScene {
 public:
  static Prefab::Node Describe();
  void ShowView();
};

}  // namespace Veyrun
