#pragma once
// TFrm_Choix_AC of RMTKPV: the AC fans of the shared fan table the user's access class
// allows, evaluated at the duty typed on the list (none: their curves alone), the operating
// point closest to the duty first; the series, poles and supply buttons and the fan list
// narrow the table. Each column shows the pressure curve with the current, power and speed
// bands.

#include "RmtkpvListForm.h"

#include <KvDb.h>

#include <QRadioButton>

#include <array>

namespace kv::rmtkpv {

class TFrm_Choix_AC : public DutyListForm {
public:
    explicit TFrm_Choix_AC(TDM1& dm, QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose();
    void RemplirDatas() override;
    void RadioButton1Click(); // every radio button
    void JvDBLookupCombo1Change();
    // The filter of the buttons as they stand (without the access class), with its values.
    std::pair<QString, db::Params> buttonFilter() const;

    // Series RadioButton1, 2, 3, 4, 13; poles 5, 6, 7, 8; supply 9, 10, 14, 11, 12 (top to bottom).
    std::array<QRadioButton*, 5> Series{};
    std::array<QRadioButton*, 4> Poles{};
    std::array<QRadioButton*, 5> Supply{};

protected:
    void DessinerCourbeMini(int panel, int position) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setFilter(const QString& condition, const db::Params& params);
    FanRowsCache<FanAcRow> m_fanRows;
};

} // namespace kv::rmtkpv
