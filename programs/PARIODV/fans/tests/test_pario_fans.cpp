// PARIO DV's fan forms on the sample catalogue: every model's fan through its form (the
// library form through the fan selection library), shown and unseen.
#include "ParioFans.h"

#include "../../ParioDvProfile.h"

#include <KvControls.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <Src_DM1.h>
#include <ParioSeams.h>
#include <ParioState.h>
#include <fanform/Src_Detail_ZEK.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// A program run on the sample databases, with the messages collected instead of shown. `tree` is
// declared before `dm`, so the data module is destroyed before its folders. The message hook is
// global: only one Pario may live at a time, and the destructor takes the hook away because it
// captures `this`.
struct Pario {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<TDM1> dm;
    QStringList messages;
    explicit Pario(bool withFanData = true)
    {
        tree.buildSampleDatabases();
        if (withFanData)
            QFile::copy(QStringLiteral(KV_FAN_DATA), tree.programDir + QStringLiteral("FanSelectionData.xml"));
        dm = std::make_unique<TDM1>(parioDvProfile(), StartEnvironment{tree.programDir, tree.appData});
        // Set before DataModuleCreate, so that messages given during start-up are swallowed too.
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
        // No exchanger rating runs in these tests, so the values that LibraryAir reads are put in
        // by hand: the pressure, then 18.5 for the supply path (tag 6) and 20.0 for the extract
        // path.
        dm->S.GSOut[1] = 1013;
        dm->S.GSOut[13] = 18.5;
        dm->S.GSOut[26] = 20.0;
        ui::messageHook() = [this](QWidget*, const QString& t) { messages << t; };
    }
    ~Pario() { ui::messageHook() = nullptr; }
    // Lists the MODELE column in table order, and closes the table again for the code that uses it
    // next.
    QStringList models()
    {
        QStringList m;
        db::Table& hr = *dm->TblHR1;
        hr.open();
        for (hr.first(); !hr.eof(); hr.next())
            m << hr.asString(QStringLiteral("MODELE"));
        hr.close();
        return m;
    }
};

} // namespace

TEST(ParioFans, TheTwelveLibraryModels)
{
    EXPECT_TRUE(pario::UsesLibraryFanForm(QStringLiteral("450 BE R OUT")));
    EXPECT_TRUE(pario::UsesLibraryFanForm(QStringLiteral("300T L")));
    EXPECT_FALSE(pario::UsesLibraryFanForm(QStringLiteral("450 GT R")));
    EXPECT_FALSE(pario::UsesLibraryFanForm(QStringLiteral("450t r")));
    // Label44 of the library form leaves out the internal component's drop
    const pario::FanPathDuty d{6, QStringLiteral("600"), 180.4, 37.6};
    // 180.4 less 37.6 is 142.8, shown as 143; the catalogue model keeps the whole 180.4, shown as
    // 180.
    EXPECT_EQ(pario::InternalDropText(QStringLiteral("300T R"), d), QStringLiteral("143"));
    EXPECT_EQ(pario::InternalDropText(QStringLiteral("600 GT R"), d), QStringLiteral("180"));
}

TEST(ParioFans, EveryModelsFansWorkUnseen)
{
    Pario p;
    const QStringList models = p.models();
    ASSERT_EQ(models.size(), 30);
    int library = 0;
    for (const QString& m : models) {
        for (int tag : {3, 6}) {
            SCOPED_TRACE((m + QStringLiteral(" tag %1").arg(tag)).toStdString());
            // A new hand-over for each run, so a chosen flag can't come from the model or path
            // before it.
            FanHandOver st;
            const pario::FanPathDuty duty{tag, QStringLiteral("600"), 150, 37};
            const FanFormEvaluation e = pario::RunFanFormUnseen(*p.dm, st, m, duty);
            ASSERT_TRUE(e.feasible) << e.failureKey.toStdString();
            EXPECT_TRUE(e.soundOk);
            const bool chosen = tag == 6 ? st.VentiloPulsionChoisi : st.VentiloExtractionChoisi;
            EXPECT_TRUE(chosen);
            const MyFan& f = tag == 6 ? st.FanPulsion : st.FanExtraction;
            EXPECT_GT(strToFloatDef(f.KWFan, 0), 0);
            EXPECT_FALSE(f.dbL63.isEmpty());
            if (pario::UsesLibraryFanForm(m)) {
                ++library;
                EXPECT_TRUE(e.library.ok);
                EXPECT_EQ(e.eval.donnees.cosphi, QStringLiteral("100"));
            }
        }
    }
    // Twelve library models with two paths each.
    EXPECT_EQ(library, 24);
    // The unseen run must not raise a message, since the documents call it with no form on the
    // screen.
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join(QLatin1Char('|')).toStdString();
}

