#pragma once
// The table of bad inputs a user types, and the typist that types it into every typed field of
// a form through key events (click into the field, select its text, type, Tab out) and reads
// what came of it. A field the check's own table knows (Quantities.h) gets its row's cases
// too (its ends and the values just past them) and is judged by its row alone: what the row
// takes must be taken and shown as typed, what it does not take must be refused with one
// message and the last value shown again (a grid's cell keeps its value, the grid its row,
// Return closes no form). A refusal changes no other field of the form and closes neither the
// form nor the field's panel. No field may answer with more than one message, nor with a
// message that is not in the program's language (MessageLanguage.h). After each case the field
// gets its earlier text back, typed the same way. Before a field is typed into, every other
// typed field of the form that is empty gets a valid value of its own (and is emptied again
// once the form's fields are done), so that a refusal that empties it is seen. Last, where the table says where a field's
// value is stored, a value with decimals typed with a point is stored by the form's OK and
// read back from the store. On a coil form, in each application it offers, the extreme duties
// Calculate takes are calculated and their results held against what a coil can do; on a fan-unit duty, the candidate list of
// each extreme airflow and pressure is read and held against what a fan can do.

#include "Quantities.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace kvbadinput {

struct Case {
    QString name;
    QString text;
};
const std::vector<Case>& cases();

struct Finding {
    QString form, field, kase, what;
    QString key() const; // "form | field | case"
    QString line() const;
};

class Typist {
public:
    // `language`: the program's language (1 English, 2 French, 3 Dutch, 4 German); `program`:
    // its key ("KEV"), which chooses its rows of the table.
    Typist(int language, const QString& program) : m_language(language), m_program(program) {}
    // Types every case into every typed field `form` shows; with `onlyNew`, into those not
    // typed into before (what a choice on the form showed since).
    void visit(QWidget* form, bool onlyNew = false);
    // The last look at a form the sweep leaves: the values the form's closing OK stores in the
    // CRM's archive, typed, stored and read back.
    void lastLook(QWidget* form);

    // The CRM database of the pass, read by the check's own SQL (crm passes; empty elsewhere):
    // the rows `sql` returns with `values` bound in order, each row its columns as texts.
    std::function<std::vector<QStringList>(const QString& sql, const std::vector<long long>& values)> crmQuery;

    QList<Finding> findings;
    QStringList fields;   // "form | field", each typed field
    QStringList messages; // the messages seen, without repeats
    QStringList stored;   // "form | field: typed, stored as read back", each value read back
    QStringList extremes; // "form | field: extreme value", each extreme duty calculated
    QStringList coilApplications; // "form | application", each application a coil form offered
    QStringList ran;      // "form | field | case", each case run to its end (a row left: answered)

private:
    // The cells of grids whose columns take numbers by a rule, in the last row (the current
    // row is chosen again after): opened by a double click, typed into, ended by Return.
    void visitGrids(QWidget* form, bool onlyNew);
    // The other typed fields of `form` that are empty (`edits` but `except`), each given a
    // valid value of its own as the user types it (a figure inside its row or its rule, a text
    // elsewhere), so that a refusal that empties or changes one shows; a value the form answers
    // with a message is taken back. The fields filled are added to `filled`.
    void fillOthers(QWidget* form, const QLineEdit* except, const QList<QPointer<QLineEdit>>& edits, QList<QPointer<QLineEdit>>& filled);
    // The messages of a case that are not in the program's language, each a finding.
    void checkLanguage(const Finding& where, const QStringList& seen);
    // What came of one case in a field the table knows, judged by its row.
    void judge(const Finding& where, const Row& row, const QString& typed, const QString& shown, const QString& before,
               const QString& after, const QStringList& seen, bool cutByBox);
    // After a refused case: the other fields of the form as they were (`others` before, `now` after).
    void checkOthers(const Finding& where, QWidget* form, const QStringList& others, const QStringList& now);
    // The fields whose store the table names: a value typed, the form's OK pressed, the store
    // read (`leaving`: the stores done as the sweep leaves the form, else the others).
    void storeAndReadBack(QWidget* form, bool leaving = false);
    // The coil form's extreme duties, in each application the form offers (chosen as the user
    // does, with the check's own duty), calculated and their results held against a coil's
    // bands (Extremes.cpp); `coilDutyExtremes` those of the application the form holds
    // (`application` 0 heating … 3 evaporating, -1 when the form shows no choice).
    void coilExtremes(QWidget* form);
    void coilDutyExtremes(QWidget* form, const QString& fname, int application);
    // The configuration form's external coil: each application its coil panel offers chosen,
    // the coil form opened from the panel's picture and its applications' extremes calculated.
    void coilPanelExtremes(QWidget* form);
    // The heat-recovery start form's extreme duties rated by each size the pointer passes
    // over, their outlets held against the inlets and the supply's power against its airflow.
    void heatRecoveryExtremes(QWidget* form);
    // The fan-unit duty's extremes (the largest and smallest airflow and pressure its fields
    // take), each with the value just past it; at each, the candidate list is read and each
    // candidate's figures held against a fan's bands. The start form's duty opens the list
    // (`fanStartExtremes`); a list with its own duty fields is typed into directly
    // (`fanListExtremes`).
    void fanStartExtremes(QWidget* form);
    void fanListExtremes(QWidget* form);
    // The fan form's external pressure from 0 to the largest it takes, the fan's figures held
    // against a fan's bands (and its sound from 0 to 150 dB(A)).
    void fanFormExtremes(QWidget* form);
    // Each candidate the list `list` shows, held against a fan's bands; an empty list must say so.
    void holdCandidates(QWidget* list, const QString& fname, const QString& field, const QString& kase, const QString& at);
    void found(const QString& form, const QString& field, const QString& kase, const QString& what) {
        findings << Finding{form, field, kase, what};
    }
    int m_language;
    QString m_program;
    QStringList m_storedForms; // forms whose values were stored and read back (once each)
    QStringList m_extremeForms; // forms whose extreme duties were calculated (once each)
};

// The fields of `form` as the user sees them, each "path = text" (line edits, lists, tick boxes,
// radio items), but `except`: what a refusal must leave as it was.
QStringList fieldStates(QWidget* form, const QWidget* except);

// Why `message`, shown by a program running in `language`, is not in that language; empty
// when it is.
QString notInLanguage(int language, const QString& message);

// The known answers of a program's pass ("RMTKPV", "RMTKPV crm", "KEV ls") in a language
// ("English"): the lines "PROGRAMS | form | field | case" whose first field (passes separated
// by commas, "*" for every pass, then optionally " / " and the languages) names both.
QStringList knownAnswers(const QString& program, const QString& language);

} // namespace kvbadinput
