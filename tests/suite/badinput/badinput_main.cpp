// The bad-input check of one program: its layout target (KV_BADINPUT_TARGET) swept in every
// language, the table of bad inputs typed into each typed field of each form it reaches. With
// KV_BADINPUT_CRM the program's quotations are linked with the CRM (a database of its own on the
// throw-away PostgreSQL server of the CTest fixture), so the sweep reaches the CRM-linked
// quotation form and its pick lists instead of the plain one. With KV_BADINPUT_LS the user shows
// airflows in l/s (switched on the start form's unit form where the start form takes the duty,
// which he then types in l/s), so the l/s twins of the airflow fields are typed into. RMTKPV's,
// KEV's and KORDA's targets have the user keep the fan data ("UpdateFan" = "YES"): RMTKPV's sweep
// opens the start form's maintenance list and its plain pass must type into the fan grids; KEV's
// and KORDA's detail forms show "Vérif" and their plain passes type into the check form.
#include "BadInput.h"

#ifdef KV_BADINPUT_CRM
#include <PgTestDb.h>
#include <QTemporaryDir>
#include <cstdlib>
#endif

#include <Targets.h>
#include <SuiteWalk.h>
#include <KvUi.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

kvlayout::Target& theTarget() {
    static kvlayout::Target t;
    return t;
}

class BadInput : public ::testing::TestWithParam<kvlayout::Language> {};

#if !defined(KV_BADINPUT_LS) && !defined(KV_BADINPUT_CRM)
// The programs whose user keeps the fan data ("UpdateFan" = "YES", written by their targets)
// and whose sweep reaches the check form (the fan detail forms' "Vérif" button).
bool showsCheckForm(const QString& program) {
    return program == QLatin1String("KEV") || program == QLatin1String("KORDA");
}

// The check form shows the sound calculation's terms: the user double-clicks each of its
// grids' cells and types the table into it; a cell opens no editor and keeps what it shows.
struct CheckForm {
    bool reached = false;
    int cells = 0;
    QStringList faults;
};
void typeIntoCheckForm(QWidget* form, CheckForm& seen) {
    if (form->objectName() != QLatin1String("Frm_Verif")) return;
    seen.reached = true;
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || !v->model()) continue;
        QPointer<QAbstractItemView> view(v);
        const QAbstractItemModel* m = v->model();
        for (int row = 0; view && row < m->rowCount(); ++row)
            for (int col = 0; view && col < m->columnCount(); ++col) {
                const QModelIndex idx = m->index(row, col);
                const QRect r = v->visualRect(idx);
                if (r.isEmpty() || !v->viewport()->rect().contains(r.center())) continue;
                ++seen.cells;
                const QString before = idx.data(Qt::DisplayRole).toString();
                for (const kvbadinput::Case& c : kvbadinput::cases()) {
                    if (!view) return;
                    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                    QWidget* focus = QApplication::focusWidget();
                    if (qobject_cast<QLineEdit*>(focus) && v->viewport()->isAncestorOf(focus))
                        seen.faults << QStringLiteral("%1 cell %2,%3: a double click opened an editor").arg(v->objectName()).arg(col).arg(row);
                    QTest::keyClicks(focus ? focus : v, c.text.left(40));
                    QTest::keyClick(focus ? focus : v, Qt::Key_Return);
                    QCoreApplication::processEvents();
                    if (!view) return;
                    const QString after = m->index(row, col).data(Qt::DisplayRole).toString();
                    if (after != before)
                        seen.faults << QStringLiteral("%1 cell %2,%3 (%4): showed '%5', holds '%6'")
                                           .arg(v->objectName()).arg(col).arg(row).arg(c.name, before, after.left(40));
                }
            }
    }
}
#endif

#ifdef KV_BADINPUT_LS
// The duty of an l/s pass, typed on the start form once the user has switched the units there.
struct LsDuty {
    const char* program;
    std::vector<std::pair<const char*, const char*>> fields; // field, text
};
const LsDuty* lsDutyOf(const QString& program) {
    static const std::vector<LsDuty> duties = {
        {"KEV", {{"wwEdit1LS", "556"}, {"wwEdit2", "0"}}},
        // PARIO DV: 250 l/s (900 m³/h) on both sides, inside every preset size's range (its
        // smallest sizes end at 1000 m³/h), so each size of the start form is offered.
        {"PARIODV", {{"Edit1LS", "250"}, {"Edit4LS", "250"}}},
    };
    for (const LsDuty& d : duties)
        if (program == QLatin1String(d.program)) return &d;
    return nullptr;
}

