#pragma once
// TFrm_Choix_AC: the candidate list of the units with AC fans, ranked on the distance of the
// operating point from the duty point, with the pole-count and supply filters.

#include "Src_Choix.h"

namespace kv::fanunit {

class TFrm_Choix_AC : public CandidateListForm {
public:
    explicit TFrm_Choix_AC(TDM1& dm, QWidget* parent = nullptr);
    void RemplirDatas() override;
    void RadioButton1Click(); // every filter button
    AcFilters filters() const;

    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;

protected:
    void fixedCaptions() override;
};

} // namespace kv::fanunit