TEST(ParioFans, LibraryFormOpensModallyAndHandsTheFanBack)
{
    Pario p;
    FanHandOver st;
    bool seen = false;
    // OpenFanForm blocks in its modal loop, so the checks are queued first and run once that loop
    // turns. An ASSERT inside the lambda leaves only the lambda, hence the `seen` flag checked
    // afterwards.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFrm_Detail_ZEKEBM*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        seen = true;
        EXPECT_EQ(f->windowTitle(), p.dm->Text(QStringLiteral("txt0466")));
        EXPECT_TRUE(f->feasible());
        EXPECT_NE(f->Label14->text(), QStringLiteral("0"));
        EXPECT_FALSE(f->StringGrid2->cell(0, 0).isEmpty());
        EXPECT_TRUE(f->BitBtnWithColor1->isHidden());
        // This button closes the form with the fan chosen, which makes OpenFanForm return true.
        f->BitBtnWithColor2->click();
    });
    EXPECT_TRUE(pario::OpenFanForm(*p.dm, st, nullptr, QStringLiteral("450 BE R"),
                                   pario::FanPathDuty{6, QStringLiteral("700"), 160, 36}));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(st.VentiloPulsionChoisi);
    EXPECT_FALSE(st.FanPulsion.dbA63.isEmpty());
}

TEST(ParioFans, CatalogueFormOpensModally)
{
    Pario p;
    FanHandOver st;
    bool seen = false;
    // Queued before the modal call, as in the library form's test; tag 3 leads to the extract
    // caption and the extract flag.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFrm_Detail_ZEK*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        seen = true;
        EXPECT_FALSE(f->isLibraryForm());
        EXPECT_EQ(f->windowTitle(), p.dm->Text(QStringLiteral("txt0355")));
        EXPECT_TRUE(f->feasible());
        f->BitBtnWithColor2->click();
    });
    EXPECT_TRUE(pario::OpenFanForm(*p.dm, st, nullptr, QStringLiteral("800 GT L"),
                                   pario::FanPathDuty{3, QStringLiteral("900"), 200, 40}));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(st.VentiloExtractionChoisi);
}

TEST(ParioFans, WithoutTheFanDataTheLibraryFormSaysSo)
{
    Pario p(false);
    FanHandOver st;
    const FanFormEvaluation e =
        pario::RunFanFormUnseen(*p.dm, st, QStringLiteral("300T R"), pario::FanPathDuty{6, QStringLiteral("600"), 150, 37});
    // A missing data file is an ordinary infeasible result with a non-zero folder result, and the
    // chosen flag keeps its initial false.
    EXPECT_FALSE(e.feasible);
    EXPECT_NE(e.library.folderResult, 0);
    EXPECT_FALSE(st.VentiloPulsionChoisi);
}

// The configuration form's seam: the program's records and flags in and out of the form.
TEST(ParioFans, SeamOpensTheFormOnTheProgramsRecords)
{
    Pario p;
    p.dm->S.ModeleHR = QStringLiteral("400T L");
    // A reference to the program's own state, so the checks after the form has closed read what
    // was stored back.
    pario::ParioState& ps = pario::StateOf(*p.dm);
    // Reaches the library through the air input only. Label44 still shows the request's "120",
    // because the request's text is not reduced a second time.
    ps.sing.SingAirVicieINTERNE.PDC = 36.5f;
    // The stored external pressure of the extract path: the form must show it, put it in the fan's
    // record and leave it stored.
    p.dm->S.MyPDCExt.PDCExtE = QStringLiteral("50");
    pario::FanFormRequest r;
    r.tag = 3;
    r.captionKey = QStringLiteral("txt0355");
    r.libraryForm = true;
    r.airflow = QStringLiteral("650");
    r.internalPdc = QStringLiteral("120");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFrm_Detail_ZEKEBM*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        seen = true;
        EXPECT_EQ(f->EditPDCExterne->text(), QStringLiteral("50"));
        EXPECT_EQ(f->Label44->text(), QStringLiteral("120"));
        QTimer::singleShot(400, [f] { f->BitBtnWithColor2->click(); }); // after the edit's timer
    });
    pario::OpenFanFormOfRequest(nullptr, *p.dm, r);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ps.FanExtractionChoisi);
    EXPECT_FALSE(ps.FanPulsionChoisi);
    EXPECT_EQ(ps.FanExtraction.PstatExtFan, QStringLiteral("50"));
    EXPECT_EQ(p.dm->S.MyPDCExt.PDCExtE, QStringLiteral("50"));
    EXPECT_FALSE(ps.FanExtraction.dbL63.isEmpty());
}

TEST(ParioFans, RequestOfAPath)
{
    // 650 m3/h divided by 3.6 is 180.6, so 181 l/s; 150.4 less 37.5 is 112.9, so 113.
    const pario::FanFormRequest lib = pario::FanFormRequestFor(QStringLiteral("450 R"), 3, QStringLiteral("650"), 150.4, 37.5);
    EXPECT_TRUE(lib.libraryForm);
    EXPECT_EQ(lib.captionKey, QStringLiteral("txt0355"));
    EXPECT_EQ(lib.airflowLS, QStringLiteral("181"));
    EXPECT_EQ(lib.internalPdc, QStringLiteral("113"));
    // 1000 m3/h gives 277.8, so 278 l/s; the catalogue form keeps the whole drop of 150.4, shown
    // as 150.
    const pario::FanFormRequest cat = pario::FanFormRequestFor(QStringLiteral("450 GT R"), 6, QStringLiteral("1000"), 150.4, 37.5);
    EXPECT_FALSE(cat.libraryForm);
    EXPECT_EQ(cat.captionKey, QStringLiteral("txt0466"));
    EXPECT_EQ(cat.airflowLS, QStringLiteral("278"));
    EXPECT_EQ(cat.internalPdc, QStringLiteral("150"));
}

