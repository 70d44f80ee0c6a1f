// The modular unit composer (ORN, VENTRA ORN) on the assembled run tree, by real input: a new
// unit starts empty, whether the unit was cleared or the composer closed.
#include <ComposerRoad.h>
#include <ComposerWalk.h>
#include <DutyWalk.h>
#include <FormsWalk.h>
#include <LayoutRules.h>
#include <PdfCheck.h>

#include <ComposerStart.h>
#include <ModelChart.h>
#include <OrnProfile.h>
#include <Src_HRzBA_batteries.h>
#include <Src_Main.h>
#include <VentraOrnProfile.h>
#include <menu/Src_Menu.h>

#include <ComposerState.h>
#include <KvNumber.h>
#include <KvPdfRead.h>
#include <KvSettings.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtTest/QTest>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <malloc.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

QStringList lines(kv::TFrm_Main* f) {
    QStringList out;
    for (int r = 0; r < f->StringGrid1->rowCount(); ++r)
        if (const QString code = cellText(f->StringGrid1, r, 0); !code.isEmpty())
            out << code + u'|' + cellText(f->StringGrid1, r, 1) + u'|' + cellText(f->StringGrid1, r, 2);
    return out;
}

// PE 50mm and, where offered, the special execution chosen on the unit.
void extras(Walk& w, kv::TFrm_Main* f, const Composer& c) {
    w.step(QStringLiteral("PE 50mm ticked"));
    tick(w, f->wwCheckBox3);
    if (lines(f).filter(QStringLiteral("*")).isEmpty()) w.fail(QStringLiteral("no 50 mm article after PE 50mm: ") + lines(f).join(u','));
    if (!c.special) return;
    forms::onForm(w, "the special execution described", "Frm_Special", [&](QWidget* sp) {
        typeInto(w, forms::child<QLineEdit>(w, sp, "Edit1"), QStringLiteral("Special paint"));
        typeInto(w, forms::child<QLineEdit>(w, sp, "Edit2"), QStringLiteral("500"));
        click(w, forms::child(w, sp, "BitBtn1"));
    });
    w.step(QStringLiteral("the special execution ticked"));
    tick(w, f->wwCheckBox4);
    if (!f->wwCheckBox4->isChecked()) w.fail(QStringLiteral("the special execution box is not ticked"));
    if (lines(f).filter(QStringLiteral("/Special paint")).isEmpty()) w.fail(QStringLiteral("no special line: ") + lines(f).join(u','));
}

// A new unit on an empty composer: nothing of the unit before.
void expectEmptyStart(Walk& w, kv::TFrm_Main* f, const Composer& c) {
    w.step(QStringLiteral("the new unit"));
    for (QCheckBox* b : {f->wwCheckBox3, f->wwCheckBox4})
        if (b->isChecked()) w.fail(QStringLiteral("%1 is still ticked").arg(b->objectName()));
    if (!lines(f).isEmpty()) w.fail(QStringLiteral("the empty unit shows lines: ") + lines(f).join(u','));
    addModule(w, f, c.module);
    const QStringList l = lines(f);
    if (l.isEmpty()) w.fail(QStringLiteral("the module added no line"));
    if (!l.filter(QStringLiteral("*")).isEmpty()) w.fail(QStringLiteral("the new unit has 50 mm articles: ") + l.join(u','));
    if (!l.filter(QStringLiteral("/Special paint")).isEmpty()) w.fail(QStringLiteral("the new unit has the special line: ") + l.join(u','));
    if (c.special) {
        // The special execution form opens empty.
        forms::onForm(w, "the special execution form opens empty", "Frm_Special", [&](QWidget* sp) {
            for (const char* e : {"Edit1", "Edit2"})
                if (auto* edit = forms::child<QLineEdit>(w, sp, e); edit && !edit->text().isEmpty())
                    w.fail(QStringLiteral("%1 shows \"%2\"").arg(QString::fromLatin1(e), edit->text()));
            click(w, forms::child(w, sp, "BitBtn2"));
        });
        w.step(QStringLiteral("the special execution box"));
        tick(w, f->wwCheckBox4);
        if (f->wwCheckBox4->isChecked()) w.fail(QStringLiteral("the special execution is ticked without a description"));
    }
}

enum class Leave { ClearUnit, Close };

void newUnitStartsEmpty(const Composer& c, Leave leave) {
    ProgramSession s(QString::fromLatin1(c.key), c.profile());
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        openComposer(w, part, c, [&](kv::TFrm_Main* f) {
            addModule(w, f, c.module);
            extras(w, f, c);
            if (leave == Leave::ClearUnit) {
                w.step(QStringLiteral("Clear unit"));
                click(w, f->BitBtn9);
                expectEmptyStart(w, f, c);
            }
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        if (leave == Leave::Close)
            openComposer(w, part, c, [&](kv::TFrm_Main* f) {
                expectEmptyStart(w, f, c);
                w.step(QStringLiteral("the composer closed"));
                click(w, f->BitBtn4);
            });
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

const Composer kOrn{"ORN", &orn::ornProfile, "U3", "BtnType5", false};
const Composer kVentraOrn{"VENTRAORN", &ventraorn::ventraOrnProfile, "M4", "BtnType1", true};

// The currency form of the start form: the row of `currency` clicked, then its OK button.
void chooseCurrency(Walk& w, kv::TFrm_Menu* start, const QString& currency) {
    forms::onForm(w, "the currency chosen", "Frm_devise", [&](QWidget* d) {
        auto* grid = forms::child<QTableView>(w, d, "JvDBGrid1");
        if (!grid || !grid->model()) return;
        int row = -1;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, 0).data().toString() == currency) row = r;
        if (row < 0) {
            w.fail(QStringLiteral("the currency form lists no %1").arg(currency));
        } else {
            w.step(QStringLiteral("the row of %1 clicked").arg(currency));
            grid->scrollTo(grid->model()->index(row, 0));
            click(w, grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center());
        }
        click(w, forms::child(w, d, "BitBtnWithColor2"));
    });
    w.step(QStringLiteral("the currency menu"));
    click(w, forms::child(w, start, "Menu3"));
}

struct Unit {
    const char* group;
    const char* dessin;
};

// In a currency of 0 or 2 decimals: the quotation's price detail, its total and the gross price
// are the composer's lines and total as the grid shows them, each line at the grid's price.
void currencyQuoted(const Composer& c, const QString& currency, const std::vector<Unit>& modules,
                    const QString& designation) {
    ProgramSession s(QString::fromLatin1(c.key), c.profile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/whole.pdf");
    QStringList shown;
    QList<QPair<QString, QString>> lines; // code, price as the grid shows them
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        chooseCurrency(w, start, currency);
        openComposer(w, part, c, [&](kv::TFrm_Main* f) {
            for (const Unit& m : modules) addModule(w, f, m.group, QString::fromLatin1(m.dessin));
            confirmFans(w, f);
            for (int row = 0; row < f->StringGrid1->rowCount(); ++row)
                if (const QString code = cellText(f->StringGrid1, row, 0); !code.isEmpty()) {
                    shown << cellText(f->StringGrid1, row, 2);
                    lines.append({code, cellText(f->StringGrid1, row, 2)});
                }
            printToPdf(w, f, offer);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(s.dm().S.Devise, currency);
    const bool whole = s.dm().S.Decimales == 0;
    for (const QString& p : shown) EXPECT_EQ(p.contains(u','), !whole) << p.toStdString();
    expectUnitQuotation(offer, s.dm(), designation);
    const QStringList printed = kvtest::pdfText(offer.pdf).split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& [code, price] : lines) {
        // The price detail's line of the article (the drawing's labels carry its code too).
        const QStringList with = printed.filter(code);
        EXPECT_FALSE(with.filter(price + u' ' + currency).isEmpty()) << with.join(u'\n').toStdString() << "\n" << price.toStdString();
    }
}

} // namespace

TEST(ComposerMends, OrnClearUnitStartsTheNextUnitEmpty) { newUnitStartsEmpty(kOrn, Leave::ClearUnit); }
TEST(ComposerMends, OrnCloseStartsTheNextUnitEmpty) { newUnitStartsEmpty(kOrn, Leave::Close); }
TEST(ComposerMends, VentraOrnClearUnitStartsTheNextUnitEmpty) { newUnitStartsEmpty(kVentraOrn, Leave::ClearUnit); }
TEST(ComposerMends, VentraOrnCloseStartsTheNextUnitEmpty) { newUnitStartsEmpty(kVentraOrn, Leave::Close); }

TEST(ComposerMends, OrnWholeCurrencyPrintsTheGridsTotal) {
    currencyQuoted(kOrn, QStringLiteral("CHF"), {{"BtnType8", "450001"}, {"BtnType7", "450042"}, {"BtnType10", "450050"}}, QStringLiteral("ORN U3"));
}
TEST(ComposerMends, VentraOrnWholeCurrencyPrintsTheGridsTotal) {
    currencyQuoted(kVentraOrn, QStringLiteral("CHF"), {{"BtnType1", "450001"}, {"BtnType3", "450020"}},
                   QStringLiteral("VENTRA ORN M4"));
}
// A line whose converted price lies on a half cent (the drip tray in GBP) prints the grid's cent.
TEST(ComposerMends, VentraOrnCurrencyOfTwoDecimalsPrintsTheGridsLinePrices) {
    currencyQuoted(kVentraOrn, QStringLiteral("GBP"),
                   {{"BtnType1", "450001"}, {"BtnType4", "450022"}, {"BtnType7", "450042"}}, QStringLiteral("VENTRA ORN M4"));
}


namespace {

// Every window shown while it lives whose object name is `name`, counted and closed at once.
class FormsShown : public QObject {
public:
    explicit FormsShown(const QString& name) : m_name(name) { qApp->installEventFilter(this); }
    ~FormsShown() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == m_name) {
            ++shown;
            auto* wgt = static_cast<QWidget*>(o);
            QTimer::singleShot(0, wgt, [wgt] { wgt->close(); });
        }
        return false;
    }

private:
    QString m_name;
};

// The price line of the composer whose module code matches, 0 when none.
int lineWith(kv::TDM1& dm, const QString& sing) {
    const kv::ComposerState& S = kv::ComposerOf(dm).S;
    for (int j = 1; j <= S.NbLignes; ++j)
        if (S.Lignes[size_t(j)].sing == sing) return j;
    return 0;
}

// A value typed into a cell of the currency form's grid (double click, keys through the window,
// Return).
void typeCurrencyCell(Walk& w, QWidget* form, QTableView* grid, int row, int column, const QString& text) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    doubleClick(w, grid->viewport(), cell.center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !grid->isAncestorOf(editor)) return w.fail(QStringLiteral("the cell opened no editor"));
    QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (QChar ch : text) QTest::keyClick(form->windowHandle(), ch.toLatin1());
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    QTest::qWait(30);
}

