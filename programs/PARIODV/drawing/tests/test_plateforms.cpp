// The plate-exchanger forms that PARIO DV takes over: the external coil form keeps its values
// in the program's own section and takes its inlet air from the model's own exchanger rating.

#include <KvControls.h>
#include <KvTestTree.h>
#include <ParioDvProfile.h>
#include <Src_DM1.h>
#include <ExchangerForm.h>
#include <Src_HRzBA_batteries.h>

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

const char* kPario = "PARIO DV Serie\\DefaultValues";
const char* kHsgt = "VENTRA HS GT Serie\\DefaultValues";

struct CoilEnv {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    QString edit4, edit5, edit6, coil;
    QString typeEdit6; // typed into the heating fluid inlet before closing (empty: nothing)
    explicit CoilEnv(const QString& modele)
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
        dm->S.ModeleHR = modele;
        // The standard plate and the K plate rate the same duty to different supply states.
        auto plate = [](double t, double rh) {
            return [t, rh](double*, double* out) {
                for (int k = 0; k < 37; ++k)
                    out[k] = k;
                out[0] = 0;
                out[13] = t;
                out[14] = rh;
            };
        };
        dm->GS_CALCULATION = plate(15.04, 41.06);
        dm->GS_K_CALCULATION = plate(18.46, 35.04);
        kv::ui::execHook() = [this](QDialog& d) {
            d.show();
            QApplication::processEvents();
            if (auto* f = dynamic_cast<kv::TFrm_HRzBA_batteries*>(&d)) {
                edit4 = f->Edit4->text();
                edit5 = f->Edit5->text();
                edit6 = f->Edit6->text();
                coil = f->lookupValue();
                if (!typeEdit6.isEmpty())
                    f->Edit6->setText(typeEdit6);
            }
            if (d.isVisible())
                d.close();
            return 0;
        };
    }
    ~CoilEnv() { kv::ui::execHook() = {}; }
    void open(int applicationItem)
    {
        edit4.clear();
        edit5.clear();
        edit6.clear();
        kv::OpenExternalCoilForm(nullptr, *dm, applicationItem);
    }
};

TEST(ParioCoilForm, InletAirFromTheModelsOwnPlate)
{
    struct Case { const char* m; const char* t; const char* rh; };
    for (const Case& c : {Case{"300T R", "18,5", "35,0"}, Case{"400T L", "18,5", "35,0"},
                          Case{"450 GT R", "15,0", "41,1"}}) {
        CoilEnv e(QString::fromLatin1(c.m));
        e.dm->CalculGS("800", "-10", "90", "750", "22", "50");
        ASSERT_FALSE(e.dm->S.GSOutNotCalculated) << c.m;
        e.open(0);
        EXPECT_EQ(e.edit4, c.t) << c.m;
        EXPECT_EQ(e.edit5, c.rh) << c.m;
    }
    // Without a rating the inlet stays empty.
    CoilEnv none(QStringLiteral("300T R"));
    none.open(0);
    EXPECT_EQ(none.edit4, "");
}

TEST(ParioCoilForm, DefaultsStayApartFromThePlateExchangerPrograms)
{
    CoilEnv e(QStringLiteral("600 GT R"));
    auto& s = e.dm->settings();
    // The data module leaves the two refrigerant temperatures to the form's own defaults.
    EXPECT_EQ(s.readString(kPario, "TFluidExternalCondensing"), "");
    EXPECT_EQ(s.readString(kPario, "TFluidExternalEvaporating"), "");
    e.open(3);
    EXPECT_EQ(e.edit6, "40");
    e.open(4);
    EXPECT_EQ(e.edit6, "5");

    s.writeString(kHsgt, "TFluidInExternalHeating", "70");
    e.typeEdit6 = QStringLiteral("75");
    e.open(0);
    EXPECT_EQ(s.readString(kPario, "TFluidInExternalHeating"), "75");
    EXPECT_EQ(s.readString(kHsgt, "TFluidInExternalHeating"), "70");
    e.typeEdit6.clear();
    e.open(0);
    EXPECT_EQ(e.edit6, "75"); // found again the next time
    s.writeString(kHsgt, "TFluidInExternalHeating", "65");
    e.open(0);
    EXPECT_EQ(e.edit6, "75");
}

// Every model's coil base has its 2-row, 4-row and direct-expansion coils in the catalogue.
TEST(ParioCoilForm, CatalogueCoilsOfTheModelsBase)
{
    struct Case { const char* m; int item; const char* coil; };
    for (const Case& c : {Case{"600 GT R", 0, "BAP600-2"}, Case{"600 GT R", 1, "BAP600-4"},
                          Case{"300T L", 3, "BAP300-4DX"}, Case{"1000 GT R OUT", 4, "BAP1000-4DX"}}) {
        CoilEnv e(QString::fromLatin1(c.m));
        e.open(c.item);
        EXPECT_EQ(e.coil, c.coil) << c.m << " " << c.item;
    }
}

// The exchanger form's pressure lives in the program's own initial values.
TEST(ParioExchangerForm, PressureInTheProgramsOwnSection)
{
    CoilEnv e(QStringLiteral("600 GT R"));
    auto& s = e.dm->settings();
    s.writeString("PARIO DV Serie\\InitialValues", "Patm", "950");
    s.writeString("VENTRA HS GT Serie\\InitialValues", "Patm", "1000");
    QString shown, state;
    kv::ui::execHook() = [&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto& f = dynamic_cast<kv::TFrm_detail_HR&>(d);
        shown = f.EditPatm->text();
        state = f.LabelEtat->isVisible() ? f.LabelEtat->text() : QString();
        f.EditPatm->setText(QStringLiteral("2000"));
        f.EditPatmExit();
        d.close();
        return 0;
    };
    QStringList messages;
    kv::ui::messageHook() = [&](QWidget*, const QString& t) { messages << t; };
    kv::TFrm_detail_HR f(*e.dm);
    kv::ui::ExecModal(f);
    kv::ui::messageHook() = nullptr;
    // the pressure put in place of the one typed is said
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("1100 mbar")) << messages.first().toStdString();
    EXPECT_EQ(shown, "950");
    EXPECT_EQ(state, e.dm->Text("txt9122")); // no rating for this duty: its message, no figures
    EXPECT_EQ(s.readString("PARIO DV Serie\\InitialValues", "Patm"), "1100");
    EXPECT_EQ(s.readString("VENTRA HS GT Serie\\InitialValues", "Patm"), "1000");
}

} // namespace
