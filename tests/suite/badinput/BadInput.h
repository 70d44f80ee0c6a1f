#pragma once
// The table of bad inputs a user types, and the typist that types it into every typed field of
// a form through key events (click into the field, select its text, type, Tab out) and reads
// what came of it: a number field must refuse what its rule refuses with one message and show
// its last value again (a grid's cell keeps its value, the grid its row, Return closes no
// form); no field may answer with more than one message, nor with a message that is not in
// the program's language (MessageLanguage.h). After each case the field gets its earlier text
// back, typed the same way.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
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
    // `language`: the program's language (1 English, 2 French, 3 Dutch, 4 German).
    explicit Typist(int language) : m_language(language) {}
    // Types every case into every typed field `form` shows; with `onlyNew`, into those not
    // typed into before (what a choice on the form showed since).
    void visit(QWidget* form, bool onlyNew = false);

    QList<Finding> findings;
    QStringList fields;   // "form | field", each typed field
    QStringList messages; // the messages seen, without repeats

private:
    // The cells of grids whose columns take numbers by a rule, in the last row (the current
    // row is chosen again after): opened by a double click, typed into, ended by Return.
    void visitGrids(QWidget* form, bool onlyNew);
    // The messages of a case that are not in the program's language, each a finding.
    void checkLanguage(const Finding& where, const QStringList& seen);
    int m_language;
};

// Why `message`, shown by a program running in `language`, is not in that language; empty
// when it is.
QString notInLanguage(int language, const QString& message);

// The known answers of a program's pass ("RMTKPV", "RMTKPV crm", "KEV ls"): the lines
// "PROGRAMS | form | field | case" whose first field (passes separated by commas) names it.
QStringList knownAnswers(const QString& program);

} // namespace kvbadinput
