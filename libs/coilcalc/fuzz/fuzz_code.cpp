// Arbitrary text through every reader of coil codes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CoilCalcInternal.h"
#include "CoilModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The copy adds the terminating zero that raw fuzz data lacks. Readers taking c stop at the
  // first zero byte, while ReadCoilCode gets the string with its full length.
  const std::string code(reinterpret_cast<const char*>(data), size);
  const char* c = code.c_str();
  coilcalc::CoilCodeFields f;
  coilcalc::ReadCoilCode(code, f);
  coilcalc::CodeFinSpacing(c);
  coilcalc::CodeTubeWall(c);
  coilcalc::CodeCircuits(c);
  coilcalc::CodeIntAt(c, 20, 4);
  double v[23] = {};
  double frame = 0;
  int rows = 0;
  char* type = nullptr;
  char* header = nullptr;
  // Return codes are ignored, since unreadable codes are expected here; only the text buffers need
  // care, as the caller owns them.
  CoilGetExternalDimensions_FromString(c, 90, 1, &type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                       &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &header, &v[17],
                                       &v[18], &v[19], &v[20]);
  CoilCalcTaskMemFree(type);
  CoilCalcTaskMemFree(header);
  // Without this reset, a second call that fails before setting its text outputs would leave the
  // old pointers to be freed twice.
  type = header = nullptr;
  CoilGetExternalDimensions_FromString_Fast(c, 90, 1, &type, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                            &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17],
                                            &header, &v[18], &v[19], &v[20], &v[21], &frame, &rows);
  CoilCalcTaskMemFree(type);
  CoilCalcTaskMemFree(header);
  return 0;
}
