#include "DocumentRoad.h"

#include <KvSettings.h>

#include "PdfCheck.h"

#include <OptionsForm.h>
#include <KvNumberField.h>
#include <KvNumberRule.h>
#include <KvUi.h>
#include <QuotationWidgets.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace kvdocs {


namespace {
// The answer sets of the nested answering() calls, innermost last: only the innermost
// poller acts, and it tries its own answers before those of the calls around it.
QVector<const QVector<ModalAnswer>*>& answerStack() {
    static QVector<const QVector<ModalAnswer>*> s;
    return s;
}
QList<QPointer<QWidget>>& answered() {
    static QList<QPointer<QWidget>> s;
    return s;
}
// While a document is written a message is a fault of the document (a picture that cannot
// be loaded); on the way to it, the program's own notices (a filter's limit) are read and
// accepted.
bool& writing() {
    static bool s = false;
    return s;
}
void whileWriting(const std::function<void()>& write) {
    writing() = true;
    write();
    writing() = false;
}
} // namespace

void answering(kvsuite::Walk& w, const QVector<ModalAnswer>& answers, const std::function<void()>& act) {
    answerStack().push_back(&answers);
    const int depth = int(answerStack().size());
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&w, depth] {
        if (answerStack().size() != depth) return;
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) return;
        auto& seen = answered();
        seen.removeAll(QPointer<QWidget>());
        for (const auto& p : seen)
            if (p == top) return;
        seen << QPointer<QWidget>(top);
        QPointer<QWidget> guard(top);
        for (int level = depth - 1; level >= 0; --level)
            for (const ModalAnswer& a : *answerStack()[level]) {
                if (!a.is(top)) continue;
                QTimer::singleShot(0, top, [&w, a, guard] {
                    if (!guard) return;
                    w.step(a.name);
                    a.act(guard);
                });
                return;
            }
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->button(QMessageBox::Yes)) {
            // A question on the way (change the connections for outdoor mounting?): yes.
            w.step(QStringLiteral("answered yes: ") + box->text());
            QTimer::singleShot(0, top, [guard] {
                if (auto* b = qobject_cast<QMessageBox*>(guard.data())) b->button(QMessageBox::Yes)->click();
            });
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(top); box && !writing()) {
            w.step(QStringLiteral("read the notice: ") + box->text());
            QTimer::singleShot(0, top, [guard] {
                if (auto* d = qobject_cast<QDialog*>(guard.data())) d->accept();
            });
            return;
        }
        QString what = QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(top->metaObject()->className()),
                                                            top->objectName(), top->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(top)) what += QStringLiteral(" \"%1\"").arg(box->text());
        w.fail(QStringLiteral("an unexpected form came on top: %1").arg(what));
        QTimer::singleShot(0, top, [guard] {
            if (!guard) return;
            if (auto* d = qobject_cast<QDialog*>(guard.data())) d->reject();
            else guard->close();
        });
    });
    poll.start();
    act();
    poll.stop();
    answerStack().pop_back();
}

ModalAnswer optionsFormAnswer(kvsuite::Walk& w) {
    (void)w;
    return {QStringLiteral("the options form"), [](QWidget* x) { return dynamic_cast<kv::TFrm_Options*>(x) != nullptr; },
            [](QWidget* x) {
                auto* f = dynamic_cast<kv::TFrm_Options*>(x);
                const int rows = int(f->tableRows().size());
                for (int r = 0; r < rows; ++r) {
                    f->setQuantity(r, QStringLiteral("1"));
                    f->setBase(r, r % 2 == 0);
                }
                f->BitBtnWithColor1->click();
            }};
}

