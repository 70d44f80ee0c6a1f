#pragma once
// The bad-input check's own table of what each typed field holds: a row per quantity (a
// discount in %, a mark-up factor, a currency rate, an airflow of a program's units, a room's
// side in metres ...) with the values it takes, written from what the quantity is, never read
// from a form's rule. The check types each row's ends and the values just past them into the
// field, and judges every text it types by the row alone (Quantity::admits): a field that
// takes a value outside its row, or refuses one inside it, is a finding.

#include <QString>
#include <QWidget>
#include <QStringList>
#include <optional>
#include <vector>

namespace kvbadinput {

struct Quantity {
    QString name;             // what the field holds, in words ("a discount in %")
    double min = 0, max = 0;  // the values it takes
    bool aboveMin = false;    // min itself is not taken (a rate is above 0)
    int decimals = 0;         // 0: a whole number; otherwise at most this many decimals (-1: any)
    bool emptyAllowed = false;
    // The bound above is not the field's but its calculation's (a coil's airflow is bounded by
    // the coil chosen, refused at Calculate): leaving the field judges the lower end only.
    bool maxAtCalculate = false;
    // What an emptied field is answered with and shows then (a test room's distance: 3 m);
    // empty: an emptied field is judged as any other text.
    QString emptyShows;

    // Whether the quantity takes `text` as the user reads it: blanks around it, digits with
    // one decimal comma or point, a leading minus; `value` receives the number. An empty text
    // is taken where emptyAllowed (value 0).
    bool admits(const QString& text, double* value = nullptr) const;
    // The number `text` reads as (digits, one decimal comma or point, a leading minus);
    // nothing for a text that is no such number.
    static std::optional<double> read(const QString& text);
    // The row's own cases: its ends and the values just past them (one step of its decimals),
    // a decimal in a whole-number field, and a decimal typed with a point inside the row.
    struct Case {
        QString name, text;
    };
    std::vector<Case> cases() const;
    // The bounds in words, for findings ("0 to 100, 2 decimals").
    QString describe() const;
    // The figure as typed in the program's format (decimal comma).
    static QString text(double v, int decimals);
};

// Where an accepted value is stored, read back after the form's OK: a value of the user's
// settings (section and name), a column of the shared currency table (the row of the code
// the form shows), or a column of the CRM's archive (the row the OK wrote into its document
// table and into its selection table, and the last quotation's setting beside it).
struct Stored {
    enum class Kind { None, Setting, CurrencyTable, CrmArchive } kind = Kind::None;
    QString section, name; // Setting: section and name; CurrencyTable, CrmArchive: name is the
                           // column (CrmArchive: section and `setting` the setting beside it)
    QString setting;
    bool asksFile = false;  // the button stores, then asks for a file: cancelled, the form stays
};

struct Row {
    QString programs; // regular expression on the program's key ("KEV", "VENTRA.*"); empty: all
    QString field;    // regular expression on "form object name | field path" (a grid's
                      // "JvDBGrid1 column 1"; its caption, in the user's language, is left out)
    Quantity quantity;
    Stored stored{};
    QString ok; // the form's OK button (object name), pressed for the stored read-back
    // Bounds read from what the form shows before the field is typed into (a mixture's range
    // in its list entry, "Ethylen glycol (10-60%)"); false when the form does not show them.
    bool (*boundsShown)(QWidget* form, Quantity& q) = nullptr;
};

// The table: the row of a field of `program`'s form, nothing when the table has none.
// `fieldKey` is "Frm_MarkUp | Edit1".
const Row* rowOf(const QString& program, const QString& fieldKey);
const std::vector<Row>& rows();

} // namespace kvbadinput
