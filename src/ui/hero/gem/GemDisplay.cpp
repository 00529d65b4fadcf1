/*
 * Turns gem records into what the gem screens draw, puts gem lists in order, and sends the gem
 * request. The comparators and the keyed sort behind SortForPage and SortForPick hold the same
 * rules twice, so a change to one order has to be made in both places. The synthesis pick starts
 * from the pick order, and its lock and quality tests match those of CanSynthesise. Nothing is
 * kept here between calls; the set that limits logging belongs to the caller.
 */
#include "ui/hero/gem/GemDisplay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/ui/Widget.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun::GemDisplay {

// The insert tests and records in one step: it succeeds only the first time an index is seen, so a
// gem drawn again stays quiet. With a null `logged`, each call for a gem without a row logs.
const StaticBaoShiVo* Row(const BaoShiVo& gem, std::set<int32_t>* logged, const char* where) {
  const StaticBaoShiVo* row = gem.staticBaoShiVo();
  if (!row && (!logged || logged->insert(gem.index).second))
    Engine::Debug::LogError(std::string(where) + ": gem " + std::to_string(gem.index) + " has no table row for template " +
                            std::to_string(gem.templateId) + "; drawn without icon and name");
  return row;
}

int32_t Quality(const BaoShiVo& gem) {
  const StaticBaoShiVo* row = gem.staticBaoShiVo();
  return row ? row->color : 0;
}

std::string AttributeLines(const std::vector<AttributeVo>& atts) {
  std::string text;
  for (size_t i = 0; i < atts.size(); ++i) {
    if (i) text += "\n";
    text += AITool::GetAttribute(atts[i].attLogic, static_cast<float>(atts[i].addValue), "+");
  }
  return text;
}

// Quality 0, which a gem without a row gets, lands in the default and still has a frame.
std::string SlotFrame(int32_t quality) {
  switch (quality) {
    case 1:
    case 2: return "HB_BS_2";
    case 3:
    case 4: return "HB_BS_4";
    case 5: return "HB_BS_6";
    case 6: return "HB_BS_7";
    case 7: return "HB_BS_8";
    default: return "HB_BS_1";
  }
}

std::string RarityFrame(int32_t quality) { return AITool::GetRareIcon(AITool::ConvertBaoShiColor(quality)); }

std::string ColorBg(int32_t quality) {
  static constexpr std::array<const char*, 5> kBgs = {"XIANGQING_15", "XIANGQING_16", "XIANGQING_17", "XIANGQING_18",
                                                     "XIANGQING_18"};
  // The array is indexed by the converted rarity, not by the quality. Rarities 3 and 4 share a
  // sprite, and anything outside 0 to 4 takes the first.
  const int32_t rarity = AITool::ConvertBaoShiColor(quality);
  return rarity >= 0 && rarity < static_cast<int32_t>(kBgs.size()) ? kBgs[static_cast<size_t>(rarity)] : kBgs[0];
}

std::string IconPath(const StaticBaoShiVo& row) { return ResourcePathStartDefine::GetPicRes("BaoShi/" + row.icon); }

std::string SlotIconPath(const StaticBaoShiVo& row) {
  return ResourcePathStartDefine::GetPicRes("BaoShi/" + row.icon + "1");
}

namespace {
// Missing entries go last in either order, so a sort never reads through them.
int32_t QualityOf(const Gem& gem) { return gem ? Quality(*gem) : 0; }
}  // namespace

bool PageOrder(const Gem& a, const Gem& b) {
  // Two missing entries compare as equal (false both ways), which std::sort needs from its
  // comparator.
  if (!a || !b) return a && !b;
  const int32_t qa = QualityOf(a), qb = QualityOf(b);
  if (qa != qb) return qa > qb;
  return a->index < b->index;
}

bool PickOrder(const Gem& a, const Gem& b) {
  if (!a || !b) return a && !b;
  const int32_t qa = QualityOf(a), qb = QualityOf(b);
  if (qa != qb) return qa < qb;
  return a->index < b->index;
}

namespace {
// The sort keys read once per gem: a comparison then touches no table.
template <bool HigherFirst>
void SortKeyed(std::vector<Gem>& bag) {
  struct Keyed {
    bool missing;
    int32_t quality;
    int32_t index;
    Gem gem;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(bag.size());
  // Braced initialisers run left to right, so the three keys are read before the move empties
  // `gem`. Moving the pointer to the front of Keyed would break that.
  for (Gem& gem : bag) keyed.push_back({!gem, QualityOf(gem), gem ? gem->index : 0, std::move(gem)});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.missing != b.missing) return b.missing;
    if (a.quality != b.quality) return HigherFirst ? a.quality > b.quality : a.quality < b.quality;
    return a.index < b.index;
  });
  for (size_t i = 0; i < keyed.size(); ++i) bag[i] = std::move(keyed[i].gem);
}
}  // namespace

void SortForPage(std::vector<Gem>& bag) { SortKeyed<true>(bag); }
void SortForPick(std::vector<Gem>& bag) { SortKeyed<false>(bag); }

// Example: seven unlocked gems of quality 1 and five of quality 2 give ten picks; the two left
// over from quality 1 never fill a group and stay out.
std::vector<Gem> PickForSynthesis(std::vector<Gem>& bag, size_t max) {
  SortForPick(bag);
  std::vector<Gem> picks;
  std::array<std::vector<Gem>, kTopSynthesisQuality> groups;
  const auto flush = [&] {
    for (std::vector<Gem>& group : groups) {
      if (group.size() < kGroupSize) continue;
      // Groups go in whole. With max 50, the tenth group takes the picks from 45 to 50, and later
      // full groups are cleared without being added.
      if (picks.size() < max) picks.insert(picks.end(), group.begin(), group.end());
      group.clear();
    }
  };
  for (const Gem& gem : bag) {
    // Flushing before each gem is added keeps a group from growing past five.
    flush();
    if (!gem || gem->suo) continue;
    const int32_t quality = Quality(*gem);
    if (quality < 1 || quality > kTopSynthesisQuality) continue;
    groups[static_cast<size_t>(quality - 1)].push_back(gem);
  }
  // The loop flushes only ahead of a gem, so a group completed by the last one is collected here.
  flush();
  SortForPick(picks);
  return picks;
}

// Needs no sorting: it counts per quality and stops at the first fifth gem.
bool CanSynthesise(const std::vector<Gem>& bag) {
  std::array<size_t, kTopSynthesisQuality> counts{};
  for (const Gem& gem : bag) {
    if (!gem || gem->suo) continue;
    const int32_t quality = Quality(*gem);
    if (quality < 1 || quality > kTopSynthesisQuality) continue;
    if (++counts[static_cast<size_t>(quality - 1)] >= kGroupSize) return true;
  }
  return false;
}

BaoShiModel* Model() { return ModelOf(&ModelSet::baoshiModel); }

void Send(int32_t operate, int32_t equipIndex, int32_t equipIndex2, int32_t heroIndex, std::vector<int32_t> baoshis) {
  BaoShiPacket pkt;
  pkt.operate = operate;
  pkt.equipIndex = equipIndex;
  pkt.equipIndex2 = equipIndex2;
  pkt.heroIndex = heroIndex;
  pkt.baoshis = std::move(baoshis);
  // Without a GameMain the request is dropped silently.
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace Veyrun::GemDisplay
