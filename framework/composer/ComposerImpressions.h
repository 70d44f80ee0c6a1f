#pragma once
// The printing form of a composer program, without its page layout: the job (a counting pass
// for "n / N", then the channel; a failing job writes nothing, leaves an earlier file as it was
// and reports txt9300 / txt9301), the page header with the unit's schema, the page break before
// the conditions lines, and the blocks both editions print (description, production list,
// price detail, accessories, price block, company and conditions lines, plan page, CSV lists).
// A program derives and lays its pages out from these blocks (layoutDocument).
//
// Everything comes from the composer state and the data module's quotation state, never from
// the forms.

#include "ComposerDocuments.h"
#include "ComposerState.h"

#include <DocBlocks.h>
#include <DocSession.h>
#include <PdfKit.h>
#include <QuotationHost.h>

#include <QString>
#include <functional>

namespace kv {
class TDM1;
}

namespace kv::composer {

// The names a program's documents use: the range key of titles and designations, the part of
// the model text it replaces, the description row's key, the drawings' subfolders.
struct ComposerDocNames {
    QString rangeKey = QStringLiteral("txt0925");
    QString replaced = QStringLiteral("ORN");
    QString descriptionKey = QStringLiteral("ORN");
    QStringList drawingFolders{QStringLiteral("docs/")};
};

class ComposerImpressions {
public:
    ComposerImpressions(TDM1& dm, ComposerDocNames names);
    virtual ~ComposerImpressions();
    ComposerImpressions(const ComposerImpressions&) = delete;
    ComposerImpressions& operator=(const ComposerImpressions&) = delete;

    PdfKit AllBox1; // the caller's channel, file name, printer and WantShow
    // Failures of the job (translated). Unset: the data module's message sink.
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2, kPlan = 3;

    bool PrintOffrePDF(const QString& choix, int nochoix, bool LOT6);
    // "_IdBase.csv" and, when accessories go apart, "_IdOption.csv" beside the PDF.
    bool ExportOffreCSV(const QString& FileNamePath);

    int PosCourante = 10, PosBloc = 10, NoPage = 1, NbrePages = 1;
    double AirflowDivisor = 1.0;

protected:
    // The pages of one kind (run twice: counting, then drawing).
    virtual void layoutDocument(const QString& choix, int nochoix, bool LOT6) = 0;
    // The header values of this program's job (read once per job, over the composer's layout).
    virtual void jobHeader(doc::HeaderValues&) {}

    eco::DocContext ctx() { return m_doc.context(PosCourante, PosBloc, NoPage); }
    void fail(const QString& key, const QStringList& args);
    void header(const QString& choix);
    // A block of `height` that would pass the conditions lines starts a new page.
    void breakIf(const QString& choix, int height);
    // A new page with the header, from the top.
    void nextPage(const QString& choix);
    doc::PriceView priceView() const;
    QString designation();

    void descriptionBlock();
    void productionBlock(const QString& choix);
    // The price lines as the composer's grid shows them and their total row last; none when
    // no price line has a label.
    QVector<QStringList> priceGrid();
    // The price detail (when a price line has a label).
    void priceDetailBlock(const QString& choix);
    // The accessories of the base list, or of the option list (`gap` units lower), when one
    // has a quantity.
    void accessoriesBlock(const QString& choix, bool base, int gap = 0);
    void priceBlock(const QString& choix);
    void companyLine();
    void conditionsLines();
    void planPage();

    TDM1& m_dm;
    ComposerState& S;
    ComposerDocNames m_names;
    doc::DocSession m_doc;
    doc::HeaderValues m_header;

private:
    void useKit(PdfKit* kit, bool counting, bool landscape);
};

// A quotation form's document job on a program's printing form.
bool PrintComposerDocument(ComposerImpressions& f, const quotation::DocumentJob& job, QString& error);
// The CSV lists of a quotation form beside its saved PDF.
bool ExportComposerCsv(ComposerImpressions& f, const QString& fileNamePath, QString& error);

} // namespace kv::composer
