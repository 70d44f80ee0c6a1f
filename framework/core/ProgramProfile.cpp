#include "ProgramProfile.h"

namespace kv {

std::vector<SettingsDefaults> exchangerProgramSections(const QString& title,
                                                       const std::vector<std::pair<QString, QString>>& moreDefaultValues) {
    std::vector<SettingsDefaults> s = {
        soundTestRoomDefaults(title),
        pdfDefaults(title),
        {title + QStringLiteral("\\InitialValues"),
         {{"DebitPulsion", "1000"}, {"TempPulsion", "-10"}, {"HRPulsion", "90"}, {"DebitExtraction", "1000"},
          {"TempExtraction", "22"}, {"HRExtraction", "50"}, {"Patm", "1013"}}},
        {title + QStringLiteral("\\DefaultValues"),
         {{"SeaLevel", "0"}, {"TAirInHeating", "-10"}, {"TAirInCooling", "30"}, {"HRAirInHeating", "90"},
          {"HRAirInCooling", "50"}, {"TFluidInExternalHeating", "80"}, {"TFluidInExternalCooling", "7"},
          {"TFluidInExternalCondensing", "30"}, {"TFluidInExternalEvaporating", "5"}, {"TFluidOutExternalHeating", "60"},
          {"TFluidOutExternalCooling", "12"}}},
    };
    for (const auto& v : moreDefaultValues) s.back().values.push_back(v);
    return s;
}

} // namespace kv
