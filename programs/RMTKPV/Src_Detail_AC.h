#pragma once
// TFrm_Detail_AC of RMTKPV: one AC fan of the list, its chart (limit parabolas, bands), a
// tab of motor data and nominal limits, a tab of the duty A and the operating point C with
// C's electrical data and efficiencies, and the octave-band sound of C or of A.

#include "RmtkpvDetailForm.h"

#include <QRadioButton>

namespace kv::rmtkpv {

class TFrm_Detail_AC : public DetailForm {
public:
    explicit TFrm_Detail_AC(TDM1& dm, QWidget* parent = nullptr);

    void FormActivate() override;
    void RefreshUniteDebit();
    void Courbes();
    void fitNominalGrid();
    void placeSoundChoice();
    void CalculSonVentilo(float R, float z);
    void RadioButton1Click(); // both point buttons

    const fanunit::ZOR_fans* record();
    const AcGraphInfo& chartInfo() const { return m_info; }

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr; // sound at C, at A
    ui::StringGrid *StringGrid6 = nullptr, *StringGrid7 = nullptr;  // nominal headers and limits

private:
    AcGraphInfo m_info;
};

// Opens the detail form of the AC list's candidate modally and frees it.
void OpenAcDetail(TDM1& dm, QWidget* owner, const QString& codeid, const QString& Tnumb);

} // namespace kv::rmtkpv
