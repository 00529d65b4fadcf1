#pragma once
// The exhibit set screen: the set's texts, one cell per member, the summed attributes of the
// owned members in bars of two, the tier rows, the one-key star-up of the whole set, arrows to
// the previous and next set of the hall's order and quick icons to sets with something to
// raise; with the gain, activation and power-rise popups after a growth.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinCell;
class ChenLiePinStarAttBar2;
class ChenLiePinTaoZhuangData;
class ChenLiePinTaoZhuangIcon;
class CommonShuXingBar;
struct StaticChenLiePinTaoZhuangVo;

class ChenLiePinTaoZhuangPanel : public BasePanel {
 public:
  static constexpr int kCells = 8;
  static constexpr int kAttBars = 6;
  static constexpr int kTierRows = 6;
  static constexpr int kQuickIcons = 4;
  static constexpr const char* kNothingToRaise = "当前套装中没有可以提升的陈列品";

  // A growth request was sent and its attribute gain should be shown once.
  static bool showAtts;

  std::shared_ptr<ChenLiePinTaoZhuangData> chenLiePinTaoZhuangData;
  std::vector<std::shared_ptr<const StaticChenLiePinTaoZhuangVo>> taozhuangAttList;
  std::optional<std::vector<AttributeVo>> lastAtt;
  int32_t lastAtts = -1;
  int64_t lastZhanLi = -1;
  bool init = true;
  bool clickable = true;
  bool checkNext = false;
  bool tip = false;
  bool blSingleTip = false;
  std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> quickDatas;

  Engine::Ref<Ui::Label> txtTaoZhuangName, txtShotDesc, txtDesc;
  Engine::Ref<Ui::Widget> containerCell, containerBottom;
  std::vector<Engine::Ref<ChenLiePinCell>> cells;
  std::vector<Engine::Ref<CommonShuXingBar>> attBars;
  std::vector<Engine::Ref<ChenLiePinStarAttBar2>> starBars;
  Engine::Ref<Engine::GameObject> btnYiJian, btnLeft, btnRight, leftPt, rightPt, groupQuickGuide;
  std::vector<Engine::Ref<ChenLiePinTaoZhuangIcon>> quickIcons;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> data);
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void ShowAtt();
  void ShowAttUp();
  void ShowGroupGuide(const Payload& unused = {});
  void CheckTip(int32_t activeNum);
  void OnPnClose(const Payload& closed);
  void OnCheckQuickClick(const Payload& closed);
  void PlayBarAnim();
  void ShowZhanLi(const Payload& unused = {});
  void OnNotice(const Payload& unused = {});
  std::shared_ptr<ChenLiePinTaoZhuangData> GetNextData(const std::shared_ptr<ChenLiePinTaoZhuangData>& now, bool left,
                                                       bool checkTip);
  void BtnClick(Engine::GameObject* clicked);
  void BtnQuickGuideClick(Engine::GameObject* clicked);

 private:
  void ListenClose(bool on, void (ChenLiePinTaoZhuangPanel::*handler)(const Payload&));

  bool listening_ = false;
  bool closeListening_ = false;
  bool quickListening_ = false;
  bool jiHuoAsked_ = false;  // the activation popup was asked for and has not closed yet
  ExhibitParts::Busy busy_;  // the one-key request under way
};

}  // namespace Veyrun
