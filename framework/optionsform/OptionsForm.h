#pragma once
// Options form: the accessories and options of the unit's size with their price in the user's
// currency; the user enters quantities and ticks the base supply. Works on table options,
// filled from the option catalogue by the program's column, size codes and presets; the close
// button copies it into the accessory list.

#include "OptionRules.h"

#include <KvControls.h>
#include <KvDb.h>
#include <ProgramForm.h>

namespace kv {

class TDM1;

class TFrm_Options : public ProgramForm {
public:
    // `optionsBuilt`: the configuration form's flag; while it is set the table is refreshed
    // (quantities and base ticks kept) instead of filled again.
    TFrm_Options(TDM1& dm, OptionsProfile profile, const bool& optionsBuilt, QWidget* parent = nullptr);
    void Langue();
    void FormActivate() override;
    void BitBtnWithColor1Click(); // close
    void BitBtnWithColor2Click(); // select all
    void URLClick(int row);       // the row's address opened with the desktop
    void FormCloseWork();

    // Rows of the options table in its order (what the grid shows).
    QVector<OptionRow> tableRows();
    // A user's entry in the grid: quantity text (empty = none) and base tick of a row.
    void setQuantity(int row, const QString& qty);
    void setBase(int row, bool base);

    ui::StringGrid* wwDBGrid1;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2;
    QString columnTitle(int col) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QVector<CatalogueOption> catalogue();
    PriceSettings prices();
    OptionRow readRow(db::Table& t);
    void zeroPrice(const CatalogueOption& c, OptionRow& r); // the profile's text for a price <= 0
    void writeRow(db::Table& t, const OptionRow& r);
    void refreshGrid();
    TDM1& m_dm;
    OptionsProfile m_profile;
    const bool& m_built;
    QStringList m_titles;
    bool m_closedWork = false;
    bool m_filling = false;
};

} // namespace kv
