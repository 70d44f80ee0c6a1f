#pragma once
// Options form: the accessories and options of the unit's size with their price in the user's
// currency; the user enters quantities and ticks the base supply. Works on table options,
// filled from the option catalogue by the program's column, size codes and presets. However
// the form is closed (its close button, Escape, a close the window system sends) it copies
// what its grid shows into the accessory lists the quotation and the documents read.

#include "OptionRules.h"

#include <KvControls.h>
#include <KvDb.h>
#include <ProgramForm.h>

#include <functional>

namespace kv {

class TDM1;

// The options table of the configuration in force and its copy into the accessory lists, with
// or without the form on screen. `message` shows a failure (an option price that is no number).
class OptionsTable {
public:
    OptionsTable(TDM1& dm, const OptionsProfile& profile, std::function<void(const QString&)> message);
    // First filling for the configuration: the table emptied, one row per catalogue row of
    // the unit, the presets applied.
    void fill();
    // A later opening: one row per catalogue row of the configuration in force, in the
    // catalogue's order. An article the table held whose quantity or base tick the user set
    // keeps them and takes its text and price in the language and price settings in force; an
    // article no longer offered leaves the table; one offered anew, or one the user left, comes
    // as a first filling has it (its preset by the configuration in force).
    void refresh();
    // The table into the accessory lists: all four emptied and sized to the table's rows, the
    // first holding each row once, in the table's order.
    void commit();

private:
    QVector<CatalogueOption> catalogue();
    PriceSettings prices() const;
    PreselectionContext context() const;
    void zeroPrice(const CatalogueOption& c, OptionRow& r);
    // The row of one catalogue row: refreshed from `kept` when given, else as a first filling
    // has it. False when the price is no number and the profile lists no such price.
    bool rowOf(const CatalogueOption& listed, const OptionRow* kept, OptionRow& out, QStringList& unreadable);
    void writeAll(const QVector<OptionRow>& rows);
    // The table rebuilt from the catalogue rows of the configuration, the rows of `held` kept;
    // on a `first` filling the profile's entries made again after the presets.
    void build(const QVector<OptionRow>& held, bool first);
    TDM1& m_dm;
    const OptionsProfile& m_profile;
    std::function<void(const QString&)> m_message;
    QString m_net;
};

// The options of the configuration once chosen (`optionsBuilt`) after a currency or mark-up
// change: texts and prices follow the settings in force, the user's quantities and base ticks
// stay, and the accessory lists are rebuilt from them. Nothing happens while they are not
// chosen (the options form fills them at its next opening).
void RepriceOptions(TDM1& dm, const OptionsProfile& profile, bool optionsBuilt, QWidget* owner);

// The fields of an options table row.
OptionRow ReadOptionRow(db::Table& t, bool numField);
void WriteOptionRow(db::Table& t, const OptionRow& r, bool numField);

class TFrm_Options : public ProgramForm {
public:
    // `optionsBuilt`: the configuration form's flag; while it is set the table is refreshed
    // (quantities and base ticks kept) instead of filled again.
    TFrm_Options(TDM1& dm, OptionsProfile profile, const bool& optionsBuilt, QWidget* parent = nullptr);
    void Langue();
    void FormActivate() override;
    void BitBtnWithColor1Click(); // close (the grid's rows copied into the accessory lists)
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

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The grid's rows into the accessory lists, once per showing: an entry the grid's editor
    // still holds is taken first.
    void commit();
    void refreshGrid();
    // A row priced on request, and its price cell as the grid shows it (the on-request word
    // in place of a price of 0 or less).
    bool onRequest(const OptionRow& r);
    QString shownPrice(const OptionRow& r);
    TDM1& m_dm;
    OptionsProfile m_profile;
    const bool& m_built;
    QStringList m_titles;
    bool m_closedWork = false;
    bool m_filling = false;
    bool m_committed = false;
};

} // namespace kv