// The walk on the start form and its composer part (`act`), in the program's application loop.
LoopResult onStartForm(ProgramSession& s, const std::function<void(Walk&, kv::TFrm_Menu*, kv::ComposerStartPart*)>& act) {
    return runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (kv::ComposerStartPart* part = composerStart(w, start)) act(w, start, part);
    });
}

} // namespace

// ORN: "abc" typed as the fan form's external pressure is answered naming that field, what was
// typed and the pressure the fan has available (it said "The airflow or a pressure is not a
// valid number.").
TEST(ComposerMends, OrnFanFormNamesTheFieldOfAPressureThatIsNoNumber) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QStringList said;
    QString caption, available, kept;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            whenModalWidget(
                w, QStringLiteral("the fan form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
                [&](QWidget* fan) {
                    auto* ok = forms::child<QPushButton>(w, fan, "BitBtnWithColor2");
                    auto* pressure = forms::child<QLineEdit>(w, fan, "EditPDCExterne");
                    if (!ok || !pressure || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                    if (auto* label = forms::child<QLabel>(w, fan, "Label2")) caption = label->text().remove(QStringLiteral(" (A)")).trimmed();
                    // The bound the message gives: the pressure the fan has without external pressure.
                    if (!pressure->text().isEmpty() && pressure->text() != QLatin1String("0"))
                        w.fail(QStringLiteral("the fan form opens with %1 Pa").arg(pressure->text()));
                    if (auto* label = forms::child<QLabel>(w, fan, "Label33")) available = label->text().trimmed();
                    kept = pressure->text().isEmpty() ? QStringLiteral("0") : pressure->text();
                    duties::MessageWatch messages;
                    w.step(QStringLiteral("abc typed as the external pressure"));
                    duties::typeKeys(w, pressure, QStringLiteral("abc"), false);
                    waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the pressure's check"));
                    said = messages.take();
                    click(w, ok);
                });
            w.step(QStringLiteral("the fan's marker"));
            click(w, f->marker(1));
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(caption.isEmpty());
    ASSERT_FALSE(available.isEmpty());
    EXPECT_EQ(said, QStringList{s.dm().Text(QStringLiteral("txt9548")).arg(caption, QStringLiteral("abc"), available, kept)})
        << said.join(u'|').toStdString();
}

// ORN's start form: a refused airflow ("0", a decimal) is answered naming the field and
// its range, and no answer offers to leave the field empty, since a size clicked with the field
// emptied refuses it (they said "… from 1 to 8800, or leave the field empty.").
TEST(ComposerMends, OrnAirflowRefusalOffersNoEmptyFieldTheSizesRefuse) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QStringList said, emptied;
    QString caption;
    bool opened = false;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        caption = part->GroupBox1->title().trimmed();
        duties::MessageWatch messages;
        for (const char* typed : {"0", "12,5"}) {
            w.step(QStringLiteral("%1 typed as the airflow").arg(QString::fromLatin1(typed)));
            duties::typeKeys(w, part->Edit1, QString::fromLatin1(typed), true);
            waitUntil(w, [&] { return !messages.texts.isEmpty(); }, QStringLiteral("the airflow's refusal"), 5000);
            said << messages.take();
        }
        w.step(QStringLiteral("the airflow emptied, then ORN U3 clicked"));
        duties::typeKeys(w, part->Edit1, QString(), true);
        messages.take();
        click(w, part->button(QStringLiteral("SpeedButtonU3")));
        waitUntil(w, [&] { return !messages.texts.isEmpty(); }, QStringLiteral("the size's answer"), 5000);
        emptied = messages.take();
        opened = topWindow() != part->Edit1->window();
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(opened);
    // The size refuses the emptied field with its own message.
    EXPECT_EQ(emptied, QStringList{s.dm().Text(QStringLiteral("txt0261"))}) << emptied.join(u'|').toStdString();
    ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
    const QString offering = s.dm().Text(QStringLiteral("txt9063")).section(QStringLiteral("%3"), -1);
    ASSERT_FALSE(offering.trimmed().isEmpty());
    int i = 0;
    for (const char* typed : {"0", "12,5"}) {
        const QString t = said[i++];
        EXPECT_FALSE(t.endsWith(offering)) << t.toStdString();
        EXPECT_TRUE(t.startsWith(caption + QStringLiteral(": "))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(typed)) && t.contains(QStringLiteral("8800"))) << t.toStdString();
    }
}

// VENTRA ORN has no supply airflow: its 3-way box offers no extract-airflow form, neither when
// it is added nor on a double click on its picture (the form opened at 0 m³/h and refused
// every figure as "a whole number from 0 to 0"); the unit is quoted all the same.
TEST(ComposerMends, VentraOrnOffersNoExtractAirflowFormForItsThreeWayBox) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    FormsShown extract(QStringLiteral("Frm_DebitOut"));
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/mk3.pdf");
    int box = 0;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, kVentraOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType1", QStringLiteral("450001"));
            addModule(w, f, "BtnType6", QStringLiteral("450040"));
            box = lineWith(s.dm(), QStringLiteral("MK3"));
            if (box <= 0) return w.fail(QStringLiteral("the unit shows no 3-way box"));
            const int tag = kv::ComposerOf(s.dm()).S.Lignes[size_t(box)].dessinref.toInt();
            if (tag <= 0 || size_t(tag) > f->Images.size()) return w.fail(QStringLiteral("the 3-way box has no picture"));
            w.step(QStringLiteral("the box's picture double-clicked"));
            doubleClick(w, f->Images[size_t(tag - 1)]);
            QTest::qWait(50);
            if (topWindow() != f) w.fail(QStringLiteral("the composer is not on top"));
            printToPdf(w, f, offer);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_GT(box, 0);
    EXPECT_EQ(extract.shown, 0);
    expectUnitQuotation(offer, s.dm(), QStringLiteral("VENTRA ORN M4"));
}

// VENTRA ORN in CHF (0 decimals): the special execution's price is typed in EUR with its cents
// (its unit says EUR): 1234,50 is taken without a word (it was refused for the display
// currency's 0 decimals), and its line is priced at 1234,50 EUR in CHF.
TEST(ComposerMends, VentraOrnSpecialPriceTakesTheEurosCentsInAWholeCurrency) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    QStringList said;
    QString linePrice, stored;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu* start, kv::ComposerStartPart* part) {
        chooseCurrency(w, start, QStringLiteral("CHF"));
        openComposer(w, part, kVentraOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType1", QStringLiteral("450001"));
            duties::MessageWatch messages;
            forms::onForm(w, "the special execution described", "Frm_Special", [&](QWidget* sp) {
                typeInto(w, forms::child<QLineEdit>(w, sp, "Edit1"), QStringLiteral("Special paint"));
                duties::typeKeys(w, forms::child<QLineEdit>(w, sp, "Edit2"), QStringLiteral("1234,50"), true);
                said = messages.take();
                click(w, forms::child(w, sp, "BitBtn1"));
            });
            w.step(QStringLiteral("the special execution ticked"));
            tick(w, f->wwCheckBox4);
            for (int row = 0; row < f->StringGrid1->rowCount(); ++row)
                if (cellText(f->StringGrid1, row, 1).contains(QStringLiteral("Special paint"))) linePrice = cellText(f->StringGrid1, row, 2);
            stored = kv::ComposerOf(s.dm()).S.PrixSpecial; // the unit's, emptied when the composer closes
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    EXPECT_EQ(stored, QStringLiteral("1234,50"));
    // the CHF row as the currency form stored it, and the mark-up
    const double taux = kv::strToFloat(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("taux")));
    const double coeff = kv::strToFloat(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("coeff")));
    const double markup = kv::strToFloat(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("MarkupKalvorGroup"), QStringLiteral("1")));
    EXPECT_EQ(linePrice, QString::number(qRound64(1234.5 * taux * coeff * markup)));
}

// VENTRA ORN: the special execution's line is one text in the composer's grid, the quotation's
// price detail and its article list, its description trimmed of the blanks typed around it.
TEST(ComposerMends, VentraOrnSpecialExecutionLineIsOneTextOnScreenInThePdfAndTheList) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/special.pdf");
    QString shown;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, kVentraOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType1", QStringLiteral("450001"));
            forms::onForm(w, "the special execution described", "Frm_Special", [&](QWidget* sp) {
                typeInto(w, forms::child<QLineEdit>(w, sp, "Edit1"), QStringLiteral("  Special paint "));
                typeInto(w, forms::child<QLineEdit>(w, sp, "Edit2"), QStringLiteral("100"));
                click(w, forms::child(w, sp, "BitBtn1"));
            });
            w.step(QStringLiteral("the special execution ticked"));
            tick(w, f->wwCheckBox4);
            for (int row = 0; row < f->StringGrid1->rowCount(); ++row)
                if (cellText(f->StringGrid1, row, 1).contains(QStringLiteral("Special paint"))) shown = cellText(f->StringGrid1, row, 1);
            printToPdf(w, f, offer);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, shown.simplified()) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/Special paint"))) << shown.toStdString();
    // The PDF's lines that name the unit with the line (the price detail; the module pages list
    // codes with labels), their runs of blanks as one (the layout's columns).
    QStringList printed;
    for (const QString& l : kvtest::pdfText(offer.pdf).split(u'\n'))
        if (l.contains(QStringLiteral("Special paint")) && l.contains(QStringLiteral("VENTRA ORN"))) printed << l.simplified();
    ASSERT_FALSE(printed.isEmpty());
    for (const QString& l : printed) EXPECT_TRUE(l.contains(shown)) << "printed \"" << l.toStdString() << "\", shown \"" << shown.toStdString() << '"';
    const QFileInfo fi(offer.pdf);
    const QStringList listed = csvLines(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_IdBase.csv")).filter(QStringLiteral("Special paint"));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].section(u';', 2, 2), shown);
}

