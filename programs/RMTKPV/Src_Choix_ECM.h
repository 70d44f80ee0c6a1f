#pragma once
// TFrm_Choix_ECM of RMTKPV: the EC fans of the shared fan table the user's access class
// allows, evaluated at the duty typed on the list (none: their curves only), best total
// efficiency first; the series buttons and the designation list narrow the table.

#include "RmtkpvListForm.h"

#include <KvDb.h>

#include <QRadioButton>

#include <array>

namespace kv::rmtkpv {

class TFrm_Choix_ECM : public DutyListForm {
public:
    explicit TFrm_Choix_ECM(TDM1& dm, QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose();
    void RemplirDatas() override;
    // RadioButton1Click for every series button: the series of the marked one.
    void RadioButton1Click();
    void JvDBLookupCombo1Change();

    // RadioButton1 (all fans) .. RadioButton6, and the name prefix of each ("" for all).
    std::array<QRadioButton*, 6> RadioButtons{};
    static const std::array<const char*, 6>& seriesPrefixes();

protected:
    void DessinerCourbeMini(int panel, int position) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setFilter(const QString& condition, const db::Params& params);
    FanRowsCache<FanEcmRow> m_fanRows;
};

} // namespace kv::rmtkpv