// The catalogue form's plan button shows the fan's plan with the form hidden; the help button
// opens the help form; the library form has no plan button.
TEST(ParioFans, PlanAndHelpButtonsOfTheFanForm)
{
    Pario p;
    p.dm->S.ModeleHR = QStringLiteral("800 GT L");
    QString plan;
    bool hiddenMeanwhile = false;
    QList<kv::SettingsForm> settings;
    // The seams are shared by the whole process and this lambda captures locals by reference, so
    // both are emptied again once the form has closed.
    pario::Seams().openPlan = [&](QWidget* owner, kv::TDM1&, const QString& name) {
        plan = name;
        hiddenMeanwhile = owner && !owner->isVisible();
    };
    pario::Seams().openSettingsForm = [&](QWidget*, kv::TDM1&, kv::SettingsForm f) { settings << f; };
    QString fanId;
    // The plan button returns only after the seam has run, so the form can be checked as visible
    // again before the help and closing buttons are clicked.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TFrm_Detail_ZEK*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        fanId = f->DonneesVentilo().idventilo;
        f->BitBtnWithColor1->click();
        EXPECT_TRUE(f->isVisible()); // shown again
        f->BitBtnWithColor5->click();
        f->BitBtnWithColor2->click();
    });
    pario::OpenFanFormOfRequest(nullptr, *p.dm, pario::FanFormRequestFor(p.dm->S.ModeleHR, 6, QStringLiteral("900"), 200, 40));
    pario::Seams().openPlan = nullptr;
    pario::Seams().openSettingsForm = nullptr;
    EXPECT_FALSE(fanId.isEmpty());
    EXPECT_EQ(plan, fanId);
    EXPECT_TRUE(hiddenMeanwhile);
    // Exactly one opening, and of the help form.
    EXPECT_EQ(settings, QList<kv::SettingsForm>{kv::SettingsForm::HelpUnit});
}

// The documents' pass: the form's work unseen on the program's records, as its closing leaves them.
TEST(ParioFans, UnseenRunOfARequestWritesTheProgramsRecords)
{
    Pario p;
    // One library model and one catalogue model, on the same data module.
    for (const char* model : {"450 R", "800 GT L"}) {
        SCOPED_TRACE(model);
        p.dm->S.ModeleHR = QString::fromLatin1(model);
        pario::ParioState& ps = pario::StateOf(*p.dm);
        // Record and flag are reset because the second model would otherwise pass on what the
        // first one left.
        ps.FanPulsion = MyFan{};
        ps.FanPulsionChoisi = false;
        ps.sing.SingAirNeufINTERNE.PDC = 37.0f;
        p.dm->S.MyPDCExt.PDCExtP = QStringLiteral("40");
        const pario::FanFormRequest r = pario::FanFormRequestFor(p.dm->S.ModeleHR, 6, QStringLiteral("600"), 150, 37);
        const FanFormEvaluation e = pario::RunFanFormOfRequestUnseen(*p.dm, r);
        ASSERT_TRUE(e.feasible) << e.failureKey.toStdString();
        // The library calculates for the library form alone.
        EXPECT_EQ(e.library.calculated, r.libraryForm);
        EXPECT_TRUE(ps.FanPulsionChoisi);
        EXPECT_FALSE(ps.FanExtractionChoisi);
        EXPECT_EQ(ps.FanPulsion.PstatExtFan, QStringLiteral("40"));
        // 150 less 37 gives "113" for the 450 R, while the 800 GT L keeps "150".
        EXPECT_EQ(ps.FanPulsion.PstatIntFan, r.internalPdc);
        EXPECT_GT(strToFloatDef(ps.FanPulsion.KWFan, 0), 0);
        // The work record must end up equal to the fan of the path just run.
        EXPECT_EQ(ps.FanCourant, ps.FanPulsion);
    }
    // An unreachable duty leaves the fan unchosen and its record empty.
    const FanFormEvaluation none =
        pario::RunFanFormOfRequestUnseen(*p.dm, pario::FanFormRequestFor(p.dm->S.ModeleHR, 6, QStringLiteral("90000"), 150, 37));
    EXPECT_FALSE(none.feasible);
    // The loop left this flag set and the record filled, so the failed run must have cleared both
    // in the program's records, not merely left them alone.
    EXPECT_FALSE(pario::StateOf(*p.dm).FanPulsionChoisi);
    EXPECT_EQ(pario::StateOf(*p.dm).FanPulsion, MyFan{});
}

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin when constructed, so the variable must be set before
    // it. A value from the environment wins, which lets the forms be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