// The largest rate (1000) and coefficient (10) typed into the currency form and the largest
// mark-up (10): a rate of 99 999 999 is refused in its cell naming 1000; the composer's grid
// shows every price and the total whole in its cells (it cut "885 149 991 148,50" to
// "49991148,50"), and the quotation prints the price detail's total on its own, over no caption
// (it printed it over "Total :").
TEST(ComposerMends, VentraOrnLargestRateCoefficientAndMarkUpShowTheWholeFigure) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/largest.pdf");
    QStringList refusal, cut;
    QString total;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu* start, kv::ComposerStartPart* part) {
        forms::onForm(w, "the currency form", "Frm_devise", [&](QWidget* d) {
            auto* grid = forms::child<QTableView>(w, d, "JvDBGrid1");
            if (!grid || !grid->model()) return;
            int row = -1;
            for (int k = 0; k < grid->model()->rowCount(); ++k)
                if (grid->model()->index(k, 0).data().toString() == QLatin1String("GBP")) row = k;
            if (row < 0) return w.fail(QStringLiteral("no GBP row"));
            duties::MessageWatch messages;
            w.step(QStringLiteral("a rate of 99999999 typed"));
            typeCurrencyCell(w, d, grid, row, 1, QStringLiteral("99999999"));
            refusal = messages.take();
            w.step(QStringLiteral("the rate 1000 and the coefficient 10 typed"));
            typeCurrencyCell(w, d, grid, row, 1, QStringLiteral("1000"));
            typeCurrencyCell(w, d, grid, row, 2, QStringLiteral("10"));
            if (const QStringList more = messages.take(); !more.isEmpty()) w.fail(QStringLiteral("said ") + more.join(u'|'));
            click(w, forms::child(w, d, "BitBtnWithColor2"));
        });
        w.step(QStringLiteral("the currency menu"));
        click(w, forms::child(w, start, "Menu3"));
        forms::onForm(w, "the mark-up form", "Frm_MarkUp", [&](QWidget* m) {
            typeInto(w, forms::child<QLineEdit>(w, m, "Edit1"), QStringLiteral("10"));
            click(w, forms::child(w, m, "BitBtn1"));
        });
        w.step(QStringLiteral("the mark-up menu"));
        click(w, forms::child(w, start, "Menu6"));
        openComposer(w, part, kVentraOrn, [&](kv::TFrm_Main* f) {
            for (const Unit& m : {Unit{"BtnType1", "450001"}, Unit{"BtnType3", "450020"}, Unit{"BtnType7", "450042"}})
                addModule(w, f, m.group, QString::fromLatin1(m.dessin));
            total = cellText(f->StringGrid2, 0, 2);
            w.step(QStringLiteral("the composer's grids looked at"));
            for (const kvlayout::Violation& v : kvlayout::checkForm(f))
                if (v.kind == kvlayout::Kind::TextCut && v.control.contains(QStringLiteral("StringGrid"))) cut << v.line();
            printToPdf(w, f, offer);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_EQ(refusal.size(), 1) << refusal.join(u'|').toStdString();
    EXPECT_TRUE(refusal[0].contains(QStringLiteral("99999999")) && refusal[0].contains(QStringLiteral(" 1000"))) << refusal[0].toStdString();
    EXPECT_EQ(s.dm().S.Devise, QStringLiteral("GBP"));
    EXPECT_DOUBLE_EQ(s.dm().S.Taux, 1000);
    EXPECT_DOUBLE_EQ(s.dm().S.Coeff, 10);
    EXPECT_DOUBLE_EQ(s.dm().S.Markup, 10);
    // a figure of the size the largest factor gives (100 000 times a list price)
    EXPECT_GT(shownNumber(total), 1e8) << total.toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    expectUnitQuotation(offer, s.dm(), QStringLiteral("VENTRA ORN M4"));
    const kvdoccheck::Document doc = kvdoccheck::readPdf(offer.pdf);
    ASSERT_TRUE(doc.error.isEmpty()) << doc.error.toStdString();
    QStringList over;
    for (const kvdoccheck::Violation& v : kvdoccheck::check(doc))
        if (v.what.contains(QStringLiteral(" overprints ")) || v.what.contains(QStringLiteral(" runs into ")))
            over << QStringLiteral("page %1: %2").arg(v.page).arg(v.what);
    EXPECT_TRUE(over.isEmpty()) << over.join(u'\n').toStdString();
}

// ORN: a fan that reaches the duty point is confirmed on its marker and the unit quoted; one
// that cannot (eight filters, too many for its pressure) leaves its marker red, and the print
// button says that a module is not calculated instead of quoting point B's figures.
TEST(ComposerMends, OrnFanThatCannotReachTheDutyIsNotConfirmed) {
    struct Case {
        int filters;
        bool reaches;
    };
    for (const Case c : {Case{1, true}, Case{8, false}}) {
        SCOPED_TRACE(c.filters);
        ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
        QString available, refusal;
        bool red = false, quoted = false;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            kv::ComposerStartPart* part = composerStart(w, start);
            if (!part) return;
            w.step(QStringLiteral("the supply airflow typed on the start form"));
            typeInto(w, part->Edit1, QStringLiteral("3800"));
            whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U3"), [&](kv::TFrm_Main* f) {
                addModule(w, f, "BtnType8", QStringLiteral("450001"));
                for (int i = 0; i < c.filters; ++i) addModule(w, f, "BtnType5", QStringLiteral("450031"));
                w.step(QStringLiteral("the fan's marker"));
                whenModalWidget(
                    w, QStringLiteral("the fan form's OK"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
                    [&](QWidget* fan) {
                        auto* ok = forms::child<QPushButton>(w, fan, "BitBtnWithColor2");
                        if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                        available = forms::child<QLabel>(w, fan, "Label33") ? forms::child<QLabel>(w, fan, "Label33")->text() : QString();
                        click(w, ok);
                    });
                click(w, f->marker(1));
                red = f->markerRed(1);
                w.step(QStringLiteral("the print button"));
                forms::onForm(w, "the options closed", "Frm_Options", [&](QWidget* o) {
                    whenModalWidget(
                        w, QStringLiteral("what the print button shows after the options"),
                        [](QWidget* x) { return qobject_cast<QMessageBox*>(x) || x->objectName() == QLatin1String("Frm_Offert_a"); },
                        [&](QWidget* x) {
                            if (auto* box = qobject_cast<QMessageBox*>(x)) {
                                refusal = box->text();
                                key(w, box, Qt::Key_Return);
                            } else {
                                quoted = true;
                                key(w, x, Qt::Key_Escape);
                            }
                        });
                    click(w, forms::child(w, o, "BitBtnWithColor1"));
                });
                click(w, f->BitBtn6);
                w.step(QStringLiteral("the composer closed"));
                click(w, f->BitBtn4);
            });
            w.step(QStringLiteral("ORN U3 clicked"));
            click(w, part->button(QStringLiteral("SpeedButtonU3")));
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(kv::strToFloatDef(available, 0) >= 0, c.reaches) << available.toStdString();
        EXPECT_EQ(red, !c.reaches);
        EXPECT_EQ(quoted, c.reaches);
        EXPECT_EQ(refusal.toStdString(), (c.reaches ? QString() : s.dm().Text(QStringLiteral("txt0320"))).toStdString());
    }
}

// ORN's fan form: its noise-rating window carries ORN's caption.
TEST(ComposerMends, OrnNoiseRatingWindowCarriesTheProgramsCaption) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QString caption;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            w.step(QStringLiteral("the fan's marker"));
            whenModalWidget(
                w, QStringLiteral("the fan form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
                [&](QWidget* fan) {
                    auto* ok = forms::child<QPushButton>(w, fan, "BitBtnWithColor2");
                    if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                    forms::onForm(w, "the noise-rating window closed", "Frm_NR_Curves", [&](QWidget* nr) {
                        caption = nr->windowTitle();
                        click(w, forms::child(w, nr, "BitBtnWithColor2"));
                    });
                    w.step(QStringLiteral("the NR button"));
                    click(w, forms::child(w, fan, "BitBtnWithColor4"));
                    click(w, ok);
                });
            click(w, f->marker(1));
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(caption.toStdString(), (s.dm().Text(QStringLiteral("txt0925")) + QStringLiteral(" Serie")).toStdString());
}

// ORN's start form: the sizes the mouse went over on the way to the one clicked show plain
// again when the composer is closed, as a size the mouse never reached shows.
TEST(ComposerMends, OrnSizesTheMouseCrossedShowPlainAfterTheComposerCloses) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QStringList marked;
    QColor plain;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        std::vector<kv::ui::SpeedButton*> shown;
        for (kv::ui::SpeedButton* b : part->SizeButtons)
            if (b->isVisible()) shown.push_back(b);
        if (shown.size() < 4) return w.fail(QStringLiteral("the start form shows %1 sizes").arg(shown.size()));
        plain = shown.back()->palette().color(QPalette::ButtonText);
        w.step(QStringLiteral("the mouse over three sizes"));
        for (size_t i = 0; i < 3; ++i) hover(w, shown[i]);
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        QCoreApplication::processEvents();
        for (kv::ui::SpeedButton* b : part->SizeButtons)
            if (b->palette().color(QPalette::ButtonText) != plain) marked << b->objectName();
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(plain.isValid());
    EXPECT_TRUE(marked.isEmpty()) << "still marked: " << marked.join(u' ').toStdString();
}

