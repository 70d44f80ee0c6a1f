// The catalogue programs on the assembled run tree, by real input: what the user left on the
// configuration form comes back when the size is opened again, a click on a side picture
// opens one side view, and the quotation form's "+" buttons open the translation editor.
#include <CataloguePrograms.h>
#include <FormsWalk.h>

#include <KvPdfRead.h>
#include <KvSettings.h>
#include <KvUi.h>
#include <LayoutRules.h>
#include <ScreenVsDocument.h>
#include <CsvBlanks.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <CatalogueCheck.h>
#include <UnitExchanger.h>
#include <Src_Offert_a.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;
using catwalk::CatalogueProgram;
using catwalk::catalogueProgram;

namespace {

QStringList gridCells(kv::ui::StringGrid* g) {
    QStringList out;
    if (!g) return out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->columnCount(); ++c) row << g->cell(c, r);
        if (!row.join(QString()).trimmed().isEmpty()) out << row.join(u'|');
    }
    return out;
}

int itemOf(QWidget* f, const char* group) {
    auto* g = f->findChild<kv::ui::RadioGroup*>(QString::fromLatin1(group));
    return g ? g->itemIndex() : -2;
}

// The coil page brought to the front by a right click on the coil section's box, its side
// choices and price lines read, and its OK button.
struct CoilPage {
    int left = -1, right = -1;
    QStringList lines;
};
CoilPage coilPageShown(Walk& w, QWidget* f) {
    CoilPage c;
    auto* box = child<QAbstractButton>(w, f, "wwCheckBox1");
    if (!box) return c;
    w.step("the coil page shown again by a right click on its box");
    if (reachable(w, box)) {
        const QPoint at = box->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }
    c.left = itemOf(f, "wwRadioGroupBAL");
    c.right = itemOf(f, "wwRadioGroupBAR");
    c.lines = gridCells(child<kv::ui::StringGrid>(w, f, "StringGridBA"));
    QWidget* ok = child(w, f, "BitBtnBA");
    if (ok && !ok->isVisible()) w.fail(QStringLiteral("the coil page did not come to the front"));
    w.step("the coil page's OK");
    click(w, ok);
    return c;
}

// The quotation button of a configuration form: the options form, when it comes first, closed
// by its button; `act` runs on the quotation form.
void onQuotationForm(Walk& w, QDialog* form, const std::function<void(kv::quotation::QuotationFormBase*)>& act) {
    auto isQuotation = [](QWidget* x) { return dynamic_cast<kv::quotation::QuotationFormBase*>(x) != nullptr; };
    auto onQuotation = [act](QWidget* x) { act(dynamic_cast<kv::quotation::QuotationFormBase*>(x)); };
    whenModalWidget(
        w, QStringLiteral("the form the quotation button opens"),
        [isQuotation](QWidget* x) { return isQuotation(x) || dynamic_cast<kv::TFrm_Options*>(x) != nullptr; },
        [&w, isQuotation, onQuotation](QWidget* x) {
            if (isQuotation(x)) return onQuotation(x);
            whenModalWidget(w, QStringLiteral("the quotation form"), isQuotation, onQuotation);
            click(w, dynamic_cast<kv::TFrm_Options*>(x)->BitBtnWithColor1);
        });
    w.step(QStringLiteral("the quotation button"));
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor1")));
}

// The quotation written as PDF through the save dialog, every certificate box it shows ticked
// when `certificates`; the PDF's text.
QString quotationPdf(Walk& w, ProgramSession& s, QDialog* form, const QString& name, bool certificates = false,
                     bool csv = false) {
    const QString pdf = s.outDir() + u'/' + name;
    onQuotationForm(w, form, [&](kv::quotation::QuotationFormBase* q) {
        if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Customer"));
        tick(w, q->wwRadioGroup1->button(0));
        if (auto* box = q->findChild<QCheckBox*>(QStringLiteral("wwCheckBoxCSV")); csv && box && !box->isChecked()) tick(w, box);
        if (certificates)
            for (QCheckBox* b : {q->wwCheckBoxPEB, q->wwCheckBoxLOT6})
                if (b->isVisible() && b->isEnabled() && !b->isChecked()) tick(w, b);
        whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"), [&w, pdf](QFileDialog* d) { saveAs(w, d, pdf); });
        w.step(QStringLiteral("the PDF button"));
        click(w, q->BitBtn2);
    });
    if (!QFile::exists(pdf)) {
        w.fail(QStringLiteral("no PDF written"));
        return {};
    }
    return kvtest::pdfText(pdf);
}

// Shows of top-level forms named `name`, each closed again at once from its own loop.
class ShownForms : public QObject {
public:
    explicit ShownForms(const QString& name) : m_name(name) { qApp->installEventFilter(this); }
    ~ShownForms() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* wdg = qobject_cast<QDialog*>(o);
        if (e->type() == QEvent::Show && wdg && wdg->isWindow() && wdg->objectName() == m_name) {
            ++count;
            QTimer::singleShot(0, wdg, [wdg] { wdg->reject(); });
        }
        return false;
    }

private:
    QString m_name;
};

} // namespace

