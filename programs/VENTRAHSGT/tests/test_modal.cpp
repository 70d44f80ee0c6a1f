// The program's forms in their real modal loops, driven by timers as a user would drive them:
// the configuration form must still be running, with the user's choices, when a fan form, the
// fan plan, the offer chain or the coil form it opened has closed.

#include "FormsFixture.h"

#include <HsgtControls.h>
#include <HsgtProgram.h>
#include <HsgtSeams.h>
#include <HsgtZones.h>
#include <ProgramProfile.h>
#include <Src_DM1.h>
#include <Src_Detail_ZEK.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <KvUi.h>

#include <QMessageBox>
#include <Src_Options.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {

// One step of a user's session: when the modal form named `form` is on top (a form newly on
// top since the previous step), `act` runs on it from the form's own loop.
struct Step {
    QString form;
    std::function<void(QWidget*)> act;
    std::function<bool(QWidget*)> ready = {}; // e.g. a button enabled again
};

// Runs the steps from a polling timer; a step's action is posted so that forms it opens run
// their own loops while the polling goes on. A session stuck on a form fails and is unwound.
class Session {
public:
    explicit Session(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] { unwind(); });
        m_deadline.start(30000);
    }
    bool finished() const { return m_next == m_steps.size(); }
    QStringList seen; // the forms on top, in order, one entry per change
    QString failure;

private:
    void poll()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (top != m_top) {
            m_top = top;
            if (top)
                seen << top->objectName();
            m_changed = true;
        }
        if (m_last.isNull())
            m_changed = true; // the form of the last step is gone (a new one may take its address)
        if (!top || !m_changed || m_busy || finished())
            return;
        const Step& s = m_steps[m_next];
        if (top->objectName() != s.form || (s.ready && !s.ready(top)))
            return;
        m_changed = false;
        m_last = top;
        m_busy = true;
        ++m_next;
        QTimer::singleShot(0, top, [this, top, act = s.act] {
            m_busy = false;
            act(top);
        });
    }
    void unwind()
    {
        m_poll.stop();
        failure = QStringLiteral("stuck before step %1 with %2 on top")
                      .arg(m_next)
                      .arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName()
                                                             : QStringLiteral("no modal form"));
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->done(QDialog::Rejected);
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_poll, m_deadline;
    QPointer<QWidget> m_top, m_last;
    bool m_changed = true;
    bool m_busy = false;
};

// A point of a zone on the drawing of the model.
QPoint zonePoint(const QString& model, int zone)
{
    for (int y = 5; y < 465; y += 5)
        for (int x = 5; x < 720; x += 5)
            if (ZoneAt(model, x, y) == zone)
                return {x, y};
    ADD_FAILURE() << "no zone " << zone << " on " << model.toStdString();
    return {};
}

TFrm_Main* mainForm(QWidget* w) { return dynamic_cast<TFrm_Main*>(w); }

// The user's choices on the configuration form: Right hand, electric pre-heating (whose
// detail form the session closes).
void chooseRightAndPreheating(TFrm_Main* f)
{
    f->wwRadioGroupRL->clickItem(0);
    f->wwRadioGroup1->clickItem(1);
}

Step closePreheaterForm()
{
    return {"Frm_detail_KWin", [](QWidget* w) { w->close(); }};
}

bool fanFormIdle(QWidget* w)
{
    auto* z = dynamic_cast<TFrm_Detail_ZEK*>(w);
    return z && z->BitBtnWithColor2->isEnabled();
}

