// The start form's model chart of each catalogue program on the assembled run tree: where the
// range puts it beside the product picture (which it covers nowhere), and the read-out of a size's bar under the pointer
// with its unit (LUMERA KM VARD's bare, as that range shows it).
#include "CataloguePrograms.h"

#include <ModelChart.h>

#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <gtest/gtest.h>

using namespace catwalk;

namespace {
struct ChartLook {
    QPoint at; // (-1, -1): centred across the start form, 300 down
    bool units;
};
ChartLook expected(const QString& key) {
    if (key == QLatin1String("VENTRAZDV")) return {QPoint(600, 230), true};
    if (key == QLatin1String("VENTRADVVARD")) return {QPoint(600, 310), true};
    if (key == QLatin1String("VENTRAKMVARD")) return {QPoint(600, 340), true};
    if (key == QLatin1String("LUMERADVMODA")) return {QPoint(574, 265), true};
    if (key == QLatin1String("LUMERADVVARD")) return {QPoint(606, 330), true};
    if (key == QLatin1String("LUMERAKMVARD")) return {QPoint(-1, -1), false};
    return {QPoint(-1, -1), true}; // VENTRA KM, VENTRA HS
}
} // namespace

class CatalogueChart : public ::testing::TestWithParam<CatalogueProgram> {};

TEST_P(CatalogueChart, PlacedBesideThePictureAndReadOutWithItsUnit) {
    const CatalogueProgram& p = GetParam();
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    QWidget* start = s.mainForm();
    ASSERT_NE(start, nullptr);
    const ChartLook want = expected(QString::fromLatin1(p.key));
    QPoint at;
    QRect chartBox, pictureDrawn; // in the start form
    QString readout, size;
    const auto r = kvsuite::runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the chart unrolled"));
        auto* chart = start->findChild<kv::ModelChart*>();
        if (!chart) return w.fail(QStringLiteral("no chart"));
        if (!kvsuite::waitUntil(w, [&] { return !chart->unrolling(); }, QStringLiteral("the chart unrolled"))) return;
        at = chart->mapTo(start, QPoint(0, 0));
        chartBox = QRect(at, chart->size());
        if (auto* picture = start->findChild<QLabel*>(QStringLiteral("Image1")); picture && !picture->pixmap().isNull()) {
            const QSize drawn = picture->pixmap().deviceIndependentSize().toSize().boundedTo(picture->contentsRect().size());
            pictureDrawn = QStyle::alignedRect(picture->layoutDirection(), picture->alignment(), drawn, picture->contentsRect())
                               .translated(picture->mapTo(start, QPoint(0, 0)));
        }
        w.step(QStringLiteral("the pointer over the size's bar"));
        static const QRegularExpression bars(QStringLiteral("^PanelM\\d+tC$"));
        QLabel* bar = nullptr;
        for (QLabel* l : chart->findChildren<QLabel*>(bars))
            if (l->isVisible() && l->text() == p.size) bar = l;
        if (!bar) return w.fail(QStringLiteral("no bar ") + p.size);
        size = bar->text();
        kvsuite::hover(w, bar, QPoint(bar->width() / 2, bar->height() / 2));
        readout = chart->panel(QStringLiteral("PanelM0tC"))->text();
    });
    EXPECT_TRUE(r.ok()) << r.report();
    if (want.at.x() >= 0) EXPECT_EQ(at, want.at);
    else EXPECT_EQ(at, QPoint((start->width() - kv::ModelChart::kWidth) / 2, 300));
    EXPECT_FALSE(pictureDrawn.intersects(chartBox)) << "the picture drawn at " << pictureDrawn.x() << ',' << pictureDrawn.y() << ' '
                                                    << pictureDrawn.width() << " x " << pictureDrawn.height() << " under the chart at "
                                                    << chartBox.x() << ',' << chartBox.y();
    // The user's unit is m³/h on a new user's first start.
    static const QRegularExpression number(QStringLiteral("^\\d+$")), withUnit(QStringLiteral("^\\d+ m³/h$"));
    EXPECT_TRUE((want.units ? withUnit : number).match(readout).hasMatch()) << readout.toStdString() << " over " << size.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueChart, ::testing::ValuesIn(cataloguePrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
