#pragma once
// Test support for the catalogue programs on the shared unit form: the program started on a
// fresh run tree with the sample catalogue, the range's drawings, the documents' pictures and
// the range's datasheets (messages collected,
// never shown), its configuration form opened per model, fixture rows added to the product
// database, and the grid read back. The including target defines KV_DATA_DIR.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueProfile.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace cataloguetest {

inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

// `machine`: lines of the range's "Customize" machine settings section.
template <class Form>
struct UnitProgram {
    Dialogs dialogs;
    kv::CatalogueProfile range;
    kvtest::RunTree tree;
    kv::ProgramProfile p;
    kv::ProgramRun run;

    UnitProgram(const kv::CatalogueProfile& c, const std::function<kv::ProgramProfile(const kv::CatalogueProfile&)>& profile,
                const QByteArray& machine = {})
        : range(c), tree(true, c.applicationTitle, c.databaseName) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/" + c.programName, tree.programDir + "Drawings");
        // The documents' pictures and the range's datasheets.
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/" + c.programName, tree.programDir + "Cata");
        if (!machine.isEmpty())
            tree.writeMachineSettings("[Kalvor Group\\" + c.registryTitle.toUtf8() + "\\Customize]\n" + machine);
        p = profile(c);
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::CatalogueData& cat() { return *dm().Catalogue; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    QString text(const char* key) { return dm().findText(QString::fromLatin1(key)).value_or(QString()); }
    std::unique_ptr<Form> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<Form>(dm(), &start());
        f->show();
        return f;
    }
    // The chart road in real modal loops: the pointer moves over the chart panel `bar`, a
    // click on the panel `gap` opens the configuration form modally, and `inForm` runs on it
    // (and leaves it) while the start form should be hidden.
    struct ChartVisit {
        bool opened = false, startHidden = false;
        QString model; // the model in force inside the form
    };
    ChartVisit openFromChart(const QString& bar, const QString& gap, const std::function<void(Form&)>& inForm) {
        ChartVisit v;
        auto* chart = start().template findChild<kv::ModelChart*>(QStringLiteral("PanelModel"));
        QWidget* over = chart ? chart->panel(bar) : nullptr;
        QWidget* click = chart ? chart->panel(gap) : nullptr;
        if (!over || !click) return v;
        QMouseEvent mv(QEvent::MouseMove, QPointF(10, 5), over->mapToGlobal(QPointF(10, 5)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(over, &mv);
        QTimer::singleShot(200, [&] {
            auto* f = dynamic_cast<Form*>(QApplication::activeModalWidget());
            if (!f) return;
            v.opened = true;
            v.startHidden = !start().isVisible();
            v.model = dm().S.ModeleHR;
            inForm(*f);
        });
        QTest::mouseClick(click, Qt::LeftButton, {}, QPoint(2, 2));
        return v;
    }
    // A fixture row of the product database's price table.
    void addPrice(const QString& model, int nodessin, const QString& code, const QString& label, double price,
                  const QVariant& weight) {
        dm().KalvorGroupSession.exec(
            range.databaseName,
            QStringLiteral("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE) "
                           "VALUES (:t, :n, :c, :l, :p, :w, '4', 0)"),
            {{QStringLiteral("t"), model},
             {QStringLiteral("n"), nodessin},
             {QStringLiteral("c"), code},
             {QStringLiteral("l"), label},
             {QStringLiteral("p"), price},
             {QStringLiteral("w"), weight}});
    }
    // A fixture row of the drawing table with its picture file under Drawings/.
    void addDrawing(int nodessin, const QString& dessin, int larg) {
        dm().KalvorGroupSession.exec(range.databaseName,
                                     QStringLiteral("INSERT INTO dessins (NODESSIN, ZONE, DESSIN, LARG) VALUES (:n, 0, :d, :w)"),
                                     {{QStringLiteral("n"), nodessin}, {QStringLiteral("d"), dessin}, {QStringLiteral("w"), larg}});
        QFile svg(tree.programDir + "Drawings/" + dessin + ".svg");
        if (svg.open(QIODevice::WriteOnly))
            svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                      "<rect x=\"2\" y=\"2\" width=\"36\" height=\"36\" fill=\"#468\"/></svg>\n");
    }
};

template <class Form>
QString cell(Form& f, int col, int row) {
    return f.StringGridDetail->cell(col, row);
}

// The article codes of the unit grid above its total row.
template <class Form>
QStringList codes(Form& f) {
    QStringList out;
    for (int r = 0; r < f.StringGridDetail->rowCount() - 1; ++r)
        if (!cell(f, 0, r).isEmpty()) out << cell(f, 0, r);
    return out;
}

} // namespace cataloguetest
