#pragma once
// Where each kind of picture is filed in the asset packages: one-line path builders, prefix +
// name + ending, handed to the asset loader (which puts the package root in front). The folder
// names are the art packages' own and are written exactly so ("ZHUJUEJINNEG" included).

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun {

class ResourcePathStartDefine {
 public:
  ResourcePathStartDefine() = delete;

  static std::string GetBaoShi(std::string_view name);
  static std::string GetChenLiePin(std::string_view name);
  static std::string GetChenLiePinSuiPian(std::string_view name);
  static std::string GetChenLiePinTaoZhuang(std::string_view name);
  static std::string GetPicRes(std::string_view name);
  static std::string GetBigPic(std::string_view name);
  static std::string GetJiaYuan(std::string_view name);
  static std::string GetTuJianTitle(std::string_view name);
  static std::string GetMap(std::string_view name);
  static std::string GetRank(std::string_view name);
  static std::string GetChengJiu(std::string_view name);
  static std::string GetPublicIcon(std::string_view name);
  static std::string GetPublicBigIcon(std::string_view name);
  static std::string GetHeroIconQingYi(std::string_view name);
  static std::string GetHeroKaPaiIcon(std::string_view name);
  static std::string GetHeroSuiPianIcon(std::string_view name);
  static std::string GetHeroName(std::string_view name);
  static std::string GetHeroIcon(std::string_view name);
  static std::string GetShenQiIcon(std::string_view name);
  static std::string GetHeroFull(std::string_view name);
  static std::string GetEquipIcon(std::string_view name);
  static std::string GetKeJiIcon(std::string_view name);
  static std::string GetTanSuoBuff(std::string_view name);
  static std::string GetCard(std::string_view name);
  static std::string GetSolier(std::string_view name);
  static std::string GetKaPai(std::string_view name);
  static std::string GetShiYong(std::string_view name);
  static std::string GetShiYongDesc(std::string_view name);
  static std::string GetHead(std::string_view name);
  static std::string GetLiHui(std::string_view name);
  static std::string GetSkillIcon(std::string_view name);
  static std::string GetMainSkillIcon(std::string_view name);
  // Rank-tier icons, by tier number.
  static std::string GetDuanWei(int32_t tier);
};

}  // namespace Veyrun