// VENTRA KM: the external coil section's sides chosen under each duct connection come back,
// with their price lines, when the size is opened again after Back.
TEST(CatalogueMends, VentraKmCoilSectionSidesComeBackAfterReopening) {
    const CatalogueProgram& p = catalogueProgram("VENTRAKM");
    struct Case {
        int duct;  // wwRadioGroupDUCT item chosen first
        int side;  // the side item that duct connection offers (None, MS, MS30, SC)
    };
    for (const Case c : {Case{1, 3}, Case{0, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.duct);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        CoilPage left;
        CoilPage back;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                w.step(QStringLiteral("duct connection %1").arg(c.duct));
                if (itemOf(f, "wwRadioGroupDUCT") != c.duct) catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupDUCT"), c.duct);
                w.step("the external coil section ticked");
                tick(w, child<QAbstractButton>(w, f, "wwCheckBox1"));
                for (const char* g : {"wwRadioGroupBAL", "wwRadioGroupBAR"})
                    if (itemOf(f, g) != c.side) catwalk::chooseItem(w, f, QString::fromLatin1(g), c.side);
                left.lines = gridCells(child<kv::ui::StringGrid>(w, f, "StringGridBA"));
                w.step("the coil page's OK");
                click(w, child(w, f, "BitBtnBA"));
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                if (itemOf(f, "wwRadioGroupDUCT") != c.duct)
                    w.fail(QStringLiteral("the duct connection opens on item %1").arg(itemOf(f, "wwRadioGroupDUCT")));
                back = coilPageShown(w, f);
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(back.left, c.side);
        EXPECT_EQ(back.right, c.side);
        EXPECT_FALSE(left.lines.isEmpty());
        EXPECT_EQ(back.lines, left.lines) << changedLines(left.lines, back.lines).toStdString();
    }
}

// VENTRA KM VARD: size 13 lists its unit, its heater and four parts of its own under one
// drawing number, six lines; with each post-heater chosen every article of the price grid
// shows a designation, the sixth line (the commissioning report) its label, and the
// quotation prints it beside its code.
TEST(CatalogueMends, VentraKmVardEveryPriceLineOfAHeatedUnitHasItsDesignation) {
    const CatalogueProgram& p = catalogueProgram("VENTRAKMVARD");
    struct Case {
        int post;     // wwRadioGroup8: 1 hot water, 2 electric 400 V, 3 electric 230 V
        bool printed; // the quotation read back too
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.post);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        QStringList lines;
        QString text;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("13"), [&](QDialog* f) {
                w.step(QStringLiteral("post-heating item %1").arg(c.post));
                if (itemOf(f, "wwRadioGroup8") != c.post) catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup8"), c.post);
                lines = gridCells(child<kv::ui::StringGrid>(w, f, "StringGridDetail"));
                if (c.printed) text = quotationPdf(w, s, f, QStringLiteral("heated.pdf"));
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        // Article lines (a code in the first column); the total row has none.
        int articles = 0;
        QString report;
        for (const QString& l : lines) {
            const QStringList cells = l.split(u'|');
            if (cells.size() < 2 || cells[0].trimmed().isEmpty()) continue;
            ++articles;
            if (cells[1].trimmed().isEmpty()) report += l + u'\n';
        }
        EXPECT_GE(articles, 6) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(report.isEmpty()) << "articles without designation:\n" << report.toStdString();
        const auto commissioning = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("891330|"); });
        ASSERT_NE(commissioning, lines.end()) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(commissioning->section(u'|', 1, 1).contains(QStringLiteral("Commissioning report"))) << commissioning->toStdString();
        if (c.printed) {
            ASSERT_FALSE(text.isEmpty());
            const QRegularExpression printedLine(QStringLiteral("891330\\s+Commissioning report"));
            EXPECT_TRUE(printedLine.match(text).hasMatch()) << text.toStdString();
        }
    }
}

// The article lists beside a catalogue quotation: VENTRA KM VARD's size 13 and VENTRA DV VARD
// as its form opens. Each line's designation is one text,
// trimmed (the lists' blank rule), and the unit's line names the unit as its price line does
// on the form.
TEST(CatalogueMends, TheArticleListsHoldEachDesignationTrimmed) {
    struct Case {
        const char* key;
        const char* size; // nullptr: the program's own
    };
    for (const Case& c : {Case{"VENTRAKMVARD", "13"}, Case{"VENTRADVVARD", nullptr}}) {
        SCOPED_TRACE(c.key);
        const CatalogueProgram& p = catalogueProgram(c.key);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        QString unitCode, unitLine;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), c.size ? QString::fromLatin1(c.size) : p.size, [&](QDialog* f) {
                // The unit's price line: the grid's first article.
                const QStringList lines = gridCells(child<kv::ui::StringGrid>(w, f, "StringGridDetail"));
                if (lines.isEmpty()) return w.fail(QStringLiteral("no price line"));
                unitCode = lines[0].section(u'|', 0, 0).trimmed();
                unitLine = lines[0].section(u'|', 1, 1).trimmed();
                quotationPdf(w, s, f, QStringLiteral("lists.pdf"), false, true);
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        const PrintedDocument doc = readDocument(s.outDir() + QStringLiteral("/lists.pdf"));
        ASSERT_TRUE(doc.hasCsv);
        ASSERT_FALSE(doc.baseCsv.isEmpty());
        const QStringList found = csvBlankFindings(QStringLiteral("_IdBase.csv"), doc.baseCsv) +
                                  csvBlankFindings(QStringLiteral("_IdOption.csv"), doc.optionCsv);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        const QStringList unit = doc.baseCsv.filter(QRegularExpression(u'^' + QRegularExpression::escape(unitCode) + u';'));
        ASSERT_FALSE(unit.isEmpty()) << unitCode.toStdString() << "\n" << doc.baseCsv.join(u'\n').toStdString();
        EXPECT_EQ(unit[0].section(u';', 2, 2), unitLine);
    }
}