// The composer's company button opens the company form captioned as the button reads (its
// accelerator mark apart), every time it opens, not with the range's title.
TEST(ComposerMends, TheCompanyFormIsCaptionedAsItsMenuButton) {
    for (const Composer& c : {kOrn, kVentraOrn}) {
        SCOPED_TRACE(c.key);
        ProgramSession s(QString::fromLatin1(c.key), c.profile());
        QString button;
        QStringList captions;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            kv::ComposerStartPart* part = composerStart(w, start);
            if (!part) return;
            openComposer(w, part, c, [&](kv::TFrm_Main* f) {
                button = f->Menu1->text().remove(u'&');
                for (int round = 0; round < 2; ++round) {
                    forms::onForm(w, "the company form closed", "Frm_Company", [&](QWidget* company) {
                        captions << company->windowTitle();
                        closeBox(w, company);
                    });
                    w.step(QStringLiteral("the company button"));
                    click(w, f->Menu1);
                }
                w.step(QStringLiteral("the composer closed"));
                click(w, f->BitBtn4);
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_FALSE(button.isEmpty());
        EXPECT_EQ(captions, QStringList({button, button})) << captions.join(u'|').toStdString();
    }
}

// ORN: the base band runs under the modules of the size on screen, after "Change airflow" and
// a lower size.
TEST(ComposerMends, OrnBaseBandFollowsASizeChange) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    std::vector<std::pair<int, bool>> bands; // the row's bottom and whether the band's foot lies under it
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        auto band = [&](kv::TFrm_Main* f) {
            // The band's foot line: 12 pixels under the bottom of the module pictures.
            const QRect row = f->Images[0]->geometry();
            const QImage plan = f->planImage();
            const int foot = row.y() + row.height() + 12;
            const int x = row.x() + row.width() / 2;
            bands.push_back({foot, plan.valid(x, foot) && qGray(plan.pixel(x, foot)) < 64});
        };
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            w.step(QStringLiteral("the base ticked"));
            tick(w, f->wwCheckBox2);
            band(f);
            w.step(QStringLiteral("Change airflow"));
            click(w, f->BitBtn7);
        });
        w.step(QStringLiteral("another airflow and size U2"));
        typeInto(w, part->Edit1, QStringLiteral("2500"));
        whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U2"), [&](kv::TFrm_Main* f) {
            band(f);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        click(w, part->button(QStringLiteral("SpeedButtonU2")));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_LT(bands[1].first, bands[0].first) << "U2's modules are not lower";
    EXPECT_TRUE(bands[0].second);
    EXPECT_TRUE(bands[1].second) << "no band under U2's modules";
}

// ORN: the filter's detail form shows every value in full and closes by its close button.
TEST(ComposerMends, OrnFilterDetailFormShowsItsValuesAndClosesByItsButton) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QStringList cut;
    QString dimensions;
    bool closed = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            forms::onForm(w, "the filter's detail form", "Frm_detail_filtre", [&](QWidget* d) {
                for (QLabel* l : d->findChildren<QLabel*>())
                    if (l->isVisible() && l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                        cut << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
                if (auto* dim = forms::child<QLabel>(w, d, "Label4a")) dimensions = dim->text();
                QPointer<QWidget> guard(d);
                w.step(QStringLiteral("its close button"));
                click(w, forms::child(w, d, "BitBtn1"));
                closed = !guard || !guard->isVisible();
                if (!closed) closeBox(w, d);
            });
            w.step(QStringLiteral("the filter's marker"));
            click(w, f->marker(1));
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(dimensions.contains(QStringLiteral(" x "))) << dimensions.toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    EXPECT_TRUE(closed);
}

// VENTRA ORN: the start form's chart keeps its legend when the units form changes the unit.
TEST(ComposerMends, VentraOrnChartKeepsItsLegendAfterTheUnitsForm) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    QStringList legends;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part || !part->PanelModel) return;
        auto legend = [&] {
            auto* l = part->PanelModel->findChild<QLabel*>(QStringLiteral("Label99b"));
            legends << (l && l->isVisible() ? l->text() : QString());
        };
        legend();
        for (int unit : {1, 0}) {
            forms::onForm(w, "the units form", "Frm_Unit", [&](QWidget* u) {
                if (auto* g = forms::child<kv::ui::RadioGroup>(w, u, "wwRadioGroup1")) tick(w, g->button(unit));
                closeBox(w, u);
            });
            w.step(QStringLiteral("the units menu"));
            click(w, forms::child(w, start, "Menu5"));
            waitUntil(w, [&] { return !part->PanelModel->unrolling(); }, QStringLiteral("the chart's unrolling"), 10000);
            legend();
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
    const QString expected = s.dm().Text(QStringLiteral("txt0956")) + u'\n' + s.dm().Text(QStringLiteral("txt0957"));
    EXPECT_EQ(legends, QStringList(3, expected)) << legends.join(u'|').toStdString();
}