namespace {

void setText(QWidget* form, const char* name, const QString& text) {
    auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (e && e->isVisible() && e->isEnabled() && !e->isReadOnly()) e->setText(text);
}

void tick(QWidget* form, const char* name) {
    auto* box = form->findChild<QCheckBox*>(QString::fromLatin1(name));
    if (box && box->isVisible() && box->isEnabled() && !box->isChecked()) box->click();
}

void choose(QWidget* form, const char* name, int item) {
    auto* g = form->findChild<kv::quotation::KvRadioGroup*>(QString::fromLatin1(name));
    if (g && g->isVisible() && item < g->count()) g->setItemIndex(item);
}

// A customer's quotation: names, reference, conditions and comments of a usual length, net
// prices at a discount of 12,5 % (each line's net amount rounds: the totals are held to the sum
// of the printed lines) with their detail, every certificate box on show ticked, the Ecodesign
// graph. (The longest texts' round prints gross prices with the discount's line.)
void fillIn(QWidget* f, bool net = true) {
    setText(f, "Edit1", QStringLiteral("Entreprise Générale de Ventilation Durand & Fils"));
    setText(f, "Edit2", QStringLiteral("Jean-Philippe Vandenberghe"));
    setText(f, "Edit3", QStringLiteral("Ventilation of the new school building, block B"));
    setText(f, "Edit4", QStringLiteral("OFF-2024-00517/B"));
    setText(f, "Edit6", QStringLiteral("12,5"));
    setText(f, "Edit8", QStringLiteral("2"));
    setText(f, "Edit7", QStringLiteral("3 months"));
    setText(f, "Edit9", QStringLiteral("Delivery on site, unloading by the customer."));
    setText(f, "Edit10", QStringLiteral("Commissioning on request."));
    choose(f, "wwRadioGroup2", net ? 1 : 0);
    choose(f, "wwRadioGroup3", 0);
    tick(f, "wwCheckBoxPEB");
    tick(f, "wwCheckBoxLOT6");
    tick(f, "wwCheckBoxNS");
    auto* graph = f->findChild<QRadioButton*>(QStringLiteral("RadioButtonAvecGraphLOT6"));
    if (graph && graph->isVisible() && graph->isEnabled()) graph->click();
}

// Every text of a quotation at its longest: each text field as long as it takes (300
// characters where it has no limit), each number field at the longest figure its rule accepts
// (the gross price's largest amount with the currency's decimals, a discount of 99,99 %, 9999
// pieces): every field the form offers for typing, not a list of names.
QString longText(int length) {
    static const QString words = QStringLiteral("Ventilation Wandel & Fils; O'Neil \"Nord\" 0123 WMW ");
    QString t;
    while (t.size() < length) t += words;
    return t.left(length);
}

// The longest text `rule` accepts: its largest whole number, or one less with every decimal
// a nine where it takes decimals ("99,99" for 0 to 100 with two decimals).
QString longestFigure(const kv::NumberRule& rule) {
    QString best = kv::ruleMaxText(rule);
    if (rule.decimals > 0 && rule.max >= 1) {
        const QString whole = QString::number(qint64(std::floor(rule.max)) - 1);
        for (const QChar separator : {u',', u'.'}) {
            const QString t = whole + separator + QString(rule.decimals, u'9');
            if (kv::checkNumber(rule, t) == kv::NumberCheck::Accepted && t.size() > best.size()) {
                best = t;
                break;
            }
        }
    }
    return best;
}

// Returns the gross price typed (empty where the form offers none for typing).
QString fillInLongest(QWidget* f) {
    fillIn(f, false);
    QString grossPrice;
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
        if (e->window() != f || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        // the edit of a list (payment and delivery terms) shows a choice, not a typed text
        if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
        if (const kv::ui::NumberField* n = kv::ui::NumberField::of(e)) {
            e->setText(longestFigure(n->rule()));
            if (e->objectName() == QLatin1String("Edit5")) grossPrice = e->text();
            continue;
        }
        e->setText(longText(e->maxLength() < 32767 ? e->maxLength() : 300));
    }
    return grossPrice;
}

// A document that prints the gross price prints it as typed, every decimal: a figure of its
// first eight digits that is another is the typed price rounded or cut.
void expectGrossPriceAsTyped(kvsuite::Walk& w, const QString& pdf, const QString& typed, const QString& what) {
    const QString lead = typed.left(8);
    for (const kvdoccheck::Page& page : kvdoccheck::readPdf(pdf).pages)
        for (const kvdoccheck::Word& word : page.words)
            if (word.text.contains(lead) && !word.text.contains(typed))
                w.fail(QStringLiteral("%1: the gross price typed as %2 prints as %3").arg(what, typed, word.text));
}

// The company data at the longest the company form takes without its warning: the name, the
// four address lines and the telephone joined by " - " make 180 characters.
const char* const kCompanyValues[] = {"username", "adresse1", "adresse2", "adresse3", "adresse4", "tel", "fax", "email", "web"};

QStringList writeLongestCompany(kv::SettingsStore& st) {
    QStringList before;
    for (const char* n : kCompanyValues) before << st.readString(QStringLiteral("Commun\\User"), QString::fromLatin1(n));
    const int each = (180 - 5 * 3) / 6; // 27 characters
    for (int i = 0; i < 9; ++i)
        st.writeString(QStringLiteral("Commun\\User"), QString::fromLatin1(kCompanyValues[i]), longText(i < 6 ? each : 40));
    return before;
}

void restoreCompany(kv::SettingsStore& st, const QStringList& before) {
    for (int i = 0; i < 9 && i < before.size(); ++i)
        st.writeString(QStringLiteral("Commun\\User"), QString::fromLatin1(kCompanyValues[i]), before[i]);
}

// A quotation form: its document kinds in wwRadioGroup1 and its PDF button BitBtn2.
bool isQuotationForm(QWidget* x) {
    return qobject_cast<QDialog*>(x) && x->findChild<kv::quotation::KvRadioGroup*>(QStringLiteral("wwRadioGroup1")) &&
           x->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
}

QString fileStem(const QString& s) {
    QString out;
    for (const QChar c : s) out += c.unicode() < 128 && c.isLetterOrNumber() ? c : u'_';
    return out;
}

void writeEveryKindOnce(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                        const std::function<void()>& openQuotation, QVector<WrittenDocument>& out,
                        const QVector<ModalAnswer>& more, bool longest);

ModalAnswer saveDialogAnswer(kvsuite::Walk& w, const QString& pdf) {
    return {QStringLiteral("the save dialog"), [](QWidget* x) { return qobject_cast<QFileDialog*>(x) != nullptr; },
            [&w, pdf](QWidget* x) { kvsuite::saveAs(w, static_cast<QFileDialog*>(x), pdf); }};
}

} // namespace

