/*
 * Gathers the steps the tower screens share: idle time and its chest, record checks, fight
 * reports, table lookups and the opening and closing of panels. The functions keep no state of
 * their own; they read the models, tables and managers anew on each call, and flags such as the
 * chest state belong to the caller. Idle time runs from GuaJiNow through TickGuaJi to a label, and
 * the resulting state selects the animation in PlayChest. After a fight, ReportFight sends the
 * result and fills in time and power, RecordPanel compares such values with RecordsOf, and
 * OpenRecordPanel takes the id it returns.
 */
#include "features/pve/tower/TowerParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/Payload.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::TowerParts {

// The two clock values are in milliseconds, guajiOverSecond and the results in seconds. With 600
// carried over and a claim 90500 ms ago, elapsed is 90 and total 690. State 3 means the maximum is
// reached, 2 that kChestOpenSeconds is reached, and 1 that it is not yet.
GuaJi GuaJiAt(int32_t guajiOverSecond, int64_t lastGuaJiTime, int64_t serverTime) {
  GuaJi g;
  // A clock behind the last claim counts nothing rather than running backwards; a claim time
  // at either end of the range saturates the difference.
  g.elapsed = std::max<int64_t>(0, IntMath::SaturatingSub(serverTime, lastGuaJiTime) / 1000);
  // Widened before adding, so a large carried-over value cannot overflow 32 bits. total keeps the
  // uncapped sum while shown stops at the maximum.
  g.total = static_cast<int64_t>(guajiOverSecond) + g.elapsed;
  g.shown = std::min<int64_t>(g.total, kMaxGuaDuration);
  if (g.total >= kMaxGuaDuration)
    g.state = 3;
  else
    g.state = g.shown < kChestOpenSeconds ? 1 : 2;
  return g;
}

GuaJi GuaJiNow(const WuJinModel& tower) { return GuaJiAt(tower.guajiOverSecond, tower.lastGuaJiTime, ServerTime()); }

// Refreshes the label on each call but returns true only when the state changed, so a caller can
// restart the chest animation just then. Without a model the state and the label stay as they
// were.
bool TickGuaJi(int32_t& state, const Engine::Ref<Ui::Label>& label) {
  const WuJinModel* tower = Tower();
  if (!tower) return false;
  const GuaJi g = GuaJiNow(*tower);
  const bool moved = g.state != state;
  state = g.state;
  SetText(label, HoursText(g.shown));
  return moved;
}

void PlayChest(const Engine::Ref<Engine::SkeletonAnimation>& chest, int32_t state) {
  // States 1 to 3 map to entries 0 to 2 of kChestAnims. Any other value, such as a state still at
  // 0, would index outside them and is ignored.
  if (state < 1 || state > 3) return;
  if (Engine::SkeletonAnimation* s = chest.Get()) s->SetAnimation(0, WuJinPanel2::kChestAnims[state - 1], true);
}

// Hours are not folded into days: 90061 seconds gives 25 hours, 1 minute and 1 second. Negative
// input reads as zero.
std::string HoursText(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  return AITool::SetNumTo2Lenth(seconds / 3600) + ":" + AITool::SetNumTo2Lenth(seconds / 60 % 60) + ":" +
         AITool::SetNumTo2Lenth(seconds % 60);
}

std::string FramesText(int64_t frames) {
  // Battle time counts 30 frames to the second, so 1800 make a minute: 4000 frames is 2 minutes
  // and 133 - 120 = 13 seconds, with the leftover frames dropped.
  const int64_t minutes = frames / 1800;
  const int64_t seconds = frames / 30 - minutes * 60;
  return AITool::SetNumTo2Lenth(minutes) + ":" + AITool::SetNumTo2Lenth(seconds);
}

std::string DaysLeftText(int64_t remainingMs) {
  remainingMs = std::max<int64_t>(0, remainingMs);
  const int64_t seconds = remainingMs / 1000;
  // Days come from the milliseconds, hours and minutes from the seconds within the day: 93784000
  // ms gives 1 day, 2 hours and 3 minutes, and the last 4 seconds are not shown.
  const int64_t days = remainingMs / 86400000;
  return std::to_string(days) + "天 " + AITool::SetNumTo2Lenth(seconds / 3600 % 24) + "时 " +
         AITool::SetNumTo2Lenth(seconds / 60 % 60) + "分";
}

std::string CountDownText(float duration, float elapsed) {
  // Rounded up, so a started second still shows: 5 seconds with 3.2 elapsed reads 2, and 0 appears
  // only when the time is used up.
  return std::to_string(static_cast<int32_t>(std::ceil(duration - elapsed))) + kCountDownSuffix;
}

