#pragma once
// The battle's constants and coordinate conversions, and its geometry: distances, angles,
// sectors, boxes and swept projectile boxes over positions. Angles and cosines come from
// DetMath, so every machine computes the same bits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/space/BattleV2.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class BaseActive;
class BattleControl;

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

  // ---- Fighter queries (BatToolTargets.cpp): each walks the battle's fighter list once, in
  // order. In action means state 6 or lower; visible, not invisible.

  using Fighters = std::vector<std::shared_ptr<BaseActive>>;

  // The nearest visible enemy in action by logic distance; ties go to the smaller angle.
  static BaseActive* GetMinDisEnemy(const BaseActive& meActive, const BattleControl& battleControl);
  // The fighters in action of `camp`; invisible ones only when ifForFirend.
  static std::vector<BaseActive*> GetEquipCampLifeHero(int32_t camp, bool ifForFirend, const Fighters& activeList);
  // How many fighters in action of `camp` (invisible included) have race `zhongzu`.
  static int32_t GetEqualCampMouZuNum(int32_t camp, int32_t zhongzu, const BattleControl& battleControl);

  // "Within d" below means not more than d distance units apart (GetIfGreatToTwoV2 false);
  // "within range" adds each candidate's own body radius excRadiu to the range.

  // The farthest visible enemy in action; an equal distance goes to the one deeper in the
  // enemy's half (IfBForAMoreLong).
  static BaseActive* GetMaxDisEnemy(const BaseActive& meActive, const BattleControl& battleControl);
  // Whether a visible fighter in action of enemy_camp is within range dis_yd of nowPos.
  static bool GetIfHaveEnemy(const BattleV2& nowPos, int32_t dis_yd, int32_t enemy_camp,
                             const BattleControl& battleControl);
  // How many visible fighters in action of enemy_camp are within range dis_yd of nowPos.
  static int32_t GetInDisAboutNowPosV2Enemys(const BattleV2& nowPos, int32_t dis_yd, int32_t enemy_camp,
                                             const BattleControl& battleControl);
  // The fighters in action of `camp` within range dis_yd of pos; invisible ones only when
  // ifforFriend.
  static std::vector<BaseActive*> GetInLogicDisSelfs(const BattleV2& pos, int32_t dis_yd, int32_t camp,
                                                     bool ifforFriend, const BattleControl& battleControl);
  // The same into `found` (emptied first), for callers that keep one list for every ask.
  static void GetInLogicDisSelfsInto(const BattleV2& pos, int32_t dis_yd, int32_t camp, bool ifforFriend,
                                     const BattleControl& battleControl, std::vector<BaseActive*>& found);
  // One living visible fighter of `camp` within dis_yd of pos (no body radius), drawn with the
  // battle random when there are two or more; null when there is none.
  static BaseActive* GetInLogicDisEquipCampRandom(const BattleV2& pos, int32_t dis_yd, int32_t camp,
                                                  BattleControl& battleControl);
  // The fighters in action of `camp` (invisible included) within range dis_yd of pos and in the
  // sector of jiaoDu degrees centred on fow; 0 and 360 degrees take all of them.
  static std::vector<BaseActive*> GetInShanXingEqualCamp(const BattleV2& pos, const BattleV2& fow, int32_t dis_yd,
                                                         int32_t jiaoDu, int32_t camp,
                                                         const BattleControl& battleControl);
  // The first living fighter of `camp` other than centerActor (invisible included) within range
  // dis_yd of it and in its sector; 0 degrees is a plain (zero-width) sector here. Null when none.
  static BaseActive* GetOneInShanXingEqualCamp(const BaseActive& centerActor, const BattleV2& fow, int32_t dis_yd,
                                               int32_t jiaoDu, int32_t camp, const BattleControl& battleControl);
  // The fighters in action of `camp` (invisible included) in the box centred on `center`, width
  // dis_w and length dis_f distance units along forw.
  static std::vector<BaseActive*> GetTargetsInOneCubeByDatas(const BattleV2& center, const BattleV2& forw,
                                                             int32_t dis_w, int32_t dis_f, int32_t camp,
                                                             const BattleControl& battleControl);
  // The same for the box that starts at c_pos and runs dis_f along forw.
  static std::vector<BaseActive*> GetTargetsByPosForwLWEqualCamp(const BattleV2& c_pos, const BattleV2& forw,
                                                                 int32_t camp, int32_t dis_w, int32_t dis_f,
                                                                 const BattleControl& battleControl);
  // The fighters in action of `camp` (invisible included) touched by a projectile's box from
  // c_pos (GetLineCircular: its back end is outside).
  static std::vector<BaseActive*> GetZiDanAOECube(const BattleV2& c_pos, const BattleV2& forw, int32_t camp,
                                                  int32_t dis_w, int32_t dis_f, const BattleControl& battleControl);
  // Whether `camp` has a fighter in action; invisible ones count only when ifForFirend.
  static bool GetIfHaveEquipCampLifeHero(int32_t camp, bool ifForFirend, const BattleControl& battleControl);
  // The fighters in action of `camp` that may be healed (invisible included).
  static std::vector<BaseActive*> GetCampAllCanGetHpHero(int32_t camp, const Fighters& activeList);
  // The same into `found` (emptied first), for callers that keep a list for their asks.
  static void GetCampAllCanGetHpHeroInto(int32_t camp, const Fighters& activeList, std::vector<BaseActive*>& found);
  // The visible summons in action of `camp`.
  static std::vector<BaseActive*> GetAllEnemyCampSum(int32_t camp, const Fighters& activeList);
  // The summons in action of `camp` that are also puppets (invisible included).
  static std::vector<BaseActive*> GetEqualCampSum(int32_t camp, const BattleControl& battleControl);
  // The visible fighters in action of `camp` carrying a working buff buffId placed by the
  // fighter whose index is onlyIndex.
  static std::vector<BaseActive*> GetAllEnemyIfTagHaveBuffId(int32_t buffId, int32_t camp, int32_t onlyIndex,
                                                             const BattleControl& battleControl);
  // The visible fighter in action of `camp` with the lowest health percentage. An equal
  // percentage wins on a lower bar maximum, compared with the best's reference: the first
  // candidate's reference is its current hit points, every later best's its bar maximum.
  static BaseActive* GetMinHpEnemyActor(int32_t camp, const Fighters& activeList);
  // The visible fighter in action of `camp` with the smallest initHp; the later of equals.
  static BaseActive* GetMinInitHpEnemyActor(int32_t camp, const Fighters& activeList);
  // The fighter in action of `camp` with the highest battle attack; the earlier of equals.
  // Invisible ones only when ifForFirend.
  static BaseActive* GetMaxAtkActorEquipCamp(int32_t camp, bool ifForFirend, const BattleControl& battleControl);
  // The sorting queries below write their keys on each candidate's StateVo and sort with the
  // rules' own exchange procedures, whose results for equal keys are part of the answer.

  // Visible fighters in action of `camp`, weakest first (health percentage, then bar maximum,
  // × 100 for anyone not placed in the formation).
  static std::vector<BaseActive*> GetMinHpPaiXuEnemyList(int32_t camp, const Fighters& activeList);
  // Fighters in action of `camp` by need of healing; formation heroes before the others.
  static std::vector<BaseActive*> GetMaxNeedZhiLiaoFirentList(int32_t camp, const Fighters& activeList);
  // Fighters in action of `camp` by attribute attack, highest first, formation heroes × 10.
  static std::vector<BaseActive*> GetMaxNeedUpBuffFirentList(int32_t camp, const Fighters& activeList);
  // GetEquipCampLifeHero's fighters by health percentage, then bar maximum, lowest first.
  static std::vector<BaseActive*> GetMinChenMoListActorInCamp(int32_t camp, bool ifFirend, const Fighters& activeList);
  // At most num of GetEquipCampLifeHero's fighters, channelling and charging ones and higher
  // attribute attack swapped ahead; all of them unsorted when num is not below their number.
  static std::vector<BaseActive*> GetActorListByAtkAndStateInCamp(int32_t camp, int32_t num, bool ifFir,
                                                                  const Fighters& activeList);
  // GetEquipCampLifeHero's fighters by attribute attack, highest first.
  static std::vector<BaseActive*> GetActorListByAtkInCamp(int32_t camp, bool ifFir, const Fighters& activeList);
  // GetEquipCampLifeHero(camp, false, activeList); skiList plays no part.
  static std::vector<BaseActive*> GetSuiJiMuBiaoInCampAndOutSkiPos(int32_t camp,
                                                                   const std::vector<BaseActive*>& skiList,
                                                                   const Fighters& activeList);
  // One living visible fighter of `camp` whose index no remembered fighter has, drawn with the
  // battle random when there are two or more. Null when activeList is null or empty, when
  // remberList is at least as long (without a draw), or when there is no candidate.
  static BaseActive* GetRandomOneEnemyNoInRemberList(int32_t camp, const std::vector<BaseActive*>& remberList,
                                                     const Fighters* activeList, BattleControl& battleControl);
  // The nearest living fighter of `camp` (any state, invisible included) that is not in
  // removeActor; ties go to the smaller angle from fow. Null when none.
  static BaseActive* GetMinDisEqualCampRemList(const BattleV2& start_pos, const BattleV2& fow, int32_t camp,
                                               const std::vector<BaseActive*>& removeActor, const Fighters& activeList);
  // Whether actorA matters more than actorB: higher battle attack, then lower health
  // percentage, then lower hit points, then the cell (camp 2: lower row; camp 1: higher row;
  // equal rows: higher column; any other camp: never).
  static bool IfAToBMoreImportant(const BaseActive& actorA, const BaseActive& actorB, int32_t camp);

  // ---- Display lookups of the presentation; the simulation uses neither.

  // The floating state text number of a buff display name ("BuffUIFX_FanJia" → 15), or −1.
  static int32_t GetNumberFxIdByString(const std::string& str);
  // The state sprite of such a number (15 → "ZT_FANSHANG"); "ZT_BINGDONG" outside 12 to 26.
  static std::string GetNumberFxStrById(int32_t id);
};

}  // namespace Veyrun
