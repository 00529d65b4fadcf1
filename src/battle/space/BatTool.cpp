/*
 * Turns cells into logic and world positions and answers the battle's geometric questions about
 * them. Neighbouring cells are 1 apart as cells, 2.5 apart as logic positions and 100 in distance
 * units, so a distance query must get the kind of coordinates it scales for. The angle queries
 * share AngleFromFacing, the sector test compares a dot product with a cosine, and both box tests
 * go through InBox. No function here keeps state; the angle and dot queries write only to a
 * BatToolState the caller passes in.
 */
#include "battle/space/BatTool.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/core/DetMath.h"

namespace Veyrun {
namespace {

// The angle rule shared by the angle queries: the direction is normalised (in place in the
// rules' scratch), then facing angle minus direction angle, cut to three decimals.
float AngleFromFacing(const BattleV2& a_fow, BattleV2 direction, BatToolState* scratch) {
  direction.Normalize();
  // Both atan2 results lie within ±π, so the difference stays within one full turn and a single
  // correction below is enough. Facing (1, 0) with direction (0, 1) gives −1.5707…, cut to −1.570,
  // then 4.713.
  const float angle = DetMath::Atan2f(a_fow.y, a_fow.x) - DetMath::Atan2f(direction.y, direction.x);
  // Through a 32-bit integer, as the rules do: NaN gives 0.
  float result = static_cast<float>(BattleMath::ToInt32(angle * 1000.0f)) / 1000.0f;
  // The sign is tested after the cut: a difference of −0.0004 has already become 0 and stays there
  // instead of jumping to almost a full turn.
  if (result < 0) result = result + 6.283f;
  if (scratch != nullptr) {
    // An existing vector is overwritten, so whoever shares the pointer sees the new direction; one
    // is created only if the pointer was emptied.
    if (!scratch->b_fow) scratch->b_fow = BattleV2::New();
    scratch->b_fow->x = direction.x;
    scratch->b_fow->y = direction.y;
    scratch->putRadiu = result;
  }
  return result;
}

// Along the facing and across it, for the two box tests; `strictBack` leaves the back end out.
bool InBox(BattleV2& offset, const BattleV2& forw, float dis_w, float dis_f, bool strictBack) {
  // The length has to be read before Normalize, which discards it. With m and the cosine c, m × c
  // is the distance along forw and m² × (1 − c²) the squared distance across it, provided forw is
  // a unit vector. Offset (3, 4) with forw (1, 0) gives m = 5, c = 0.6, so 3 along and 16 across,
  // which needs a width of at least 8.
  const float m = offset.magnitude();
  offset.Normalize();
  const float c = BattleV2::Dot(forw, offset);
  const float halfLength = dis_f * 0.5f;
  bool along;
  if (c < 0) {
    // With dis_f = 4, an offset of exactly −2 along forw is outside under strictBack, while +2 is
    // inside either way. Boxes laid end to end therefore do not both claim a point on their shared
    // edge.
    along = strictBack ? -(m * c) < halfLength : -(m * c) <= halfLength;
  } else {
    along = m * c <= halfLength;
  }
  // Comparing squares avoids a root, and a c that rounding pushes slightly above 1 only makes the
  // left side a little negative, which still passes.
  const bool across = m * m * (1 - c * c) <= dis_w * dis_w * 0.25f;
  return along && across;
}

struct FxName {
  std::string_view name;
  int32_t id;
  std::string_view sprite;
};
// Both lookups stop at the first match, so names and ids must stay unique. The first row is also
// the fallback sprite of GetNumberFxStrById, so new rows belong after it.
constexpr FxName kFxNames[] = {
    {"BuffUIFX_BingDong", 11, "ZT_BINGDONG"},  {"BuffUIFX_ChanRao", 12, "ZT_CANRAO"},
    {"BuffUIFX_ChaoFeng", 13, "ZT_CHAOFENG"},  {"BuffUIFX_ChenMo", 14, "ZT_CHENMO"},
    {"BuffUIFX_FanJia", 15, "ZT_FANSHANG"},    {"BuffUIFX_JianGongSu", 16, "ZT_JIANGONGSU"},
    {"BuffUIFX_JinLiao", 17, "ZT_JINZHILIAO"}, {"BuffUIFX_LiuXue", 18, "ZT_LIUXUE"},
    {"BuffUIFX_MeiHuo", 19, "ZT_MEIHUO"},      {"BuffUIFX_MianYi", 20, "ZT_MIANYI"},
    {"BuffUIFX_QuSan", 21, "ZT_QUSAN"},        {"BuffUIFX_RanShao", 22, "ZT_RANSHAO"},
    {"BuffUIFX_XiXue", 23, "ZT_XIXUE"},        {"BuffUIFX_XuanYun", 24, "ZT_XUANYUN"},
    {"BuffUIFX_ZhongDu", 25, "ZT_ZHONGDU"},    {"BuffUIFX_ZuZhou", 26, "ZT_ZUZHOU"},
};

}  // namespace

BatToolState::BatToolState() : b_fow(BattleV2::New(0.0f, 0.0f)) {}

std::shared_ptr<BattleV2> BatTool::GetVector2ByV2Int(const BattleV2& cell) {
  VEYRUN_HOTFIX(&BatTool::GetVector2ByV2Int, cell);
  // The offsets put cell (2, 4) on the origin: 2 × 2.5 − 5 = 0 and 4 × 2.5 − 10 = 0. The two
  // GetVector3ByV2Int overloads repeat this formula and must change with it.
  return BattleV2::New(cell.x * mapFloor_L - 5, mapFloor_L * cell.y - 10);
}

Engine::Vector3 BatTool::GetVector3ByV2Int(const BattleV2& cell) {
  using Sig = Engine::Vector3 (*)(const BattleV2&);
  // The name is overloaded, so the cast selects which function's address is taken.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetVector3ByV2Int), "BatTool.GetVector3ByV2Int", cell);
  return Engine::Vector3(cell.x * mapFloor_L - 5, 0, mapFloor_L * cell.y - 10);
}

Engine::Vector3 BatTool::GetVector3ByV2Int(Engine::Vector2 cell) {
  using Sig = Engine::Vector3 (*)(Engine::Vector2);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetVector3ByV2Int), "BatTool.GetVector3ByV2IntOfVector2", cell);
  return Engine::Vector3(cell.x * mapFloor_L - 5, 0, cell.y * mapFloor_L - 10);
}