// The composer's language list has the module catalogue read again in the new language (at the
// next use: the price lines written again for PE 50mm): the module the browser shows is still
// the one Add puts in (the browser's rows were those of the catalogue read before, gone with
// it: Add read a freed row and the program ended).
TEST(ComposerMends, LanguageChangeKeepsTheBrowsersModuleForAdd) {
    // Freed memory scribbled over, so that a row read after it is freed is never taken for one.
    mallopt(M_PERTURB, 0x5a);
    for (const Composer& c : {kOrn, kVentraOrn}) {
        SCOPED_TRACE(c.key);
        ProgramSession s(QString::fromLatin1(c.key), c.profile());
        QString browsed, added, language;
        QStringList before, after;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            kv::ComposerStartPart* part = composerStart(w, start);
            if (!part) return;
            openComposer(w, part, c, [&](kv::TFrm_Main* f) {
                w.step(QStringLiteral("the module group and its second module"));
                click(w, control<QPushButton>(w, f, QString::fromLatin1(c.module)));
                click(w, f->NextButton);
                browsed = f->browserRow() ? f->browserRow()->dessin : QString();
                before = lines(f);
                w.step(QStringLiteral("another language in the composer's list"));
                language = f->wwDBLookupCombo1->currentText() == QLatin1String("Deutsch") ? QStringLiteral("Français") : QStringLiteral("Deutsch");
                choose(w, f->wwDBLookupCombo1, language);
                // The price lines written again in that language (the catalogue read again).
                w.step(QStringLiteral("PE 50mm ticked"));
                tick(w, f->wwCheckBox3);
                w.step(QStringLiteral("Add"));
                click(w, f->BitBtn1);
                const kv::ComposerState& st = kv::ComposerOf(s.dm()).S;
                added = st.NbModules >= 1 ? st.Modules[size_t(st.NbModules)].plan : QString();
                after = lines(f);
                w.step(QStringLiteral("the composer closed"));
                click(w, f->BitBtn4);
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_FALSE(browsed.isEmpty());
        EXPECT_EQ(added.toStdString(), browsed.toStdString());
        EXPECT_GT(after.size(), before.size()) << after.join(u',').toStdString();
    }
}

namespace {
// The fan form of price line `j` opened on its marker, `act` on it (its OK button and its
// external pressure) once it has rated the duty.
void onFanForm(Walk& w, kv::TFrm_Main* f, int j, const std::function<void(QWidget*, QPushButton*, QLineEdit*)>& act) {
    whenModalWidget(
        w, QStringLiteral("the fan form of line %1").arg(j), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
        [&w, act](QWidget* fan) {
            auto* ok = forms::child<QPushButton>(w, fan, "BitBtnWithColor2");
            auto* pressure = forms::child<QLineEdit>(w, fan, "EditPDCExterne");
            if (!ok || !pressure || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
            act(fan, ok, pressure);
        });
    w.step(QStringLiteral("the marker of line %1").arg(j));
    click(w, f->marker(j));
}
} // namespace

// ORN: a fan confirmed at an external pressure and printed, then its form opened again and left
// by its close button, the window's close and Escape without a change: the form opens on that
// pressure each time, and each print carries the fan at it (the form opened on 0 Pa, and leaving
// it confirmed the fan anew at 0 Pa: the quotation changed without a word). A new unit's fan
// form opens on 0 Pa.
TEST(ComposerMends, OrnFanFormOpensOnThePressureItWasLeftWith) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    struct Printed {
        QList<double> external, speed, power;
    };
    std::vector<Printed> prints;
    QStringList opened;
    QString newUnit;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            auto print = [&](int n) {
                UnitOffer o;
                o.pdf = s.outDir() + QStringLiteral("/fan%1.pdf").arg(n);
                printToPdf(w, f, o, n == 0);
                const QString text = kvtest::pdfText(o.pdf);
                prints.push_back({amountsAfter(text, s.dm().Text(QStringLiteral("txt0282"))),
                                  amountsAfter(text, s.dm().Text(QStringLiteral("txt0214"))),
                                  amountsAfter(text, s.dm().Text(QStringLiteral("txt0007")))});
            };
            // The fan form of line 1, `act` on it once it has rated the duty.
            auto fanForm = [&](const std::function<void(QWidget*, QPushButton*, QLineEdit*)>& act) {
                onFanForm(w, f, 1, act);
                if (f->markerRed(1)) w.fail(QStringLiteral("the fan's marker stays red"));
            };
            fanForm([&](QWidget*, QPushButton* ok, QLineEdit* pressure) {
                w.step(QStringLiteral("150 Pa typed"));
                typeInto(w, pressure, QStringLiteral("150"));
                if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated at 150 Pa"))) return;
                click(w, ok);
            });
            print(0);
            int n = 0;
            for (const char* way : {"button", "close box", "Escape"}) {
                fanForm([&](QWidget* fan, QPushButton* ok, QLineEdit* pressure) {
                    opened << pressure->text();
                    QPointer<QWidget> guard(fan);
                    w.step(QStringLiteral("the fan form left by its %1").arg(QString::fromLatin1(way)));
                    if (QLatin1String(way) == QLatin1String("button")) click(w, ok);
                    else if (QLatin1String(way) == QLatin1String("close box")) closeBox(w, fan);
                    else key(w, fan, Qt::Key_Escape);
                    if (guard && guard->isVisible()) {
                        w.fail(QStringLiteral("the fan form stays open"));
                        click(w, ok);
                    }
                });
                print(++n);
            }
            // A new unit starts without it.
            w.step(QStringLiteral("Clear unit"));
            click(w, f->BitBtn9);
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            fanForm([&](QWidget*, QPushButton* ok, QLineEdit* pressure) {
                newUnit = pressure->text();
                click(w, ok);
            });
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(opened, QStringList(3, QStringLiteral("150")));
    EXPECT_EQ(newUnit.toStdString(), "0");
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(prints[0].external, QList<double>{150});
    ASSERT_EQ(prints[0].speed.size(), 1);
    ASSERT_EQ(prints[0].power.size(), 1);
    for (size_t i = 1; i < prints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prints[i].external, prints[0].external);
        EXPECT_EQ(prints[i].speed, prints[0].speed);
        EXPECT_EQ(prints[i].power, prints[0].power);
    }
}

namespace {

// --- A print held against a composer started anew -------------------------------------------

// One step of a road through the composer.
struct Act {
    enum Kind { Add, Tick, Delete, Special, Options, Language, Fans };
    Kind kind;
    const char* a = nullptr; // Add: group; Tick: box; Delete: module number; Special: text; Language: item;
                             // Options: the article (none: the first offered without a quantity)
    const char* b = nullptr; // Add: module; Special: price; Options: quantity
};
using Road = std::vector<Act>;

// What a print wrote: the PDF's lines (pdftotext's layout, trimmed, empty ones left out), its
// production list, and the two CSV lists beside it.
struct Printed {
    QStringList lines, production, base, option;
    QStringList grid; // the composer's price lines as it showed them before the print
};

Printed readPrint(const QString& pdf, kv::TDM1& dm) {
    Printed p;
    // The day a print was made is no part of the comparison (two prints may lie either side of
    // midnight).
    static const QRegularExpression day(QStringLiteral("\\b\\d{1,2}/\\d{2}/\\d{4}\\b"));
    for (const QString& l : kvtest::pdfText(pdf).split(u'\n'))
        if (const QString t = l.trimmed(); !t.isEmpty()) p.lines << QString(t).replace(day, QStringLiteral("<day>"));
    // The production list: from its title to the price detail's title, in the print's language.
    const QString title = dm.Text(QStringLiteral("txt0354"));
    const QString detail = dm.Text(QStringLiteral("txt0311")), sheet = dm.Text(QStringLiteral("txt0771"));
    bool in = false;
    for (const QString& l : p.lines) {
        if (l.startsWith(detail) || l.startsWith(sheet)) in = false;
        if (in) p.production << l;
        if (l.startsWith(title)) in = true;
    }
    const QFileInfo fi(pdf);
    const QString stem = fi.path() + u'/' + fi.completeBaseName();
    p.base = csvLines(stem + QStringLiteral("_IdBase.csv"));
    p.option = csvLines(stem + QStringLiteral("_IdOption.csv"));
    return p;
}

// Two prints line for line: the lines of `got` that differ from `want` ("was …", "now …").
void expectSamePrint(const Printed& got, const Printed& want) {
    EXPECT_FALSE(want.production.isEmpty()) << want.lines.join(u'\n').toStdString();
    EXPECT_FALSE(want.base.isEmpty());
    const std::pair<const char*, const QStringList Printed::*> parts[] = {
        {"the production list", &Printed::production}, {"_IdBase.csv", &Printed::base},
        {"_IdOption.csv", &Printed::option}, {"the document", &Printed::lines}};
    for (const auto& [name, part] : parts)
        EXPECT_TRUE(got.*part == want.*part) << name << ":\n" << changedLines(want.*part, got.*part).toStdString();
}

// The road walked on the composer `f`; `option` is the article an Options step typed for.
void walkRoad(Walk& w, kv::TFrm_Main* f, const Road& road, QString& option) {
    for (const Act& a : road) {
        switch (a.kind) {
        case Act::Add:
            addModule(w, f, a.a, QString::fromLatin1(a.b));
            break;
        case Act::Tick: {
            auto* box = control<QCheckBox>(w, f, QString::fromLatin1(a.a));
            if (!box) break;
            w.step(QStringLiteral("%1 %2").arg(box->text(), box->isChecked() ? QStringLiteral("unticked") : QStringLiteral("ticked")));
            tick(w, box);
            break;
        }
        case Act::Delete: {
            const int k = QString::fromLatin1(a.a).toInt();
            w.step(QStringLiteral("module %1 selected on the plan").arg(k));
            click(w, f->Images[size_t(k - 1)]);
            w.step(QStringLiteral("Delete"));
            click(w, f->BitBtn3);
            break;
        }
        case Act::Special:
            forms::onForm(w, "the special execution described", "Frm_Special", [&](QWidget* sp) {
                typeInto(w, forms::child<QLineEdit>(w, sp, "Edit1"), QString::fromUtf8(a.a));
                typeInto(w, forms::child<QLineEdit>(w, sp, "Edit2"), QString::fromLatin1(a.b));
                click(w, forms::child(w, sp, "BitBtn1"));
            });
            w.step(QStringLiteral("the special execution ticked"));
            tick(w, f->wwCheckBox4);
            break;
        case Act::Options:
            if (a.a) {
                QString code = QString::fromLatin1(a.a);
                typeOption(w, f, code, QString::fromLatin1(a.b));
            } else {
                typeOption(w, f, option, QString::fromLatin1(a.b));
            }
            break;
        case Act::Fans:
            confirmFans(w, f);
            break;
        case Act::Language:
            w.step(QStringLiteral("%1 chosen in the composer's language list").arg(QString::fromUtf8(a.a)));
            choose(w, f->wwDBLookupCombo1, QString::fromUtf8(a.a));
            break;
        }
    }
}

// A first visit of the composer before the printed one: `unit` walked on the composer of
// `composer`'s size, the composer left by its close box, then `between` on the start form.
struct Earlier {
    const Composer* composer;
    Road unit;
    std::function<void(Walk&, kv::TFrm_Menu*)> between;
};

// A composer started in `language` on a new user's run tree (after `earlier` when given),
// `road` walked on its unit, then printed at once (the options form answered when it opens);
// `option` as for walkRoad.
Printed printRoad(const Composer& c, Language language, const Road& road, QString& option, const QString& name,
                  const Earlier* earlier = nullptr) {
    ProgramSession s(QString::fromLatin1(c.key), c.profile(), startingIn(language));
    UnitOffer offer;
    offer.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    QStringList grid;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        if (earlier) {
            openComposer(w, part, *earlier->composer, [&](kv::TFrm_Main* f) {
                walkRoad(w, f, earlier->unit, option);
                w.step(QStringLiteral("the composer's close box"));
                closeBox(w, f);
            });
            if (earlier->between) earlier->between(w, start);
        }
        openComposer(w, part, c, [&](kv::TFrm_Main* f) {
            walkRoad(w, f, road, option);
            grid = lines(f);
            printToPdf(w, f, offer, !kv::ComposerOf(s.dm()).S.OptionsVues);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    Printed p = readPrint(offer.pdf, s.dm());
    p.grid = grid;
    return p;
}

struct RoadCase {
    const char* name;
    const Composer* composer;
    Language start;
    Road walked;       // ends in the print's language
    Language printed;  // the language of the print
    Road shortest;     // the same unit by the shortest road, walked in the print's language
};

// The unit walked and printed at once, then the same unit built by a composer started anew in
// the print's language: the same document, production list and CSV lists.
void printIsAFreshComposers(const RoadCase& c) {
    SCOPED_TRACE(c.name);
    QString option;
    const Printed got = printRoad(*c.composer, c.start, c.walked, option, QStringLiteral("walked"));
    const Printed want = printRoad(*c.composer, c.printed, c.shortest, option, QStringLiteral("fresh"));
    expectSamePrint(got, want);
}

} // namespace

// A language chosen in the composer's list, then Print at once: every text the composer took
// from the catalogue (module designations, the production list, the price detail, the
// accessories, the CSV lists) is in that language, as a composer started in it prints the same
// unit, and the fans confirmed, the modules, the boxes and the option quantities typed stay.
TEST(ComposerMends, LanguageChangePrintsAtOnceInTheNewLanguage) {
    const RoadCase cases[] = {
        {"ORN French to German", &kOrn, kFrench,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType5", "450031"}, {Act::Add, "BtnType7", "450042"},
          {Act::Tick, "wwCheckBox1"}, {Act::Fans}, {Act::Options, nullptr, "2"}, {Act::Language, kGerman.item}},
         kGerman,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType5", "450031"}, {Act::Add, "BtnType7", "450042"},
          {Act::Tick, "wwCheckBox1"}, {Act::Fans}, {Act::Options, nullptr, "2"}}},
        {"VENTRA ORN Dutch to French", &kVentraOrn, kDutch,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType4", "450022"}, {Act::Tick, "wwCheckBox2"},
          {Act::Special, "Peinture RAL 7035", "500"}, {Act::Options, nullptr, "3"}, {Act::Language, kFrench.item}},
         kFrench,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType4", "450022"}, {Act::Tick, "wwCheckBox2"},
          {Act::Special, "Peinture RAL 7035", "500"}, {Act::Options, nullptr, "3"}}},
        {"VENTRA ORN English to Dutch to German", &kVentraOrn, kEnglish,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType3", "450020"}, {Act::Options, nullptr, "1"},
          {Act::Language, kDutch.item}, {Act::Language, kGerman.item}},
         kGerman,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType3", "450020"}, {Act::Options, nullptr, "1"}}},
    };
    for (const RoadCase& c : cases) printIsAFreshComposers(c);
}

