#pragma once
// TFrm_Choix_ECM: the candidate list of the units with EC fans, ranked on total efficiency;
// with the profile's EC type buttons it switches the fan type in place (same page).

#include "Src_Choix.h"

#include <vector>

namespace kv::fanunit {

class TFrm_Choix_ECM : public CandidateListForm {
public:
    explicit TFrm_Choix_ECM(TDM1& dm, QWidget* parent = nullptr);
    void RemplirDatas() override;
    // RadioButton5Click (RadioButton1), RadioButton2Click, RadioButton3Click: the type of
    // button `index`, the list evaluated again and redrawn on the same page.
    void typeButtonClick(int index);
    void RadioButton5Click() { typeButtonClick(0); }
    void RadioButton2Click() { typeButtonClick(1); }
    void RadioButton3Click() { typeButtonClick(2); }

    std::vector<QRadioButton*> RadioButtons; // RadioButton1 .. (the profile's EC types)

protected:
    void fixedCaptions() override;
};

} // namespace kv::fanunit
