// The server-notice handler of the panel manager (response 1004): turns DataPool.tipData into
// tips, confirm dialogs and reward displays. Kinds and request ids are tables, so a new notice
// is a row rather than a branch.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/ResourceType.h"
#include "framework/ui/IExplorationBuffs.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Turns one stored notice into something on screen, with SuccessTip as the only entry point. It
// switches on the notice's successType: type 1 goes through the reward rows, while the other
// handled types show a text as a tip or a confirm dialog. For type 1 the request id picks a row,
// and the row either yields a Show from param1 or carries a Special tag that SuccessTip works out
// from open panels or the drop list in param2. Displays go out through ShowRewards, and two of the
// special cases open a panel with CreateAsync and fill it once loaded.
struct TextRow {
  int32_t param1;
  std::string_view text;
};

// successType 12: friend results by param1.
constexpr TextRow kFriendTexts[] = {
    {1, "好友已满"},
    {2, "用户不存在"},
    {3, "对方好友已满"},
    {4, "邀请已发送"},
};

// successType 15: gift-code results by param1.
constexpr TextRow kGiftCodeTexts[] = {
    {0, "激活码不存在"}, {1, "激活码已经使用"}, {2, "同类型激活码不能重复激活"},
    {3, "激活成功"},     {4, "激活码已过期"},   {5, "激活码时间未到"},
};

constexpr std::string_view kCheatText = "检测到你使用非法辅助软件，游戏强制断开连接，请关闭非法辅助软件，重新登录游戏";
constexpr std::string_view kKickedText = "你的账号在其他地方登录，你被踢下线!";
constexpr std::string_view kBannedText = "该账号已被封禁!";

// A reward display: GetRewardTips.DropItem(kind, layer); kind 0 shows nothing.
struct Show {
  int32_t kind = 0;
  int32_t layer = 0;
};
constexpr Show kNothing{};

struct Param1Case {
  int32_t param1;
  Show show;
};

// Requests whose display depends on more than param1.
enum class Special { None, PackageBox, ShouChong, ChongZhi, WorldBuff, HeroReset };

// When `special` is anything but None, SuccessTip never reads `byParam1` or `otherwise`, so values
// put there have no effect.
struct RewardRow {
  std::vector<int32_t> requestIds;
  std::vector<Param1Case> byParam1;  // first match wins
  Show otherwise;                    // no param1 case matched
  Special special = Special::None;
};

constexpr Show kWindow3Layer2{3, 2};
constexpr Show kWindow3Layer1{3, 1};
constexpr Show kLightLayer2{2, 2};
// Requests without a row: one floating tip per reward.
constexpr Show kUnlisted{1, 2};

constexpr int32_t kShouLingZhanBoxRewardPanel = 290;
constexpr int32_t kShouChongLiBaoPanel = 151;
constexpr int32_t kChongZhiPanel = 1033;
constexpr int32_t kTanSuoGetBuffPanel = 1012;
constexpr int32_t kTanSuoUseBuffPanel = 1013;
constexpr int32_t kHeroResetResultPanel = 140;

// Built on the first call and const from then on. FindRewardRow keeps pointers into this vector,
// so it must not be changed or reallocated after that. Request 7 is the reverse of most param1
// rows: its one case silences param1 2, and every other value shows kind 3 in layer 2.
const std::vector<RewardRow>& RewardRows() {
  static const std::vector<RewardRow> rows = {
      {{3}, {}, kNothing, Special::PackageBox},
      {{5}, {{2, {4, 2}}, {3, {4, 2}}, {5, {4, 2}}}, kNothing},
      {{6, 15, 48, 53, 63, 65, 67, 103}, {}, kNothing},
      {{7}, {{2, kNothing}}, kWindow3Layer2},
      {{18, 70, 72, 238, 300, 1054}, {}, kWindow3Layer2},
      {{32, 52, 59, 60, 111, 247, 253, 254, 312}, {}, kLightLayer2},
      {{35}, {}, kNothing, Special::ShouChong},
      {{38}, {}, kNothing, Special::ChongZhi},
      {{51}, {}, kNothing, Special::WorldBuff},
      {{56, 299}, {{4, kWindow3Layer2}}, kNothing},
      {{71}, {{2, kWindow3Layer2}, {11, kWindow3Layer2}, {12, kWindow3Layer2}}, kNothing},
      {{107}, {{5, kWindow3Layer2}}, kNothing},
      {{243}, {{6, kWindow3Layer2}, {7, kWindow3Layer2}}, kNothing},
      {{270, 304}, {{2, kWindow3Layer2}, {3, kWindow3Layer2}}, kNothing},
      {{320}, {}, kNothing, Special::HeroReset},
      {{322}, {{1, kWindow3Layer2}, {4, kWindow3Layer1}, {5, kWindow3Layer1}}, kNothing},
      {{323}, {{2, kWindow3Layer2}}, kNothing},
      {{1219, 1220}, {{5, kWindow3Layer2}, {3, {2, 1}}}, kNothing},
  };
  return rows;
}