// The user switches the airflow unit to l/s as he does: the start form's unit button, the
// "l/s" item of its unit form, the form closed by Escape. Answered from inside the form's
// loop before anything else looks at it.
void switchUnitsToLs(QWidget* start) {
    auto* unitButton = start->findChild<QToolButton*>(QStringLiteral("Menu5"));
    if (!unitButton || !unitButton->isVisible()) {
        ADD_FAILURE() << "the start form shows no unit button";
        return;
    }
    struct State {
        bool switched = false, over = false;
        int tries = 0;
    };
    auto state = std::make_shared<State>();
    auto answer = std::make_shared<std::function<void()>>();
    *answer = [state, answer] {
        if (state->over) return;
        QWidget* f = QApplication::activeModalWidget();
        if (!f || f->objectName() != QLatin1String("Frm_Unit") || !f->isVisible()) {
            if (++state->tries < 2000) QTimer::singleShot(0, [answer] { if (*answer) (*answer)(); });
            return;
        }
        state->over = true;
        auto* units = f->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
        QAbstractButton* ls = units ? units->item(1) : nullptr;
        if (ls) kvlayout::clickAt(ls, QPoint(6, ls->height() / 2));
        state->switched = units && units->itemIndex() == 1;
        QTest::keyClick(f, Qt::Key_Escape);
    };
    QTimer::singleShot(0, [answer] { if (*answer) (*answer)(); });
    kvlayout::clickAt(unitButton, unitButton->rect().center());
    state->over = true;
    *answer = nullptr; // no longer needed: the form came and went
    EXPECT_TRUE(state->switched) << "the unit form did not switch to l/s";
}

void enterDutyInLs(kvlayout::Target& t, const LsDuty& duty) {
    auto base = t.enter;
    t.enter = [base, &duty](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_Menu")) {
            if (base) base(form);
            return;
        }
        switchUnitsToLs(form);
        // The unit form is gone: the window manager gives the start form the focus back (the
        // offscreen display does not), so that leaving a field checks and keeps what was typed.
        form->activateWindow();
        QApplication::setActiveWindow(form);
        for (const auto& [field, text] : duty.fields) {
            auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(field));
            EXPECT_TRUE(e && e->isVisible()) << field << " is not shown after the switch to l/s";
            kvlayout::type(form, QString::fromLatin1(field), QString::fromLatin1(text));
        }
    };
}
#endif

TEST_P(BadInput, EveryTypedFieldRefusesWhatMakesNoSenseWithOneMessage) {
    kvlayout::Target t = theTarget();
    kvbadinput::Typist typist(GetParam().id, t.key);
#if !defined(KV_BADINPUT_LS) && !defined(KV_BADINPUT_CRM)
    CheckForm check;
    t.visit = [&typist, &check](QWidget* form) {
        typist.visit(form);
        typeIntoCheckForm(form, check);
    };
#else
    t.visit = [&typist](QWidget* form) { typist.visit(form); };
#endif
    t.afterAction = [&typist](QWidget* form) { typist.visit(form, true); };
    t.leave = [&typist](QWidget* form) { typist.lastLook(form); };
#ifdef KV_BADINPUT_LS
    // Where the start form takes the duty, the user switches the units there and types the
    // duty in l/s; elsewhere he has chosen l/s before.
    if (const LsDuty* duty = lsDutyOf(t.key)) enterDutyInLs(t, *duty);
    else t.user.push_back({QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), QStringLiteral("1")});