// The picture a label shows, at the label's own size (the form scales its drawing to it).
QImage shownPicture(QLabel* l) {
    if (!l || l->pixmap().isNull()) return {};
    QImage im = l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    return im.size() == l->size() ? im : im.scaled(l->size());
}

// The box of the pixels where two pictures of one size differ (empty when none does).
QRect differingBox(const QImage& a, const QImage& b) {
    QRect box;
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// VENTRA DV VARD 08 with its electric 3x400 V frost protection and electric post-heating: the
// pointer on the drawn pre-heater (the upper, outdoor-air half) lights the pre-heater where it
// is drawn and names it in the hint; the pointer on the lower half's exchanger lights the
// exchanger around the pointer. What lights up is all within a few pixels of the part pointed
// at, no band elsewhere and no caption.
TEST(CatalogueMends, VentraDvVardLightsTheZoneUnderThePointer) {
    const CatalogueProgram& p = catalogueProgram("VENTRADVVARD");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QRect preHeater;
    QPoint onPre, onExchanger;
    QRect litOnPre, litOnExchanger;
    QString hintOnPre;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("08"), [&](QDialog* f) {
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup1"), 1); // frost protection electric 3x400 V
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup8"), 3); // post-heating electric 3x400 V
            auto* img = child<QLabel>(w, f, "Image0");
            if (!img) return;
            // The pointer away from the drawing first: the plain drawing.
            hover(w, f, QPoint(5, 5));
            QTest::qWait(30);
            const QImage plain = shownPicture(img);
            if (plain.isNull()) return w.fail(QStringLiteral("no drawing shown"));
            // The drawn pre-heater: the heaters' orange in the upper half, above the
            // post-heater at the supply outlet beside the middle.
            for (int y = 0; y < plain.height() * 45 / 100; ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    const QColor c = plain.pixelColor(x, y);
                    if (std::abs(c.red() - 0xf0) < 12 && std::abs(c.green() - 0xad) < 12 && std::abs(c.blue() - 0x4e) < 12)
                        preHeater |= QRect(x, y, 1, 1);
                }
            if (preHeater.isEmpty()) return w.fail(QStringLiteral("no pre-heater drawn in the upper half"));
            onPre = preHeater.center();
            w.step(QStringLiteral("the pointer on the pre-heater"));
            hover(w, img, onPre);
            QTest::qWait(200);
            litOnPre = differingBox(shownPicture(img), plain);
            hintOnPre = img->toolTip();
            hover(w, f, QPoint(5, 5));
            QTest::qWait(30);
            // The exchanger in the lower half, in the middle of the unit.
            onExchanger = QPoint(plain.width() / 2, plain.height() * 5 / 8);
            w.step(QStringLiteral("the pointer on the lower half's exchanger"));
            hover(w, img, onExchanger);
            QTest::qWait(200);
            litOnExchanger = differingBox(shownPicture(img), plain);
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    auto str = [](const QRect& b) { return QStringLiteral("%1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height()).toStdString(); };
    EXPECT_TRUE(hintOnPre.contains(s.dm().Text(QStringLiteral("txt0334")))) << hintOnPre.toStdString();
    ASSERT_FALSE(litOnPre.isEmpty()) << "nothing lights up on the pre-heater";
    EXPECT_TRUE(litOnPre.contains(onPre)) << "lit " << str(litOnPre) << ", pointer on the pre-heater " << str(preHeater);
    EXPECT_TRUE(preHeater.adjusted(-6, -6, 6, 6).contains(litOnPre)) << "lit " << str(litOnPre) << ", pre-heater " << str(preHeater);
    ASSERT_FALSE(litOnExchanger.isEmpty()) << "nothing lights up on the exchanger";
    EXPECT_TRUE(litOnExchanger.contains(onExchanger)) << "lit " << str(litOnExchanger);
}

// VENTRA HS: the caption under the unit drawing is drawn whole, within the drawing, at every
// drawing group the chart shows in German (the longest captions) and on the left hand in French: with the
// pre-heater and the electric post-heater no caption line reaches the drawing's edges.
TEST(CatalogueMends, VentraHsDrawingCaptionStaysWithinTheDrawing) {
    const CatalogueProgram& p = catalogueProgram("VENTRAHS");
    struct Case {
        int language;
        const char* size;
        int hand;
    };
    for (const Case c : {Case{4, "02", 0}, Case{4, "06", 0}, Case{4, "10", 0}, Case{2, "10", 1}}) {
        SCOPED_TRACE(QStringLiteral("language %1, size %2, hand %3").arg(c.language).arg(QLatin1String(c.size)).arg(c.hand).toStdString());
        ProgramSession s(QString::fromLatin1(p.key), p.profile(), [&] {
            kv::SettingsStore store;
            store.writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), c.language);
        });
        ASSERT_NE(s.mainForm(), nullptr);
        QImage shown;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), QString::fromLatin1(c.size), [&](QDialog* f) {
                if (itemOf(f, "wwRadioGroupRL") != c.hand) catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), c.hand);
                catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup1"), 1); // electric pre-heater
                catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup8"), 3); // electric post-heater
                hover(w, f, QPoint(5, 5));
                QTest::qWait(30);
                shown = shownPicture(child<QLabel>(w, f, "Image0"));
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        ASSERT_FALSE(shown.isNull());
        // The caption's band: below the unit's casing, the drawing's bottom tenth.
        int ink = 0, atEdges = 0;
        for (int y = shown.height() * 9 / 10; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128 && qAlpha(shown.pixel(x, y)) > 128) {
                    ++ink;
                    if (x < 3 || x >= shown.width() - 3) ++atEdges;
                }
        EXPECT_GT(ink, 50) << "no caption under the drawing";
        EXPECT_EQ(atEdges, 0) << "the caption runs into the drawing's edges";
    }
}

