// The fan-unit selectors (KEV, KORDA, RMTKPV) on the assembled run tree, by real input: a type
// button starts its list on the first page, a duty no unit meets is said in one line on the
// list, and RMTKPV's maintenance grids keep what the user typed.
#include <FanMenus.h>

#include <KevProfile.h>
#include <KordaPlan.h>
#include <KordaProfile.h>
#include <KvSettings.h>
#include <LanguageGrid.h>
#include <RmtkpvListForm.h>
#include <RmtkpvProfile.h>
#include <Src_Choix.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>
#include <Src_UpdateFan.h>

#include <FanDetailForm.h>
#include <KvPdfRead.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kvsuite;
using fanwalk::named;

namespace {

kv::ProgramProfile korda() {
    kv::ProgramProfile p = kv::kordaProfile();
    kv::installKordaProgram(p);
    return p;
}
kv::ProgramProfile kev() {
    kv::ProgramProfile p = kv::kevProfile();
    kv::installKevProgram(p);
    return p;
}
kv::ProgramProfile rmtkpv() {
    kv::ProgramProfile p = kv::rmtkpvProfile();
    kv::installRmtkpvProgram(p);
    return p;
}

// The duty on the start form, then the unit picture: `onList` runs on the EC list, which it
// closes.
void toTheList(Walk& w, ProgramSession& s, const QString& airflow, const QString& pressure,
               const std::function<void(kv::fanunit::CandidateListForm*)>& onList) {
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
    w.step(QStringLiteral("the duty %1 m³/h, %2 Pa typed on the start form").arg(airflow, pressure));
    typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit1")), airflow);
    typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit2")), pressure);
    whenModal<kv::fanunit::CandidateListForm>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::CandidateListForm* l) {
        onList(l);
        fanwalk::backOn(w, l, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
    });
    w.step(QStringLiteral("the unit picture clicked"));
    click(w, menu->Image1);
}

QString statusLine(kv::fanunit::CandidateListForm* l) { return l->StatusBar1->currentMessage(); }

bool columnShown(kv::fanunit::CandidateListForm* l, int k) { return l->columns[size_t(k)].data->isVisible(); }

// A cell of a data-bound grid typed into as a user does: a click makes it current, F2 opens its
// editor, the text replaces the cell's and Return hands it over.
void typeIntoGridCell(Walk& w, QTableView* grid, int row, int column, const QString& text) {
    const QModelIndex at = grid->model()->index(row, column);
    grid->scrollTo(at);
    w.step(QStringLiteral("\"%1\" typed into row %2, column %3").arg(text).arg(row).arg(column));
    click(w, grid->viewport(), grid->visualRect(at).center());
    key(w, grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !grid->isAncestorOf(editor)) return w.fail(QStringLiteral("no cell editor opened"));
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// The message boxes shown while it lives, each read and closed.
class Messages : public QObject {
public:
    Messages() { qApp->installEventFilter(this); }
    ~Messages() override { qApp->removeEventFilter(this); }
    QStringList texts;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (e->type() == QEvent::Show && box && box->isWindow()) {
            texts << box->text();
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
        return false;
    }
};

} // namespace