void writeEveryKind(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                    const std::function<void()>& openQuotation, QVector<WrittenDocument>& out,
                    const QVector<ModalAnswer>& more) {
    // Every kind twice: with a customer's usual texts, then with every text at its longest.
    for (const bool longest : {false, true}) {
        const QString config = longest ? configuration + QStringLiteral(" (longest texts)") : configuration;
        QStringList company;
        if (longest) company = writeLongestCompany(s.dm().settings());
        writeEveryKindOnce(w, s, config, openQuotation, out, more, longest);
        if (longest) restoreCompany(s.dm().settings(), company);
    }
}

namespace {
void writeEveryKindOnce(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                        const std::function<void()>& openQuotation, QVector<WrittenDocument>& out,
                        const QVector<ModalAnswer>& more, bool longest) {
    int kinds = 1;
    for (int kind = 0; kind < kinds; ++kind) {
        bool opened = false;
        const QString pdf = QDir(s.outDir()).filePath(
            QStringLiteral("%1-%2-%3.pdf").arg(s.program().key, fileStem(configuration)).arg(kind));
        QString caption, grossPrice;
        QVector<ModalAnswer> answers = more;
        answers << optionsFormAnswer(w) << saveDialogAnswer(w, pdf);
        answers << ModalAnswer{QStringLiteral("the quotation form"), isQuotationForm, [&](QWidget* f) {
                                   auto* kindGroup = f->findChild<kv::quotation::KvRadioGroup*>(QStringLiteral("wwRadioGroup1"));
                                   opened = true;
                                   kinds = kindGroup->count();
                                   if (longest) grossPrice = fillInLongest(f);
                                   else fillIn(f);
                                   QRadioButton* item = kindGroup->button(kind);
                                   if (!item->isEnabled() || !item->isVisible()) {
                                       static_cast<QDialog*>(f)->reject();
                                       return;
                                   }
                                   kindGroup->setItemIndex(kind);
                                   caption = kindGroup->itemText(kind).remove(u'&');
                                   whileWriting([f] { f->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click(); });
                                   if (f->isVisible()) static_cast<QDialog*>(f)->reject();
                               }};
        answering(w, answers, openQuotation);
        if (!opened) {
            w.fail(QStringLiteral("the quotation button opened no quotation form (%1)").arg(configuration));
            return;
        }
        if (caption.isEmpty()) continue; // the kind is not offered for this unit
        if (QFileInfo::exists(pdf)) {
            out.push_back({s.program().key, configuration, caption, pdf});
            if (!grossPrice.isEmpty()) expectGrossPriceAsTyped(w, pdf, grossPrice, caption + QStringLiteral(" (") + configuration + u')');
        } else {
            w.fail(QStringLiteral("no PDF written for %1 (%2)").arg(caption, configuration));
        }
    }
}

} // namespace