// VENTRA ZDV and VENTRA KM: the schema of the quotation names each opening as the radio group
// around the drawing captions it on screen, for both hands.
TEST(CatalogueMends, SchemaPrintsTheStreamNamesOfTheForm) {
    for (const char* key : {"VENTRAZDV", "VENTRAKM"}) {
        const CatalogueProgram& p = catalogueProgram(key);
        for (int hand : {0, 1}) {
            SCOPED_TRACE(std::string(key) + " hand " + std::to_string(hand));
            ProgramSession s(QString::fromLatin1(p.key), p.profile());
            ASSERT_NE(s.mainForm(), nullptr);
            QString text;
            QString names[4]; // top left, bottom left, top right, bottom right
            const auto r = runInApplicationLoop([&](Walk& w) {
                catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                    if (itemOf(f, "wwRadioGroupRL") != hand) catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), hand);
                    const char* groups[4] = {"wwRadioGroup3", "wwRadioGroup4", "wwRadioGroup6", "wwRadioGroup5"};
                    for (int i = 0; i < 4; ++i)
                        if (auto* g = child<kv::ui::RadioGroup>(w, f, groups[i])) names[i] = g->title().trimmed();
                    text = quotationPdf(w, s, f, QStringLiteral("schema.pdf"));
                    w.step("Back");
                    click(w, child(w, f, "BitBtnWithColor3"));
                });
            });
            ASSERT_TRUE(r.ok()) << r.report();
            for (const QString& n : names) ASSERT_FALSE(n.isEmpty());
            // The top labels on one line, left then right; the bottom labels on another.
            auto onOneLine = [&text](const QString& left, const QString& right) {
                const QRegularExpression re(QRegularExpression::escape(left) + QStringLiteral("\\s{2,}") +
                                            QRegularExpression::escape(right) + QStringLiteral("\\s*$"),
                                            QRegularExpression::MultilineOption);
                return re.match(text).hasMatch();
            };
            EXPECT_TRUE(onOneLine(names[0], names[2])) << names[0].toStdString() << " / " << names[2].toStdString() << "\n"
                                                       << text.toStdString();
            EXPECT_TRUE(onOneLine(names[1], names[3])) << names[1].toStdString() << " / " << names[3].toStdString();
        }
    }
}

// The four air-stream labels around the unit drawing (top left, bottom left, top right, bottom
// right) as shown.
std::array<QString, 4> streamLabels(Walk& w, QWidget* f) {
    std::array<QString, 4> out;
    const char* names[4] = {"Label3", "Label4", "Label5", "Label6"};
    for (int i = 0; i < 4; ++i)
        if (auto* l = child<QLabel>(w, f, names[i])) out[size_t(i)] = l->text().trimmed();
    return out;
}

// The middle of the post-heater drawn in the unit drawing (its red), as a share of the
// drawing's width; -1 when none is drawn.
double heaterAcross(QWidget* f) {
    auto* img = f->findChild<QLabel*>(QStringLiteral("Image0"));
    if (!img || img->pixmap().isNull()) return -1;
    const QImage im = img->pixmap().toImage();
    double sum = 0;
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 190 && c.green() < 110 && c.blue() < 110) {
                sum += x;
                ++n;
            }
        }
    return n ? sum / n / im.width() : -1;
}