// ORN's fan block in French, Dutch and German: the fan section of a size added and its fan
// confirmed, the quotation names the fan by its model alone ("ZEK U4 EC"), no English word in it.
TEST(ComposerMends, OrnFanBlockNamesTheModelWithoutAnEnglishWord) {
    struct Case {
        Language language;
        const char* size;
        const char* code;
    };
    const Case cases[] = {{kFrench, "U4", "ZO0401"}, {kDutch, "U4", "ZO0401"}, {kGerman, "U4", "ZO0401"},
                          {kFrench, "U3", "ZO0301"}, {kGerman, "U3", "ZO0301"}};
    static const QRegularExpression english(QStringLiteral("\\bfans?\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language.item) + " " + c.size);
        const Composer size{"ORN", &orn::ornProfile, c.size, "BtnType8", false};
        QString option;
        const Printed p = printRoad(size, c.language, {{Act::Add, "BtnType8", "450001"}, {Act::Fans}}, option,
                                    QStringLiteral("fan block"));
        const QString model = QStringLiteral("ZEK %1 EC - (Codeid: %2)").arg(QLatin1String(c.size), QLatin1String(c.code));
        QStringList block;
        for (const QString& l : p.lines)
            if (l.contains(QStringLiteral("(Codeid: ") + QLatin1String(c.code))) block << l;
        ASSERT_FALSE(block.isEmpty()) << p.lines.join(u'\n').toStdString();
        for (const QString& l : block) {
            EXPECT_TRUE(l.contains(model)) << l.toStdString();
            EXPECT_FALSE(l.contains(english)) << l.toStdString();
        }
    }
}

// A unit kept while the composer was closed by its close box, the language changed on the start
// form, the composer opened again on the same size and printed at once: the print of a composer
// started in that language on the same unit.
TEST(ComposerMends, LanguageChangedOnTheStartFormRebuildsTheKeptUnit) {
    struct Case {
        const Composer* composer;
        Language start, printed;
        Road unit;
    };
    const Case cases[] = {
        {&kOrn, kGerman, kFrench,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType5", "450030"}, {Act::Fans}, {Act::Options, nullptr, "2"}}},
        {&kVentraOrn, kFrench, kDutch,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType4", "450022"}, {Act::Options, nullptr, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composer->key);
        QString option;
        const Earlier earlier{c.composer, c.unit, [&c](Walk& w, kv::TFrm_Menu* start) {
                                  w.step(QStringLiteral("%1 chosen in the start form's language list").arg(QString::fromUtf8(c.printed.item)));
                                  choose(w, forms::child<QComboBox>(w, start, "wwDBLookupCombo1"), QString::fromUtf8(c.printed.item));
                              }};
        const Printed got = printRoad(*c.composer, c.start, {}, option, QStringLiteral("walked"), &earlier);
        const Printed want = printRoad(*c.composer, c.printed, c.unit, option, QStringLiteral("fresh"));
        expectSamePrint(got, want);
    }
}

// A rebuild that shortens the price list (a module deleted; roof, base, 50 mm panels or the
// special execution unticked): the production list the factory reads holds exactly the unit's
// lines, and the whole print is the one of a composer started anew that builds the same unit.
TEST(ComposerMends, ShortenedUnitPrintsOnlyItsOwnLines) {
    const RoadCase cases[] = {
        {"VENTRA ORN base ticked and unticked beside the special execution", &kVentraOrn, kDutch,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType4", "450022"}, {Act::Special, "Speciale lak", "500"},
          {Act::Tick, "wwCheckBox2"}, {Act::Tick, "wwCheckBox2"}},
         kDutch,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType4", "450022"}, {Act::Special, "Speciale lak", "500"}}},
        {"ORN module deleted and 50 mm panels unticked under a roof", &kOrn, kFrench,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType5", "450030"}, {Act::Add, "BtnType7", "450042"},
          {Act::Tick, "wwCheckBox1"}, {Act::Tick, "wwCheckBox3"}, {Act::Delete, "2"}, {Act::Tick, "wwCheckBox3"},
          {Act::Fans}},
         kFrench,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType7", "450042"}, {Act::Tick, "wwCheckBox1"}, {Act::Fans}}},
        {"ORN roof and base unticked after a fan of two lines", &kOrn, kEnglish,
         {{Act::Add, "BtnType8", "450002"}, {Act::Add, "BtnType7", "450042"}, {Act::Tick, "wwCheckBox1"},
          {Act::Tick, "wwCheckBox2"}, {Act::Add, "BtnType5", "450031"}, {Act::Tick, "wwCheckBox2"},
          {Act::Tick, "wwCheckBox1"}, {Act::Fans}},
         kEnglish,
         {{Act::Add, "BtnType8", "450002"}, {Act::Add, "BtnType7", "450042"}, {Act::Add, "BtnType5", "450031"},
          {Act::Fans}}},
    };
    for (const RoadCase& c : cases) printIsAFreshComposers(c);
}

// An accessory quantity typed, then the unit changed (a module added, the unit's presets
// changing with it, a module deleted), then Print at once: the quantity typed stays and the
// presets are those of the unit as it now is, as a composer started anew prints the same unit
// with the same quantity typed (adding a module emptied the quantities typed: REGH 3 went
// back to its preset 1, REG typed on a fan alone was gone once a heating coil came in).
TEST(ComposerMends, OptionQuantitiesTypedStayWhenTheUnitChanges) {
    const RoadCase cases[] = {
        {"VENTRA ORN REGH typed, a filter added", &kVentraOrn, kEnglish,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType3", "450020"}, {Act::Options, "370035", "3"},
          {Act::Add, "BtnType5", "450031"}},
         kEnglish,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType3", "450020"}, {Act::Add, "BtnType5", "450031"},
          {Act::Options, "370035", "3"}}},
        {"VENTRA ORN REG typed on a fan alone, a heating coil added", &kVentraOrn, kFrench,
         {{Act::Add, "BtnType1", "450001"}, {Act::Options, "370029", "3"}, {Act::Add, "BtnType3", "450020"}},
         kFrench,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType3", "450020"}, {Act::Options, "370029", "3"}}},
        {"ORN servo typed, the filter after the damper deleted", &kOrn, kDutch,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType7", "450042"}, {Act::Add, "BtnType5", "450031"},
          {Act::Options, "370005", "2"}, {Act::Delete, "3"}, {Act::Fans}},
         kDutch,
         {{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType7", "450042"}, {Act::Fans}, {Act::Options, "370005", "2"}}},
    };
    for (const RoadCase& c : cases) printIsAFreshComposers(c);
}

// A unit built on one size, the composer left by its close box, another size clicked and the
// unit printed at once: the composer shows, and the print carries, the unit priced for the new
// size (its modules' articles, its roof and base of its dimensions), as a composer started anew
// on that size builds it (the lines of the old size stayed, until a currency change rebuilt
// them at other prices).
TEST(ComposerMends, RowCarriedToAnotherSizeIsPricedForIt) {
    struct Case {
        const Composer* composer;
        const char* first; // the size the unit is built on
        Language language;
        Road unit;
    };
    const Case cases[] = {
        {&kOrn, "U4", kEnglish,
         {{Act::Add, "BtnType5", "450031"}, {Act::Add, "BtnType7", "450042"}, {Act::Tick, "wwCheckBox1"},
          {Act::Tick, "wwCheckBox2"}, {Act::Options, "370005", "2"}}},
        {&kVentraOrn, "U3", kGerman,
         {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType5", "450031"}, {Act::Tick, "wwCheckBox1"},
          {Act::Tick, "wwCheckBox2"}, {Act::Options, "370029", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composer->key);
        Composer first = *c.composer;
        first.size = c.first;
        QString option;
        const Earlier earlier{&first, c.unit, nullptr};
        const Printed got = printRoad(*c.composer, c.language, {}, option, QStringLiteral("walked"), &earlier);
        const Printed want = printRoad(*c.composer, c.language, c.unit, option, QStringLiteral("fresh"));
        EXPECT_FALSE(want.grid.isEmpty());
        EXPECT_TRUE(got.grid == want.grid) << changedLines(want.grid, got.grid).toStdString();
        expectSamePrint(got, want);
    }
}

namespace {

// Every modal window that comes on top of the composer while it lives, answered as a user
// would (a message by its default button, a form by Escape) and recorded: "message: <text>" or
// the form's name.
class Answered {
public:
    explicit Answered(Walk& w) : m_before(QApplication::activeModalWidget()) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &w] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top == m_before || !top->isVisible() || top->property("kvSeen").toBool()) return;
            top->setProperty("kvSeen", true);
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                shown << QStringLiteral("message: ") + box->text();
                QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
                if (b) click(w, b);
            } else {
                shown << top->objectName();
                key(w, top, Qt::Key_Escape);
            }
        });
        m_timer.start();
    }
    QStringList shown;

private:
    QPointer<QWidget> m_before;
    QTimer m_timer;
};

// The options form opened by "Accessories": its rows as code, quantity and base tick.
QStringList optionsShown(Walk& w, kv::TFrm_Main* f) {
    QStringList rows;
    forms::onForm(w, "the options form read and closed", "Frm_Options", [&](QWidget* o) {
        if (auto* g = forms::child<QTableWidget>(w, o, "wwDBGrid1"))
            for (int r = 0; r < g->rowCount(); ++r)
                rows << cellText(g, r, 0) + u'|' + cellText(g, r, 4) + u'|' +
                            (g->item(r, 5) && g->item(r, 5)->checkState() == Qt::Checked ? QStringLiteral("base") : QString());
        click(w, forms::child(w, o, "BitBtnWithColor1"));
    });
    w.step(QStringLiteral("Accessories"));
    click(w, f->BitBtn5);
    return rows;
}

struct Emptied {
    QStringList printShown, options, files;
};

// ORN in French on a new user's tree: `before` walked, then Clear unit when `clear`; then Print
// (what comes on top recorded) and the options form read.
Emptied printEmptyUnit(const Road& before, bool clear) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile(), startingIn(kFrench));
    Emptied e;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            QString option;
            walkRoad(w, f, before, option);
            if (clear) {
                w.step(QStringLiteral("Clear unit"));
                click(w, f->BitBtn9);
            }
            {
                Answered answered(w);
                w.step(QStringLiteral("Print on the empty unit"));
                click(w, f->BitBtn6);
                waitUntil(w, [&] { return !answered.shown.isEmpty() && QApplication::activeModalWidget() == f; },
                          QStringLiteral("what the print button shows"));
                e.printShown = answered.shown;
            }
            e.options = optionsShown(w, f);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    // No document anywhere in the walk's folder or the user's home.
    for (const QString& root : {s.outDir(), s.user.home.path()})
        for (QDirIterator it(root, {QStringLiteral("*.pdf"), QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            e.files << it.next();
    return e;
}

} // namespace

// ORN: Clear unit after a unit with its accessories chosen, then Print: one message that the
// unit has no module, nothing opened or written; the accessories are those of an empty unit, as
// a composer started anew offers them.
TEST(ComposerMends, OrnClearedUnitPrintsNothingAndOffersNoAccessoriesOfTheUnitBefore) {
    const Emptied cleared = printEmptyUnit({{Act::Add, "BtnType8", "450001"}, {Act::Add, "BtnType5", "450031"},
                                            {Act::Fans}, {Act::Options, nullptr, "2"}},
                                           true);
    const Emptied fresh = printEmptyUnit({}, false);
    ProgramSession texts(QStringLiteral("ORN"), orn::ornProfile(), startingIn(kFrench));
    const QString said = QStringLiteral("message: ") + texts.dm().Text(QStringLiteral("txt9507"));
    EXPECT_NE(texts.dm().Text(QStringLiteral("txt9507")), QStringLiteral("txt9507"));
    EXPECT_TRUE(cleared.printShown == QStringList{said}) << cleared.printShown.join(u'\n').toStdString();
    EXPECT_TRUE(fresh.printShown == QStringList{said}) << fresh.printShown.join(u'\n').toStdString();
    EXPECT_TRUE(cleared.files.isEmpty()) << cleared.files.join(u',').toStdString();
    EXPECT_FALSE(fresh.options.isEmpty());
    EXPECT_TRUE(cleared.options == fresh.options) << changedLines(fresh.options, cleared.options).toStdString();
}

namespace {

// What a fan form shows of its fan: airflow, external pressure, internal drop, speed, power.
struct FanShown {
    QString airflow, external, internal, speed, power;
    bool operator==(const FanShown&) const = default;
    QString text() const { return QStringList{airflow, external, internal, speed, power}.join(u'/'); }
};

// The fan form of price line `j` opened on its marker, `pressure` typed when given, its figures
// read once it has rated the duty, left by its OK button.
FanShown fanOfLine(Walk& w, kv::TFrm_Main* f, int j, const QString& pressure = {}) {
    FanShown shown;
    onFanForm(w, f, j, [&](QWidget* fan, QPushButton* ok, QLineEdit* edit) {
        if (!pressure.isEmpty()) {
            w.step(QStringLiteral("%1 Pa typed").arg(pressure));
            typeInto(w, edit, pressure);
            if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated at %1 Pa").arg(pressure))) return;
        }
        auto text = [&](const char* name) {
            auto* l = forms::child<QLabel>(w, fan, name);
            return l ? l->text() : QString();
        };
        shown = {text("Label11"), edit->text(), text("Label44"), text("Label16"), text("Label14")};
        click(w, ok);
    });
    return shown;
}

// The coil of price line `j` opened on its marker, a heating duty typed and calculated, the
// form closed by its button.
void calculateCoil(Walk& w, kv::TFrm_Main* f, int j) {
    if (j <= 0) return w.fail(QStringLiteral("no coil line"));
    whenModalWidget(
        w, QStringLiteral("the coil form of line %1").arg(j), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_detail_batteries"); },
        [&w](QWidget* x) {
            auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
            if (!c) return w.fail(QStringLiteral("the coil line opened no coil form"));
            w.step(QStringLiteral("the coil's duty typed and calculated"));
            typeInto(w, c->Edit4, QStringLiteral("10"));
            typeInto(w, c->Edit5, QStringLiteral("50"));
            typeInto(w, c->Edit6, QStringLiteral("80"));
            typeInto(w, c->Edit7, QStringLiteral("60"));
            click(w, c->BitBtn2);
            if (!c->PanelResultat->isVisible()) w.fail(QStringLiteral("the coil form shows no result"));
            click(w, c->BitBtnWithColor1);
        });
    w.step(QStringLiteral("the coil's marker"));
    click(w, f->marker(j));
}

// The price lines of the fans, in row order.
std::vector<int> fanLines(kv::TDM1& dm) {
    std::vector<int> out;
    const kv::ComposerState& S = kv::ComposerOf(dm).S;
    for (int j = 1; j <= S.NbLignes; ++j)
        if (S.Lignes[size_t(j)].sing == QLatin1String("ZEK")) out.push_back(j);
    return out;
}

// Module `k` selected on the plan and Delete pressed; what a message box said (empty: none).
QString deleteModule(Walk& w, kv::TFrm_Main* f, int k, bool answered) {
    QString said;
    if (answered)
        whenModalWidget(
            w, QStringLiteral("the answer to the delete"), [](QWidget* x) { return qobject_cast<QMessageBox*>(x) != nullptr; },
            [&](QWidget* x) {
                said = static_cast<QMessageBox*>(x)->text();
                key(w, x, Qt::Key_Return);
            });
    w.step(QStringLiteral("module %1 selected on the plan").arg(k));
    click(w, f->Images[size_t(k - 1)]);
    w.step(QStringLiteral("Delete"));
    click(w, f->BitBtn3);
    return said;
}

} // namespace

// ORN U3 at 3000 m³/h: fan, coil, G4, F7, 3-way box (extract 2700), fan, damper, silencer, MS,
// heater; the fans confirmed at 150 and 100 Pa; the G4 deleted, then the 3-way box: the second
// delete would leave two fans without their box (a row the Add refuses), so it is refused with
// its own message in the user's language and nothing changes: the row, its lines, and each
// fan's form showing the figures it showed before (the second fan kept its extract airflow and
// its 100 Pa instead of sharing the first fan's record).
TEST(ComposerMends, OrnDeleteThatLeavesTwoFansWithoutTheirBoxIsRefused) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile(), startingIn(kFrench));
    QString refusal, unexpected;
    QStringList before, after;
    std::vector<FanShown> confirmed, reopened;
    int modulesBefore = 0, modulesAfter = 0;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            addModule(w, f, "BtnType3", QStringLiteral("450021"));
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            addModule(w, f, "BtnType5", QStringLiteral("450031"));
            forms::onForm(w, "the extract airflow of the 3-way box", "Frm_DebitOut", [&](QWidget* x) {
                typeInto(w, forms::child<QLineEdit>(w, x, "Edit1"), QStringLiteral("2700"), false);
                click(w, forms::child(w, x, "BitBtn1"));
            });
            addModule(w, f, "BtnType6", QStringLiteral("450040"));
            for (const auto& [group, dessin] : std::vector<std::pair<const char*, const char*>>{
                     {"BtnType8", "450001"}, {"BtnType7", "450042"}, {"BtnType6", "450060"}, {"BtnType8", "450010"}, {"BtnType10", "450050"}})
                addModule(w, f, group, QString::fromLatin1(dessin));
            calculateCoil(w, f, lineWith(s.dm(), QStringLiteral("YA U3-4+")));
            std::vector<int> fans = fanLines(s.dm());
            if (fans.size() != 2) return w.fail(QStringLiteral("the row holds %1 fans").arg(fans.size()));
            fanOfLine(w, f, fans[0], QStringLiteral("150"));
            fanOfLine(w, f, fans[1], QStringLiteral("100"));
            unexpected = deleteModule(w, f, 3, false); // the G4
            fans = fanLines(s.dm());
            if (fans.size() != 2) return w.fail(QStringLiteral("the row holds %1 fans after the G4's delete").arg(fans.size()));
            for (int j : fans) confirmed.push_back(fanOfLine(w, f, j));
            before = lines(f);
            modulesBefore = kv::ComposerOf(s.dm()).S.NbModules;
            refusal = deleteModule(w, f, 4, true); // the 3-way box
            after = lines(f);
            modulesAfter = kv::ComposerOf(s.dm()).S.NbModules;
            for (int j : fanLines(s.dm())) {
                if (f->markerRed(j)) w.fail(QStringLiteral("the fan of line %1 is no longer confirmed").arg(j));
                reopened.push_back(fanOfLine(w, f, j));
            }
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.toStdString();
    EXPECT_EQ(refusal.toStdString(), s.dm().Text(QStringLiteral("txt9630")).toStdString());
    EXPECT_NE(s.dm().Text(QStringLiteral("txt9630")), QStringLiteral("txt9630"));
    EXPECT_EQ(modulesBefore, 9);
    EXPECT_EQ(modulesAfter, 9);
    EXPECT_TRUE(after == before) << changedLines(before, after).toStdString();
    ASSERT_EQ(confirmed.size(), 2u);
    // The two fans are rated for their own air paths.
    EXPECT_EQ(confirmed[0].airflow, QStringLiteral("3000"));
    EXPECT_EQ(confirmed[0].external, QStringLiteral("150"));
    EXPECT_EQ(confirmed[1].airflow, QStringLiteral("2700"));
    EXPECT_EQ(confirmed[1].external, QStringLiteral("100"));
    ASSERT_EQ(reopened.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(reopened[i] == confirmed[i]) << i << ": " << confirmed[i].text().toStdString() << " became "
                                                 << reopened[i].text().toStdString();
}

