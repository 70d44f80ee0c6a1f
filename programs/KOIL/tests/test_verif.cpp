// The value list of the last call and the main road with real modal loops: the list, a
// settings form and the language choice, each followed by the form's activation.
#include "KoilFixture.h"
#include "RecordingCoilLibrary.h"

#include <Src_Verif.h>

#include <KvControls.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

using namespace koiltest;
using kv::test::RecordingCoilLibrary;

namespace {
QString valueOf(const QVector<QPair<QString, QString>>& items, const QString& key)
{
    for (const auto& [k, v] : items)
        if (k == key)
            return v;
    return "<none>";
}
// Closes the modal dialog that comes up next, after `act` looked at it.
void closeNextModal(const std::function<void(QWidget*)>& act)
{
    QTimer::singleShot(50, [act] {
        QWidget* w = QApplication::activeModalWidget();
        if (act)
            act(w);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else if (w)
            w->close();
    });
}
void doubleClick(QWidget* w)
{
    const QPointF c(w->rect().center());
    QMouseEvent e(QEvent::MouseButtonDblClick, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(KoilVerif, ListsEightyEightArgumentsThenTwoEmptyRows)
{
    kv::CoilFormState s;
    s.params.mode = 1;
    s.params.inverse = 4;
    s.params.airOutletTemperature = 25;
    s.params.airInletHumidity = 0.45;
    s.params.Timeout = 5000;
    s.params.notUsedTubes = 2;
    s.params.r_NOMINALCAPACITY = 12345.5;
    s.params.r_WARNINGS = 3;
    s.code = "5.35.CU";
    s.fluidName = "Water";
    const auto items = koil::VerifItems(s);
    ASSERT_EQ(items.size(), 90);
    EXPECT_EQ(items[0].first, "MODE");
    EXPECT_EQ(items[35].first, "PERCENTAGEDEHUMIDIFICATION");
    EXPECT_EQ(items[36].first, "_AIRFLOWRATE");
    EXPECT_EQ(items[72].first, "_EVAPORATIONORCONDENSATIONPRESSURE");
    EXPECT_EQ(items[73].first, "AIRPROPERTIES");
    EXPECT_EQ(items[87].first, "CHECKINPUT");
    EXPECT_EQ(items[88], qMakePair(QString(), QString()));
    EXPECT_EQ(items[89], qMakePair(QString(), QString()));
    EXPECT_EQ(valueOf(items, "INVERSE"), "4");
    EXPECT_EQ(valueOf(items, "AIROUTLETTEMPERATURE"), "25");
    EXPECT_EQ(valueOf(items, "AIRINLETHUMIDITY"), "0,45");
    EXPECT_EQ(valueOf(items, "AIRPROPERTIES"), "0");
    EXPECT_EQ(valueOf(items, "TIMEOUTMILLISECONDS"), "5000");
    EXPECT_EQ(valueOf(items, "NOTUSEDTUBES"), "2");
    EXPECT_EQ(valueOf(items, "_NOMINALCAPACITY"), "12345,5");
    EXPECT_EQ(valueOf(items, "_WARNINGS"), "3");
    EXPECT_EQ(valueOf(items, "_CODE"), "5.35.CU");
    EXPECT_EQ(valueOf(items, "_FLUIDNAME"), "Water");
    EXPECT_EQ(valueOf(items, "USERDEFINEDFLUIDNAME"), "");
}

TEST(KoilMainRoad, TheValueListShowsTheCallAndClosingItHidesTheResult)
{
    KoilForm k;
    RecordingCoilLibrary lib;
    auto& f = k.f();
    k.fillInputs();
    f.Edit5->setText("45");
    f.Edit95->setText("25");
    f.CalculerBatterie();
    settle();
    ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
    QStringList seen;
    closeNextModal([&](QWidget* w) {
        auto* v = dynamic_cast<koil::TFrm_Verif*>(w);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->windowTitle(), "KOIL Serie");
        QTableWidget* g = v->ValueListEditor1;
        ASSERT_EQ(g->rowCount(), 90);
        for (int r = 0; r < g->rowCount(); ++r)
            seen << g->item(r, 0)->text() + "=" + g->item(r, 1)->text();
        EXPECT_FALSE(g->item(0, 1)->flags() & Qt::ItemIsEditable);
    });
    doubleClick(f.LabelSecExchanger);
    settle();
    EXPECT_TRUE(seen.contains("INVERSE=4"));
    EXPECT_TRUE(seen.contains("AIROUTLETTEMPERATURE=25"));
    EXPECT_TRUE(seen.contains("AIRINLETHUMIDITY=0,45"));
    EXPECT_TRUE(seen.contains("CHECKINPUT=1")); // the library checks its own ranges too
    EXPECT_TRUE(seen.contains("TIMEOUTMILLISECONDS=5000"));
    // The form became active again: its activation hid the result panel.
    EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
    EXPECT_TRUE(k.dm->state().Coil.calculated.valid); // no value changed
}

TEST(KoilMainRoad, MenusOpenTheirFormsAndTheLanguageChoiceTranslates)
{
    KoilForm k;
    auto& f = k.f();
    auto& v = k.v();
    for (QToolButton* b : {v.Menu1, v.Menu3, v.Menu4, v.Menu5, v.Menu6}) {
        SCOPED_TRACE(b->objectName().toStdString());
        QString opened;
        closeNextModal([&](QWidget* w) { opened = w ? w->metaObject()->className() : QString("<none>"); });
        b->click();
        settle();
        EXPECT_FALSE(opened.isEmpty());
        EXPECT_NE(opened, "<none>");
    }
    QString editor;
    closeNextModal([&](QWidget* w) { editor = w ? w->objectName() : QString(); });
    v.Menu2->click();
    settle();
    EXPECT_FALSE(editor.isEmpty());
    // French from the language list: written to the settings, the form translated.
    kv::db::Table& t = *k.dm->TblTraductions;
    v.wwDBLookupCombo1BeforeDropDown();
    ASSERT_TRUE(t.locate("LANGUEID", 2));
    v.wwDBLookupCombo1Change();
    EXPECT_EQ(k.dm->settings().readInteger("Commun\\User", "Languageid", 0), 2);
    EXPECT_EQ(f.BitBtn2->text(), k.text("txt0161"));
    EXPECT_EQ(f.windowTitle(), k.text("txt0657") + " Serie (PROGRAMMATION)");
    EXPECT_EQ(v.Menu1->text(), k.text("txt0004"));
    EXPECT_NE(k.text("txt0004"), QString());
}