// VENTRA HS opens its sizes on the left hand: the air-stream labels name the left hand's streams
// from the start, as the hand's own click gives them (right, then left again), and the supply
// outlet is named on the side where the drawing places the post-heater.
TEST(CatalogueMends, VentraHsStreamLabelsFollowTheHandTheFormOpensOn) {
    const CatalogueProgram& p = catalogueProgram("VENTRAHS");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    std::array<QString, 4> opened, clicked;
    int hand = -1;
    double heater = -1;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            hand = itemOf(f, "wwRadioGroupRL");
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup8"), 1); // hot water post-heating
            opened = streamLabels(w, f);
            heater = heaterAcross(f);
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), 0);
            catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroupRL"), 1);
            clicked = streamLabels(w, f);
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_EQ(hand, 1) << "the form no longer opens on the left hand";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(opened[size_t(i)].toStdString(), clicked[size_t(i)].toStdString()) << "label " << i + 3;
    ASSERT_GE(heater, 0) << "no post-heater in the drawing";
    // The supply outlet's label is a bottom one (Label4 left, Label6 right) on the heater's side.
    const QString supply = heater < 0.5 ? opened[1] : opened[3];
    EXPECT_EQ(supply.toStdString(), "Supply air outlet") << "the post-heater is drawn at " << heater << " of the width";
}

// A comment longer than the 90 characters the quotation prints: the PDF prints its start and
// marks the cut, never a comment cut off without a word.
TEST(CatalogueMends, ALongCommentIsPrintedWithItsCutMarked) {
    const CatalogueProgram& p = catalogueProgram("LUMERADVMODA");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const QString comment = QStringLiteral("Delivery to the rear entrance of building C, crane needed, contact the site "
                                           "manager two days before arrival");
    ASSERT_GT(comment.size(), 90);
    const QString pdf = s.outDir() + QStringLiteral("/comment.pdf");
    QString text;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            onQuotationForm(w, f, [&](kv::quotation::QuotationFormBase* q) {
                if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Customer"));
                typeInto(w, q->Edit9, comment);
                tick(w, q->wwRadioGroup1->button(0));
                whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"), [&w, pdf](QFileDialog* d) { saveAs(w, d, pdf); });
                w.step(QStringLiteral("the PDF button"));
                click(w, q->BitBtn2);
            });
            text = QFile::exists(pdf) ? kvtest::pdfText(pdf) : QString();
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(text.isEmpty()) << "no PDF written";
    QString printed;
    for (const QString& line : text.split(u'\n'))
        if (const int at = line.indexOf(comment.left(30)); at >= 0) printed = line.mid(at).trimmed();
    ASSERT_FALSE(printed.isEmpty()) << "the comment is not printed:\n" << text.toStdString();
    EXPECT_TRUE(printed.endsWith(QChar(0x2026))) << "the comment is cut without a mark: " << printed.toStdString();
    EXPECT_TRUE(comment.startsWith(printed.chopped(1))) << printed.toStdString();
    EXPECT_GE(printed.size(), 60) << "the comment prints too little of itself: " << printed.toStdString();
}

// VENTRA HS: with the certificate asked for, every page's "x / N" counts every page, the
// certificate page too.
TEST(CatalogueMends, VentraHsPageTotalCountsTheCertificatePage) {
    const CatalogueProgram& p = catalogueProgram("VENTRAHS");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/certificate.pdf");
    QString text;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            text = quotationPdf(w, s, f, QStringLiteral("certificate.pdf"), true);
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    const int n = kvtest::pdfPages(pdf);
    const QStringList fields = kvtest::pageFields(text);
    ASSERT_FALSE(fields.isEmpty()) << text.toStdString();
    EXPECT_GT(n, fields.size()) << "the certificate page carries no page field";
    for (const QString& f : fields) EXPECT_TRUE(f.endsWith(u'/' + QString::number(n))) << f.toStdString() << " of " << n;
}

namespace {

// The printed airflow table of the certificate page: (airflow, efficiency) below the heading.
std::vector<std::pair<double, double>> printedEfficiencies(const QString& page, const QString& heading) {
    std::vector<std::pair<double, double>> out;
    const int at = page.indexOf(heading);
    if (at < 0) return out;
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+(\\d+,\\d)\\s*$"));
    for (const QString& line : page.mid(at).split(u'\n').mid(1)) {
        const auto m = row.match(line);
        if (m.hasMatch()) out.emplace_back(m.captured(1).toDouble(), QString(m.captured(2)).replace(u',', u'.').toDouble());
        if (out.size() == 4) break;
    }
    return out;
}

} // namespace