// KORDA: with the list paged on, another type button shows its own list from the first unit.
TEST(FanUnitMends, KordaTypeButtonStartsItsListOnTheFirstPage) {
    ProgramSession s(QStringLiteral("KORDA"), korda());
    int paged = 0;
    bool firstShown = false;
    QString firstUnit, expected;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        toTheList(w, s, QStringLiteral("1500"), QStringLiteral("100"), [&](kv::fanunit::CandidateListForm* l) {
            auto* next = named<QPushButton>(w, l, QStringLiteral("BitBtn7"));
            for (int i = 0; next && i < 3; ++i) {
                w.step(QStringLiteral("the next button"));
                click(w, next);
            }
            paged = l->PremierCandidat;
            w.step(QStringLiteral("the ZEK5 type button"));
            tick(w, named<QRadioButton>(w, l, QStringLiteral("RadioButton2")));
            firstShown = columnShown(l, 0);
            firstUnit = l->columns[0].but->text();
            const auto& fans = l->selection().ECM_fans;
            expected = fans.empty() ? QString() : fans.front().kev;
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_GT(paged, 0) << "the first list did not page on";
    EXPECT_TRUE(firstShown);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(firstUnit.toStdString(), expected.toStdString());
}

// KEV and KORDA: a duty no unit meets leaves the list without columns and says so in one line;
// a duty units meet says nothing.
TEST(FanUnitMends, AListWithoutAUnitForTheDutySaysSo) {
    struct Case {
        const char* key;
        kv::ProgramProfile (*profile)();
        const char *airflow, *pressure; // the largest duty the start form takes
    };
    for (const Case c : {Case{"KEV", &kev, "4400", "950"}, Case{"KORDA", &korda, "6000", "950"}}) {
        for (const bool met : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (met ? " met" : " not met"));
            ProgramSession s(QString::fromLatin1(c.key), c.profile());
            QString line;
            bool anyColumn = false;
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                toTheList(w, s, met ? QStringLiteral("2000") : QString::fromLatin1(c.airflow),
                          met ? QStringLiteral("150") : QString::fromLatin1(c.pressure),
                          [&](kv::fanunit::CandidateListForm* l) {
                              line = statusLine(l);
                              for (int k = 0; k < 4; ++k) anyColumn = anyColumn || columnShown(l, k);
                          });
            });
            EXPECT_TRUE(r.ok()) << r.report();
            EXPECT_EQ(anyColumn, met);
            EXPECT_EQ(line.toStdString(), met ? std::string() : s.dm().Text(QStringLiteral("txt9040")).toStdString());
        }
    }
}

// RMTKPV: the duty typed on its EC list that no fan meets is said in one line.
TEST(FanUnitMends, RmtkpvListWithoutAFanForTheDutySaysSo) {
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    QString none, some;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        whenModal<kv::rmtkpv::DutyListForm>(w, QStringLiteral("the EC fan list"), [&](kv::rmtkpv::DutyListForm* l) {
            auto duty = [&](const char* airflow, const char* pressure) {
                w.step(QStringLiteral("the duty %1 m³/h, %2 Pa typed on the list").arg(QString::fromLatin1(airflow), QString::fromLatin1(pressure)));
                typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit1")), QString::fromLatin1(airflow));
                typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit2")), QString::fromLatin1(pressure));
                waitUntil(w, [l] { return !l->Timer1.isActive(); }, QStringLiteral("the list filled again"), 10000);
                return statusLine(l);
            };
            none = duty("9999", "9999");
            some = duty("1000", "150");
            fanwalk::backOn(w, l, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
        });
        w.step(QStringLiteral("the EC picture clicked"));
        click(w, named<QWidget>(w, menu, QStringLiteral("Image7")));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(none.toStdString(), s.dm().Text(QStringLiteral("txt9040")).toStdString());
    EXPECT_TRUE(some.isEmpty()) << some.toStdString();
}

// RMTKPV maintenance: what the user types into the fan grid of the EC and AC imports and into
// the AD editor is stored when the user leaves the row and when the form closes, and shows
// again when the form opens again.
TEST(FanUnitMends, RmtkpvMaintenanceGridsKeepTheEdits) {
    struct Case {
        const char* item;   // the maintenance list's text key
        const char* field;  // the column typed into
        const char* value;
    };
    for (const Case c : {Case{"txt0387", "LIBELLE", "Edited EC fan"}, Case{"txt0392", "LIBELLE", "Edited AC fan"},
                         Case{"txt0394", "RPM", "1234"}}) {
        for (const bool leaveRow : {true, false}) {
            SCOPED_TRACE(std::string(c.item) + (leaveRow ? " row left" : " form closed"));
            ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv(), [] {
                kv::SettingsStore().writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES"));
            });
            auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
            ASSERT_NE(menu, nullptr);
            const QString item = kv::ui::NoHotkey(s.dm().Text(QString::fromLatin1(c.item)));
            QString shown;
            // The fan tables' row check warns of the sample rows' empty mandatory fields when a
            // row is stored; each warning is read and closed.
            Messages warnings;
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                auto* list = named<QComboBox>(w, menu, QStringLiteral("wwDBComboBox2"));
                auto grid = [&](QWidget* f) { return f->findChild<kv::KvDBGrid*>(QStringLiteral("DBGrid2")); };
                auto column = [&](kv::KvDBGrid* g) {
                    auto* m = qobject_cast<kv::LanguageGridModel*>(g ? g->model() : nullptr);
                    return m ? m->fieldColumn(QString::fromLatin1(c.field)) : -1;
                };
                whenModalWidget(
                    w, QStringLiteral("the maintenance form"), [](QWidget* x) { return x->objectName().startsWith(QLatin1String("Frm_UpdateFan")); },
                    [&](QWidget* f) {
                        kv::KvDBGrid* g = grid(f);
                        const int col = column(g);
                        if (!g || col < 0 || g->model()->rowCount() < 2) return w.fail(QStringLiteral("the grid has no two rows to edit"));
                        typeIntoGridCell(w, g, 0, col, QString::fromLatin1(c.value));
                        if (leaveRow) {
                            w.step(QStringLiteral("a cell of the next row clicked"));
                            click(w, g->viewport(), g->visualRect(g->model()->index(1, col)).center());
                        }
                        w.step(QStringLiteral("the form closed by its close box"));
                        closeBox(w, f);
                    });
                w.step(QStringLiteral("the maintenance item chosen"));
                choose(w, list, item);
                whenModalWidget(
                    w, QStringLiteral("the maintenance form again"), [](QWidget* x) { return x->objectName().startsWith(QLatin1String("Frm_UpdateFan")); },
                    [&](QWidget* f) {
                        kv::KvDBGrid* g = grid(f);
                        const int col = column(g);
                        if (g && col >= 0) shown = g->model()->index(0, col).data().toString();
                        closeBox(w, f);
                    });
                w.step(QStringLiteral("the maintenance item chosen again"));
                choose(w, list, item);
            });
            EXPECT_TRUE(r.ok()) << r.report();
            EXPECT_EQ(shown.toStdString(), c.value);
        }
    }
}