int32_t FloorsToTicket(int32_t nowLevel) {
  // The remainder keeps the sign of the floor, as the rule's arithmetic does (wrapping below the
  // lowest floor, as the game's integers do).
  return 5 - IntMath::WrappingSub(nowLevel, 1) % 5;
}

// The fraction is cut off, not rounded: 0.5 per second gives 1800/h, and 0.0004 gives 1/h from
// 1.44.
std::string HourlyText(float perSecond) { return std::to_string(static_cast<int64_t>(perSecond * 3600.0f)) + "/h"; }

// A record that is missing leaves its field at the default of Records, and RecordPanel then
// compares against that default.
Records RecordsOf(const WuJinVo* vo) {
  Records r;
  if (!vo) return r;
  if (vo->fastInfoVo) r.clear = vo->fastInfoVo->clearTime;
  if (vo->zhanliInfoVo) r.power = vo->zhanliInfoVo->zhanli;
  return r;
}

// Lower is better for both values, and a tie is no record. Against a clear of 900 and a power of
// 50000, a win in 850 with 52000 beats only the time and gives the second panel. 0 means no record
// fell, and OpenRecordPanel ignores that id.
int32_t RecordPanel(const Records& records, int32_t time, int32_t zhanli) {
  const bool fast = time < records.clear;
  const bool power = zhanli < records.power;
  if (fast && power) return PANEL_ID::WuJinUpdateRecode1Panel;
  if (fast) return PANEL_ID::WuJinUpdateRecode2Panel;
  if (power) return PANEL_ID::WuJinUpdateRecode3Panel;
  return 0;
}

// The key starts with the account and server, so the stored choice of one does not carry over to
// another.
std::string SkipBuZhenKey() {
  return GameMain::AccountServerKey() + "_SkipBuZhenBattleType" + std::to_string(kBattleType);
}

std::string SkipAnimKey() { return GameMain::AccountServerKey() + "_WuJinLianXuSkipAnim"; }

WuJinModel* Tower() { return ModelOf(&ModelSet::wujinModel); }

const StaticWuJinVo* FloorRow(int32_t level) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticWuJinPool ? t->staticWuJinPool->GetStaticDataVo(level) : nullptr;
}

std::shared_ptr<const StaticWuJinVo> HoldFloor(int32_t level) {
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticWuJinVo* row = FloorRow(level);
  // A row found means that the tables and the pool exist, so t needs no second check here.
  return row ? t->staticWuJinPool->Hold(row) : nullptr;
}

std::shared_ptr<const StaticBattleEnemyVo> EnemyOf(const StaticWuJinVo* row) {
  const StaticDataPool* t = StaticDataPool::instance;
  if (!row || !t || !t->staticBattleWuJinPool) return nullptr;
  const StaticBattleEnemyVo* enemy = t->staticBattleWuJinPool->GetStaticDataVoById(row->battleId);
  return enemy ? t->staticBattleWuJinPool->Hold(enemy) : nullptr;
}

int64_t ServerTime() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Negative once the deadline has passed; DaysLeftText shows such a value as zero.
int64_t MsUntil(int64_t deadline) { return IntMath::SaturatingSub(deadline, ServerTime()); }