// The catalogues' energy-performance page: the efficiency printed at each airflow is the unit's
// own exchanger's, as the unit's data on the run tree give it (a wheel of its diameter and
// matrix or a rotary casing's wheel, a plate stack of its width rated by the exchanger library
// with the smallest plate size that carries the unit's largest airflow), falling as the
// airflow rises.
TEST(CatalogueMends, TheCertificatePagePrintsTheUnitsOwnExchangerAtItsAirflows) {
    for (const char* key : {"VENTRAZDV", "VENTRADVVARD", "VENTRAHS", "VENTRAKMVARD", "VENTRAKM"}) {
        SCOPED_TRACE(key);
        const CatalogueProgram& p = catalogueProgram(key);
        // A French user: every catalogue offers the certificate in French.
        ProgramSession s(QString::fromLatin1(p.key), p.profile(), [] {
            kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 2);
        });
        ASSERT_NE(s.mainForm(), nullptr);
        QString text, code;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                if (auto* g = child<kv::ui::StringGrid>(w, f, "StringGridDetail")) code = g->cell(0, 0);
                text = quotationPdf(w, s, f, QStringLiteral("certificate.pdf"), true);
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        const QStringList pages = kvtest::pdfPagesText(text);
        ASSERT_FALSE(pages.isEmpty());
        // The certificate page: the one with the airflow table.
        std::vector<std::pair<double, double>> printed;
        for (const QString& page : pages)
            if (printed.size() < 4) printed = printedEfficiencies(page, s.dm().Text(QStringLiteral("txt0684")) + QStringLiteral(" (%)"));
        ASSERT_EQ(printed.size(), 4u) << text.toStdString();
        // The unit's model and exchangers from the run tree's product database.
        const kv::check::CatalogueDb db(s.tree.programDir(s.program()) + QStringLiteral("Datas/") + p.profile().databaseName
                                        + QStringLiteral(".EDBCat"));
        const kv::check::DbRows unit = db.select(QStringLiteral("SELECT TYPEHR FROM prix WHERE CODEID=?"), {code});
        ASSERT_GT(unit.size(), 0u) << code.toStdString();
        const kv::check::DbRows hr = db.select(QStringLiteral("SELECT * FROM HR WHERE MODELE=?"), {unit.text(0, "TYPEHR")});
        double largest = 0;
        std::vector<kv::check::UnitExchanger> exchangers;
        for (size_t i = 0; i < hr.size(); ++i) {
            largest = std::max(largest, kv::check::number(hr.value(i, QStringLiteral("DEBITMAX"))));
            if (const auto e = kv::check::exchangerOfHrRow(hr, i))
                if (std::find(exchangers.begin(), exchangers.end(), *e) == exchangers.end()) exchangers.push_back(*e);
        }
        ASSERT_FALSE(exchangers.empty()) << unit.text(0, "TYPEHR").toStdString();
        const std::array<double, 4> q{printed[0].first, printed[1].first, printed[2].first, printed[3].first};
        QStringList own;
        bool matched = false;
        for (const kv::check::UnitExchanger& e : exchangers) {
            const auto etas = kv::check::efficiencies(e, largest, q);
            if (!etas) continue;
            bool all = true;
            for (size_t k = 0; k < 4; ++k) all = all && std::abs(printed[k].second - (*etas)[k]) <= 0.051;
            matched = matched || all;
            own << QStringLiteral("%1: %2 %3 %4 %5").arg(e.name()).arg((*etas)[0]).arg((*etas)[1]).arg((*etas)[2]).arg((*etas)[3]);
        }
        EXPECT_TRUE(matched) << code.toStdString() << " printed " << printed[0].second << " " << printed[1].second << " "
                             << printed[2].second << " " << printed[3].second << " at " << q[0] << " .. " << q[3]
                             << " m³/h; " << own.join("; ").toStdString();
        for (const auto& [qa, a] : printed)
            for (const auto& [qb, b] : printed)
                if (qb > qa) {
                    EXPECT_LE(b, a) << qb << " m³/h against " << qa << " m³/h";
                }
    }
}

// VENTRA KM and ZDV: one click on a side picture opens one side view.
TEST(CatalogueMends, OneClickOnASidePictureOpensOneSideView) {
    for (const char* key : {"VENTRAKM", "VENTRAZDV"}) {
        SCOPED_TRACE(key);
        const CatalogueProgram& p = catalogueProgram(key);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        std::vector<int> opened;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                for (const char* picture : {"Image1", "Image2", "Image4", "Image5"}) {
                    ShownForms views(QStringLiteral("Frm_detail_Lateral"));
                    w.step(QStringLiteral("a click on %1").arg(QString::fromLatin1(picture)));
                    click(w, child(w, f, picture));
                    opened.push_back(views.count);
                }
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(opened, std::vector<int>(4, 1));
    }
}

// Every catalogue program: the "+" buttons beside the payment terms and the delivery time
// open the translation editor, and the quotation form is on top again after it.
TEST(CatalogueMends, PlusButtonsOfTheQuotationFormOpenTheTranslationEditor) {
    for (const CatalogueProgram& p : catwalk::cataloguePrograms()) {
        SCOPED_TRACE(p.key);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        int editors = 0;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                onQuotationForm(w, f, [&](kv::quotation::QuotationFormBase* q) {
                    for (QAbstractButton* plus : {static_cast<QAbstractButton*>(q->SpeedButton1), static_cast<QAbstractButton*>(q->SpeedButton2)}) {
                        forms::onForm(w, "the translation editor closed", "Frm_language", [&](QWidget* e) {
                            ++editors;
                            closeBox(w, e);
                        });
                        w.step(QStringLiteral("the \"+\" button %1").arg(plus->objectName()));
                        click(w, plus);
                        if (topWindow() != q) w.fail(QStringLiteral("the quotation form is not on top again"));
                    }
                    w.step("the quotation form closed with Escape");
                    key(w, q, Qt::Key_Escape);
                });
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(editors, 2);
    }
}