// Null means the request has no row, which is not the same as a row ending in kNothing: an id
// without a row still gets the kUnlisted display, while request 6 shows nothing. The index is
// built once, and emplace keeps the first entry, so an id repeated in a later row would be ignored
// there.
const RewardRow* FindRewardRow(int32_t requestId) {
  static const std::unordered_map<int32_t, const RewardRow*> byRequest = [] {
    std::unordered_map<int32_t, const RewardRow*> map;
    for (const RewardRow& row : RewardRows())
      for (int32_t id : row.requestIds) map.emplace(id, &row);
    return map;
  }();
  auto it = byRequest.find(requestId);
  return it == byRequest.end() ? nullptr : it->second;
}

// The returned view points at a string literal, so it stays valid after the call. A param1 without
// a row gives nullopt, and the callers then show no tip.
std::optional<std::string_view> FindText(std::span<const TextRow> rows, int32_t param1) {
  for (const TextRow& row : rows)
    if (row.param1 == param1) return row.text;
  return std::nullopt;
}

// Filters out kind 0 here, so table rows can say kNothing without DropItem being called.
void ShowRewards(Show show) {
  if (show.kind != 0) RewardDisplaySeam::Get().DropItem(show.kind, show.layer);
}

ConfirmRequest PlainConfirm(std::string_view desc) {
  ConfirmRequest request;
  request.desc = std::string(desc);
  request.exceptGuide = true;
  return request;
}

}  // namespace

