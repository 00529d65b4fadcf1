/*
 * Turns a picture's bare name into its package path by plain joining of prefix, name and ending.
 * One table holds a row for each builder that takes a name, and a macro expands each row into a
 * method; GetDuanWei stands apart because it takes a number. Nothing is looked up or checked here,
 * so a wrong name only shows when the path is loaded. A new row also needs its declaration in the
 * class.
 */
#include "framework/assets/ResourcePathStartDefine.h"

#include "base/HotFix.h"

namespace Veyrun {
namespace {

// Adds no separator of its own, so each prefix must end in a slash. The reserve makes room for all
// three parts at once: "PicRes/heroIcon/", "h01" and "_tx" give "PicRes/heroIcon/h01_tx".
std::string Path(std::string_view prefix, std::string_view name, std::string_view ending) {
  std::string path;
  path.reserve(prefix.size() + name.size() + ending.size());
  path.append(prefix).append(name).append(ending);
  return path;
}

}  // namespace

// X(builder, prefix, ending)
#define VEYRUN_PATH_BUILDERS(X)                                \
  X(GetBaoShi, "PicRes/BaoShi/", "")                           \
  X(GetChenLiePin, "PicRes/ChenLiePin/", "")                   \
  X(GetChenLiePinSuiPian, "PicRes/chenliepinsuipian/", "sp")   \
  X(GetChenLiePinTaoZhuang, "PicRes/ChenLiePinTaoZhuang/", "") \
  X(GetPicRes, "PicRes/", "")                                  \
  X(GetBigPic, "BigPic/", "")                                  \
  X(GetJiaYuan, "PicRes/JiaYuan/", "")                         \
  X(GetTuJianTitle, "PicRes/tujian/", "")                      \
  X(GetMap, "PicRes/mapIcon/", "")                             \
  X(GetRank, "PicRes/rankIcon/", "")                           \
  X(GetChengJiu, "PicRes/chengjiu/", "")                       \
  X(GetPublicIcon, "PicRes/itemIcon/", "")                     \
  X(GetPublicBigIcon, "PicRes/itemIconBig/", "")               \
  X(GetHeroIconQingYi, "PicRes/heroIconQingYi/", "")           \
  X(GetHeroKaPaiIcon, "PicRes/herokapianicon/", "_rwkp")       \
  X(GetHeroSuiPianIcon, "PicRes/herosuipian/", "_suipian")     \
  X(GetHeroName, "PicRes/huobanmingcheng/", "")                \
  X(GetHeroIcon, "PicRes/heroIcon/", "_tx")                    \
  X(GetShenQiIcon, "PicRes/shenqi/", "")                       \
  X(GetHeroFull, "PicRes/heroFull/", "")                       \
  X(GetEquipIcon, "PicRes/equipIcon/", "")                     \
  X(GetKeJiIcon, "PicRes/Icon/KeJi/", "")                      \
  X(GetTanSuoBuff, "PicRes/TanSuoBuff/", "")                   \
  X(GetCard, "PicRes/Card/", "")                               \
  X(GetSolier, "PicRes/BingZhong/", "")                        \
  X(GetKaPai, "PicRes/kapai/", "")                             \
  X(GetShiYong, "PicRes/shiyong/", "")                         \
  X(GetShiYongDesc, "PicRes/shiyong/", "")                     \
  X(GetHead, "PicRes/Icon/Head/", "")                          \
  X(GetLiHui, "PicRes/LiHui/", "")                             \
  X(GetSkillIcon, "PicRes/skillIcon/", "")                     \
  X(GetMainSkillIcon, "PicRes/ZHUJUEJINNEG/", "")

// The row's first entry names both the method and the member pointer given to the hot-fix hook, so
// the two cannot drift apart.
#define VEYRUN_PATH_BUILDER(builder, prefix, ending)                    \
  std::string ResourcePathStartDefine::builder(std::string_view name) { \
    VEYRUN_HOTFIX(&ResourcePathStartDefine::builder, name);             \
    return Path(prefix, name, ending);                                  \
  }
// The macros are undefined right after this expansion, so they do not reach code further down.
VEYRUN_PATH_BUILDERS(VEYRUN_PATH_BUILDER)
#undef VEYRUN_PATH_BUILDER
#undef VEYRUN_PATH_BUILDERS

std::string ResourcePathStartDefine::GetDuanWei(int32_t tier) {
  // The tier is written in decimal without a range check: 3 gives "PicRes/Icon/duanwei/3".
  VEYRUN_HOTFIX(&ResourcePathStartDefine::GetDuanWei, tier);
  return Path("PicRes/Icon/duanwei/", std::to_string(tier), "");
}

}  // namespace Veyrun
