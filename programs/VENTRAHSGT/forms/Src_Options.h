#pragma once
// Options form: the accessories and options of the unit's size with their price in the user's
// currency; the user enters quantities and ticks the base supply. Works on table options,
// filled from the option catalogue; the close button copies it into ListeAccessoires.

#include "HsgtConfiguration.h"
#include "HsgtControls.h"
#include "HsgtForm.h"

#include <HsgtOptions.h>

namespace hsgt {

class TFrm_Options : public HsgtForm {
public:
    TFrm_Options(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr);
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

    KvStringGrid* wwDBGrid1;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2;
    QString columnTitle(int col) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QVector<CatalogueOption> catalogue();
    PriceSettings prices();
    OptionRow readRow(kv::db::Table& t);
    void writeRow(kv::db::Table& t, const OptionRow& r);
    void refreshGrid();
    HsgtState& m_st;
    QStringList m_titles;
    bool m_closedWork = false;
    bool m_filling = false;
};

} // namespace hsgt
