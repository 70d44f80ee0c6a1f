#pragma once
// The value list of the last coil call: one row per argument of DLLv5 that the program sets
// or reads (88), named by its key, then two empty rows; the values are those of the call
// state, in the units of the call.

#include <CoilCallState.h>

#include <QDialog>
#include <QPair>
#include <QTableWidget>
#include <QVector>

namespace kv {
class TDM1;
}

namespace koil {

// The rows of the list: key and value text, in call order, the two empty rows last.
QVector<QPair<QString, QString>> VerifItems(const kv::CoilFormState& s);

// The list's headings ("Key", "Value") in the program's language.
inline constexpr const char* TxtVerifKey = "txt9603";
inline constexpr const char* TxtVerifValue = "txt9604";

class TFrm_Verif : public QDialog {
public:
    // `dm` gives the headings' texts; `state` the call shown.
    TFrm_Verif(kv::TDM1& dm, const kv::CoilFormState& state, QWidget* parent = nullptr);
    void FormActivate();
    QTableWidget* ValueListEditor1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const kv::CoilFormState& m_state;
};

} // namespace koil
