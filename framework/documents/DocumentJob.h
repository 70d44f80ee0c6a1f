#pragma once
// One document job of a printing form, laid out twice: first on a counting kit, whose page total
// the form takes before the second pass so every header prints the real "x / N", then on the
// form's own kit (PDF file or printer). A layout that fails, or a kit that cannot start or
// finish, is reported once through `fail` and leaves no file written. A layout that met a
// damaged database (also a read it went past) writes nothing either: the data module has said
// which database is damaged.

#include <PdfKit.h>
#include <Src_DM1.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <stdexcept>

namespace kv {

struct CountedJob {
    std::function<void(PdfKit*, bool counting)> useKit; // points the blocks at a kit, or none
    std::function<void(const QString& key, const QStringList& args)> fail;
    std::function<void()> layout;                     // the whole document on the current kit
    std::function<void()> beforeCount;                // optional, on the counting kit before it starts
    std::function<void(int pages)> counted;           // the counting pass's page total
};

inline bool runCountedJob(TDM1& dm, PdfKit& target, const QString& choix, const CountedJob& job) {
    const DamageWatch damage(dm);
    const QString pdfSection = dm.profile().title + QStringLiteral("\\PDF");
    const int quality = dm.settings().readInteger(pdfSection, QStringLiteral("jpgquality"), 75);
    const int dpi = dm.settings().readInteger(pdfSection, QStringLiteral("jpgdpi"), 200);
    auto setUp = [&](PdfKit& kit) {
        kit.setOrientation(QPageLayout::Portrait);
        kit.setJpegQuality(quality);
        kit.setPictureResolution(dpi);
        kit.setSmartStretch(false);
        kit.setTitle(choix);
    };
    auto conversionFailed = [&](const std::exception& e) {
        if (!damage.met()) job.fail(QStringLiteral("txt9300"), {QString::fromUtf8(e.what())});
    };

    // Pass 1: the layout on a counting kit gives the real page total of the headers.
    {
        PdfKit counter(PdfKit::Mode::Count);
        setUp(counter);
        job.useKit(&counter, true);
        try {
            if (job.beforeCount) job.beforeCount();
            if (!counter.beginDoc()) throw std::runtime_error(counter.lastError().toStdString());
            job.layout();
            counter.endDoc();
        } catch (const std::exception& e) {
            job.useKit(nullptr, false);
            conversionFailed(e);
            return false;
        }
        job.counted(counter.pageCount());
        job.useKit(nullptr, false);
        if (damage.met()) return false;
    }

    // Pass 2: the document itself.
    setUp(target);
    job.useKit(&target, false);
    const QString where = target.channel() == PdfKit::Channel::Pdf ? target.fileName() : target.printerName();
    if (!target.beginDoc()) {
        job.useKit(nullptr, false);
        job.fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(where), target.lastError()});
        return false;
    }
    try {
        job.layout();
    } catch (const std::exception& e) {
        target.abort();
        job.useKit(nullptr, false);
        conversionFailed(e);
        return false;
    }
    job.useKit(nullptr, false);
    if (damage.met()) {
        target.abort();
        return false;
    }
    if (!target.endDoc()) {
        job.fail(QStringLiteral("txt9301"), {QDir::toNativeSeparators(where), target.lastError()});
        return false;
    }
    return true;
}

} // namespace kv
