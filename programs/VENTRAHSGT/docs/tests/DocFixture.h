#pragma once
// A run tree with the sample catalogue and drawings, a started data module and a sample
// configured VENTRA HS GT unit, as the configuration, fan and quotation forms leave it.

#include "KvTestTree.h"

#include <HsgtState.h>
#include <Src_DM1.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace docstest {

struct DocWorld {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    hsgt::HsgtConfigState cfg;
    QStringList messages;
    QString out; // folder for the documents

    DocWorld();
    ~DocWorld();
    kv::TDM1State& S() { return dm->S; }
    // The sample unit: model, grids, components, fans, exchanger, sound, options, conditions.
    void configure(const QString& model = QStringLiteral("450 GT R"), bool preheat = false);
};

// pdftotext -layout of a page range (0: all); pdfinfo's page count.
QString pdfText(const QString& pdf, int first = 0, int last = 0);
int pdfPages(const QString& pdf);
QImage renderPage(const QString& pdf, int page, int dpi);
QByteArray readAll(const QString& file);

} // namespace docstest