// Returns true when the report could be read, whether or not the packet could be sent. On false,
// out is left untouched and no packet goes out.
bool ReportFight(const Payload& endList, const char* screen, FightReport& out) {
  const auto* held = endList.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Engine::Debug::LogError(std::string(screen) + ": a battle result without an end report is not reported");
    return false;
  }
  // The report counts as a list of count items, so item n is read only when count > n. With a
  // count of 8, remUseSkiFrames (item 7) is taken, while remUseSkis (item 8) and the seed (item 9)
  // are not.
  const int32_t count = report->count;
  if (count < BattleEndReport::kItemCount)
    Engine::Debug::LogWarning(std::string(screen) + ": the end report holds " + std::to_string(count) + " of its " +
                              std::to_string(BattleEndReport::kItemCount) +
                              " items; the missing ones go as their defaults");
  // Items past the report's length read as their defaults.
  out.won = count > 0 && report->jieJuType == 1;
  out.time = count > 1 ? static_cast<int32_t>(static_cast<uint32_t>(report->battleFm)) : 0;
  const int32_t bzId = count > 2 ? report->buZhenId : 0;
  WuJinPacket pkt;
  pkt.operate = WuJinPacket::OPERATE_CHALLENGE;
  pkt.time = out.time;
  pkt.bzId = bzId;
  pkt.win = out.won;
  pkt.offlineSave = true;
  pkt.showWaitingPanel = false;
  pkt.buff = 0;
  // Buff, skill use and seed go out only with a win. out.zhanli is also written only here, so
  // after a loss it still holds what the caller passed in.
  if (out.won) {
    pkt.buff = count > 11 ? report->wjBuff : 0;
    if (count > 7 && report->remUseSkiFrames) pkt.remUseSkiFrames = *report->remUseSkiFrames;
    if (count > 8 && report->remUseSkis) pkt.remUseSkis = *report->remUseSkis;
    pkt.pveSeed = count > 9 ? report->seed : 0;
    BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
    out.zhanli = formations ? formations->GetZhanLi(bzId) : 0;
  }
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// A record with an empty role name counts as no holder: the icon is hidden, the mark shown, and
// the name label keeps its old text. Otherwise the name is set before the portrait is looked up,
// so a missing hero row costs only the picture.
void ShowRecordHolder(Engine::Behaviour* owner, std::vector<Assets::AssetHandlePtr>& handles,
                      const Engine::Ref<Ui::Texture>& icon, const Engine::Ref<Engine::GameObject>& mark,
                      const Engine::Ref<Ui::Label>& name, const WuJinBattleInfoVo* record) {
  const bool held = record && !record->roleName.empty();
  if (Ui::Texture* t = icon.Get()) t->gameObject()->SetActive(held);
  ShowObject(mark, !held);
  if (!held) return;
  UITool::SetPlayerText(name.Get(), record->roleName);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(record->templateId) : nullptr;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!hero || !assets || !owner) return;
  const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
  Engine::Ref<Engine::Behaviour> self(owner);
  // This is a plain pointer into the caller's list, so the list has to live in owner or outlast
  // it. The callback therefore checks self before it touches kept.
  std::vector<Assets::AssetHandlePtr>* kept = &handles;
  Engine::Ref<Ui::Texture> target = icon;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [self, kept, target, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          // The handles belong to the owner: gone with it, the load is let go.
                          if (!self.Get()) {
                            if (handle) handle->Release();
                            return;
                          }
                          // The handle is kept even if the icon is gone by now, so it is released
                          // with the owner's other handles.
                          if (handle) kept->push_back(handle);
                          if (Ui::Texture* texture = target.Get(); texture && asset) texture->mainTexture = path;
                        }));
}

// startTime must come from the same Engine clock. With start 10 and duration 5, the call at
// exactly 15 shows 0 and still returns false; only a later one returns true.
bool TickCountDown(const Engine::Ref<Ui::Label>& label, float duration, float startTime) {
  const float now = Engine::Time::time();
  SetText(label, CountDownText(duration, now - startTime));
  return now > startTime + duration;
}

// Items that no longer exist are left out, so a position in the result may differ from the one in
// items. The raw pointers do not keep the items alive.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& items) {
  std::vector<IDropItem*> out;
  for (const auto& item : items)
    if (DropItem* d = item.Get()) out.push_back(d);
  return out;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void OpenItemInfo(int32_t type, int32_t id) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Copied into the callback because the panel is created asynchronously, after this function has
  // returned.
  const DropVo item(type, id, -1);
  ui->CreateAsync(PANEL_ID::ItemInfoPanel, [item](Engine::GameObject* go) {
    if (auto* info = go ? go->GetComponent<IItemInfoTarget>() : nullptr) info->Create(item);
  });
}

// The tip reads the state the box has now, so this must be called after the box has switched.
void OnSkipAnimCheck(SelfCheckBox* box, const std::string& key) {
  if (!box) return;
  Tip(box->Selected() ? kTipSkipAnimOn : kTipSkipAnimOff);
  StoreCheck(box, key);
}

void StoreCheck(SelfCheckBox* box, const std::string& key) {
  if (box) Store::PlayerPrefs::SetInt(key, box->Selected() ? 1 : 0);
}

// A key never stored reads as 0, so the box starts unchecked; StoreCheck writes 1 for a checked
// box.
void ShowCheck(const Engine::Ref<SelfCheckBox>& box, const std::string& key) {
  if (SelfCheckBox* b = box.Get()) b->SetSelected(Store::PlayerPrefs::GetInt(key, 0) == 1);
}