// KEV's quotation form: the print button's dialog with "Print to File" chosen writes the
// document to the file named there (no printer is asked for).
TEST(FanUnitMends, PrintToFileInThePrintDialogWritesThatFile) {
    ProgramSession s(QStringLiteral("KEV"), kev());
    const QString file = s.outDir() + QStringLiteral("/printed.pdf");
    QString unit;
    Messages messages;
    bool toFile = false;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        toTheList(w, s, QStringLiteral("2000"), QStringLiteral("150"), [&](kv::fanunit::CandidateListForm* l) {
            whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the first candidate's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                if (QLabel* name = named<QLabel>(w, d, QStringLiteral("Label19"))) unit = name->text();
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), [&](kv::quotation::QuotationFormBase* q) {
                        whenModal<QPrintDialog>(w, QStringLiteral("the print dialog"), [&](QPrintDialog* p) {
                            QComboBox* printers = nullptr;
                            for (QComboBox* c : p->findChildren<QComboBox*>())
                                for (int i = 0; i < c->count(); ++i)
                                    if (c->itemText(i).contains(QStringLiteral("Print to File"))) printers = c;
                            if (!printers) {
                                w.fail(QStringLiteral("the print dialog offers no \"Print to File\""));
                                return p->reject();
                            }
                            for (int i = 0; i < printers->count(); ++i)
                                if (printers->itemText(i).contains(QStringLiteral("Print to File"))) {
                                    if (printers->currentIndex() != i) choose(w, printers, printers->itemText(i));
                                }
                            auto* name = p->findChild<QLineEdit*>(QStringLiteral("filename"));
                            if (!name || !name->isEnabled()) {
                                w.fail(QStringLiteral("the print dialog has no file name field"));
                                return p->reject();
                            }
                            toFile = true;
                            typeInto(w, name, file, false);
                            w.step(QStringLiteral("the print dialog's Print"));
                            QAbstractButton* print = nullptr;
                            if (auto* box = p->findChild<QDialogButtonBox*>()) print = box->button(QDialogButtonBox::Ok);
                            if (!print) return p->accept();
                            click(w, print);
                        });
                        w.step(QStringLiteral("the quotation form's print button"));
                        click(w, q->BitBtn1);
                        if (q->isVisible()) key(w, q, Qt::Key_Escape);
                    });
                    click(w, named<QPushButton>(w, o, QStringLiteral("BitBtnWithColor1")));
                });
                click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
            });
            w.step(QStringLiteral("the first candidate opened"));
            click(w, named<QPushButton>(w, l, QStringLiteral("BitBtn2")));
        });
    });
    EXPECT_TRUE(toFile) << r.report();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(file)) << r.report();
    EXPECT_TRUE(kvtest::pdfText(file).contains(unit)) << unit.toStdString();
    EXPECT_FALSE(s.opened.contains(file));
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