// The options form: after a quantity refused with its message, the next quantity typed into the
// same cell as a user types it (a click on the cell, the digits, Tab) is taken and shows; the
// options form shown again still shows it.
TEST(CatalogueMends, OptionQuantityTypedAfterARefusedOneIsTaken) {
    for (const char* key : {"LUMERAKMVARD", "VENTRAZDV"}) {
        SCOPED_TRACE(key);
        const CatalogueProgram& p = catalogueProgram(key);
        ProgramSession s(QString::fromLatin1(p.key), p.profile());
        ASSERT_NE(s.mainForm(), nullptr);
        MessageAnswers answers;
        QString code, typed, again;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    kv::ui::StringGrid* g = o->wwDBGrid1;
                    int row = -1;
                    for (int i = 0; i < g->rowCount() && row < 0; ++i)
                        if (g->cell(4, i).isEmpty() && g->item(i, 4) && (g->item(i, 4)->flags() & Qt::ItemIsEditable)) row = i;
                    if (row < 0) {
                        w.fail(QStringLiteral("no option without a quantity"));
                    } else {
                        code = g->cell(0, row);
                        w.step(QStringLiteral("-200 typed for option %1").arg(code));
                        typeIntoCell(w, g, row, 4, QStringLiteral("-200"));
                        // The window system gives the form back its activation when the
                        // message closes.
                        waitUntil(
                            w,
                            [&answers] {
                                const QWidget* top = QApplication::activeModalWidget();
                                return !answers.messages.isEmpty() && !(top && top->inherits("QMessageBox"));
                            },
                            QStringLiteral("the refusal answered"));
                        o->activateWindow();
                        if (!QTest::qWaitForWindowActive(o)) w.fail(QStringLiteral("the options form is not active again"));
                        w.step(QStringLiteral("a click on the cell, 3 typed, Tab"));
                        clickCell(w, g, row, 4);
                        if (QWidget* at = QApplication::focusWidget()) QTest::keyClicks(at, QStringLiteral("3"));
                        if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, Qt::Key_Tab);
                        QTest::qWait(50);
                        typed = g->cell(4, row);
                    }
                    w.step(QStringLiteral("the options form closed by its close button"));
                    click(w, o->BitBtnWithColor1);
                });
                w.step(QStringLiteral("the options button"));
                click(w, child(w, f, "BitBtnWithColor2"));
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form shown again"), [&](kv::TFrm_Options* o) {
                    kv::ui::StringGrid* g = o->wwDBGrid1;
                    for (int i = 0; i < g->rowCount(); ++i)
                        if (g->cell(0, i) == code) again = g->cell(4, i);
                    click(w, o->BitBtnWithColor1);
                });
                w.step(QStringLiteral("the options button again"));
                click(w, child(w, f, "BitBtnWithColor2"));
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
        EXPECT_EQ(typed, QStringLiteral("3"));
        EXPECT_EQ(again, QStringLiteral("3"));
    }
}

// Post-heating rounds on one unit of the program's chart size, without its external coil
// section: each round's post-heating item chosen, the options form read and left by its button,
// then `round` (its number, the form, the options shown); back to the start form at the end.
static void postHeatingRounds(ProgramSession& s, const CatalogueProgram& p, const std::vector<int>& items,
                              const std::function<void(Walk&, QDialog*, int, const QVector<ShownArticle>&)>& round) {
    int done = 0;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            auto* coil = child<QAbstractButton>(w, f, "wwCheckBox1");
            if (coil && coil->isChecked()) w.fail(QStringLiteral("the external coil section is chosen"));
            for (const int item : items) {
                ++done;
                w.step(QStringLiteral("round %1: post-heating item %2").arg(done).arg(item));
                catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup8"), item);
                QVector<ShownArticle> options;
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    options = shownOptions(o->wwDBGrid1);
                    click(w, o->BitBtnWithColor1);
                });
                w.step(QStringLiteral("the options button"));
                click(w, child(w, f, "BitBtnWithColor2"));
                round(w, f, done, options);
            }
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(done, int(items.size()));
}

// VENTRA ZDV without an external coil section: the three-way valve kit for the coil goes with
// the unit only beside its hot-water post-heater. With an electric post-heater or none the
// options form offers it apart (its base box empty) and the quotation neither lists it among
// the basic accessories nor counts it in the gross price: the grid's total and the base rows
// ticked. The post-heating changed after the options were shown, the kit follows.
TEST(CatalogueMends, VentraZdvValveKitGoesWithTheUnitOnlyBesideAWaterCoil) {
    const CatalogueProgram& p = catalogueProgram("VENTRAZDV");
    // wwRadioGroup8: none, hot water, electric 3x400 V; the kit goes with the unit with hot water.
    const std::vector<int> items{2, 1, 0, 2};
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    postHeatingRounds(s, p, items, [&](Walk& w, QDialog* f, int round, const QVector<ShownArticle>& options) {
        const bool kitWithUnit = items[size_t(round - 1)] == 1;
        const catwalk::ShownPrices grid = catwalk::shownPrices(w, f);
        double base = 0;
        bool listed = false, kitBase = false;
        for (const ShownArticle& a : options) {
            const double price = amount(a.price); // NaN: on request
            if (a.kind == ShownArticle::Kind::Base && !std::isnan(price)) base += a.quantity * price;
            if (a.code != QLatin1String("370005")) continue;
            listed = true;
            kitBase = a.kind == ShownArticle::Kind::Base;
        }
        if (!listed) w.fail(QStringLiteral("the options form does not list the valve kit 370005"));
        if (kitBase != kitWithUnit)
            w.fail(QStringLiteral("round %1: the valve kit is %2 on the options form")
                       .arg(round)
                       .arg(kitBase ? QStringLiteral("ticked as base supply") : QStringLiteral("offered apart")));
        const QString text = quotationPdf(w, s, f, QStringLiteral("kit%1.pdf").arg(round));
        const qsizetype from = text.indexOf(QStringLiteral("Basic accessories"));
        const qsizetype to = text.indexOf(QStringLiteral("Gross price :"), from);
        if (from < 0 || to < 0)
            return w.fail(QStringLiteral("round %1: the quotation has no basic accessories or gross price").arg(round));
        const bool printedBase = text.mid(from, to - from).contains(QStringLiteral("370005"));
        if (printedBase != kitWithUnit)
            w.fail(QStringLiteral("round %1: the quotation %2 the valve kit among the basic accessories")
                       .arg(round)
                       .arg(printedBase ? QStringLiteral("lists") : QStringLiteral("does not list")));
        const QRegularExpressionMatch gross = QRegularExpression(QStringLiteral("Gross price :\\s+([0-9.,]+) EUR")).match(text, to);
        const double printed = gross.hasMatch() ? amount(gross.captured(1)) : -1;
        if (std::abs(printed - (grid.value + base)) > 0.005)
            w.fail(QStringLiteral("round %1: gross price %2, the grid's total %3 and the base rows %4")
                       .arg(round)
                       .arg(printed)
                       .arg(grid.value)
                       .arg(base));
    });
}