// VENTRA ORN M4 (the same composer, no extract-airflow form): fan, G4, 3-way box, fan; the G4
// deleted, then the box refused in German; the print is that of a composer started anew on
// fan, box, fan.
TEST(ComposerMends, VentraOrnDeleteThatLeavesTwoFansWithoutTheirBoxIsRefused) {
    QString refusal, expected;
    Printed got;
    {
        // The walked session ends before the composer started anew begins.
        ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile(), startingIn(kGerman));
        UnitOffer offer;
        offer.pdf = s.outDir() + QStringLiteral("/walked.pdf");
        QStringList grid;
        const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
            openComposer(w, part, kVentraOrn, [&](kv::TFrm_Main* f) {
                addModule(w, f, "BtnType1", QStringLiteral("450001"));
                addModule(w, f, "BtnType5", QStringLiteral("450030"));
                addModule(w, f, "BtnType6", QStringLiteral("450040"));
                addModule(w, f, "BtnType1", QStringLiteral("450001"));
                confirmFans(w, f);
                deleteModule(w, f, 2, false);
                refusal = deleteModule(w, f, 2, true);
                confirmFans(w, f);
                grid = lines(f);
                printToPdf(w, f, offer);
                w.step(QStringLiteral("the composer closed"));
                click(w, f->BitBtn4);
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        expected = s.dm().Text(QStringLiteral("txt9630"));
        got = readPrint(offer.pdf, s.dm());
        got.grid = grid;
    }
    EXPECT_EQ(refusal.toStdString(), expected.toStdString());
    QString option;
    const Printed want = printRoad(kVentraOrn, kGerman,
                                   {{Act::Add, "BtnType1", "450001"}, {Act::Add, "BtnType6", "450040"},
                                    {Act::Add, "BtnType1", "450001"}, {Act::Fans}},
                                   option, QStringLiteral("fresh"));
    EXPECT_TRUE(got.grid == want.grid) << changedLines(want.grid, got.grid).toStdString();
    expectSamePrint(got, want);
}

// ORN U3's coil (YA U3-4) at 3000 m³/h: 99999 typed as the coil's airflow is answered with
// the range the field takes; the largest figure that answer offers is then calculated (it was
// refused at Calculate as above itself), at no more than the face's 6 m/s, and one more is
// refused when the field is left.
TEST(ComposerMends, OrnCoilFormCalculatesTheLargestAirflowItsAnswerOffers) {
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile());
    QStringList typedSaid, calculatedSaid, aboveSaid;
    long long offered = 0;
    bool calculated = false;
    QString velocity, fieldAfterAbove;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, kOrn, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType3", QStringLiteral("450021"));
            const int j = lineWith(s.dm(), QStringLiteral("YA U3-4+"));
            if (j <= 0) return w.fail(QStringLiteral("no line of the YA U3-4 coil"));
            whenModalWidget(
                w, QStringLiteral("the coil form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_detail_batteries"); },
                [&](QWidget* x) {
                    auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
                    if (!c) return w.fail(QStringLiteral("the coil line opened no coil form"));
                    duties::MessageWatch messages;
                    w.step(QStringLiteral("the coil's duty typed"));
                    typeInto(w, c->Edit4, QStringLiteral("10"));
                    typeInto(w, c->Edit5, QStringLiteral("50"));
                    typeInto(w, c->Edit6, QStringLiteral("80"));
                    typeInto(w, c->Edit7, QStringLiteral("60"));
                    w.step(QStringLiteral("99999 typed as the airflow and the field left"));
                    duties::typeKeys(w, c->Edit32, QStringLiteral("99999"), true);
                    typedSaid = messages.take();
                    // The largest figure the answer names.
                    static const QRegularExpression figure(QStringLiteral("\\d+"));
                    for (const QString& t : typedSaid)
                        for (auto it = figure.globalMatch(t); it.hasNext();)
                            if (const long long v = it.next().captured().toLongLong(); v < 99999) offered = std::max(offered, v);
                    if (offered <= 0) return;
                    w.step(QStringLiteral("%1 typed and Calculate clicked").arg(offered));
                    typeInto(w, c->Edit32, QString::number(offered));
                    click(w, c->BitBtn2);
                    calculatedSaid = messages.take();
                    calculated = c->PanelResultat->isVisible();
                    if (QLabel* v = c->L.value(QStringLiteral("Label76b"))) velocity = v->text();
                    w.step(QStringLiteral("%1 typed and the field left").arg(offered + 1));
                    duties::typeKeys(w, c->Edit32, QString::number(offered + 1), true);
                    aboveSaid = messages.take();
                    fieldAfterAbove = c->Edit32->text();
                    click(w, c->BitBtnWithColor1);
                });
            w.step(QStringLiteral("the coil's marker"));
            click(w, f->marker(j));
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_EQ(typedSaid.size(), 1) << typedSaid.join(u'|').toStdString();
    EXPECT_EQ(offered, 7203) << typedSaid[0].toStdString();
    EXPECT_TRUE(calculatedSaid.isEmpty()) << calculatedSaid.join(u'|').toStdString();
    EXPECT_TRUE(calculated);
    const double v = kv::strToFloatDef(velocity, -1);
    EXPECT_TRUE(v > 5.9 && v <= 6.0) << velocity.toStdString();
    ASSERT_EQ(aboveSaid.size(), 1) << aboveSaid.join(u'|').toStdString();
    EXPECT_TRUE(aboveSaid[0].contains(QString::number(offered))) << aboveSaid[0].toStdString();
    EXPECT_EQ(fieldAfterAbove, QString::number(offered));
}

