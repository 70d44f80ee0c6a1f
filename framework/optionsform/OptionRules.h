#pragma once
// Rules of the options form: which catalogue rows belong to the unit, the price of an option in
// the user's currency, the presets of a first filling, the post rule, "select all" and the copy
// of the options table into the accessory list on close. The program column, the size code of
// the model and the presets are the program's data.

#include <PriceLines.h>
#include <Records.h>

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <optional>

namespace kv {

// A row of the option catalogue listeoptions00 as the caller read it.
struct CatalogueOption {
    int num = 0;
    QString id, code;
    QString prix;           // base price text (decimal comma)
    bool net = false;       // net-priced option
    std::optional<int> monte;
    QString taille;         // size code, empty = every size
    QString programColumn;  // the program's column
    QString langue, url;    // texts in the user's language
};

// A row of the working table options.
struct OptionRow {
    QString id, code, langue, prixdev, net, url;
    std::optional<int> qty; // empty = not chosen
    bool base = false;
    int num = 0;
    std::optional<int> monte;
    bool operator==(const OptionRow&) const = default;
};

struct PreselectionContext {
    QString brandIconName;       // machine setting IconName (compared upper-cased)
    QString coilApplication;     // NVapplication of the external coil result ("" = none)
    QStringList moreCoilApplications{}; // further coil results the preset tests
};

// One option set on the first filling.
struct OptionPreset {
    enum class Base { No, Yes, WhenCoilHeatsOrCondenses };
    QString id;
    int qty = 1;
    Base base = Base::No;
    QString onlyWithBrandIcon{}; // upper-case icon name the preset needs; empty: always
    QString code{}; // with an empty id: the preset of every catalogue row of this CODE
};

// One entry the user made on the options grid: a quantity typed (none: emptied), the base
// tick set or cleared, "select all".
struct OptionEntry {
    enum class Kind { Quantity, Base, SelectAll };
    Kind kind = Kind::Quantity;
    QString id;             // the article's ID (Quantity, Base)
    std::optional<int> qty; // Quantity
    bool base = false;      // Base
    bool operator==(const OptionEntry&) const = default;
};

// What the options form takes from its program.
struct OptionsProfile {
    QString programColumn;                                // column of listeoptions00 ("VENTRAHSGT")
    std::function<QString(const QString& modele)> sizeCode; // the Taille filter of a model code
    QVector<OptionPreset> presets; // the first preset that matches a row sets it
    // A catalogue filter of the program's own, its values bound as named parameters
    // (":name"); empty: the program column and the size code.
    QString filterText{};
    QVariantMap filterParams{};
    bool numField = true; // the options table has a NUM column (the newer catalogues' has none)
    bool codeInLabel = true; // an option's label is CODE + " " + its text; false: the text alone
    // Text keys of the grid's first column titles, in order; empty: the price, net and
    // quantity titles of the plate-exchanger programs (txt0026, txt0101, txt0102).
    QStringList columnTitleKeys{};
    // The first this many of those titles are shown upper-cased.
    int upperCasedTitles = 0;
    // Non-empty: an option whose list price is 0 or less shows the first 7 characters of this
    // key's text instead of a price.
    QString zeroPriceKey{};
    // Non-empty: an option priced 0 or less keeps its figure in the table (the program's
    // accessory lists read every price as a number and print such a line on request) and the
    // grid shows the first 7 characters of this key's text in its place, so that no article
    // on request reads as free.
    QString zeroPriceShownKey{};
    // Non-empty: an option whose list price is not a number is listed at the price-on-request
    // text of zeroPriceKey, and after the filling one message of this key (%1: the options)
    // names it; empty: such a price stops the filling with the conversion message.
    QString unreadablePriceKey{};
    // The coil applications a "when a coil heats or condenses" preset tests; empty: the
    // external coil result of the data module.
    std::function<QStringList()> coilApplications{};
    // Where set, a catalogue row is listed only while this holds for its article's ID (an
    // article that fits nothing of the unit as it is configured is not offered).
    std::function<bool(const QString& id)> offers{};
    // Where set, the user's entries on the grid are kept here (by the unit's owner, for as long
    // as the unit lives) and a first filling makes them again after the presets: a list filled
    // anew for a changed unit (its presets follow the unit) keeps what the user typed.
    QVector<OptionEntry>* entries = nullptr;
};

// True when the catalogue row belongs to this program and to the unit's size (or to every size).
bool CatalogueRowVisible(const CatalogueOption& c, const QString& sizeCode);
// The catalogue filter text for the program column and the size code (table filter of the data
// layer): the program's options whose Taille is the size code or empty.
QString CatalogueFilterText(const QString& programColumn, const QString& sizeCode);

// Price of an option in the user's currency: PRIX × Taux × Coeff × Markup, × CoeffNet when net;
// fixed, precision 8, Decimales decimals. False when PRIX is not a number.
bool OptionPrixDev(const CatalogueOption& c, const PriceSettings& s, QString& prixdev);

// The before-post rule: no quantity, or a net marker → not part of the base supply.
void ApplyPostRule(OptionRow& r);

// The row a first filling appends for one catalogue row, with the presets and the post rule
// applied. netMarker is the text of txt0108. False (row not built) when PRIX is no number.
bool FirstFillRow(const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                  const QVector<OptionPreset>& presets, const PreselectionContext& ctx, OptionRow& row,
                  QString* error = nullptr);

// A refill while the options stay confirmed: LANGUE, NET, PRIXDEV and URL again; QTY and BASE kept.
bool RefreshRow(OptionRow& row, const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                QString* error = nullptr);

// "Select all": quantity 1 for every row without one (then the post rule); others unchanged.
void SelectAll(QVector<OptionRow>& rows);

// The entries made again on `rows`, in the order they were made, as the grid takes them: an
// entry for an article the rows do not hold is passed over, a base tick is taken only on a row
// with a quantity and without a net price, and the post rule follows every entry.
void ReplayEntries(QVector<OptionRow>& rows, const QVector<OptionEntry>& entries);

// The close button: the list of length `listLength` with each options row copied once, in the
// table's order; entries beyond the table's rows are empty.
QVector<MyAccessories> CopyOnClose(const QVector<OptionRow>& rows, int listLength);

} // namespace kv
