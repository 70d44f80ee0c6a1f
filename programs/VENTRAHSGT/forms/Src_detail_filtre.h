#pragma once
// Filter detail form: the supply (Tag 4) or extract (Tag 7) filter as the path computation
// last filled its record.

#include "HsgtForm.h"

#include "HsgtFormState.h"

namespace hsgt {

class TFrm_detail_filtre : public HsgtForm {
public:
    TFrm_detail_filtre(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr);
    void FormActivate() override;
    void RefreshUniteDebit();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label1a, *Label2a, *Label3a, *Label4a, *Label5a, *Label6a, *Label6aLS, *Label7a, *Label8a, *Label9a;
    QLabel *Label6b, *Label7b, *Label8b, *Label9b;

private:
    HsgtState& m_st;
};

// Pre-heater detail form: filled by its opener from the pre-heater record.
class TFrm_detail_KWin : public HsgtForm {
public:
    TFrm_detail_KWin(HsgtDm& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void RefreshUniteDebit();
    void BitBtnWithColor1Click() { close(); }
    // The opener's filling from the pre-heater record.
    void fill(const MySING& kwin);

    QLabel *Label6, *Label9, *Label11, *Label2, *Label3, *Label4, *Label13, *Label15;
    QLabel *Label5, *Label10, *Label12, *Label2a, *Label2aLS, *Label3a, *Label4a, *Label1, *Label17, *Label8;
    QLabel *Label2b, *Label7b, *Label8b, *Label14, *Label16;
    QPushButton* BitBtnWithColor1;
};

} // namespace hsgt