// ORN U4 at 3000 m³/h: fan and G4, the fan confirmed at all the pressure it has available;
// heater and FCA filter added, so the fan has less; its form opened again: the pressure it was
// left with is answered as above the available pressure, naming the field and the range it now
// has, the field is emptied and the fan shown without external pressure (the answer kept the
// refused pressure as "the previous value"); closed so, the fan stays unconfirmed, and a
// pressure it has confirms it.
TEST(ComposerMends, OrnFanPressureAboveWhatAChangedUnitLeavesIsEmptiedNotKept) {
    const Composer u4{"ORN", &orn::ornProfile, "U4", "BtnType5", false};
    ProgramSession s(QStringLiteral("ORN"), orn::ornProfile(), startingIn(kDutch));
    QString all, left, caption, fieldAfter;
    QStringList said;
    bool redAfterClose = false, greenAfterTyped = false;
    const auto r = onStartForm(s, [&](Walk& w, kv::TFrm_Menu*, kv::ComposerStartPart* part) {
        openComposer(w, part, u4, [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            const int j = lineWith(s.dm(), QStringLiteral("ZEK"));
            auto fanForm = [&](const std::function<void(QWidget*, QPushButton*, QLineEdit*)>& act) { onFanForm(w, f, j, act); };
            auto available = [&w](QWidget* fan) {
                auto* l = forms::child<QLabel>(w, fan, "Label33");
                return l ? l->text().trimmed() : QString();
            };
            fanForm([&](QWidget* fan, QPushButton* ok, QLineEdit* pressure) {
                all = available(fan);
                w.step(QStringLiteral("all the available pressure typed"));
                typeInto(w, pressure, all);
                if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated"))) return;
                click(w, ok);
            });
            if (f->markerRed(j)) w.fail(QStringLiteral("the fan at its available pressure is not confirmed"));
            addModule(w, f, "BtnType10", QStringLiteral("450050"));
            addModule(w, f, "BtnType5", QStringLiteral("450032"));
            // The form checks the pressure it opened on before its button takes a click.
            duties::MessageWatch messages;
            fanForm([&](QWidget* fan, QPushButton* ok, QLineEdit* pressure) {
                said = messages.take();
                caption = forms::child<QLabel>(w, fan, "Label2") ? forms::child<QLabel>(w, fan, "Label2")->text() : QString();
                fieldAfter = pressure->text();
                left = available(fan);
                w.step(QStringLiteral("Close"));
                click(w, ok);
            });
            redAfterClose = f->markerRed(j);
            fanForm([&](QWidget*, QPushButton* ok, QLineEdit* pressure) {
                w.step(QStringLiteral("the pressure the fan has left typed"));
                typeInto(w, pressure, left);
                if (!waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan rated"))) return;
                click(w, ok);
            });
            greenAfterTyped = !f->markerRed(j);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    const double before = kv::strToFloatDef(all, -1), after = kv::strToFloatDef(left, -1);
    ASSERT_GT(before, 0) << all.toStdString();
    EXPECT_TRUE(after >= 0 && after < before) << left.toStdString() << " after " << all.toStdString();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    const QString field = QString(caption).remove(QStringLiteral(" (A)")).trimmed();
    EXPECT_TRUE(said[0].startsWith(field)) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(all + QStringLiteral(" Pa ") + s.dm().Text(QStringLiteral("txt0317")))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral(" 0 ")) && said[0].contains(left + QStringLiteral(" Pa"))) << said[0].toStdString();
    EXPECT_TRUE(fieldAfter.isEmpty()) << fieldAfter.toStdString();
    EXPECT_TRUE(redAfterClose);
    EXPECT_TRUE(greenAfterTyped);
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
