// The drawing of the PARIO DV configuration form: hover, hints and picture loads, and what a
// click on each zone opens, with the program's data module on the sample catalogue.

#include "ParioDrawing.h"

#include <DetailForms.h>
#include <KvControls.h>
#include <KvHideWhile.h>
#include <KvTestTree.h>
#include <ParioDvProfile.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace pario;

namespace {

struct Duty : kv::DutyInputs {
    QString supply = QStringLiteral("1000"), extract = QStringLiteral("950");
    QString dutyText(int i) const override { return i == 1 ? supply : i == 4 ? extract : QStringLiteral("0"); }
};

// A configuration form stand-in: the drawing, its end view and the option state.
struct Env {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    Duty duty;
    QDialog form;
    QLabel* image0 = new QLabel(&form);
    QWidget* panel = new QWidget(&form);
    QLabel* image1 = new QLabel(panel);
    int mounting = 0, preheat = 0, postheat = 0;
    float echelle = 1.0f;
    int pathRuns = 0, lookups = 0;
    QList<int> fanTags;
    std::function<void(int tag)> fanForm;
    std::unique_ptr<ParioDrawing> drawing;
    QStringList opened; // class names of the dialogs run modally

    explicit Env(const QString& modele)
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
        dm->S.ModeleHR = modele;
        dm->S.Duty = &duty;
        QDir().mkpath(tree.programDir + "Drawings");
        panel->hide();
        DrawingContext c;
        c.echelle = [this] { return echelle; };
        c.mountingItem = [this] { return mounting; };
        c.preheatItem = [this] { return preheat; };
        c.postheatItem = [this] { return postheat; };
        c.preheatCaption = [] { return QStringLiteral("Pre-heating"); };
        c.postheatCaption = [] { return QStringLiteral("Post-heating"); };
        c.drawingNumber = [] { return 10; };
        c.zoneDrawing = [this](int nodessin, int zone) {
            ++lookups;
            return QStringLiteral("Z_%1_%2").arg(nodessin).arg(zone);
        };
        c.computePaths = [this] { ++pathRuns; };
        c.openFanForm = [this](int tag) {
            fanTags << tag;
            if (fanForm)
                fanForm(tag);
        };
        drawing = std::make_unique<ParioDrawing>(*dm, &form, image0, panel, image1, c);
        kv::ui::execHook() = [this](QDialog& d) {
            QString what = d.objectName();
            if (auto* f = dynamic_cast<kv::TFrm_detail_filtre*>(&d))
                what += QStringLiteral(" tag %1").arg(f->Tag);
            if (auto* k = dynamic_cast<kv::TFrm_detail_KWin*>(&d))
                what += QStringLiteral(" %1 %2 %3").arg(k->windowTitle(), k->Label2a->text(), k->Label8->text());
            if (dynamic_cast<kv::TFrm_detail_KWout*>(&d))
                what += QStringLiteral(" (post)");
            opened << what;
            return 0;
        };
    }
    ~Env()
    {
        kv::ui::execHook() = {};
    }
    void picture(const QString& name)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(tree.programDir + "Drawings/" + name + ".png");
    }
    void click(int zone)
    {
        drawing->NumZone = zone;
        drawing->Image0Click();
    }
};

