/*
 * Holds one JSON object as adjacent raw literals, which the language joins without a separator, so
 * each piece but the last ends in its comma.
 */
#include "support/WholeRoleInfo.h"

namespace Veyrun::Testing {

const char* const kWholeRoleInfo =
    R"({"pd":1001,"a":1,"b":"r1","c":"R","e":0,"f":0,"g":0,"h":1,"i":0,"j":0,"k":0,"m":[],"o":0,"t":0,"u":0,)"
    R"("v":0,"w":"","x":0,"z":0,"a1":0,"a2":0,"a3":0,"a5":0,"a6":0,"a7":0,"a8":0,"platUserName":"","jjJifen":0,)"
    R"("jjcTime":0,"buyJjcTimes":0,"rongyu":0,"youqingdian":0,"ronglian":0,"jiban":0,"xuejing":0,"totalRmb":0,)"
    R"("tzSuiPian":0,"shenqiSuiPian":0})";

}  // namespace Veyrun::Testing
