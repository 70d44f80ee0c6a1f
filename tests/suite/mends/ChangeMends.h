#pragma once
// What the walks of a change after configuring share: the language a program starts in, the
// language chosen on a form, an option typed on the options form, and two quotations of the same
// final choices held against each other line for line (the PDF and both CSV lists).

#include <CsvBlanks.h>
#include <ScreenVsDocument.h>
#include <SuiteWalk.h>
#include <WaysOut.h>

#include <KvSettings.h>
#include <OptionsForm.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QString>
#include <QVector>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace changes {

using namespace kvsuite;
using namespace waysout;

inline const QString kEnglish = QStringLiteral("English");
inline const QString kFrench = QStringLiteral("Français");
inline const QString kGerman = QStringLiteral("Deutsch");

inline int languageId(const QString& name) {
    if (name == kFrench) return 2;
    if (name == QLatin1String("Nederlands")) return 3;
    if (name == kGerman) return 4;
    return 1;
}

// The user's language before the program starts, as an earlier run would have left it.
inline std::function<void()> startIn(const QString& language) {
    return [language] {
        kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), languageId(language));
    };
}

inline QAbstractButton* button(QWidget* form, const char* name) { return form->findChild<QAbstractButton*>(QString::fromLatin1(name)); }

// Another language chosen in the configuration form's own list.
inline void chooseLanguage(Walk& w, QWidget* form, const QString& language) {
    auto* list = form->findChild<QComboBox*>(QStringLiteral("wwDBLookupCombo1"));
    if (!list) return w.fail(QStringLiteral("the form has no language list"));
    w.step(QStringLiteral("%1 chosen in the form's language list").arg(language));
    choose(w, list, language);
    if (list->currentText() != language) w.fail(QStringLiteral("the language list shows %1").arg(list->currentText()));
}

// The options button: quantity `qty` typed for the first priced option without one, the form
// left by its button.
inline QVector<ShownArticle> typeOption(Walk& w, QWidget* form, const QString& qty) {
    QVector<ShownArticle> shown;
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"),
                                [&w, &shown, qty](kv::TFrm_Options* o) { fillAndLeaveOptions(w, o, qty, Way::Button, shown); });
    w.step(QStringLiteral("the options button"));
    click(w, button(form, "BitBtnWithColor2"));
    bool typed = false;
    for (const ShownArticle& a : shown) typed = typed || a.quantity == qty.toInt();
    if (!typed) w.fail(QStringLiteral("no option shows the quantity %1").arg(qty));
    return shown;
}

// Two quotations of the same final choices, line for line: the PDF's text and both CSV lists.
inline void expectSameDocument(Walk& w, const QString& walked, const QString& reference) {
    w.step(QStringLiteral("the quotation against the one of a program started anew"));
    const PrintedDocument a = readDocument(walked), b = readDocument(reference);
    if (!a.error.isEmpty() || !b.error.isEmpty()) return w.fail(a.error + u' ' + b.error);
    if (a.lines.isEmpty()) return w.fail(QStringLiteral("the walked quotation has no text"));
    auto compare = [&w](const QString& what, const QStringList& x, const QStringList& y) {
        if (x == y) return;
        QStringList diff;
        for (qsizetype i = 0; i < std::max(x.size(), y.size()) && diff.size() < 24; ++i)
            if (x.value(i) != y.value(i))
                diff << QStringLiteral("  line %1: \"%2\" / anew \"%3\"").arg(i + 1).arg(x.value(i), y.value(i));
        w.fail(QStringLiteral("%1 differs from the one of a program started anew:\n%2").arg(what, diff.join(u'\n')));
    };
    compare(QStringLiteral("the PDF"), a.lines, b.lines);
    if (!a.hasCsv || !b.hasCsv) w.fail(QStringLiteral("a quotation has no CSV lists"));
    compare(QStringLiteral("_IdBase.csv"), a.baseCsv, b.baseCsv);
    compare(QStringLiteral("_IdOption.csv"), a.optionCsv, b.optionCsv);
    for (const PrintedDocument* d : {&a, &b})
        for (const QString& f : csvBlankFindings(QStringLiteral("_IdBase.csv"), d->baseCsv) +
                                    csvBlankFindings(QStringLiteral("_IdOption.csv"), d->optionCsv))
            w.fail(f);
}

