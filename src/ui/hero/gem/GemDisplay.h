#pragma once
// What every gem screen shares: the attribute lines, the quality frames and backgrounds, the two
// bag orders, the five-by-five pick of the synthesis, and the one gem request.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class BaoShiModel;
class BaoShiVo;
struct StaticBaoShiVo;

namespace GemDisplay {

using Gem = std::shared_ptr<BaoShiVo>;
using GemCallback = std::function<void(const Gem& gem)>;

constexpr size_t kMaxHeroGems = 4;
constexpr int32_t kTopSynthesisQuality = 6;  // quality 7 never combines
constexpr size_t kGroupSize = 5;
constexpr size_t kMaxHeChengNum = 50;

// Operate codes of the gem request.
enum Operate : int32_t {
  kSet = 1,
  kTakeOff = 2,
  kSynthesise = 3,
  kReforge = 4,
  kReforgeExtra = 5,
  kLock = 6,
  kUnlock = 7,
  kReplace = 8,
};

// The gem's table row; null (logged once per gem index in `logged`) when the table has none.
const StaticBaoShiVo* Row(const BaoShiVo& gem, std::set<int32_t>* logged, const char* where);
// The row's quality; 0 without a row.
int32_t Quality(const BaoShiVo& gem);

// One line per attribute, name "+" value ("%" for percentages), joined by "\n".
std::string AttributeLines(const std::vector<AttributeVo>& atts);
// The hero slot's quality sprite.
std::string SlotFrame(int32_t quality);
// The rarity frame of a quality.
std::string RarityFrame(int32_t quality);
// The card background of a quality.
std::string ColorBg(int32_t quality);
// The bag icon and the slot picture of a row.
std::string IconPath(const StaticBaoShiVo& row);
std::string SlotIconPath(const StaticBaoShiVo& row);

// The gem page's order: higher quality first, then lower index.
bool PageOrder(const Gem& a, const Gem& b);
// The synthesis order: lower quality first, then lower index.
bool PickOrder(const Gem& a, const Gem& b);
// Sort `bag` itself in those orders, each gem's quality looked up once.
void SortForPage(std::vector<Gem>& bag);
void SortForPick(std::vector<Gem>& bag);
// Sorts `bag` itself in the synthesis order and picks complete groups of five unlocked gems of
// one quality from 1 to 6, lowest qualities first, at most `max` gems, in the synthesis order.
std::vector<Gem> PickForSynthesis(std::vector<Gem>& bag, size_t max = kMaxHeChengNum);
// Whether some quality from 1 to 6 counts five unlocked gems.
bool CanSynthesise(const std::vector<Gem>& bag);

// The player's gem model; null before the models exist.
BaoShiModel* Model();
// Sends one gem request; every key is written.
void Send(int32_t operate, int32_t equipIndex, int32_t equipIndex2, int32_t heroIndex,
          std::vector<int32_t> baoshis = {});
void Tip(const std::string& text);

}  // namespace GemDisplay
}  // namespace Veyrun
