#pragma once
// TFrm_Detail_ECM of RMTKPV: one EC fan of the list, its chart (with the dynamic-pressure
// scale), a tab of motor and nominal data, a tab of the operating point with its electrical
// data, efficiencies and octave-band sound.

#include "RmtkpvDetailForm.h"

namespace kv::rmtkpv {

class TFrm_Detail_ECM : public DetailForm {
public:
    explicit TFrm_Detail_ECM(TDM1& dm, QWidget* parent = nullptr);

    void FormActivate() override;
    void RefreshUniteDebit();
    void Courbes();
    void fitNominalGrid();
    void CalculSonVentilo(float R, float z);

    // The candidate shown: the first of the list with test Tnumb and id codeid.
    const fanunit::TECM_fans* record();
    const FanGraphInfo& chartInfo() const { return m_info; }

    ui::StringGrid* StringGrid6 = nullptr; // nominal data

private:
    FanGraphInfo m_info;
};

// Opens the detail form of the EC list's candidate modally and frees it.
void OpenEcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb);

} // namespace kv::rmtkpv
