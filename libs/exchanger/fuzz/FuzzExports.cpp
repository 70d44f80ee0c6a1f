// libFuzzer target: arbitrary doubles into every export of GS_KVG.
//
// Each input position takes either the raw bytes of a double (any NaN, infinity or
// denormal) or a value mapped into the range the library accepts, so that both the input
// rules and the model behind them are reached. The run fails when a computed output is
// not finite, when a state is not one of the documented codes, when a refused input
// carries results, or when the input copy differs from the input.
#include "GS_KVG.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Walks the fuzzer's bytes front to back and never beyond the end. It borrows the buffer, so the
// data must outlive it.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte()
    {
        // An exhausted reader yields zeros, so input of any length decodes: each remaining Value
        // sees kind 0 and returns 0.0.
        if (pos_ >= size_) return 0;
        return data_[pos_++];
    }

    double Raw()
    {
        std::uint64_t bits = 0;
        // The first byte ends up highest, holding the sign and top exponent bits: 7F F0 followed
        // by six zero bytes gives +infinity.
        for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // Raw double, a value within [lo, hi] (a little beyond it too), or a whole number of a list.
    double Value(double lo, double hi, const double* list = nullptr, int listSize = 0)
    {
        // Kind 0 consumes 9 bytes in all, a list pick 2, the rest 3, so one field's kind shifts
        // the bytes that later fields read. Kind 3 without a list falls through to the unrounded
        // mapping.
        const std::uint8_t kind = Byte() % 4;
        if (kind == 0) return Raw();
        if (kind == 3 && list) return list[Byte() % listSize];
        const double frac = (Byte() << 8 | Byte()) / 65535.0;
        const double span = hi - lo;
        // Overshoots by 5 % of the span at each end: 600 to 1100 becomes 575 to 1125, so values
        // just outside the limits occur too.
        const double v = lo - 0.05 * span + frac * 1.1 * span;
        return kind == 2 ? std::round(v) : v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// 62.5 is not a whole number, which the header answers with state 6.
const double kKeys[] = {16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110, 366, 5025, 40, 62.5};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

[[noreturn]] void Fail(const char* what, int pos, double v)
{
    std::fprintf(stderr, "GS_KVG fuzz: %s at position %d (value %g)\n", what, pos, v);
    // Aborting makes libFuzzer report a crash and keep the input that caused it.
    std::abort();
}

// A NaN equals no entry, so a state left unwritten is rejected as well.
bool StateInTable(double s)
{
    static const int kStates[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 100};
    for (int k : kStates)
        if (s == k) return true;
    return false;
}

void CheckCopy(const double* in, int n, const double* out)
{
    // Compares bits, not values: a NaN input matches its own copy, while -0.0 returned for 0.0
    // does not.
    if (std::memcmp(in, out + 1, n * sizeof(double)) != 0) Fail("input copy differs", 1, out[1]);
}

void CheckFinite(const double* out, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (!std::isfinite(out[i])) Fail("non-finite output", i, out[i]);
}

void FuzzCalculation(Reader& r, bool kPlate)
{
    double in[GS_INPUT_SIZE];
    in[GS_IN_PATM] = r.Value(600, 1100);
    in[GS_IN_DEBITEXT] = r.Value(0, 12000);
    in[GS_IN_TEXT] = r.Value(-30, 80);
    in[GS_IN_HREXT] = r.Value(0, 100);
    in[GS_IN_DEBITINT] = r.Value(0, 12000);
    in[GS_IN_TINT] = r.Value(-30, 80);
    in[GS_IN_HRINT] = r.Value(0, 100);
    in[GS_IN_GS] = r.Value(0, 6000, kKeys, kKeyCount);
    in[GS_IN_LARGEUR] = r.Value(100, 2500);
    double out[GS_OUTPUT_SIZE];
    // Eight 0xff bytes form a NaN, so any computed position the library leaves unwritten trips the
    // checks below.
    std::memset(out, 0xff, sizeof out);
    if (kPlate) GS_K_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out);
    else GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out);
    if (!StateInTable(out[0])) Fail("state outside the table", 0, out[0]);
    CheckCopy(in, GS_INPUT_SIZE, out);
    // Starts at 10 because positions 1 to 9 repeat the input, which may itself be NaN or infinite.
    CheckFinite(out, 10, GS_OUTPUT_SIZE);
    // State 12 also occurs with all results at 0, so these states permit results without demanding
    // them.
    const bool withResults = out[0] == 0 || out[0] == 12 || out[0] == 14 || out[0] == 15;
    if (!withResults)
        for (int i = 10; i < GS_OUTPUT_SIZE; ++i)
            if (out[i] != 0.0) Fail("refused rating carries results", i, out[i]);
}

