#pragma once
// The battle's constants and coordinate conversions, and its geometry: distances, angles,
// sectors, boxes and swept projectile boxes over positions. Angles and cosines come from
// DetMath, so every machine computes the same bits.

#include <cstdint>
#include <memory>

#include "battle/space/BattleV2.h"
#include "platform/engine/MathTypes.h"

namespace Veyrun {

// The values the rules keep in BatTool's changing fields, held per battle (BattleControl
// owns one) so that battles can run side by side.
struct BatToolState {
  BatToolState();
  // Playback speed applied to the presentation.
  float pfbPlaySpeed = 1;
  // Frame budget of the running battle, drawn by the battle screen's timer.
  int32_t zongZhenShu = 1800;
  // Scratch of the angle and dot queries: the last angle and the last direction (changed in
  // place). Nothing in the battle reads them back.
  float putRadiu = 0;
  std::shared_ptr<BattleV2> b_fow;
};

class BatTool {
 public:
  // One logic frame: the single-precision value of 0.033333 s, a little under 1/30.
  static constexpr float normalFrameTime = 0.033333f;
  static constexpr int32_t allZhanDouTime = 1800;
  static constexpr int32_t ceShiZhanDouTime = 1800;
  static constexpr float defineExcK = 5;
  static constexpr float BeiSuTwo = 2;
  static constexpr float BeiSuFour = 4;
  static constexpr float BeiSuEight = 8;
  static constexpr float mapFloor_L = 2.5f;
  static constexpr float disScale = 0.025f;
  static constexpr int32_t numOfMoveFl = 15;
  static constexpr int32_t numOfMoveDuiJiao = 21;
  static constexpr int32_t daoXiaAniTime = 90;

  // The logic position of a cell: its centre, (x × 2.5 − 5, 2.5 × y − 10).
  static std::shared_ptr<BattleV2> GetVector2ByV2Int(const BattleV2& cell);
  // The world position of a cell, on the ground: (x × 2.5 − 5, 0, y × 2.5 − 10).
  static Engine::Vector3 GetVector3ByV2Int(const BattleV2& cell);
  static Engine::Vector3 GetVector3ByV2Int(Engine::Vector2 cell);
  // The world position of a logic position: its y is the world's depth.
  static Engine::Vector3 GetV3ByV2(const BattleV2& pos);
  // The cell index under a point of the test bench's formation board (100 units a cell, column 0
  // from x = −250, row 0 from y = −350), or −1 outside it. The far edges x = 250 and y = 550
  // count as inside and give indices past the grid. NaN gives −1.
  static int32_t GetIntPosFiveEightByCamPos(float p_x, float p_y);

  // ---- Distances and comparisons, all in single precision. Reals become integers by
  // truncation toward zero, saturating (NaN gives 0).

  // √((v2_2 − v2_1)²).
  static float magnitude(const BattleV2& v2_1, const BattleV2& v2_2);
  // Two logic positions more than l_Yd distance units apart.
  static bool GetIfGreatToTwoV2(const BattleV2& v2_1, const BattleV2& v2_2, int32_t l_Yd);
  // Two cells more than l_Yd distance units apart: squared cell distance × 10000 against
  // l_Yd × l_Yd, a 32-bit product that wraps around beyond 46340.
  static bool GetIfGreatToTwoV2Int(const BattleV2& v2_1, const BattleV2& v2_2, int32_t l_Yd);
  // The logic distance in whole distance units (40 a world unit), as a double. Not-a-number
  // and infinite lengths stay so.
  static double GetChiDisByV2(const BattleV2& st_v2, const BattleV2& end_V2);
  // The grid distance in whole units (100 a cell).
  static int32_t GetChiDisByV2ints(const BattleV2& a, const BattleV2& b);
  // 10 × the larger and 4 × the smaller whole axis difference (wrapping around in 32 bits).
  static int32_t GetDisByV2ints(const BattleV2& a, const BattleV2& b);
  // The whole squared distance from `a` to the cell (x2, y2).
  static int32_t GetDisSquareByV2ints(const BattleV2& a, int32_t x2, int32_t y2);
  // A new unit vector from A_p toward B_p; (0, 0) when they are 0.00001 apart or less.
  static std::shared_ptr<BattleV2> GetForwardByTowPos(const BattleV2& A_p, const BattleV2& B_p);
  // Cell posB lies deeper in camp's half than posA (camp 2: higher row, then higher column;
  // camp 1: lower row, then lower column; any other camp: never).
  static bool IfBForAMoreLong(const BattleV2& posA, const BattleV2& posB, int32_t camp);

  // ---- Angles. Each angle query answers, in radians, the angle of the facing minus the angle of
  // the normalised direction, cut toward zero to three decimals, with 6.283 added when negative:
  // from 0 up to 6.283, small just clockwise of the facing. A zero direction has angle 0; the
  // facing's angle is the plain atan2, signed zeros included. With `scratch`, the direction and
  // the angle are also left in the battle's BatTool fields.

  // Toward the direction from a_p to t_p.
  static float GetHuDuByTwoV2AndForw(const BattleV2& a_fow, const BattleV2& a_p, const BattleV2& t_p,
                                     BatToolState* scratch = nullptr);
  // Toward the cell (b_px, b_py) from a_p.
  static float GetHuDuByTwoV2intAndForw(const BattleV2& a_fow, const BattleV2& a_p, int32_t b_px, int32_t b_py,
                                        BatToolState* scratch = nullptr);
  // From the cell (a_px, a_py) toward b_p, with direction (b_p.x − a_px, b_p.x − a_py): its
  // second component takes b_p's x, as the rules have it.
  static float GetHuDuByTwoV2intAndForw(const BattleV2& a_fow, int32_t a_px, int32_t a_py, const BattleV2& b_p,
                                        BatToolState* scratch = nullptr);
  // The dot product of the unit direction from start_p to end_p with a_f; 1 when the two points
  // are less than 0.001 apart.
  static float GetDotByTwoV2AndForw(const BattleV2& start_p, const BattleV2& end_p, const BattleV2& a_f,
                                    BatToolState* scratch = nullptr);

  // ---- Shapes over positions (world units).

  // The least dot product of a sector of jiaoDu degrees: cos(jiaoDu × 3.1415927 ÷ 360) in
  // single precision.
  static float GetShanXingMinDot(int32_t jiaoDu);
  // Whether `target` lies in the sector of jiaoDu degrees at `pos` centred on `fow`
  // (GetDotByTwoV2AndForw against GetShanXingMinDot; a target on `pos` is inside). With
  // `wholeAtZeroOr360`, sectors of 0 and 360 degrees take every point without a query.
  static bool GetIfInShanXing(const BattleV2& pos, const BattleV2& target, const BattleV2& fow, int32_t jiaoDu,
                              bool wholeAtZeroOr360, BatToolState* scratch = nullptr);
  // Whether the offset f_AB from a box centre lies in the box of length dis_f along forw and
  // width dis_w across it, edges included. The offset is the rules' new vector, normalised
  // in place there: a copy here, so nobody else sees it change.
  static bool GetPointIfCompleteInBox(BattleV2 f_AB, const BattleV2& forw, float dis_w, float dis_f);
  // The same test for the offset posB − posA, except that the back end itself is outside.
  static bool GetLineCircular(const BattleV2& posA, const BattleV2& posB, const BattleV2& forw, float dis_w,
                              float dis_f);
};

}  // namespace Veyrun