Engine::Vector3 BatTool::GetV3ByV2(const BattleV2& pos) {
  VEYRUN_HOTFIX(&BatTool::GetV3ByV2, pos);
  return Engine::Vector3(pos.x, 0, pos.y);
}

int32_t BatTool::GetIntPosFiveEightByCamPos(float p_x, float p_y) {
  VEYRUN_HOTFIX(&BatTool::GetIntPosFiveEightByCamPos, p_x, p_y);
  if (p_y > 550 || p_x < -250 || p_x > 250 || p_y < -350) return -1;
  // NaN fails every bound test above; it is no point of the board.
  if (std::isnan(p_x) || std::isnan(p_y)) return -1;
  // The bounds checked above keep both sums from going negative, so the integer divisions round
  // down. Point (0, 0) gives column 250 / 100 = 2 and row 350 / 100 = 3, hence index 17.
  const int32_t column = (BattleMath::ToInt32(p_x) + 250) / 100;
  const int32_t row = (BattleMath::ToInt32(p_y) + 350) / 100;
  return row * 5 + column;
}

float BatTool::magnitude(const BattleV2& v2_1, const BattleV2& v2_2) {
  VEYRUN_HOTFIX(&BatTool::magnitude, v2_1, v2_2);
  const float dx = v2_2.x - v2_1.x;
  const float dy = v2_2.y - v2_1.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool BatTool::GetIfGreatToTwoV2(const BattleV2& v2_1, const BattleV2& v2_2, int32_t l_Yd) {
  VEYRUN_HOTFIX(&BatTool::GetIfGreatToTwoV2, v2_1, v2_2, l_Yd);
  // A range of 100 becomes 2.5, the side of one cell; a distance of exactly the range is not
  // greater.
  return magnitude(v2_2, v2_1) > disScale * static_cast<float>(l_Yd);
}

bool BatTool::GetIfGreatToTwoV2Int(const BattleV2& v2_1, const BattleV2& v2_2, int32_t l_Yd) {
  VEYRUN_HOTFIX(&BatTool::GetIfGreatToTwoV2Int, v2_1, v2_2, l_Yd);
  const float dx = v2_1.x - v2_2.x;
  const float dy = v2_1.y - v2_2.y;
  // Squaring the 100 units of a cell gives the 10000. Diagonal neighbours have 2 × 10000 = 20000,
  // which exceeds 141² = 19881 but not 142² = 20164.
  return (dx * dx + dy * dy) * 10000.0f > static_cast<float>(BattleMath::WrapMul(l_Yd, l_Yd));
}

double BatTool::GetChiDisByV2(const BattleV2& st_v2, const BattleV2& end_V2) {
  VEYRUN_HOTFIX(&BatTool::GetChiDisByV2, st_v2, end_V2);
  // Cut in double, never through an integer: a NaN or infinite length stays one and is never
  // nearer than anything.
  return std::trunc(static_cast<double>(magnitude(end_V2, st_v2) * 40.0f));
}

int32_t BatTool::GetChiDisByV2ints(const BattleV2& a, const BattleV2& b) {
  VEYRUN_HOTFIX(&BatTool::GetChiDisByV2ints, a, b);
  return BattleMath::ToInt32(magnitude(a, b) * 100.0f);
}

int32_t BatTool::GetDisByV2ints(const BattleV2& a, const BattleV2& b) {
  VEYRUN_HOTFIX(&BatTool::GetDisByV2ints, a, b);
  // Each axis is cut to a whole number before weighting: from (0, 0) to (2.9, 1) p is 2 and q is
  // 1, giving 24. The weights match those of AstarNode::Distance, so the two agree on whole cells.
  const int32_t p = BattleMath::ToInt32(std::fabs(b.x - a.x));
  const int32_t q = BattleMath::ToInt32(std::fabs(b.y - a.y));
  const int32_t larger = p > q ? p : q;
  const int32_t smaller = p > q ? q : p;
  return BattleMath::WrapAdd(BattleMath::WrapMul(10, larger), BattleMath::WrapMul(4, smaller));
}

int32_t BatTool::GetDisSquareByV2ints(const BattleV2& a, int32_t x2, int32_t y2) {
  VEYRUN_HOTFIX(&BatTool::GetDisSquareByV2ints, a, x2, y2);
  const float dx = static_cast<float>(x2) - a.x;
  const float dy = static_cast<float>(y2) - a.y;
  return BattleMath::ToInt32(dx * dx + dy * dy);
}

std::shared_ptr<BattleV2> BatTool::GetForwardByTowPos(const BattleV2& A_p, const BattleV2& B_p) {
  VEYRUN_HOTFIX(&BatTool::GetForwardByTowPos, A_p, B_p);
  auto forward = BattleV2::New(B_p.x - A_p.x, B_p.y - A_p.y);
  forward->Normalize();
  return forward;
}

bool BatTool::IfBForAMoreLong(const BattleV2& posA, const BattleV2& posB, int32_t camp) {
  VEYRUN_HOTFIX(&BatTool::IfBForAMoreLong, posA, posB, camp);
  // Both comparisons are strict, so a cell is never deeper than itself, and the column matters
  // only when the rows are exactly equal.
  if (camp == 2) return posB.y > posA.y || (posB.y == posA.y && posB.x > posA.x);
  if (camp == 1) return posB.y < posA.y || (posB.y == posA.y && posB.x < posA.x);
  return false;
}

float BatTool::GetHuDuByTwoV2AndForw(const BattleV2& a_fow, const BattleV2& a_p, const BattleV2& t_p,
                                     BatToolState* scratch) {
  VEYRUN_HOTFIX(&BatTool::GetHuDuByTwoV2AndForw, a_fow, a_p, t_p, scratch);
  return AngleFromFacing(a_fow, BattleV2(t_p.x - a_p.x, t_p.y - a_p.y), scratch);
}

float BatTool::GetHuDuByTwoV2intAndForw(const BattleV2& a_fow, const BattleV2& a_p, int32_t b_px, int32_t b_py,
                                        BatToolState* scratch) {
  using Sig = float (*)(const BattleV2&, const BattleV2&, int32_t, int32_t, BatToolState*);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetHuDuByTwoV2intAndForw), "BatTool.GetHuDuByTwoV2intAndForwToCell",
                   a_fow, a_p, b_px, b_py, scratch);
  return AngleFromFacing(a_fow, BattleV2(static_cast<float>(b_px) - a_p.x, static_cast<float>(b_py) - a_p.y), scratch);
}