// VENTRA DV VARD offers the coil's three-way valve kit 370005 only beside a water coil: with an
// electric post-heater or none, the options form does not list it and the quotation prints it
// nowhere; with a hot-water post-heater it is listed at quantity 1 and printed. Round after round
// on one unit, so a list filled for the unit before cannot carry it over.
TEST(CatalogueMends, VentraDvVardValveKitIsOfferedOnlyBesideAWaterCoil) {
    const CatalogueProgram& p = catalogueProgram("VENTRADVVARD");
    // wwRadioGroup8: none, hot water (3r), hot water (4r), electric 400 V, electric 230 V.
    const std::vector<int> items{3, 1, 0, 3};
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    postHeatingRounds(s, p, items, [&](Walk& w, QDialog* f, int round, const QVector<ShownArticle>& options) {
        const int item = items[size_t(round - 1)];
        const bool offered = item == 1 || item == 2;
        if (options.isEmpty()) w.fail(QStringLiteral("round %1: the options form lists nothing").arg(round));
        const auto kit = std::find_if(options.begin(), options.end(), [](const ShownArticle& a) { return a.code == QLatin1String("370005"); });
        if ((kit != options.end()) != offered)
            w.fail(QStringLiteral("round %1: the options form %2 the valve kit 370005")
                       .arg(round)
                       .arg(offered ? QStringLiteral("does not list") : QStringLiteral("lists")));
        if (offered && kit != options.end() && kit->quantity != 1)
            w.fail(QStringLiteral("round %1: the valve kit is listed at quantity %2").arg(round).arg(kit->quantity));
        const QString text = quotationPdf(w, s, f, QStringLiteral("dvkit%1.pdf").arg(round));
        if (text.isEmpty()) w.fail(QStringLiteral("round %1: no quotation was read back").arg(round));
        else if (text.contains(QStringLiteral("DVV-V3V")) != offered)
            w.fail(QStringLiteral("round %1: the quotation %2 the valve kit")
                       .arg(round)
                       .arg(offered ? QStringLiteral("does not print") : QStringLiteral("prints")));
    });
}

// VENTRA DV VARD's price grid, narrower than the other ranges' beside the insulation class:
// with the round connections on all four sides every designation is drawn whole in its cell,
// the side and connection at its end in sight and not only in the hint, in each language.
TEST(CatalogueMends, VentraDvVardPriceGridDrawsEveryDesignationWhole) {
    const CatalogueProgram& p = catalogueProgram("VENTRADVVARD");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QStringList cut;
    int designations = 0;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            for (const QString& language : {QStringLiteral("Français"), QStringLiteral("Deutsch"), QStringLiteral("English")}) {
                auto* list = f->findChild<QComboBox*>(QStringLiteral("wwDBLookupCombo1"));
                if (!list) return w.fail(QStringLiteral("the form has no language list"));
                w.step(QStringLiteral("%1 chosen in the form's language list").arg(language));
                choose(w, list, language);
                auto* grid = child<kv::ui::StringGrid>(w, f, "StringGridDetail");
                if (!grid) return;
                for (int row = 0; row + 1 < grid->rowCount(); ++row)
                    if (grid->cell(1, row).contains(u'(')) ++designations; // the connection lines
                QStringList hinted;
                for (const kvlayout::Violation& v : kvlayout::checkForm(f, {}, &hinted))
                    if (v.kind == kvlayout::Kind::TextCut && v.control.contains(QStringLiteral("StringGridDetail"))) cut << language + u' ' + v.line();
                for (const QString& h : hinted)
                    if (h.contains(QStringLiteral("StringGridDetail"))) cut << language + u' ' + h;
            }
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_GE(designations, 12); // four connection lines in each language
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