TEST(ParioDrawing, HoverSetsZoneHintAndLoadsOnlyOnAZoneChange)
{
    Env e(QStringLiteral("600 GT R"));
    for (int z : {0, 3, 5})
        e.picture(QStringLiteral("Z_10_%1").arg(z));
    e.drawing->Image0MouseMove(300, 300); // zone 5
    EXPECT_EQ(e.drawing->NumZone, 5);
    EXPECT_EQ(e.drawing->hover().edit()->text(), "5");
    EXPECT_EQ(e.image0->toolTip(), e.dm->Text("txt9310"));
    EXPECT_TRUE(e.drawing->zonePicture().endsWith("Z_10_5.png"));
    EXPECT_EQ(e.lookups, 1);
    e.drawing->Image0MouseMove(310, 330); // zone 5 again: nothing loaded
    EXPECT_EQ(e.lookups, 1);
    e.drawing->Image0MouseMove(200, 200); // zone 3, loaded once
    EXPECT_EQ(e.drawing->NumZone, 3);
    EXPECT_TRUE(e.drawing->zonePicture().endsWith("Z_10_3.png"));
    EXPECT_EQ(e.lookups, 2);
    e.drawing->Image0MouseMove(210, 210);
    e.drawing->Image0MouseMove(300, 300); // back to 5: the cached picture
    EXPECT_EQ(e.lookups, 2);
    EXPECT_TRUE(e.drawing->zonePicture().endsWith("Z_10_5.png"));
    e.drawing->Image0MouseMove(5, 5);     // no zone: the plain drawing
    EXPECT_EQ(e.image0->toolTip(), "");
    EXPECT_TRUE(e.drawing->zonePicture().endsWith("Z_10_0.png"));
    e.drawing->Image0MouseMove(530, 150); // zone 8 has no picture: the drawing stays
    EXPECT_EQ(e.drawing->NumZone, 8);
    EXPECT_TRUE(e.drawing->zonePicture().endsWith("Z_10_0.png"));
    EXPECT_EQ(e.drawing->pictures().loads(), 4);
}

TEST(ParioDrawing, HandsExchangeTheZonesAndTheirHints)
{
    Env r(QStringLiteral("600 GT R"));
    Env l(QStringLiteral("600 GT L"));
    r.drawing->Image0MouseMove(200, 200);
    l.drawing->Image0MouseMove(200, 200);
    EXPECT_EQ(r.drawing->NumZone, 3);
    EXPECT_EQ(l.drawing->NumZone, 6);
    EXPECT_EQ(r.image0->toolTip(), r.dm->Text("txt0355"));
    EXPECT_EQ(l.image0->toolTip(), l.dm->Text("txt0466"));
}

TEST(ParioDrawing, ScaleAndHeaterHints)
{
    Env e(QStringLiteral("450 GT R"));
    e.echelle = 1.2f;
    e.drawing->Image0MouseMove(120, 263);
    EXPECT_EQ(e.drawing->NumZone, 1);
    EXPECT_EQ(e.image0->toolTip(), e.dm->Text("txt0348"));
    e.mounting = 1;
    e.drawing->Image0MouseMove(120, 262);
    EXPECT_EQ(e.image0->toolTip(), e.dm->Text("txt0352")); // outdoor: the first end's own text
    e.drawing->Image0MouseMove(121, 263);
    EXPECT_EQ(e.drawing->NumZone, 0);

    Env t(QStringLiteral("300T R"));
    t.drawing->Image0MouseMove(230, 40);
    EXPECT_EQ(t.drawing->NumZone, 14);
    EXPECT_EQ(t.image0->toolTip(), "");
    EXPECT_EQ(t.lookups, 1); // the loader looks up the drawing of zone 14
    t.preheat = 1;
    t.drawing->Image0MouseMove(231, 40);
    EXPECT_EQ(t.image0->toolTip(), t.dm->Text("txt0534") + " (" + t.dm->Text("txt0532") + ")");
    EXPECT_EQ(t.lookups, 1);
}

TEST(ParioDrawing, FanZonesOpenTheFanFormOfTheirPath)
{
    Env e(QStringLiteral("450 GT R"));
    e.click(6);
    e.click(3);
    e.click(4);
    EXPECT_EQ(e.fanTags, QList<int>({6, 3}));
    EXPECT_EQ(e.pathRuns, 3); // the paths are computed before every form
}