#endif
#ifdef KV_BADINPUT_CRM
    // The fixture's server (the environment of one test holds one variable only).
    ::setenv("KV_CRM_PG_STATE", KV_CRM_PG_STATE_FILE, 0);
    kvtest::PgTestDb db;
    QTemporaryDir archive;
    ASSERT_TRUE(archive.isValid());
    const QString crm = QStringLiteral("CrmSQL");
    t.user.push_back({crm, QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1")});
    t.user.push_back({crm, QStringLiteral("dbCRM"), db.crm()});
    t.user.push_back({crm, QStringLiteral("dbMIS"), db.mis()});
    t.user.push_back({crm, QStringLiteral("DossierPdfPath"), archive.path()});
    // What the CRM-linked form archived, read by the check's own connection and SQL.
    std::shared_ptr<kv::odbc::Connection> reader;
    typist.crmQuery = [&db, &reader](const QString& sql, const std::vector<long long>& values) {
        std::vector<QStringList> rows;
        try {
            if (!reader) reader = kv::odbc::Connection::open(db.crm());
            std::vector<kv::odbc::Value> bound;
            for (long long v : values) bound.push_back(kv::odbc::Value::integer(v));
            auto st = reader->execute(sql, bound);
            while (st->next()) {
                QStringList row;
                for (int i = 0; i < st->columnCount(); ++i) row << st->value(i).toText();
                rows.push_back(row);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the CRM could not be read: " << e.what();
        }
        return rows;
    };
#endif
    const kvlayout::SweepResult r = kvlayout::sweep(t, GetParam().id);
    const std::string where = t.key.toStdString() + " | " + GetParam().name.toStdString() + " | ";
    for (const QString& p : r.problems) ADD_FAILURE() << where << p.toStdString();
    EXPECT_FALSE(typist.fields.isEmpty()) << "no typed field was reached";
#ifdef KV_BADINPUT_CRM
    EXPECT_FALSE(typist.fields.filter(QStringLiteral("Frm_KVGsql |")).isEmpty())
        << "the CRM-linked quotation form was not reached; messages: "
        << r.messages.join(QStringLiteral(" / ")).toStdString();
    // Its discount and quantity, where it shows them (a program whose quotations carry no
    // conditions has none), archived by its PDF button, are read back from the CRM (where the
    // button archived nothing, that is the finding).
    const bool archiveRefused = std::any_of(typist.findings.begin(), typist.findings.end(), [](const kvbadinput::Finding& f) {
        return f.form.endsWith(QLatin1String(" Frm_KVGsql")) && f.kase == QLatin1String("stored");
    });
    if (!archiveRefused) {
        for (const char* field : {"Frm_KVGsql | Edit6: ", "Frm_KVGsql | Edit8: "}) {
            if (typist.fields.filter(QString::fromLatin1(field).chopped(2)).isEmpty()) continue;
            EXPECT_EQ(typist.stored.filter(QString::fromLatin1(field)).filter(QStringLiteral(" the CRM's ")).size(), 2)
                << where << field << "was not read back from the CRM's archive";
        }
    }
#endif
#if !defined(KV_BADINPUT_LS) && !defined(KV_BADINPUT_CRM)
    // The maintenance forms' fan grids, each typed into.
    if (t.key == QLatin1String("RMTKPV")) {
        for (const char* form : {"Frm_UpdateFan_ECM", "Frm_UpdateFan_AC", "Frm_UpdateFan_AD"}) {
            EXPECT_FALSE(typist.fields.filter(QStringLiteral(" %1 | DBGrid2 column").arg(QString::fromLatin1(form))).isEmpty())
                << where << "the grid of " << form << " was not typed into";
        }
    }
    if (showsCheckForm(t.key)) {
        EXPECT_TRUE(check.reached) << where << "the check form (\"Vérif\") was not reached";
        EXPECT_GT(check.cells, 0) << where << "no cell of the check form was typed into";
        for (const QString& f : check.faults) ADD_FAILURE() << where << "Frm_Verif: " << f.toStdString();
    }
#endif
#ifdef KV_BADINPUT_LS
    // With the duty typed in l/s the pass goes on to every form the program's sweep reaches.
    if (lsDutyOf(t.key)) {
        for (const QString& u : kvlayout::unreached(r, t.expect)) ADD_FAILURE() << where << "in l/s: " << u.toStdString();
    }
#endif
    // The messages the program showed on the sweep's way, each in the program's language.
    for (const QString& m : r.messages) {
        const QString why = kvbadinput::notInLanguage(GetParam().id, m);
        if (!why.isEmpty())
            typist.findings << kvbadinput::Finding{QStringLiteral("sweep"), QStringLiteral("message"), m.simplified().left(60),
                                                   QStringLiteral("not in the program's language (%1)").arg(why)};
    }
#if defined(KV_BADINPUT_CRM)
    const QString pass = t.key + QStringLiteral(" crm");
#elif defined(KV_BADINPUT_LS)
    const QString pass = t.key + QStringLiteral(" ls");
#else
    const QString pass = t.key;
#endif
    // Keys without a grid column's caption (in the user's language): "JvDBGrid1 column 1".
    static const QRegularExpression caption(QStringLiteral("( column [0-9]+) \\([^)]*\\)"));
    auto plain = [](QString k) { return k.replace(caption, QStringLiteral("\\1")); };
    QStringList known;
    for (const QString& k : kvbadinput::knownAnswers(pass, GetParam().name)) known << plain(k);
    QStringList seen;
    for (const kvbadinput::Finding& f : typist.findings) seen << plain(f.key());
    // A known answer no longer met by a case the pass ran: the field was mended, and the list
    // says what it is not.
    QStringList ran;
    for (const QString& k : typist.ran) ran << plain(k);
    for (const QString& k : known) {
        if (seen.contains(k) || !ran.contains(k)) continue;
        ADD_FAILURE() << "known answer no longer seen (remove it from known_answers.txt): " << where << k.toStdString();
    }
    for (const kvbadinput::Finding& f : typist.findings) {
        if (known.contains(plain(f.key()))) {
            std::cout << "known (listed in known_answers.txt, not failing): " << where << f.line().toStdString() << '\n';
            continue;
        }
        ADD_FAILURE() << where << f.line().toStdString();
    }
    // The mark-up, where the program offers it, is stored and read back in each pass.
    if (!typist.fields.filter(QStringLiteral(" Frm_MarkUp | Edit1")).isEmpty()) {
        EXPECT_FALSE(typist.stored.filter(QStringLiteral("Frm_MarkUp | Edit1")).isEmpty()) << where << "the mark-up was not stored and read back";
    }
    // Where the sweep reaches a coil form, its extreme duties are calculated.
    static const QRegularExpression coilForm(QStringLiteral(" Frm_(detail|HRzBA)_batteries \\| "));
    if (!typist.fields.filter(coilForm).isEmpty()) {
        EXPECT_FALSE(typist.extremes.isEmpty()) << where << "the coil form's extreme duties were not calculated";
    }
    // The plate units' external coil: its four applications reached from the coil panel.
    if (t.key == QLatin1String("PARIODV") || t.key == QLatin1String("VENTRAHSGT")) {
        for (const char* application : {"heating", "cooling", "condensing", "evaporating"})
            EXPECT_TRUE(typist.coilApplications.contains(QStringLiteral("QDialog Frm_HRzBA_batteries | ") + QString::fromLatin1(application)))
                << where << "the external coil form's " << application << " application was not calculated";
    }
    // In each application a coil form offered: its largest and smallest airflow and the highest
    // and lowest of its air and fluid inlet temperatures.
    for (const QString& offered : typist.coilApplications) {
        const qsizetype bar = offered.lastIndexOf(QStringLiteral(" | "));
        const QString form = offered.left(bar), application = offered.mid(bar + 3);
        const QStringList of = typist.extremes.filter(form + QStringLiteral(" | ")).filter(QStringLiteral(", ") + application + u' ');
        for (const char* kase : {"largest airflow", "smallest airflow", "highest air inlet", "lowest air inlet", "highest fluid inlet",
                                 "lowest fluid inlet"})
            EXPECT_FALSE(of.filter(QStringLiteral(": ") + QString::fromLatin1(kase) + QStringLiteral(", ")).isEmpty())
                << where << offered.toStdString() << ": the " << kase << " was not calculated";
    }
    // Where the sweep reaches a fan-unit duty (the start form's, or a list's own), its extremes
    // are calculated and the candidate list read at each.
    static const QRegularExpression fanDuty(QStringLiteral(" (Frm_Menu \\| .*wwEdit2|Frm_Choix_[A-Z]+ \\| PanelDuty/Edit2)$"));
    for (const QString& form : {QStringLiteral("Frm_Menu"), QStringLiteral("Frm_Choix_")}) {
        const bool reached = !typist.fields.filter(fanDuty).filter(QStringLiteral(" ") + form).isEmpty();
        if (reached) {
            EXPECT_GE(typist.extremes.filter(QRegularExpression(QStringLiteral(" %1[A-Z]* \\| (wwEdit|Edit)[12].*candidate").arg(form))).size(), 4)
                << where << "the fan-unit duty's extremes of " << form.toStdString() << " were not calculated";
        }
    }
    // Where the sweep reaches the fan form, its external pressure's extremes are calculated.
    if (!typist.fields.filter(QStringLiteral(" Frm_Detail_ZEK | EditPDCExterne")).isEmpty()) {
        EXPECT_EQ(typist.extremes.filter(QStringLiteral(" Frm_Detail_ZEK | EditPDCExterne: ")).size(), 2)
            << where << "the fan form's extreme pressures were not calculated";
    }
    std::cout << typist.extremes.size() << " extreme duties calculated:\n  " << typist.extremes.join(QStringLiteral("\n  ")).toStdString() << '\n';
    std::cout << typist.stored.size() << " values stored and read back:\n  " << typist.stored.join(QStringLiteral("\n  ")).toStdString() << '\n';
    std::cout << typist.fields.size() << " typed fields:\n  " << typist.fields.join(QStringLiteral("\n  ")).toStdString() << '\n';
    std::cout << typist.messages.size() << " messages answered while typing:\n  " << typist.messages.join(QStringLiteral("\n  ")).toStdString() << '\n';
    std::cout << r.messages.size() << " messages on the sweep's way:\n  " << r.messages.join(QStringLiteral("\n  ")).toStdString() << '\n';
}

std::string languageName(const ::testing::TestParamInfo<kvlayout::Language>& i) {
    return "language" + std::to_string(i.param.id);
}

INSTANTIATE_TEST_SUITE_P(Languages, BadInput, ::testing::ValuesIn(kvlayout::languagesWithTexts()), languageName);

} // namespace

int main(int argc, char** argv) {
    theTarget() = kvlayout::KV_BADINPUT_TARGET();
    return kvsuite::suiteMain(argc, argv);
}