// The pages of a PDF as pdftoppm renders them at 50 dpi in grey, in order, the band of the
// header's logo, title and version line (the top 34 pixels, 17 mm) blanked: two prints of the
// same choices differ there. None when it cannot render them.
inline QVector<QImage> pagesOf(const QString& pdf) {
    QVector<QImage> pages;
    QTemporaryDir dir;
    if (!dir.isValid()) return pages;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return pages;
    // pdftoppm pads the page numbers to one width: the names sort in page order.
    for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
        QImage page = QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < std::min(34, page.height()); ++y) std::fill_n(page.scanLine(y), page.width(), uchar(255));
        pages << page;
    }
    return pages;
}

// Two quotations of the same final choices, page for page as pictures: what the text leaves
// out (a drawing missing or drawn at another size) shows here.
inline void expectSamePages(Walk& w, const QString& walked, const QString& reference) {
    w.step(QStringLiteral("the quotation's pages against those of a program started anew"));
    const QVector<QImage> a = pagesOf(walked), b = pagesOf(reference);
    if (a.isEmpty() || b.isEmpty()) return w.fail(QStringLiteral("a quotation's pages could not be rendered"));
    if (a.size() != b.size())
        return w.fail(QStringLiteral("the walked quotation has %1 pages, the one of a program started anew %2")
                          .arg(a.size())
                          .arg(b.size()));
    // Each differing page with the box of its differing pixels (in pixels at 50 dpi).
    QStringList differ;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const QImage x = a[i].convertToFormat(QImage::Format_Grayscale8), y = b[i].convertToFormat(QImage::Format_Grayscale8);
        QRect box;
        for (int r = 0; r < std::min(x.height(), y.height()); ++r)
            for (int c = 0; c < std::min(x.width(), y.width()); ++c)
                if (x.pixel(c, r) != y.pixel(c, r)) box |= QRect(c, r, 1, 1);
        differ << QStringLiteral("page %1 at (%2, %3) %4 x %5")
                      .arg(i + 1)
                      .arg(box.x())
                      .arg(box.y())
                      .arg(box.width())
                      .arg(box.height());
    }
    if (!differ.isEmpty())
        w.fail(QStringLiteral("pages differ from those of a program started anew: %1").arg(differ.join(QStringLiteral("; "))));
}

// A copy of a written quotation and its CSV lists kept beyond its session (waysout::keepDocument
// with the lists beside it); its path.
inline QString keepWithLists(const QString& pdf, const QString& name) {
    const QString kept = keepDocument(pdf, name);
    for (const char* suffix : {"_IdBase.csv", "_IdOption.csv"}) {
        QFile::remove(kept.chopped(4) + QString::fromLatin1(suffix));
        QFile::copy(pdf.chopped(4) + QString::fromLatin1(suffix), kept.chopped(4) + QString::fromLatin1(suffix));
    }
    return kept;
}

inline void removeKept(const QString& pdf) {
    QFile::remove(pdf);
    QFile::remove(pdf.chopped(4) + QStringLiteral("_IdBase.csv"));
    QFile::remove(pdf.chopped(4) + QStringLiteral("_IdOption.csv"));
}


// The quotation of the walked road against the one of a program started anew (each a kept copy
// with its lists, none when its road failed), line for line; the copies removed after.
// With `pages`, their pages as pictures too.
inline void expectWalkedAsAnew(const QString& walked, const QString& reference, bool pages = false) {
    ASSERT_FALSE(reference.isEmpty()) << "no quotation of the program started anew";
    ASSERT_FALSE(walked.isEmpty()) << "no quotation of the walked road";
    Walk w;
    expectSameDocument(w, walked, reference);
    if (pages) expectSamePages(w, walked, reference);
    EXPECT_TRUE(w.failures.isEmpty()) << w.failures.join(u'\n').toStdString();
    removeKept(walked);
    removeKept(reference);
}

} // namespace changes
