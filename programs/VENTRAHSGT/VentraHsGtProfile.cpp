#include "VentraHsGtProfile.h"

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#include <tuple>
#include <type_traits>
#endif

namespace kv {

ProgramProfile ventraHsGtProfile() {
    ProgramProfile p;
    p.programName = QStringLiteral("VENTRAHSGT");
    p.title = QStringLiteral("VENTRA HS GT Serie");
    p.productColumn = QStringLiteral("VENTRAHSGT");
    p.databaseName = QStringLiteral("DatasVENTRAHSGT");
    p.startPicture = QStringLiteral("Drawings/menu/StartVENTRAHSGT.wmf");
    p.gsCalculation = ventraHsGtExchanger();
    p.settingsDefaults = exchangerProgramSections(p.title, {{QStringLiteral("TAntifreeze"), QStringLiteral("1")}});
    p.sizeButtons = {{QStringLiteral("SpeedButton450"), QStringLiteral("450 GT L"), QStringLiteral(" 450 GT"), true, {}},
                     {QStringLiteral("SpeedButton600"), QStringLiteral("600 GT L"), QStringLiteral(" 600 GT"), true, {}},
                     {QStringLiteral("SpeedButton1000"), QStringLiteral("1000 GT L"), QStringLiteral(" 1000 GT"), true, {}},
                     {QStringLiteral("SpeedButton1300"), QStringLiteral("1300 GT L"), QStringLiteral(" 1300 GT"), true,
                      QStringLiteral("DAZODEDIROV.ICO")},
                     {QStringLiteral("SpeedButton1600"), QStringLiteral("1600 GT L"), QStringLiteral(" 1600 GT"), true, {}},
                     {QStringLiteral("SpeedButton2000"), QStringLiteral("2000 GT L"), QStringLiteral(" 2000 GT"), false, {}}};
    // The 2000 size is never offered: a duty is taken only where a size shown rates it.
    p.airflowBySizes = true;
    return p;
}

#if defined(KV_HAVE_GS_KVG)
namespace {
// The export takes the input and output records, either as its only two arguments or as
// the 3rd and 6th of six (the others are words the library never reads).
template <class R, class... A>
void callGs(R (*f)(A...), double* in, double* out) {
    if constexpr (sizeof...(A) == 2) {
        f(in, out);
    } else {
        static_assert(sizeof...(A) == 6, "unexpected GS_CALCULATION signature");
        using T = std::tuple<A...>;
        long long z1 = 0, z2 = 0, z4 = 0, z5 = 0;
        f(reinterpret_cast<std::tuple_element_t<0, T>>(&z1), reinterpret_cast<std::tuple_element_t<1, T>>(&z2),
          reinterpret_cast<std::tuple_element_t<2, T>>(in), reinterpret_cast<std::tuple_element_t<3, T>>(&z4),
          reinterpret_cast<std::tuple_element_t<4, T>>(&z5), reinterpret_cast<std::tuple_element_t<5, T>>(out));
    }
}
} // namespace

std::function<void(double*, double*)> ventraHsGtExchanger() {
    return [](double* in, double* out) { callGs(&GS_CALCULATION, in, out); };
}
#else
std::function<void(double*, double*)> ventraHsGtExchanger() { return {}; }
#endif

} // namespace kv