// The configuration form as the start form opens it, with the real loops of every form.
struct RealLoops : ::testing::Test {
    Env env;
    bool looping = false;
    void SetUp() override
    {
        execHook() = nullptr;
        kv::ProgramProfile profile;
        installProgramSeams(profile); // the real quotation and coil forms
        env.setDutyFor("1000 GT L");
    }
    void TearDown() override
    {
        Seams().openQuotation = nullptr;
        Seams().openCoilForm = nullptr;
    }
    // Runs the configuration form until it closes.
    void run(Session& s)
    {
        looping = true;
        OpenConfiguration(env.dm().tdm1(), nullptr);
        looping = false;
        EXPECT_TRUE(s.failure.isEmpty()) << s.failure.toStdString() << " after " << s.seen.join(", ").toStdString();
        EXPECT_TRUE(s.finished()) << s.seen.join(", ").toStdString();
    }
    void expectBackWithChoices(TFrm_Main* f)
    {
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        EXPECT_TRUE(looping);
        EXPECT_EQ(env.dm().ModeleHR(), "1000 GT R");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 0);
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        EXPECT_FALSE(f->StringGridDetail->cell(0, 0).isEmpty());
    }
};

} // namespace

TEST_F(RealLoops, FanZoneClosedLeavesTheConfigurationFormWithTheChoices)
{
    for (int zone : {ZoneSupplyFan, ZoneExtractFan}) {
        SCOPED_TRACE(zone);
        TFrm_Main* form = nullptr;
        bool hiddenWhileFan = false, backChecked = false;
        QString fanTitle;
        Session s({
            {"Frm_Main",
             [&](QWidget* w) {
                 form = mainForm(w);
                 chooseRightAndPreheating(form);
             }},
            closePreheaterForm(),
            {"Frm_Main",
             [&](QWidget*) {
                 const QPoint p = zonePoint(env.dm().ModeleHR(), zone);
                 test::mouseMove(form->Image0, p);
                 test::mouseClick(form->Image0, p);
             }},
            {"Frm_Detail_ZEK",
             [&](QWidget* w) {
                 hiddenWhileFan = !form->isVisible();
                 fanTitle = w->windowTitle();
                 QApplication::activeModalWidget()->close();
             },
             fanFormIdle},
            {"Frm_Main",
             [&](QWidget* w) {
                 backChecked = true;
                 expectBackWithChoices(form);
                 EXPECT_EQ(w, form);
                 EXPECT_TRUE(zone == ZoneSupplyFan ? env.st().VentiloPulsionChoisi : env.st().VentiloExtractionChoisi);
                 form->Menu1->click(); // the user leaves
             }},
        });
        run(s);
        EXPECT_TRUE(hiddenWhileFan);
        EXPECT_TRUE(backChecked);
        EXPECT_EQ(fanTitle, env.dm().Text(zone == ZoneSupplyFan ? "txt0466" : "txt0355"));
        EXPECT_EQ(s.seen, (QStringList{"Frm_Main", "Frm_detail_KWin", "Frm_Main", "Frm_Detail_ZEK", "Frm_Main"}))
            << s.seen.join(", ").toStdString();
    }
}

TEST_F(RealLoops, OfferChainEndsBackOnTheConfigurationForm)
{
    TFrm_Main* form = nullptr;
    QStringList fanTitles;
    bool hiddenWhileFans = true, shownWithOptions = false, shownWithQuotation = false, backChecked = false;
    auto closeFan = [&](QWidget* w) {
        hiddenWhileFans = hiddenWhileFans && !form->isVisible();
        fanTitles << w->windowTitle();
        QApplication::activeModalWidget()->close();
    };
    Session s({
        {"Frm_Main",
         [&](QWidget* w) {
             form = mainForm(w);
             chooseRightAndPreheating(form);
         }},
        closePreheaterForm(),
        {"Frm_Main", [&](QWidget*) { form->BitBtnWithColor1->click(); }},
        {"Frm_Detail_ZEK", closeFan, fanFormIdle},
        {"Frm_Detail_ZEK", closeFan, fanFormIdle},
        {"Frm_Options",
         [&](QWidget* w) {
             shownWithOptions = form->isVisible();
             dynamic_cast<TFrm_Options*>(w)->BitBtnWithColor1->click();
         }},
        {"Frm_Offert_a",
         [&](QWidget*) {
             shownWithQuotation = form->isVisible();
             QApplication::activeModalWidget()->close();
         }},
        {"Frm_Main",
         [&](QWidget*) {
             backChecked = true;
             expectBackWithChoices(form);
             EXPECT_TRUE(env.st().VentiloPulsionChoisi);
             EXPECT_TRUE(env.st().VentiloExtractionChoisi);
             EXPECT_TRUE(env.st().OptionsValidees);
             form->Menu1->click();
         }},
    });
    run(s);
    EXPECT_TRUE(backChecked);
    EXPECT_TRUE(hiddenWhileFans);
    EXPECT_TRUE(shownWithOptions);
    EXPECT_TRUE(shownWithQuotation);
    EXPECT_EQ(fanTitles, (QStringList{env.dm().Text("txt0466"), env.dm().Text("txt0355")}));
}

