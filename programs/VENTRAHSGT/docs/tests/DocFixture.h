#pragma once
// A run tree with the sample catalogue and drawings, a started data module and a sample
// configured VENTRA HS GT unit, as the configuration, fan and quotation forms leave it.

#include "KvTestTree.h"

#include <DocDm.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace kv { class TDM1; }
namespace hsgt { struct HsgtState; }
class QObject;

namespace docstest {

struct DocWorld {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<hsgt::DocDm> docDm;
    hsgt::HsgtState* st = nullptr; // the program state kept by the data module
    QStringList messages;
    QString out; // folder for the documents

    DocWorld();
    ~DocWorld();
    hsgt::HsgtState& S() { return *st; }
    hsgt::DocDm& D() { return *docDm; }
    void exec(const QString& database, const QString& sql);
    // The sample unit: model, grids, components, fans, exchanger, sound, options, conditions.
    void configure(const QString& model = QStringLiteral("450 GT R"), bool preheat = false);
};

// pdftotext -layout of a page range (0: all); pdfinfo's page count.
QString pdfText(const QString& pdf, int first = 0, int last = 0);
int pdfPages(const QString& pdf);
QImage renderPage(const QString& pdf, int page, int dpi);
QByteArray readAll(const QString& file);
// The program state kept by a data module.
hsgt::HsgtState& stateFor(kv::TDM1& dataModule);

} // namespace docstest
