/*
 * Builds the skill texts for the screens out of table rows and constant names. The main path is
 * GetSkillDesc: it picks the row to show, splits its description and its values at "#", and weaves
 * the two lists together, one value after each segment but the last. Type names and icons come
 * from a fixed table by position. Each public method starts with the hot-fix hook, and four of
 * them have no text of their own behind it.
 */
#include "core/defines/SkillDefine.h"

#include <limits>
#include <string_view>

#include "base/HotFix.h"
#include "core/services/IMainSkillTable.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Keeps empty parts: "a##b" is three parts, "" is one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The parts are views into the caller's text, not copies, so that text must outlive them.
  std::vector<std::string_view> parts;
  while (true) {
    size_t at = text.find(separator);
    // On the last part `at` is npos, and substr then takes all that remains; the return must come
    // before `at + 1`, which would wrap to 0.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

struct SkillType {
  std::string_view name;
  std::string_view icon;
};

// The position is the type: row 0 is type 1, so a row put in the middle would renumber all those
// after it. Type 4, for example, reads index 3 and gets the icon ending in 16.
constexpr SkillType kSkillTypes[] = {
    {"单伤", "ZHUOJUEJINENG_13"},     {"群伤", "ZHUOJUEJINENG_14"},     {"控制", "ZHUOJUEJINENG_15"},
    {"群体治疗", "ZHUOJUEJINENG_16"}, {"群体加攻", "ZHUOJUEJINENG_17"}, {"群体护盾", "ZHUOJUEJINENG_18"},
    {"群体加速", "ZHUOJUEJINENG_19"}, {"灼烧", "ZHUOJUEJINENG_20"},     {"中毒", "ZHUOJUEJINENG_21"},
    {"沉默", "ZHUOJUEJINENG_22"},     {"防大", "ZHUOJUEJINENG_23"},     {"召唤", "ZHUOJUEJINENG_24"},
    {"驱散", "ZHUOJUEJINENG_25"},     {"加速", "ZHUOJUEJINENG_26"},
};

const SkillType* FindSkillType(int32_t type) {
  constexpr int32_t count = static_cast<int32_t>(std::size(kSkillTypes));
  return type >= 1 && type <= count ? &kSkillTypes[type - 1] : nullptr;
}

}  // namespace

std::string SkillDefine::GetSkillDesc(const StaticSkillVoBase& staticSkill, bool showUpgrade,
                                      const std::string& colorString1, const std::string& colorString2) {
  VEYRUN_HOTFIX(&SkillDefine::GetSkillDesc, staticSkill, showUpgrade, colorString1, colorString2);
  const std::string textOpen = colorString1.empty() ? "" : "[" + colorString1 + "]";
  const std::string textClose = colorString1.empty() ? "" : "[-]";
  const std::string valueOpen = colorString2.empty() ? "" : "[" + colorString2 + "]";
  const std::string valueClose = colorString2.empty() ? "" : "[-]";

  // Points at the row to show. The views made below borrow its strings, so the row must stay alive
  // and unchanged until the text is built.
  const StaticSkillVoBase* source = &staticSkill;
  bool upgrade = false;
  if (showUpgrade) {
    // At the largest int32_t the level stays as it is, because adding 1 would be signed overflow.
    int32_t next = staticSkill.level < std::numeric_limits<int32_t>::max() ? staticSkill.level + 1 : staticSkill.level;
    // Without a row for that level `upgrade` stays false, and the given row is shown with its
    // current values only.
    if (const StaticSkillVoBase* row = MainSkillTableSeam::Get().GetStaticDataVo(staticSkill.id, next)) {
      source = row;
      upgrade = true;
    }
  }

  const std::vector<std::string_view> segments = Split(source->desc, '#');
  const std::vector<std::string_view> entries = Split(source->descParam, '#');
  std::string result = textOpen;
  for (size_t i = 0; i < segments.size(); ++i) {
    result += segments[i];
    // The last segment has no "#" after it and so takes no value. A missing or empty entry leaves
    // its slot blank without a log line, and entries beyond the last slot are ignored.
    if (i + 1 >= segments.size() || i >= entries.size() || entries[i].empty()) continue;
    const std::vector<std::string_view> fields = Split(entries[i], '|');
    if (fields.size() < 3) {
      // A table error: the segment stays, without a value.
      Engine::Debug::LogError("SkillDefine.GetSkillDesc: skill " + std::to_string(source->id) + " level " +
                              std::to_string(source->level) + " has bad value entry \"" + std::string(entries[i]) +
                              "\" (needs kind|previous|current)");
      // Only this value is dropped; later entries keep their own slots, and the closing tag is
      // still added.
      continue;
    }
    // Any kind other than exactly "0" counts as a percentage, an empty one included.
    const bool percent = fields[0] != "0";
    result += valueOpen;
    if (upgrade) {
      // Both numbers come from the one row shown: "1|10|12" gives "(10%)→(12%)" here and "12%" in
      // the other branch.
      result += "(";
      result += fields[1];
      result += percent ? "%)→(" : ")→(";
      result += fields[2];
      result += percent ? "%)" : ")";
    } else {
      result += fields[2];
      if (percent) result += "%";
    }
    result += valueClose;
  }
  // Closes the tag opened around the whole text; the value tags nest inside it, each closed before
  // the next segment.
  result += textClose;
  return result;
}

std::string SkillDefine::GetSkillTypeName(int32_t type) {
  VEYRUN_HOTFIX(&SkillDefine::GetSkillTypeName, type);
  const SkillType* t = FindSkillType(type);
  return t ? std::string(t->name) : std::string();
}

std::string SkillDefine::GetSkillTypeIcon(int32_t type) {
  VEYRUN_HOTFIX(&SkillDefine::GetSkillTypeIcon, type);
  const SkillType* t = FindSkillType(type);
  return t ? std::string(t->icon) : std::string();
}

// Reached without a script, this and the three methods below ignore their arguments and return an
// empty text.
std::string SkillDefine::GetEftString(const std::vector<int32_t>& efts, int32_t lv, int32_t attackTime) {
  VEYRUN_HOTFIX(&SkillDefine::GetEftString, efts, lv, attackTime);
  return "";
}

std::string SkillDefine::GetOtherEftBuffString(const StaticSkillVoBase& vo, int32_t level) {
  VEYRUN_HOTFIX(&SkillDefine::GetOtherEftBuffString, vo, level);
  return "";
}

std::string SkillDefine::GetOtherEftString(const StaticSkillVoBase& vo, int32_t level) {
  VEYRUN_HOTFIX(&SkillDefine::GetOtherEftString, vo, level);
  return "";
}

std::string SkillDefine::GetTargetString(int32_t tId, int32_t tNum) {
  VEYRUN_HOTFIX(&SkillDefine::GetTargetString, tId, tNum);
  return "";
}

}  // namespace Veyrun
