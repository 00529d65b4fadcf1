#pragma once
// The screens' static toolbox: short texts for numbers, times and countdowns, attribute names
// and icons, rarity and rank colours, chapter and rank names, skill opening levels, star rows,
// grey-out, digits drawn as sprites, the target cell on the formation screen and the
// identity-card check of the real-name step. Keeps no state.
//
// Times are epoch milliseconds; dates are taken at UTC+8 and countdowns against the server
// clock (DataPool.GetServerTime). The formation helpers reach the battle geometry through
// FormationGeometry.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tools/geometry/FormationGeometry.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Ui {
class Sprite;
}

class AITool {
 public:
  // --- Times (AIToolTime.cpp)
  // The decimal text, "0" in front when it is one character long: 7 → "07", -7 → "-7".
  static std::string SetNumTo2Lenth(int64_t num);
  // Month "/" day " " HH ":" MM at UTC+8.
  static std::string GetTimeString(int64_t target);
  // Seconds from 1970-01-01 at `zone`:00 to the device's wall-clock time now, rounded.
  static int64_t GetLocalTimeStamp(int32_t zone);
  static std::string GetCountDownString(int64_t target);
  static std::string GetCountDownString2(int64_t target);
  static std::string GetCountDownString3(int64_t target);
  static std::string GetCountDownString4(int64_t target);
  static std::string GetCountDownString5(int64_t target);
  static std::string GetCountDownString6(int64_t target);

  // --- Numbers (AIToolNumbers.cpp)
  static std::string ZipNumber(int32_t num);
  static std::string ZipNumber(int64_t num);
  static std::string ZipNumber2(int64_t num);
  static std::string ZipByte(int64_t totalByte);
  static std::string KeepDecimalPlaces(float decimalV, int32_t num);
  static int32_t GetNumberOfDecimalPlaces(float decimalV);
  static int32_t changeNoDecimal(float x);
  static float Remap(float input, float inMin, float inMax, float outMin, float outMax);

  // --- Attributes, ranks, chapters, skills, gems, colours (AIToolTables.cpp)
  static std::string GetAttributeDesc(int32_t attLogic);
  static bool CheckAttributePercent(int32_t type);
  static std::string GetAttribute(int32_t logic, float value, std::string_view replaceString);
  static std::string GetAttributeIcon(int32_t attLogic);
  static std::string GetOtherStaticAttribute(int32_t att);
  static int32_t GetAtbTypeByBattleBuffType(int32_t batBuffType);
  static std::string GetWeiJie(int32_t jie);
  static std::string GetWeiJieIcon(int32_t jie);
  static std::string GetMapName(int32_t charpterId);
  static std::string GetRareIcon(int32_t rare);
  static int32_t ConvertBaoShiColor(int32_t originColor);
  static int32_t GetSkillOpenLvBySkiIdHeroLvStar(int32_t skiId, int32_t heroLv, int32_t heroStar);
  static Engine::Color GetRareColor(int32_t rare);
  static Engine::Color GetItemRareColor(int32_t rare);
  static Engine::Color GetRareColorLight(int32_t rare);
  static Engine::Color GetItemRareColorLight(int32_t rare);
  static Engine::Color GetRareColorTop(int32_t rare);
  static Engine::Color GetItemRareColorTop(int32_t rare);
  static Engine::Color GetRareColorBottom(int32_t rare);
  static Engine::Color GetItemRareColorBottom(int32_t rare);
  static Engine::Color GetRankColor(int32_t rank);

  // --- Widgets and small helpers (AIToolWidgets.cpp)
  static void ShowStar(const std::vector<Engine::GameObject*>& objs, int32_t num);
  static void SetImgGrey(Engine::GameObject* obj, bool bl);
  static void SetNumToSprite(int32_t num, const std::vector<Ui::Sprite*>& sprites, std::vector<Ui::Sprite*>& result,
                             std::string_view numStart, std::string_view imgStart);
  // The pointer relative to the screen centre, in the UI units of `panel`'s UI root.
  static Engine::Vector2 GetScreenPosition(Engine::GameObject* panel);
  static float GetAnimatorLength(Engine::Animator* animator, std::string_view name);
  static void LogCallBackCostTime(const std::function<void()>& action, std::string_view tag);
  static float GetAngle(Engine::Vector3 targetDir);

  // --- Identity-card numbers (AIToolIdCard.cpp)
  static bool CheckIDCard(std::string_view idNumber);
  static bool CheckIDCard18(std::string_view idNumber);
  static bool CheckIDCard15(std::string_view idNumber);

  // --- Formation target cell (AIToolFormation.cpp)
  // `retBl` is true when an assault hero leaps to the returned cell; a cell beyond line 3
  // comes back as it is and leaves `retBl` untouched.
  static FormationCell GetShowPosWhenHeroBuZhen(bool ifTuXi, FormationCell pos,
                                                const std::vector<FormationFighter>& enemyPos,
                                                const std::vector<FormationFighter>& ourPoses, bool& retBl);
  // `lineInts` holds a mark per line (0 empty, 3 assault hero); it is updated as heroes leap.
  static FormationCell GetShowPosesWhenBuZhenOfTuXi(FormationCell pos, std::span<int32_t> lineInts);
  static FormationCell GetShowPosesWhenHeroBuZhen(FormationCell pos, const std::vector<FormationFighter>& enemyPoses);
};

}  // namespace Veyrun