TEST(ParioDrawing, OtherZonesOpenTheirForms)
{
    Env e(QStringLiteral("300T R"));
    e.click(0);
    EXPECT_EQ(e.pathRuns, 1); // only the paths
    EXPECT_TRUE(e.opened.isEmpty());
    e.click(14);              // pre-heater none: nothing opens
    e.click(15);
    EXPECT_TRUE(e.opened.isEmpty());
    e.click(4);
    e.click(7);
    e.preheat = 1;
    e.postheat = 1;
    e.dm->S.MySING[kv::iSingKWin].debit = 1000;
    e.dm->S.MySING[kv::iSingKWin].kw = 2.5f;
    e.dm->S.MySING[kv::iSingKWout].debit = 800;
    e.dm->S.MySING[kv::iSingKWout].kw = 1.0f;
    e.click(14);
    e.click(15);
    EXPECT_EQ(e.opened, QStringList({"Frm_detail_filtre tag 4", "Frm_detail_filtre tag 7",
                                     "Frm_detail_KWin Pre-heating 1000 ( 2,5 kW )",
                                     "Frm_detail_KWout Post-heating 800 ( 1,0 kW ) (post)"}));
    e.click(5);
    EXPECT_EQ(e.opened.value(4), "Frm_detail_HR");
    EXPECT_EQ(e.pathRuns, 8);
}

TEST(ParioDrawing, SideViews)
{
    struct Case { const char* m; int zone; const char* file; };
    const Case cases[] = {
        {"300T L", 9, nullptr},                    // "Inconnu": nothing opens
        {"300T L", 1, "300T L_t"},
        {"450T GT L", 9, "450T GT L_t"},
        {"600 GT R", 10, "600 GT R_g"},
        {"600 GT R", 2, "600 GT R_d"},
    };
    for (const Case& c : cases) {
        Env e(QString::fromLatin1(c.m));
        e.form.show();
        for (const char* f : {"300T L_t", "300T L_g", "Inconnu", "450T GT L_t", "600 GT R_g", "600 GT R_d"})
            e.picture(QString::fromLatin1(f));
        e.click(c.zone);
        EXPECT_EQ(e.panel->isVisible(), c.file != nullptr) << c.m << " " << c.zone;
        if (c.file) {
            EXPECT_TRUE(e.drawing->sideView().endsWith(QString::fromLatin1(c.file) + ".png"));
            EXPECT_FALSE(e.image1->pixmap().isNull());
            e.drawing->Image1Click();
            EXPECT_FALSE(e.panel->isVisible());
        }
    }
    // A side view whose file is missing leaves the panel hidden.
    Env m(QStringLiteral("800 GT R"));
    m.form.show();
    m.click(8);
    EXPECT_FALSE(m.panel->isVisible());
}

// The real loops: the configuration form runs exec(); a click on zone 6 hides it while the fan
// form runs its own exec(); closing the fan form brings the configuration form back in its loop.
TEST(ParioDrawing, FanFormOverTheRunningConfigurationForm)
{
    Env e(QStringLiteral("600 GT R"));
    kv::ui::execHook() = {};
    bool fanRan = false, formHidden = false, formBack = false;
    e.fanForm = [&](int) {
        QWidget* parent = &e.form;
        kv::ui::hideWhile(parent, [&] {
        QDialog fan;
        fan.setObjectName(QStringLiteral("Frm_Detail_ZEK"));
        QTimer::singleShot(50, [&] {
            formHidden = !parent->isVisible();
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                w->reject();
        });
        fan.exec();
        fanRan = true;
        });
    };
    QTimer::singleShot(0, [&] {
        e.drawing->Image0MouseMove(450, 200); // zone 6
        e.drawing->Image0Click();
        QTimer::singleShot(50, [&] {
            formBack = e.form.isVisible() && QApplication::activeModalWidget() == &e.form;
            e.form.accept();
        });
    });
    const int r = e.form.exec();
    EXPECT_TRUE(fanRan);
    EXPECT_TRUE(formHidden);
    EXPECT_TRUE(formBack);
    EXPECT_EQ(r, int(QDialog::Accepted));
}

} // namespace