void configure(kvsuite::Walk& w, QWidget* form, const QVector<Choice>& choices) {
    for (const Choice& c : choices) {
        QWidget* x = nullptr;
        for (QWidget* candidate : form->findChildren<QWidget*>(c.control))
            if (candidate->isVisibleTo(form)) {
                x = candidate;
                break;
            }
        if (!x) x = form->findChild<QWidget*>(c.control);
        if (!x) {
            w.fail(QStringLiteral("the form has no control %1").arg(c.control));
            continue;
        }
        const bool usable = x->isVisible() && x->isEnabled();
        if (auto* g = qobject_cast<kv::ui::RadioGroup*>(x)) {
            if (usable && g->isItemEnabled(c.item) && g->isItemVisible(c.item)) {
                g->clickItem(c.item);
            } else {
                QStringList offered;
                for (int i = 0; usable && i < g->count(); ++i)
                    if (g->isItemEnabled(i) && g->isItemVisible(i)) offered << QString::number(i);
                w.step(QStringLiteral("%1 item %2 is not offered (offered: %3)")
                           .arg(c.control)
                           .arg(c.item)
                           .arg(offered.isEmpty() ? QStringLiteral("none") : offered.join(QStringLiteral(", "))));
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(x)) {
            if (!usable) w.step(QStringLiteral("%1 is not offered").arg(c.control));
            else if (box->isChecked() != (c.item != 0)) box->click();
        } else if (auto* b = qobject_cast<QAbstractButton*>(x)) {
            if (usable) b->click();
            else w.step(QStringLiteral("%1 cannot be pressed").arg(c.control));
        } else {
            w.fail(QStringLiteral("%1 is no radio group, box or button").arg(c.control));
        }
    }
}

ModalAnswer pdfWindowAnswer(kvsuite::Walk& w, kvsuite::ProgramSession& s, const QString& configuration,
                            const QString& kind, const std::function<bool(QWidget*)>& is, QVector<WrittenDocument>& out,
                            const QString& button) {
    return {QStringLiteral("%1: %2").arg(configuration, kind), is, [&w, &s, &out, configuration, kind, button](QWidget* x) {
                const QString pdf = QDir(s.outDir()).filePath(
                    QStringLiteral("%1-%2-%3.pdf").arg(s.program().key, fileStem(configuration), fileStem(kind)));
                auto* b = x->findChild<QPushButton*>(button);
                if (!b || !b->isVisible() || !b->isEnabled()) {
                    w.fail(QStringLiteral("%1 has no PDF button %2").arg(kind, button));
                } else {
                    whileWriting([&] { answering(w, {saveDialogAnswer(w, pdf)}, [b] { b->click(); }); });
                    if (QFileInfo::exists(pdf)) out.push_back({s.program().key, configuration, kind, pdf});
                    else w.fail(QStringLiteral("no PDF written for %1 (%2)").arg(kind, configuration));
                }
                x->close();
            }};
}

std::function<bool(QWidget*)> classNamed(const char* part) {
    return [part](QWidget* x) {
        return QString::fromLatin1(x->metaObject()->className()).contains(QLatin1String(part)) ||
               x->objectName().contains(QLatin1String(part));
    };
}

void chooseDocumentLanguage() {
    const QString user = QStringLiteral("Commun\\User");
    if (qEnvironmentVariable("KV_DOCCHECK_PRICES") == QLatin1String("largest")) {
        // The largest figures the settings forms take, as an earlier run left them: a currency of
        // the largest rate and coefficient with two decimals, and the largest mark-up.
        kv::IniFile f(kv::SettingsStore::defaultUserFile());
        f.setValue(user, QStringLiteral("devise"), QStringLiteral("GBP"));
        f.setValue(user, QStringLiteral("taux"), QStringLiteral("1000"));
        f.setValue(user, QStringLiteral("coeff"), QStringLiteral("10"));
        f.setValue(user, QStringLiteral("decimales"), QStringLiteral("2"));
        f.setValue(user, QStringLiteral("MarkupKalvorGroup"), QStringLiteral("10"));
    }
    if (!qEnvironmentVariableIsSet("KV_DOCCHECK_LANGUAGE")) return;
    kv::IniFile(kv::SettingsStore::defaultUserFile())
        .setValue(user, QStringLiteral("Languageid"), qEnvironmentVariable("KV_DOCCHECK_LANGUAGE"));
}

} // namespace kvdocs
