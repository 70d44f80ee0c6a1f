// The quality-control code of a printed quotation: the documentation language chosen on the
// quotation form reaches the code, which is read back from the bar code of the PDF.

#include "FormsFixture.h"

#include <HsgtProgram.h>
#include <HsgtSeams.h>
#include <KvNumber.h>
#include <Src_Options.h>
#include <KvBarcode.h>
#include <QuotationHost.h>
#include <QuotationOpen.h>
#include <QuotationUi.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Offert_a.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {

// Narrow/wide pattern of the nine elements (bar, space, … bar) of one character, "n"/"w".
using Widths = QVector<double>;
QString pattern(const Widths& bars, const Widths& spaces, int first, double threshold)
{
    QString p;
    for (int i = 0; i < 5; ++i) {
        p += bars[first + i] > threshold ? u'w' : u'n';
        if (i < 4) p += spaces[first + i] > threshold ? u'w' : u'n';
    }
    return p;
}

// The characters of Code 39 by their patterns, taken from the encoder the documents use.
const QMap<QString, QChar>& code39Table()
{
    static const QMap<QString, QChar> table = [] {
        QMap<QString, QChar> t;
        const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
        for (const QChar c : alphabet) {
            kv::Code39Symbol s;
            if (!kv::encodeCode39(QString(c), s) || s.bars.size() != 15) continue;
            Widths bars, spaces;
            for (int i = 0; i < s.bars.size(); ++i) {
                bars << s.bars[i].width();
                if (i + 1 < s.bars.size()) spaces << s.bars[i + 1].left() - s.bars[i].right();
            }
            double lo = bars[0], hi = bars[0];
            for (double w : bars) lo = std::min(lo, w), hi = std::max(hi, w);
            const double th = (lo + hi) / 2;
            t.insert(pattern(bars, spaces, 0, th), u'*');
            t.insert(pattern(bars, spaces, 5, th), c);
        }
        return t;
    }();
    return table;
}

// The text of the first Code 39 symbol found on a row of the page image, empty when none.
QString decodeCode39(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        QVector<std::pair<int, int>> runs;
        int start = -1;
        for (int x = 0; x < img.width(); ++x) {
            const bool dark = qGray(img.pixel(x, y)) < 128;
            if (dark && start < 0) start = x;
            if (!dark && start >= 0) {
                runs << std::make_pair(start, x);
                start = -1;
            }
        }
        // A symbol is a stretch of runs set apart by quiet zones far wider than any space.
        int from = 0;
        for (int i = 1; i <= runs.size(); ++i) {
            if (i < runs.size() && runs[i].first - runs[i - 1].second < 40) continue;
            const int to = i;
            const int n = to - from;
            if (n >= 15 && n % 5 == 0) {
                Widths bars, spaces;
                for (int k = from; k < to; ++k) {
                    bars << runs[k].second - runs[k].first;
                    if (k + 1 < to) spaces << runs[k + 1].first - runs[k].second;
                }
                double lo = bars[0], hi = bars[0];
                for (double w : bars) lo = std::min(lo, w), hi = std::max(hi, w);
                const double th = (lo + hi) / 2;
                QString text;
                bool ok = hi >= 2 * lo;
                for (int c = 0; c < n / 5 && ok; ++c) {
                    const auto it = code39Table().constFind(pattern(bars, spaces, 5 * c, th));
                    ok = it != code39Table().constEnd();
                    if (ok) text += *it;
                }
                if (ok && text.size() >= 3 && text.startsWith(u'*') && text.endsWith(u'*'))
                    return text.mid(1, text.size() - 2);
            }
            from = i;
        }
    }
    return QString();
}

QImage renderPage(const QString& pdf, int page)
{
    QTemporaryDir d;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                         pdf, d.path() + QStringLiteral("/p")});
    p.waitForFinished(60000);
    return QImage(d.path() + QStringLiteral("/p.png"));
}

// The code of the bar code block of the document (the first page that carries one).
QString printedCode(const QString& pdf)
{
    for (int page = 1; page <= 6; ++page) {
        const QImage img = renderPage(pdf, page);
        if (img.isNull()) break;
        const QString code = decodeCode39(img);
        if (!code.isEmpty()) return code;
    }
    return QString();
}

} // namespace

TEST(OfferCode, EncoderTableReadsBackWhatItEncodes)
{
    // The reader recognises every character the code can hold.
    EXPECT_EQ(code39Table().size(), 44);
}

TEST(OfferCode, DocumentationLanguageOfTheQuotationFormReachesThePrintedCode)
{
    Env env;
    // The installation's machine settings of the Ecodesign pages (the design state ticks them).
    env.writeMachineSettings("[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                             "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=True\n");
    env.setDutyFor("1000 GT L");
    auto main = std::make_unique<TFrm_Main>(env.dm());
    main->show();
    QApplication::processEvents();
    const QString before = env.st().CodeQC; // computed with the price, in the start language
    ASSERT_EQ(before.size(), 23) << before.toStdString();

    // The offer button confirms the fans and the options and opens the quotation form, where
    // the user picks Dutch (documentation language 3) with the keyboard and makes the PDF.
    QTemporaryDir dir;
    QStringList messages;
    int quotationForms = 0;
    env.onShow = [](QDialog& d) {
        if (auto* o = dynamic_cast<TFrm_Options*>(&d)) o->BitBtnWithColor1Click();
    };
    Seams().openQuotation = [&](QWidget* owner, HsgtDm& dm, HsgtState& st, const QString& gross, bool) {
        ++quotationForms;
        auto host = makeQuotationHost(dm.tdm1(), st, kv::strToFloat(gross));
        kv::quotation::QuotationUi ui;
        ui.message = [&](QWidget*, const QString& t) { messages << t; };
        ui.savePdfFile = [&](QWidget*) { return dir.filePath(QStringLiteral("offer")); };
        ui.openUrl = [](const QUrl&) {};
        auto base = kv::quotation::createQuotationForm(dm.tdm1(), *host, ui, owner);
        auto* form = dynamic_cast<kv::quotation::TFrm_Offert_a*>(base.get());
        ASSERT_NE(form, nullptr);
        QTimer::singleShot(0, form, [&, form] {
            QComboBox* lang = form->ComboBox1;
            lang->setFocus();
            int guard = 0;
            while (lang->currentIndex() != 2 && guard++ < 12) {
                QKeyEvent key(QEvent::KeyPress, lang->currentIndex() < 2 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
                QApplication::sendEvent(lang, &key);
            }
            EXPECT_EQ(lang->currentIndex(), 2);
            EXPECT_EQ(dm.InstallManualId(), 3);
            form->BitBtn2->click(); // PDF; the form closes
            if (form->isVisible()) form->reject();
        });
        form->exec();
    };
    main->BitBtnWithColor1->click();
    Seams().openQuotation = nullptr;
    ASSERT_EQ(quotationForms, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QString pdf = dir.filePath(QStringLiteral("offer.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));

    // The code read from the bars is the configuration's, with the language digit of Dutch.
    QString expected = before;
    expected[17] = u'3';
    ASSERT_NE(expected, before);
    EXPECT_EQ(printedCode(pdf), expected);
    EXPECT_EQ(env.st().CodeQC, expected);
    EXPECT_EQ(env.dm().tdm1().S.CodeBarreQC, expected);
}