float BatTool::GetHuDuByTwoV2intAndForw(const BattleV2& a_fow, int32_t a_px, int32_t a_py, const BattleV2& b_p,
                                        BatToolState* scratch) {
  using Sig = float (*)(const BattleV2&, int32_t, int32_t, const BattleV2&, BatToolState*);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetHuDuByTwoV2intAndForw), "BatTool.GetHuDuByTwoV2intAndForwFromCell",
                   a_fow, a_px, a_py, b_p, scratch);
  // The second component takes b_p.x: the rules' own answer, kept for parity.
  return AngleFromFacing(a_fow, BattleV2(b_p.x - static_cast<float>(a_px), b_p.x - static_cast<float>(a_py)), scratch);
}

float BatTool::GetDotByTwoV2AndForw(const BattleV2& start_p, const BattleV2& end_p, const BattleV2& a_f,
                                    BatToolState* scratch) {
  VEYRUN_HOTFIX(&BatTool::GetDotByTwoV2AndForw, start_p, end_p, a_f, scratch);
  BattleV2 direction(end_p.x - start_p.x, end_p.y - start_p.y);
  float answer = 1;
  // Written as a negation so that a NaN length enters the branch instead of keeping the answer 1,
  // which would count as straight ahead.
  if (!(direction.magnitude() < 0.001f)) {
    direction.Normalize();
    answer = BattleV2::Dot(direction, a_f);
  }
  if (scratch != nullptr) {
    if (!scratch->b_fow) scratch->b_fow = BattleV2::New();
    // For points less than 0.001 apart this stores the raw short difference, not a unit vector.
    scratch->b_fow->x = direction.x;
    scratch->b_fow->y = direction.y;
  }
  return answer;
}

