#pragma once
// What the tower's screens share: the hang-up clock and chest states, the floors left to the draw
// ticket, the record comparison, the countdown texts, the per-account preference keys and the
// lookups of the floor and enemy rows.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/services/IUIManager.h"

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Behaviour;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BasePanel;
class DropItem;
class EndlessScrollView;
class IDropItem;
class Payload;
class SelfCheckBox;
struct BattleEndReport;
class WuJinBattleInfoVo;
class WuJinModel;
class WuJinVo;
struct StaticBattleEnemyVo;
struct StaticWuJinVo;

namespace TowerParts {

inline constexpr int32_t kBattleType = 3;
inline constexpr int32_t kMaxGuaDuration = 64800;  // seconds: 18 hours
inline constexpr int32_t kChestOpenSeconds = 1800;
inline constexpr int32_t kNoRecord = 2147483647;
inline constexpr int32_t kDownloadFloor = 30;
inline constexpr int32_t kLianXuFloor = 6;
inline constexpr int32_t kGuaJiFloor = 4;

inline constexpr const char* kTipGuaJi = "通关蛮荒试炼第三关之后可以领取挂机奖励";
inline constexpr const char* kTipLianXu = "通过蛮荒试炼第五层开启连续挑战";
inline constexpr const char* kTipHouTai = "正在后台连续挑战中";
inline constexpr const char* kTipSkipAnimOn = "连续挑战已自动关闭MVP动画";
inline constexpr const char* kTipSkipAnimOff = "连续挑战不再自动关闭MVP动画";
inline constexpr const char* kCountDownSuffix = "秒后挑战下一关";

// The hang-up time at a moment: `elapsed` counted since `lastGuaJiTime` (never negative), the
// `total` with what was banked, `shown` capped at 18 hours, and the chest state 1, 2 or 3.
struct GuaJi {
  int64_t elapsed = 0;
  int64_t total = 0;
  int64_t shown = 0;
  int32_t state = 1;
};
GuaJi GuaJiAt(int32_t guajiOverSecond, int64_t lastGuaJiTime, int64_t serverTime);
// The same for the model at the server's time now.
GuaJi GuaJiNow(const WuJinModel& tower);

// The hang-up clock of a tower screen at the server's time now: the shown time on `label`; true
// when the chest state moved on from `state`, which takes the new one. Nothing without the model.
bool TickGuaJi(int32_t& state, const Engine::Ref<Ui::Label>& label);
// The chest's looping animation of hang-up state 1, 2 or 3; any other state leaves it.
void PlayChest(const Engine::Ref<Engine::SkeletonAnimation>& chest, int32_t state);

// Hours (not wrapped), minutes and seconds, each two digits at least.
std::string HoursText(int64_t seconds);
// Minutes and seconds of a length in logic frames of 1/30 s.
std::string FramesText(int64_t frames);
// Days, hours and minutes left of `remainingMs`. Whole days: the day of a calendar month would
// wrap to 0 once a month or more is left.
std::string DaysLeftText(int64_t remainingMs);
// The seconds left rounded up, followed by the countdown text.
std::string CountDownText(float duration, float elapsed);

// Floors left to clear up to the next multiple of 5.
int32_t FloorsToTicket(int32_t nowLevel);
// A per-second rate as an hourly label: truncated, + "/h".
std::string HourlyText(float perSecond);

// The stored records of a floor: fastest clear and lowest power, kNoRecord where none.
struct Records {
  int64_t clear = kNoRecord;
  int64_t power = kNoRecord;
};
Records RecordsOf(const WuJinVo* vo);
// The record panel a fight opens: 2034 both beaten, 2035 the fastest only, 2036 the power only,
// 0 neither.
int32_t RecordPanel(const Records& records, int32_t time, int32_t zhanli);

// Preference keys of the account and server.
std::string SkipBuZhenKey();
std::string SkipAnimKey();

// The tower model, the floor row and its enemy row; null where missing.
WuJinModel* Tower();
const StaticWuJinVo* FloorRow(int32_t level);
std::shared_ptr<const StaticWuJinVo> HoldFloor(int32_t level);
std::shared_ptr<const StaticBattleEnemyVo> EnemyOf(const StaticWuJinVo* row);
// The server's time now, epoch ms (0 without the data pool).
int64_t ServerTime();
// The ms from the server's time to `deadline`, negative once it has passed; a deadline at either
// end of the range saturates.
int64_t MsUntil(int64_t deadline);

// Reports a floor fight (request 5 operate 1) from the end report of BattleOnResult, an item the
// report lacks going as its default; a win also gives its length and the formation's power.
// False when the event carried no report (logged, nothing sent).
struct FightReport {
  bool won = false;
  int32_t time = 0;
  int32_t zhanli = 0;
};
bool ReportFight(const Payload& endList, const char* screen, FightReport& out);

void SetText(const Engine::Ref<Ui::Label>& label, std::string text);
// Shows on `label` the seconds left of a count-down of `duration` started at `startTime` (game
// time); true once it is over.
bool TickCountDown(const Engine::Ref<Ui::Label>& label, float duration, float startTime);
// A record holder: the portrait (hero icon of the record's template, its handle joining
// `handles` while `owner` lives) and name when somebody holds the record, else the no-record mark.
void ShowRecordHolder(Engine::Behaviour* owner, std::vector<Assets::AssetHandlePtr>& handles,
                      const Engine::Ref<Ui::Texture>& icon, const Engine::Ref<Engine::GameObject>& mark,
                      const Engine::Ref<Ui::Label>& name, const WuJinBattleInfoVo* record);
// The item cells that are still there, for the reward lists.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& items);
void Tip(const std::string& text);
// Opens the item detail of a resource with count -1 (no count shown).
void OpenItemInfo(int32_t type, int32_t id);

// The skip-animation box flipped: its tip, and the choice stored under `key`.
void OnSkipAnimCheck(SelfCheckBox* box, const std::string& key);
// A check box's choice stored under `key` as 1 or 0, and shown from there (unset is off).
void StoreCheck(SelfCheckBox* box, const std::string& key);
void ShowCheck(const Engine::Ref<SelfCheckBox>& box, const std::string& key);

// Fits a screen's list between its top and bottom marks: the clip as high as the gap, the list
// centred in it.
void FitList(const Engine::Ref<Engine::Transform>& top, const Engine::Ref<Engine::Transform>& bottom,
             const Engine::Ref<EndlessScrollView>& scrollView);

// Opens a screen by id, `then` getting its object once it is there.
void Open(int32_t panelId, PanelFinish then = nullptr, int32_t layer = kLayerOfId);
// The screen a PnClose event names; null when it names none.
BasePanel* ClosedPanel(const Payload& closed);
// True until the packages past the first floors are downloaded.
bool DownloadUnfinished();
void CloseIds(std::initializer_list<int32_t> ids);
// Closes whichever of the three record panels is open.
void CloseRecordPanels();
// Tells the screens that `panel` is open and loads its 3D backdrop `sceneId`.
void AnnounceWithScene(BasePanel* panel, int32_t sceneId);
// Closes the record panels and the 3D backdrop `sceneId` where it is there.
void TakeDownWithScene(int32_t sceneId);
// Hides the home city under a full screen (`hide`), or shows it again where that screen hid it;
// `hidden` keeps which.
void HideHomeCity(bool& hidden, bool hide);
// Opens the hang-up panel from the floor that has it on, else tips why not.
void OpenGuaJi();
// Opens the ranking screen on its list `rank`.
void OpenRanking(int32_t rank);
// The record a clicked portrait stands for (1 the fastest clear, 2 the lowest power); null where
// there is none.
const WuJinBattleInfoVo* RecordOf(const WuJinVo* vo, int hit);
// Opens the fight details of a floor's record against the floor's enemy; nothing without a record.
void OpenRecordInfo(const WuJinBattleInfoVo* record, std::shared_ptr<const StaticBattleEnemyVo> enemy);
// Opens record panel `id` (as RecordPanel answers; nothing for 0) with the fight's length and
// power; one a continuous run opens stays on its own layer, else it goes on layer 1.
void OpenRecordPanel(int32_t id, std::shared_ptr<WuJinVo> vo, int32_t time, int32_t zhanli, bool lianxu);

}  // namespace TowerParts
}  // namespace Veyrun