TEST_F(RealLoops, FanPlanClosedLeavesTheFanFormAndThenTheConfigurationForm)
{
    TFrm_Main* form = nullptr;
    TFrm_Detail_ZEK* fan = nullptr;
    QString airflow;
    bool bothHidden = false, fanBack = false, backChecked = false;
    Session s({
        {"Frm_Main",
         [&](QWidget* w) {
             form = mainForm(w);
             chooseRightAndPreheating(form);
         }},
        closePreheaterForm(),
        {"Frm_Main",
         [&](QWidget*) {
             const QPoint p = zonePoint(env.dm().ModeleHR(), ZoneSupplyFan);
             test::mouseMove(form->Image0, p);
             test::mouseClick(form->Image0, p);
         }},
        {"Frm_Detail_ZEK",
         [&](QWidget* w) {
             fan = dynamic_cast<TFrm_Detail_ZEK*>(w);
             airflow = fan->Label11->text();
             fan->BitBtnWithColor1->click();
         },
         fanFormIdle},
        {"Frm_Plan",
         [&](QWidget*) {
             bothHidden = !fan->isVisible() && !form->isVisible();
             QApplication::activeModalWidget()->close();
         }},
        {"Frm_Detail_ZEK",
         [&](QWidget* w) {
             // The same fan form, still open: it has not handed its fan back yet.
             fanBack = w == fan && fan->isVisible() && !env.st().VentiloPulsionChoisi;
             EXPECT_EQ(fan->Label11->text(), airflow);
             QApplication::activeModalWidget()->close();
         },
         fanFormIdle},
        {"Frm_Main",
         [&](QWidget*) {
             backChecked = true;
             expectBackWithChoices(form);
             EXPECT_TRUE(env.st().VentiloPulsionChoisi);
             form->Menu1->click();
         }},
    });
    run(s);
    EXPECT_TRUE(bothHidden);
    EXPECT_TRUE(fanBack);
    EXPECT_TRUE(backChecked);
    EXPECT_FALSE(airflow.isEmpty());
}

TEST_F(RealLoops, CoilFormClosedFromTheCoilPanelLeavesTheConfigurationForm)
{
    TFrm_Main* form = nullptr;
    bool shownWithCoilForm = false, backChecked = false;
    Session s({
        {"Frm_Main",
         [&](QWidget* w) {
             form = mainForm(w);
             chooseRightAndPreheating(form);
         }},
        closePreheaterForm(),
        {"Frm_Main",
         [&](QWidget*) {
             form->wwCheckBox1->click();
             EXPECT_TRUE(form->coilPanelInFront());
             form->wwRadioGroupBAC->clickItem(2);
             form->BitBtnWithColor5->click();
         }},
        {"Frm_HRzBA_batteries",
         [&](QWidget*) {
             shownWithCoilForm = form->isVisible();
             QApplication::activeModalWidget()->close(); // without a coil
         }},
        {"Frm_Main",
         [&](QWidget*) {
             backChecked = true;
             expectBackWithChoices(form);
             EXPECT_FALSE(form->wwCheckBox1->isChecked());
             EXPECT_FALSE(form->coilPanelInFront());
             EXPECT_TRUE(form->borderIcons());
             form->Menu1->click();
         }},
    });
    run(s);
    EXPECT_TRUE(shownWithCoilForm);
    EXPECT_TRUE(backChecked);
}

