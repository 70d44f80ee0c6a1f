#pragma once
// Shared pieces of the quotation form tests: a program host that writes a small real PDF with
// the document kit, answers for the dialogs, and a data module on the sample catalogue.

#include "KvTestTree.h"

#include <KvNumber.h>
#include <PdfKit.h>
#include <QuotationHost.h>
#include <QuotationUi.h>
#include <Src_DM1.h>

#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <memory>
#include <stdexcept>
#include <optional>
#include <vector>

namespace qtest {

// The program side: records each document job and writes the PDF on the PDF channel with
// the conditions and print state the pages would print.
class FakeHost : public kv::quotation::QuotationHost {
public:
    explicit FakeHost(kv::TDM1& dm) : dm_(dm) {}
    double price = 1234.5;
    QStringList cells{QStringLiteral("4"), QStringLiteral("6"), QString()};
    QString product = QStringLiteral("VENTRA HS 450 GT L");
    bool failDocuments = false;
    bool throwOnCsv = false;
    std::vector<kv::quotation::DocumentJob> jobs;
    std::vector<QString> csvStems;

    double grossPrice() const override { return price; }
    QStringList delaiMinCells() const override { return cells; }
    QString productText() const override { return product; }

    bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override
    {
        jobs.push_back(job);
        if (failDocuments) {
            error = QStringLiteral("the printer is out of paper");
            return false;
        }
        if (job.channel == kv::quotation::DocumentJob::Channel::Printer) return true;
        const kv::MyConditions& c = dm_.S.MyConditions;
        kv::PdfKit kit;
        kit.setChannel(kv::PdfKit::Channel::Pdf);
        kit.setFileName(job.fileName);
        kit.setWantShow(false);
        if (!kit.beginDoc()) {
            error = kit.lastError();
            return false;
        }
        kit.setFont({QStringLiteral("Arial"), 10});
        const QStringList lines{
            job.choix,
            QStringLiteral("Kind %1").arg(job.nochoix),
            QStringLiteral("Company: ") + c.societe,
            QStringLiteral("Contact: ") + c.Sexecontact + u' ' + c.PrenomContact + u' ' + c.NomContact,
            QStringLiteral("Subject: ") + c.concerne,
            QStringLiteral("Reference: ") + c.reference,
            QStringLiteral("Gross: ") + c.PB + u' ' + c.devise,
            QStringLiteral("Discount: ") + c.remise + QStringLiteral(" Qty: ") + c.quantite,
            QStringLiteral("Payment: ") + c.paiement,
            QStringLiteral("Delivery: ") + c.delai,
            QStringLiteral("Validity: ") + c.validite,
            QStringLiteral("CoeffRemise: ") + kv::floatToStr(dm_.S.CoeffRemise),
            QStringLiteral("Gross prices: %1 Detail: %2").arg(dm_.S.ShowPrixBrut).arg(dm_.S.ShowPrixAvecDetail),
            QStringLiteral("PEB: %1 LOT6: %2 Graph: %3").arg(job.PEB).arg(job.LOT6).arg(job.GRAPHLOT6),
        };
        double y = 200;
        for (const QString& l : lines) {
            kit.textOut(200, y, l);
            y += 60;
        }
        if (!kit.endDoc()) {
            error = kit.lastError();
            return false;
        }
        return true;
    }

    bool exportCsv(const QString& stem, QString& error) override
    {
        csvStems.push_back(stem);
        if (throwOnCsv) throw std::runtime_error("disk full");
        QFile f(stem + QStringLiteral("_IdBase.csv"));
        if (!f.open(QIODevice::WriteOnly)) {
            error = f.errorString();
            return false;
        }
        f.write("Codeid; Qty; Description; Mounted\r\n010001;1;VENTRA HS 450 GT L;1\r\n");
        return true;
    }

private:
    kv::TDM1& dm_;
};

// Answers of the dialogs and what the forms asked of the desktop.
struct Answers {
    QStringList messages;
    QString savePath;                       // empty: the save dialog is cancelled
    int saveAsked = 0;
    std::optional<QString> printer = QStringLiteral("Office printer");
    int printerAsked = 0;
    std::vector<QUrl> opened;
    std::vector<QStringList> started;       // program, then its arguments
    std::function<void(QWidget*, int)> translationEditor;
    QString logon = QStringLiteral("jdoe");

    kv::quotation::QuotationUi ui()
    {
        kv::quotation::QuotationUi u;
        u.message = [this](QWidget*, const QString& t) { messages << t; };
        u.savePdfFile = [this](QWidget*) { ++saveAsked; return savePath; };
        u.choosePrinter = [this](QWidget*) { ++printerAsked; return printer; };
        u.openUrl = [this](const QUrl& url) { opened.push_back(url); };
        u.startProgram = [this](const QString& p, const QStringList& a) {
            started.push_back(QStringList{p} + a);
            return true;
        };
        u.translationEditor = [this](QWidget* w, int page) {
            if (translationEditor) translationEditor(w, page);
        };
        u.logonName = [this] { return logon; };
        u.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        u.programPath = QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/");
        u.programFile = QStringLiteral("VENTRAHSGT");
        return u;
    }
};

// A data module started on a fresh run tree with the sample catalogue.
struct Program {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    QStringList startMessages;

    explicit Program(const QByteArray& machineSettings = {})
    {
        tree.buildSampleDatabases();
        if (!machineSettings.isEmpty()) tree.writeMachineSettings(machineSettings);
        dm = std::make_unique<kv::TDM1>(kvtest::testProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [this](const QString& m) { startMessages << m; };
        dm->DataModuleCreate();
    }
    kv::SettingsStore& settings() { return dm->settings(); }
};

// The text of a PDF (pdftotext, layout kept).
inline QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace qtest
