// The modular unit composer (ORN, VENTRA ORN) on the assembled run tree: the composer is made
// once and opened again at every size click. After "Change airflow", a new airflow and
// another size, it shows the unit rebuilt for that size, and the quotation written from it
// (the real quotation form, Qt's save dialog) carries that unit: the PDF's price is the
// screen's total and the CSV list holds the screen's article codes.
#include "FormsWalk.h"

#include <KvPdfRead.h>
#include <ModelChart.h>
#include <OrnProfile.h>
#include <VentraOrnProfile.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;

namespace {

struct Program {
    const char* key;
    kv::ProgramProfile (*profile)();
    QString model; // the range word of the model texts
};

QStringList gridColumn(QTableWidget* grid, int column) {
    QStringList out;
    if (!grid) return out;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* it = grid->item(r, column); it && !it->text().trimmed().isEmpty())
            out << it->text().trimmed();
    return out;
}

QString cell(QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* it = grid ? grid->item(row, column) : nullptr;
    return it ? it->text().trimmed() : QString();
}

// Types the airflow where the start form offers it (the catalogue edition has none).
void airflow(Walk& w, QWidget* start, const QString& value) {
    auto* edit = start->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    if (edit && edit->isVisible()) {
        w.step(QStringLiteral("the supply airflow %1").arg(value));
        typeInto(w, edit, value);
    }
}

// A click on the size: its button on the start form, or its bar on the catalogue edition's
// model chart once the chart has unrolled.
void openSize(Walk& w, QWidget* start, const char* size) {
    w.step(QStringLiteral("size %1").arg(QString::fromLatin1(size)));
    auto* button = start->findChild<QWidget*>(QStringLiteral("SpeedButton") + QString::fromLatin1(size));
    auto* chart = start->findChild<kv::ModelChart*>(QStringLiteral("PanelModel"));
    if (button && button->isVisible()) {
        click(w, button);
    } else if (chart) {
        if (!waitUntil(w, [chart] { return !chart->unrolling(); }, QStringLiteral("the chart's unrolling"), 10000)) return;
        click(w, chart->panel(QStringLiteral("PanelM%1tC").arg(QString::fromLatin1(size))));
    } else {
        w.fail(QStringLiteral("no way to size %1 on the start form").arg(QString::fromLatin1(size)));
    }
}

void reopenAfterAirflowChange(const Program& p) {
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    const QString pdf = s.outDir() + QStringLiteral("/unit.pdf");
    QStringList firstCodes, codes;
    QString total, currency, label;
    const auto r = runInApplicationLoop([&](Walk& w) {
        airflow(w, start, QStringLiteral("2000"));
        onForm(w, "the composer on the first size", "Frm_Main", [&](QWidget* c) {
            for (const char* group : {"BtnType5", "BtnType8"}) {
                w.step(QStringLiteral("a module of %1 added").arg(QString::fromLatin1(group)));
                click(w, child(w, c, group));
                click(w, child(w, c, "BitBtn1"));
            }
            firstCodes = gridColumn(child<QTableWidget>(w, c, "StringGrid1"), 0);
            if (firstCodes.isEmpty()) w.fail(QStringLiteral("no price line for the modules"));
            w.step("Change airflow");
            click(w, child(w, c, "BitBtn7"));
        });
        openSize(w, start, "U3");
        airflow(w, start, QStringLiteral("3500"));
        onForm(w, "the composer on the new size", "Frm_Main", [&](QWidget* c) {
            label = child<QLabel>(w, c, "Label11") ? child<QLabel>(w, c, "Label11")->text() : QString();
            auto* lines = child<QTableWidget>(w, c, "StringGrid1");
            auto* sum = child<QTableWidget>(w, c, "StringGrid2");
            codes = gridColumn(lines, 0);
            total = cell(sum, 2, 0);
            currency = cell(sum, 3, 0);
            onForm(w, "the options closed", "Frm_Options", [&](QWidget* o) { click(w, child(w, o, "BitBtnWithColor1")); });
            onForm(w, "the quotation written as PDF with its CSV lists", "Frm_Offert_a", [&](QWidget* q) {
                auto* csv = child<QCheckBox>(w, q, "wwCheckBoxCSV");
                if (csv && !csv->isChecked()) click(w, csv);
                whenModal<QFileDialog>(w, "the PDF saved", [&](QFileDialog* d) { saveAs(w, d, pdf); });
                click(w, child(w, q, "BitBtn2"));
            });
            w.step("Print");
            click(w, child(w, c, "BitBtn6"));
            w.step("the composer closed");
            click(w, child(w, c, "BitBtn4"));
        });
        openSize(w, start, "U4");
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(label.contains(p.model + QStringLiteral(" U4"))) << label.toStdString();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_NE(codes, firstCodes) << "the grid still shows the first size's lines";
    ASSERT_FALSE(total.isEmpty());
    EXPECT_NE(total, QStringLiteral("0,00"));
    const QString text = kvtest::pdfText(pdf);
    EXPECT_TRUE(text.contains(total + u' ' + currency)) << total.toStdString() << "\n" << text.toStdString();
    QFile list(s.outDir() + QStringLiteral("/unit_IdBase.csv"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString lines = QString::fromLatin1(list.readAll());
    for (const QString& code : codes)
        if (code.at(0).isDigit()) {
            EXPECT_TRUE(lines.contains(code)) << code.toStdString() << "\n" << lines.toStdString();
        }
}

} // namespace

TEST(ComposerReopen, OrnAfterAnAirflowChangeQuotesTheUnitOnScreen) {
    reopenAfterAirflowChange({"ORN", &orn::ornProfile, QStringLiteral("ORN")});
}

TEST(ComposerReopen, VentraOrnAfterAnAirflowChangeQuotesTheUnitOnScreen) {
    reopenAfterAirflowChange({"VENTRAORN", &ventraorn::ventraOrnProfile, QStringLiteral("VENTRA ORN")});
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