TEST_F(RealLoops, FromTheStartFormAFanAndTheOfferEndOnTheConfigurationFormThenBackOnTheStartForm)
{
    kv::TDM1& dm = env.dm().tdm1();
    // Message dialogs are answered and kept (the test tree has no start logo).
    QStringList dialogs;
    kv::ui::setDialogRunner([&](QMessageBox& box) {
        dialogs << box.text();
        return int(QMessageBox::Ok);
    });
    kv::TFrm_Menu start(dm);
    start.show();
    QApplication::processEvents();
    dialogs.clear();
    const_cast<kv::ProgramProfile&>(dm.profile()).openConfiguration = &OpenConfiguration;
    QWidget* size1000 = start.sizeButton("SpeedButton1000");
    ASSERT_NE(size1000, nullptr);
    start.SpeedButton1000MouseMove(size1000);
    ASSERT_TRUE(start.LabelRend1->isVisible()) << "no preview for the 1000 size";

    TFrm_Main* form = nullptr;
    bool startHidden = false, backAfterFan = false, backAfterOffer = false;
    auto closeFan = [](QWidget*) { QApplication::activeModalWidget()->close(); };
    auto back = [&] {
        return form->isVisible() && QApplication::activeModalWidget() == form && env.dm().ModeleHR() == "1000 GT R"
               && form->wwRadioGroupRL->itemIndex() == 0 && form->wwRadioGroup1->itemIndex() == 1;
    };
    Session s({
        {"Frm_Main",
         [&](QWidget* w) {
             form = mainForm(w);
             startHidden = !start.isVisible();
             chooseRightAndPreheating(form);
         }},
        closePreheaterForm(),
        {"Frm_Main",
         [&](QWidget*) {
             const QPoint p = zonePoint(env.dm().ModeleHR(), ZoneSupplyFan);
             test::mouseMove(form->Image0, p);
             test::mouseClick(form->Image0, p);
         }},
        {"Frm_Detail_ZEK", closeFan, fanFormIdle},
        {"Frm_Main",
         [&](QWidget*) {
             backAfterFan = back() && env.st().VentiloPulsionChoisi;
             form->BitBtnWithColor1->click(); // the offer: the extract fan is still to confirm
         }},
        {"Frm_Detail_ZEK", closeFan, fanFormIdle},
        {"Frm_Options", [](QWidget* w) { dynamic_cast<TFrm_Options*>(w)->BitBtnWithColor1->click(); }},
        {"Frm_Offert_a", [](QWidget*) { QApplication::activeModalWidget()->close(); }},
        {"Frm_Main",
         [&](QWidget*) {
             backAfterOffer = back() && env.st().VentiloPulsionChoisi && env.st().VentiloExtractionChoisi
                              && env.st().OptionsValidees;
             form->Menu1->click();
         }},
    });
    start.SpeedButton1000Click(size1000);
    EXPECT_TRUE(s.failure.isEmpty()) << s.failure.toStdString() << " after " << s.seen.join(", ").toStdString();
    EXPECT_TRUE(s.finished()) << s.seen.join(", ").toStdString();
    EXPECT_TRUE(startHidden);
    EXPECT_TRUE(backAfterFan);
    EXPECT_TRUE(backAfterOffer);
    EXPECT_TRUE(start.isVisible()); // back on the start form once the configuration form is left
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join("\n").toStdString();
    kv::ui::setDialogRunner({});
    const_cast<kv::ProgramProfile&>(dm.profile()).openConfiguration = nullptr;
}
