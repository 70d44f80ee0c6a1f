#pragma once
// The documents of one configured unit as the user writes them: the program's quotation
// button opens its quotation form (after the options form where the program asks for the
// options first), which is filled in like a customer's quotation (price detail, gross
// prices, every certificate box it shows ticked, the Ecodesign graph when offered), and
// each document kind it offers is saved as PDF through the PDF button and Qt's real save
// dialog. The form closes after each PDF, so the button opens it again for the next kind.

#include "SuiteWalk.h"

#include <QString>
#include <QVector>
#include <functional>

namespace kvdocs {

struct WrittenDocument {
    QString program;       // launcher key
    QString configuration; // which configuration of the program
    QString kind;          // the document kind as the quotation form captions it
    QString pdf;
};

// One answer to a modal form that may come on top: `is` recognises it, `act` answers it.
struct ModalAnswer {
    QString name;
    std::function<bool(QWidget*)> is;
    std::function<void(QWidget*)> act;
};

// Runs `act` (which opens modal forms and returns once they are closed) and answers every
// modal form that comes on top meanwhile with the first answer that recognises it (those of
// the innermost call first). A question is answered yes; a notice is read and accepted,
// except while a document is written, where it tells of a fault of the document (a picture
// that cannot be loaded) and fails the walk; any other form fails the walk and is closed.
void answering(kvsuite::Walk& w, const QVector<ModalAnswer>& answers, const std::function<void()>& act);

// The options form (when it comes): a quantity on every row, every other one on the unit,
// the others delivered apart, then closed.
ModalAnswer optionsFormAnswer(kvsuite::Walk& w);

// Writes every kind the quotation form offers, twice: with a customer's usual texts, then
// (configuration "… (longest texts)") with every text field at its longest accepted length
// (300 characters where a field has no limit), every number field at the longest figure its
// rule accepts (the largest gross price with the currency's decimals, 99,99 %, 9999 pieces), and the
// company data at the 180 characters the company form takes. `openQuotation` presses the program's
// quotation button (it returns once the form has closed again); `more` answers the forms
// the program shows on the way besides the options form.
void writeEveryKind(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                    const std::function<void()>& openQuotation, QVector<WrittenDocument>& out,
                    const QVector<ModalAnswer>& more = {});

// One choice on a configuration form, by the control's object name: a radio group's item,
// a check box ticked (1) or unticked (0), or a button pressed (item ignored). A choice the
// form does not offer now (hidden or disabled) is left out and logged as a step.
struct Choice {
    QString control;
    int item = 1;
};
void configure(kvsuite::Walk& w, QWidget* form, const QVector<Choice>& choices);

// A window with a PDF button of its own (a plan window): the PDF saved through the save
// dialog and noted as `kind`, then the window closed.
ModalAnswer pdfWindowAnswer(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                            const QString& kind, const std::function<bool(QWidget*)>& is, QVector<WrittenDocument>& out,
                            const QString& button = QStringLiteral("BitBtnWithColor1"));

// Before a program starts: the language of its documents where KV_DOCCHECK_LANGUAGE names
// one (a language id of the sample: 1 English, 2 French, 3 Dutch, 4 German), else the program's
// first-start language.
void chooseDocumentLanguage();

// The texts the roads type into the documents (the customer's, the longest texts' words):
// they say nothing of a document's language.
QStringList typedTexts();

// A window whose class or object name holds `part` ("Plan": TFrm_Plan, "Frm_Plan").
std::function<bool(QWidget*)> classNamed(const char* part);

} // namespace kvdocs
