#pragma once
// The two panels after a won tower fight. The result panel (2031) lies over the victory panel
// with the new floor and its hang-up rates and, in a continuous run, counts down 4.2 s before it
// closes itself and the victory panel; when the fight beat a record it leaves the countdown to the
// record panel, opened after 3 s. The record panel (2034 both records, 2035 the fastest, 2036 the
// power) shows the floor's records with the player's own where better.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class WuJinPanel2;
class WuJinVo;

class WuJinResultPanel : public BasePanel {
 public:
  float lianXuStartDuration = 4.2f;
  float showRecordTime = 3;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu;
  Engine::Ref<Ui::Label> txtZhuJueJingYan, txtJingBi, txtChenLiePinYuanShi, txtLast, txtNow, txtWuJinLianXu;
  Engine::Ref<Engine::GameObject> btnJingYanInfo, btnJinBiInfo, btnYuanShiInfo;
  Engine::Ref<WuJinPanel2> wujinPanel;
  bool showRecord = false;
  float lianXuStartTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void StartCheckWuJinLianXu();
  void OnCheckWuJinLianXu();
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool counting_ = false;
};

class WuJinUpdateRecodePanel : public BasePanel {
 public:
  float lianXuStartDuration = 4.2f;
  Engine::Ref<Ui::Texture> iconFast, iconZhanLi;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu, groupClose;
  Engine::Ref<Ui::Label> txtWuJinLianXu, txtFast, txtZhanLi, txtFastName, txtZhanLiName;
  std::shared_ptr<WuJinVo> wujinVo;
  int32_t mytime = 0;
  int32_t myzhanli = 0;
  bool lianxu = false;
  float lianXuStartTime = 0;

  // One description for the three record assets, told apart by their ids.
  static Prefab::Node Describe(int32_t panelId);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void Create(std::shared_ptr<WuJinVo> wujinVo, int32_t mytime, int32_t myzhanli, bool lianxu);
  void ShowView();
  void StartCheckWuJinLianXu();
  void OnCheckWuJinLianXu();

 private:
  bool counting_ = false;
  CellAssets portraits_;  // the player's portraits, released with the panel
};

}  // namespace Veyrun
