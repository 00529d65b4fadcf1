#pragma once
// The exhibits the player owns, the account-wide bonuses the server computed from them, the
// claimable diamonds, the derived state of every suit, and the reveal of newly obtained
// exhibits one after another.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/collections/ChenLiePinVo.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun {

struct StaticChenLiePinVo;
struct StaticChenLiePinTaoZhuangVo;
class ChenLiePinModel;
class IDaZaoGuanFirstRewardPanel;

// The derived state of one suit, recomputed from the owned exhibits by UpdateVo.
class ChenLiePinTaoZhuangData : public ModelBase {
 public:
  // `model` is what UpdateVo reads; without one it reads DataPool's exhibit model.
  explicit ChenLiePinTaoZhuangData(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> row,
                                   ChenLiePinModel* model = nullptr);
  // A preview of the suit with every member at `star`: counted as 4 members whatever its size.
  ChenLiePinTaoZhuangData(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> row, int32_t star);

  void UpdateVo();
  // Collection degree, 0..1.
  float GetShouJiDu();
  // Member rows present in `staticVo` (a member without a table row leaves a null there).
  int32_t RowCount();

  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticTaozhuangVo;
  // Per member id of the suit, in order: its row (null when the table lacks it) and the owned
  // record (null when not owned).
  std::vector<std::shared_ptr<const StaticChenLiePinVo>> staticVo;
  std::vector<std::shared_ptr<ChenLiePinVo>> vos;
  int32_t ownNum = 0;
  int32_t starNum = 0;
  int32_t juexingNum = 0;
  int32_t minStar = 999;  // 999: never computed
  bool manJueXing = false;
  bool tip = false;

 private:
  Engine::Ref<ChenLiePinModel> model_;
};

class ChenLiePinModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // Exhibits whose first-get show waits while any of these panels is open.
  static constexpr int32_t kDaZaoGuanPanel = 31;
  static constexpr int32_t kDaZaoGuanPanel2 = 33;
  static constexpr int32_t kBattleWinPanel = 2012;
  static constexpr int32_t kXianShiDaZaoPanel = 444;
  static constexpr int32_t kDaZaoGuanFirstRewardPanel = 2016;

  // 1204: exhibits merged by id, the whole bonus list, the claimable diamonds. A message
  // without "a", "b" or "c" (or with one of the wrong kind) is rejected and changes nothing;
  // a malformed element of "a" or "b" is skipped and logged.
  bool Update(const Json& json);

  // One record per suit of the suit table, built on first use once the table is there.
  std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& taozhuangList();
  std::shared_ptr<ChenLiePinVo> GetChenLiePin(int32_t id) const;
  std::vector<std::shared_ptr<ChenLiePinVo>> GetChenLiePinByTaoZhuangId(int32_t taozhuangId);
  std::shared_ptr<ChenLiePinTaoZhuangData> GetChenLiePinTaoZhuangData(int32_t taozhuangId);
  bool GetIfHaveChenLiePinTaoZhuang(int32_t taozhuangId);
  int32_t GetItemStarNumChenLiePinTaoZhuang(int32_t taozhuangId);
  bool GetThisChenLiePinIfManXing(int32_t clpId) const;
  // Exhibit power: every owned exhibit's star row plus the tier each complete suit reaches.
  // Each suit is recomputed first, so a suit never looked at since login counts what is owned.
  int64_t GetZhanLi();
  double GetChenLiePinShuXing(int32_t atbType) const;
  // The diamonds the exhibits give each day: the first login-reward bonus (attribute 100),
  // truncated; 0 without one. Later entries of that code are ignored; `logRepeats` says so in one
  // line.
  int32_t DailyDiamonds(bool logRepeats = false) const;
  // Those less the diamonds claimed today; 0 or less means nothing waits.
  int32_t DailyDiamondsWaiting(bool logRepeats = false) const;

  void CheckFirstGet();
  void ShowNewChenLiePin();
  // True when it asked for the first-reward panel.
  bool PlayNewChenLiePin();

  std::vector<std::shared_ptr<ChenLiePinVo>> chenliepin;
  std::vector<AttributeVo> attributeVos;
  int32_t lingquZuanShiNum = 0;
  bool init = true;
  std::vector<std::shared_ptr<ChenLiePinVo>> newChenLiePinVos;
  bool playingFirstGet = false;
  bool newChenLiePinOpen = true;

 private:
  void OnFirstRewardPanel(IDaZaoGuanFirstRewardPanel* panel);
  void OnFirstRewardClosed();

  std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> _taozhuangList;
  bool taozhuangBuilt_ = false;
};

}  // namespace Veyrun