void FitList(const Engine::Ref<Engine::Transform>& topPoint, const Engine::Ref<Engine::Transform>& bottomPoint,
             const Engine::Ref<EndlessScrollView>& scrollView) {
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = bottomPoint.Get();
  EndlessScrollView* list = scrollView.Get();
  if (!top || !bottom || !list) return;
  // Adds the parent's offset, so that points under different parents can be compared. A top at 300
  // - 20 = 280 and a bottom at -300 + 40 = -260 give a height of 540.
  const auto y = [](Engine::Transform* t) {
    Engine::Transform* parent = t->parent();
    return (parent ? parent->localPosition().y : 0.0f) + t->localPosition().y;
  };
  // The desktop and test hosts have no notch.
  const float height = y(top) - y(bottom);
  if (Ui::Panel* clip = list->panel.Get()) clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().width, height});
  Engine::Transform* own = list->gameObject()->transform();
  Engine::Vector3 p = own->localPosition();
  // Half the height above the bottom point's own local y: with a height of 540 and a local y of
  // 40, the list sits at 310.
  p.y = height * 0.5f + bottom->localPosition().y;
  own->SetLocalPosition(p);
  // Comes last, so that the list lays itself out with the new clip height and position.
  list->Resize();
}

// Without a UI manager no panel is made and then is never called.
void Open(int32_t panelId, PanelFinish then, int32_t layer) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panelId, std::move(then), false, layer);
}

// Null when the payload carries something other than a panel reference, or when the panel itself
// is gone, so callers have to check.
BasePanel* ClosedPanel(const Payload& closed) {
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

// A missing downloader counts as unfinished.
bool DownloadUnfinished() {
  PackageDownloader* downloader = PackageDownloader::Instance();
  return !downloader || !downloader->downloadFinish;
}

void CloseIds(std::initializer_list<int32_t> ids) {
  if (UIManager* ui = UIManager::Instance())
    for (int32_t id : ids) ui->Destroy(id);
}

// Asks first whether each panel is open, unlike CloseIds, which passes every id straight to
// Destroy.
void CloseRecordPanels() {
  if (UIManager* ui = UIManager::Instance())
    for (int32_t id :
         {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel})
      if (ui->HadOpenPanel(id)) ui->Destroy(id);
}

void AnnounceWithScene(BasePanel* panel, int32_t sceneId) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(panel)));
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->CreateAsync(sceneId);
}

void TakeDownWithScene(int32_t sceneId) {
  CloseRecordPanels();
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
    if (scenes->Get3DScene(sceneId)) scenes->Destroy(sceneId);
}

// hidden is the caller's memory of what it asked for. Showing without an earlier hide sends no
// event, so one screen does not bring back a city it never hid; a repeated hide does send again.
void HideHomeCity(bool& hidden, bool hide) {
  if (!hide && !hidden) return;
  hidden = hide;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(hide));
}

void OpenGuaJi() {
  const WuJinModel* tower = Tower();
  if (tower && tower->nowLevel >= kGuaJiFloor)
    Open(PANEL_ID::WuJinGuaJiPanel);
  else
    Tip(kTipGuaJi);
}

void OpenRanking(int32_t rank) {
  Open(PANEL_ID::RankingPanel, [rank](Engine::GameObject* go) {
    if (auto* ranking = go ? go->GetComponent<RankingPanel>() : nullptr) ranking->ChangeRank(rank);
  });
}

// hit 0 means no holder was touched, 2 picks the lowest power, and any other value the fastest
// clear. The result belongs to vo and lives only as long as vo holds it.
const WuJinBattleInfoVo* RecordOf(const WuJinVo* vo, int hit) {
  if (!vo || hit == 0) return nullptr;
  return hit == 2 ? vo->zhanliInfoVo.get() : vo->fastInfoVo.get();
}

// The record is read at once, before the panel exists. The callback then owns the info and the
// enemy row, so both last until the panel has been given them.
void OpenRecordInfo(const WuJinBattleInfoVo* record, std::shared_ptr<const StaticBattleEnemyVo> enemy) {
  if (!record) return;
  auto info = std::make_shared<BattleInfoVo>();
  info->UpdateWuJin(*record);
  Open(PANEL_ID::BattleInfoPanel, [info, enemy = std::move(enemy)](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr) panel->Create(info.get(), enemy.get());
  });
}

// The id may come straight from RecordPanel, where 0 means there is nothing to show. With lianxu
// set the panel opens on kLayerOfId, otherwise on layer 1.
void OpenRecordPanel(int32_t id, std::shared_ptr<WuJinVo> vo, int32_t time, int32_t zhanli, bool lianxu) {
  if (id == 0) return;
  Open(
      id,
      [vo = std::move(vo), time, zhanli, lianxu](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<WuJinUpdateRecodePanel>() : nullptr)
          panel->Create(vo, time, zhanli, lianxu);
      },
      lianxu ? kLayerOfId : 1);
}

}  // namespace Veyrun::TowerParts