float BatTool::GetShanXingMinDot(int32_t jiaoDu) {
  VEYRUN_HOTFIX(&BatTool::GetShanXingMinDot, jiaoDu);
  // Dividing by 360 instead of 180 takes half the sector's angle, since the sector opens equally
  // to both sides: 90 degrees gives cos 45°, about 0.707.
  return DetMath::Cosf(static_cast<float>(jiaoDu) * 3.1415927f / 360.0f);
}

bool BatTool::GetIfInShanXing(const BattleV2& pos, const BattleV2& target, const BattleV2& fow, int32_t jiaoDu,
                              bool wholeAtZeroOr360, BatToolState* scratch) {
  VEYRUN_HOTFIX(&BatTool::GetIfInShanXing, pos, target, fow, jiaoDu, wholeAtZeroOr360, scratch);
  // This early answer leaves scratch untouched. Without the flag, 0 degrees asks for a dot product
  // of about 1, so only targets straight ahead or on pos pass.
  if (wholeAtZeroOr360 && (jiaoDu == 0 || jiaoDu == 360)) return true;
  // The dot product is a cosine only if fow has unit length; a longer fow would widen the sector.
  return GetDotByTwoV2AndForw(pos, target, fow, scratch) >= GetShanXingMinDot(jiaoDu);
}

bool BatTool::GetPointIfCompleteInBox(BattleV2 f_AB, const BattleV2& forw, float dis_w, float dis_f) {
  VEYRUN_HOTFIX(&BatTool::GetPointIfCompleteInBox, f_AB, forw, dis_w, dis_f);
  return InBox(f_AB, forw, dis_w, dis_f, false);
}

bool BatTool::GetLineCircular(const BattleV2& posA, const BattleV2& posB, const BattleV2& forw, float dis_w,
                              float dis_f) {
  VEYRUN_HOTFIX(&BatTool::GetLineCircular, posA, posB, forw, dis_w, dis_f);
  // InBox normalises its argument in place, so it gets a local vector here.
  BattleV2 offset(posB.x - posA.x, posB.y - posA.y);
  return InBox(offset, forw, dis_w, dis_f, true);
}

int32_t BatTool::GetNumberFxIdByString(const std::string& str) {
  VEYRUN_HOTFIX(&BatTool::GetNumberFxIdByString, str);
  for (const FxName& entry : kFxNames)
    if (entry.name == str) return entry.id;
  // An unknown name gives −1, which GetNumberFxStrById would turn into the first row's sprite, so
  // test for −1 before passing it on.
  return -1;
}

std::string BatTool::GetNumberFxStrById(int32_t id) {
  VEYRUN_HOTFIX(&BatTool::GetNumberFxStrById, id);
  for (const FxName& entry : kFxNames)
    if (entry.id == id) return std::string(entry.sprite);
  return std::string(kFxNames[0].sprite);
}

}  // namespace Veyrun
