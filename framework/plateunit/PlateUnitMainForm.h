#pragma once
// What the configuration forms of the plate-exchanger unit programs (PARIO DV, TESSEL UNIT DV)
// share on top of the framework's form base: the top menu and its settings forms, the language
// list, the translation of the menu and the four buttons, the singularites rows and price rows
// read once per form, and the messages of a handler shown once when it is done.

#include "AirPaths.h"
#include "PlateUnitSeams.h"
#include "PlateUnitState.h"
#include "PriceLines.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>

#include <QHash>
#include <QStringList>
#include <QToolButton>
#include <optional>

namespace kv {

class PlateUnitMainForm : public ProgramForm {
public:
    PlateUnitMainForm(TDM1& dm, QWidget* parent);

    void MAJMenu();
    void wwDBLookupCombo1Change();
    void Menu1Click(); // new: closes the form
    void Menu2Click(); // currency
    void Menu3Click(); // company
    void Menu4Click(); // about
    void Menu5Click(); // units
    void Menu6Click(); // mark-up

    PlateUnitState& state() { return m_st; }
    QStringList messages; // messages shown by the form, in order

    QToolButton *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6;
    QLabel* Label0;
    ui::DBLookupCombo* wwDBLookupCombo1;

protected:
    // The form's own translation (Langue): the language list's change runs it.
    virtual void translate() = 0;
    // After the currency or mark-up form: the prices again.
    virtual void pricesChanged() = 0;
    // The menu captions (txt0468 new, txt0006 currency, txt0004 company, txt0005 about,
    // txt0719 units, txt0789 mark-up) and the language from the user's settings.
    void translateMenus();
    // The language list on the current language.
    void showLanguage();
    void openSettings(SettingsForm form);
    // One handler can meet the same failure in several computations: each text is shown once,
    // when the handler is done.
    void report(const QString& message);
    // One singularites row of program `pgm`, read once per form.
    SingRow singRow(const QString& pgm, const QString& modele, const QString& sing);
    // The price table in index order, read once per form.
    const QVector<PrixRow>& prixRows();
    QString duty(int i) const;

    TDM1& m_dm;
    PlateUnitState& m_st;

private:
    QStringList m_batch;
    QHash<QString, SingRow> m_sing;
    std::optional<QVector<PrixRow>> m_prix;
};

} // namespace kv