// The notice is read from the pool, not from `obj`, so tipData has to be filled in before this
// runs. A successType without a case is ignored silently.
void UIManager::SuccessTip(const Payload& obj) {
  VEYRUN_HOTFIX(&UIManager::SuccessTip, this, obj);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->tipData) {
    Debug::LogError("UIManager.SuccessTip: no DataPool.tipData to show");
    return;
  }
  // A reference into the pool. The panel callbacks below capture their own values instead of
  // `tip`, because a load may finish after this method has returned.
  const ResponseSuccessData& tip = *pool->tipData;

  switch (tip.successType) {
    case 1: {
      const RewardRow* row = FindRewardRow(tip.requestId);
      if (!row) {
        ShowRewards(kUnlisted);
        return;
      }
      switch (row->special) {
        case Special::None: {
          // For request 322, param1 4 matches the second case and shows kind 3 in layer 1; param1
          // 2 matches none, falls to kNothing and shows nothing.
          auto match = std::find_if(row->byParam1.begin(), row->byParam1.end(),
                                    [&](const Param1Case& c) { return c.param1 == tip.param1; });
          ShowRewards(match != row->byParam1.end() ? match->show : row->otherwise);
          return;
        }
        case Special::PackageBox:
          if (!HadOpenPanel(kShouLingZhanBoxRewardPanel)) ShowRewards(kWindow3Layer2);
          return;
        case Special::ShouChong: {
          if (tip.param1 == 1) {
            ShowRewards(kWindow3Layer1);
            return;
          }
          // The reward's layer follows the engine layer of panel 1033: layer 1 if it is on "UI",
          // layer 2 if it is on "UI2" or not open. On any other engine layer nothing is shown.
          Engine::GameObject* recharge = GetPanelByIntId(kChongZhiPanel);
          if (!recharge) {
            ShowRewards(kWindow3Layer2);
          } else if (recharge->layer() == Engine::LayerMask::NameToLayer("UI")) {
            ShowRewards(kWindow3Layer1);
          } else if (recharge->layer() == Engine::LayerMask::NameToLayer("UI2")) {
            ShowRewards(kWindow3Layer2);
          }
          return;
        }
        case Special::ChongZhi:
          ShowRewards(HadOpenPanel(kShouChongLiBaoPanel) ? kWindow3Layer1 : kWindow3Layer2);
          return;
        case Special::WorldBuff: {
          const std::vector<DropVo> list = DropVo::GetList(tip.param2);
          // Only the first drop of this type counts; further ones in the list are ignored.
          auto buff = std::find_if(list.begin(), list.end(),
                                   [](const DropVo& vo) { return vo.itemType == ResourceType::DROP_TANSUOBUFF; });
          if (buff == list.end()) return;
          // The buff's id travels in the count field.
          const int32_t buffId = static_cast<int32_t>(buff->itemNum);
          // An empty optional means there is no such buff, which is logged and opens nothing;
          // false is a valid answer and opens panel 1012.
          std::optional<bool> canUse = ExplorationBuffsSeam::Get().CanUse(buffId);
          if (!canUse) {
            Debug::LogError("UIManager.SuccessTip: no map-buff row " + std::to_string(buffId) + " for request 51");
            return;
          }
          CreateAsync(*canUse ? kTanSuoUseBuffPanel : kTanSuoGetBuffPanel, [buffId](Engine::GameObject* panel) {
            if (panel) ExplorationBuffsSeam::Get().ConfigureBuffPanel(panel, buffId);
          });
          return;
        }
        case Special::HeroReset: {
          std::vector<DropVo> list = DropVo::CombineDropVos(DropVo::GetList(tip.param2));
          if (list.empty()) return;
          // The list moves into the callback, which then owns it until the panel is ready.
          CreateAsync(kHeroResetResultPanel, [list = std::move(list)](Engine::GameObject* panel) {
            if (panel) RewardDisplaySeam::Get().FillRewardPanel(panel, list, true);
          });
          return;
        }
      }
      return;
    }
    case 12:
      if (auto text = FindText(kFriendTexts, tip.param1)) CreateTipsPanel(*text);
      return;
    case 15:
      if (auto text = FindText(kGiftCodeTexts, tip.param1)) CreateTipsPanel(*text);
      return;
    case 24: {
      GameMain* main = GameMain::instance.Get();
      if (!main) {
        Debug::LogError("UIManager.SuccessTip: no entry object to drop the connection of (notice 24)");
        return;
      }
      // Both flags are set before DestroyNet, so code that runs inside that call already sees
      // them.
      main->firstInit = false;
      main->forceOut = true;
      main->DestroyNet();
      // Cleared before the dialog is requested, so nothing the dialog may queue is lost.
      if (TimeLine* frameQueue = TimeLine::GetInstance()) frameQueue->Clear();
      CreateConfirmPanel(PlainConfirm(kCheatText));
      return;
    }
    case 25: {
      GameMain* main = GameMain::instance.Get();
      if (!main) {
        Debug::LogError("UIManager.SuccessTip: no entry object to log out with (notice 25)");
        return;
      }
      ConfirmRequest request = PlainConfirm(kKickedText);
      // Both buttons run GameMain::Quit, so either choice has the same result.
      request.OK = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
      request.Cancel = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
      CreateConfirmPanel(std::move(request));
      // Set only once the dialog has been requested; the early return above leaves it untouched.
      pool->tixiaxian = true;
      return;
    }
    // Here param2 is the tip text itself, whereas requests 51 and 320 parse it as a drop list.
    case 27: CreateTipsPanel(tip.param2); return;
    case -1: CreateConfirmPanel(PlainConfirm(kBannedText)); return;
    default: return;
  }
}

}  // namespace Veyrun