void FuzzErp(Reader& r, bool kPlate)
{
    double in[GS_ERP_INPUT_SIZE];
    in[0] = r.Value(600, 1100);
    in[1] = r.Value(0, 12000);
    in[2] = r.Value(0, 6000, kKeys, kKeyCount);
    in[3] = r.Value(100, 2500);
    double out[GS_ERP_OUTPUT_SIZE];
    std::memset(out, 0xff, sizeof out);
    if (kPlate) GS_K_HR_CLASS_ERP(in, out);
    else GS_HR_CLASS_ERP(in, out);
    if (!StateInTable(out[0])) Fail("state outside the table", 0, out[0]);
    CheckCopy(in, GS_ERP_INPUT_SIZE, out);
    CheckFinite(out, 5, GS_ERP_OUTPUT_SIZE);
    if (!(out[6] >= 0 && out[6] <= 6 && out[6] == std::trunc(out[6]))) Fail("class outside 0 to 6", 6, out[6]);
    const bool withResults = out[0] == 0 || out[0] == 12 || out[0] == 14 || out[0] == 15;
    if (!withResults)
        for (int i = 5; i < GS_ERP_OUTPUT_SIZE; ++i)
            if (out[i] != 0.0) Fail("refused rating carries results", i, out[i]);
}

void FuzzThermCalc(Reader& r)
{
    double in[GS_THERM_INPUT_SIZE];
    // Maps to -0.3 to 6.3; after truncation toward zero that covers modes 1 to 4 and the refused
    // 0, 5 and 6.
    in[0] = r.Value(0, 6);
    in[1] = r.Value(600, 1100);
    in[2] = r.Value(-50, 90);
    // One range serves every mode, whether the value is read as %, g/kg or °C.
    in[3] = r.Value(-60, 110);
    double out[GS_THERM_OUTPUT_SIZE];
    std::memset(out, 0xff, sizeof out);
    THERMCALC(nullptr, nullptr, in, nullptr, nullptr, out);
    const double s = out[0];
    // Narrower than StateInTable, since THERMCALC documents only these five codes.
    if (!(s == 0 || s == 1 || s == 3 || s == 4 || s == 100)) Fail("state outside the table", 0, s);
    CheckCopy(in, GS_THERM_INPUT_SIZE, out);
    CheckFinite(out, 5, GS_THERM_OUTPUT_SIZE);
    if (s != 0)
        for (int i = 5; i < GS_THERM_OUTPUT_SIZE; ++i)
            if (out[i] != 0.0) Fail("refused state carries results", i, out[i]);
}

void FuzzMoistAir(Reader& r)
{
    // Separate declarators are initialised left to right, which fixes the byte order; v then
    // serves as relative humidity in the first call and as humidity ratio in the second.
    const double t = r.Value(-50, 90), v = r.Value(0, 100), p = r.Value(600, 1100);
    const double x = GS_HUMIDITY_RATIO(t, v, p);
    // Only finiteness is checked, because negative ratios and relative humidities above 100 are
    // documented results.
    if (!std::isfinite(x)) Fail("non-finite humidity ratio", 0, x);
    const double rh = GS_RELATIVE_HUMIDITY(t, v, p);
    if (!std::isfinite(rh)) Fail("non-finite relative humidity", 0, rh);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader r(data, size);
    // The first byte picks the target, for example 8 % 6 = 2 runs the standard ERP class.
    // Reordering the cases changes what saved inputs exercise.
    switch (r.Byte() % 6) {
    case 0: FuzzCalculation(r, false); break;
    case 1: FuzzCalculation(r, true); break;
    case 2: FuzzErp(r, false); break;
    case 3: FuzzErp(r, true); break;
    case 4: FuzzThermCalc(r); break;
    default: FuzzMoistAir(r); break;
    }
    return 0;
}
