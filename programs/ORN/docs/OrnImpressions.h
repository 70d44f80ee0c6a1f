#pragma once
// The printing form of the ORN program: quotation and technical sheet (header with the unit's
// schema, description, one block per module, then the production list, price detail,
// accessories and conditions), order form (the second part alone), plan (one landscape page),
// the Ecodesign sheet after them when asked, and the CSV article lists.
//
// Use (the quotation host):
//   TFrm_Impressions f(dm);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   if (f.PrintOffrePDF(choix, nochoix, false) && csv) f.ExportOffreCSV(pathWithoutExtension);
// Everything comes from the composer state and the data module's quotation state, never from
// the forms. Blocks that would pass the conditions lines start a new page with the header;
// pages are numbered "n / N" from a counting pass. A failing job writes nothing, leaves an
// earlier file as it was and reports txt9300 / txt9301.

#include <ComposerState.h>
#include <DocBlocks.h>
#include <DocSession.h>
#include <PdfKit.h>
#include <QuotationHost.h>

#include <QString>
#include <QVector>
#include <functional>

namespace kv {
class TDM1;
}

namespace orn {

// The module blocks of the first page, in the order of the dispatch.
enum class BlockKind { Fan, Heater, HeaterControl, Coil, Filter, FilterFCA, Silencer, Damper, MK2, MK3, ERSR, GAGR,
                       AUVK, VEXBA, MS };
struct ModuleBlock {
    BlockKind kind = BlockKind::Fan;
    int line = 0;            // the price line that asks for it (0 for the blocks drawn once)
    int qty = 0;             // MS: the number of MS lines
    bool extractFan = false; // Fan: the fan after the last 3-way box (Ventilo2), else Ventilo3
    QString captionKey;      // Fan: "txt0358" before the box, "txt0359" after it, empty without a box
};
// The dispatch of the first page's blocks: per line the fan, heater ("KW" first), heater
// control (label holds "RKW"), coil, filter (FCA or G4/F7), silencer, damper, MK2 and MK3
// blocks; once ER/SR (a module's advice), GA/GR and AU/VK (labels), roof or base, and MS.
QVector<ModuleBlock> DispatchBlocks(const kv::ComposerState& s, bool roof, bool base);

// The drawing of the module blocks in place of ORN's fan page and module pages (tests). Unset:
// ORN's blocks.
struct ModuleBlockHooks {
    std::function<int(const kv::ComposerState&, const ModuleBlock&)> height;
    std::function<void(kv::eco::DocContext&, kv::ComposerState&, const ModuleBlock&, const kv::TZEK_fans* fan,
                       const QString& caption, int start)>
        draw;
};
ModuleBlockHooks& moduleBlockHooks();

class TFrm_Impressions {
public:
    explicit TFrm_Impressions(kv::TDM1& dm);
    ~TFrm_Impressions();
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;

    kv::PdfKit AllBox1; // the caller's channel, file name, printer and WantShow
    // Failures of the job (translated). Unset: the data module's message sink.
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2, kPlan = 3;

    bool PrintOffrePDF(const QString& choix, int nochoix, bool LOT6);
    // "_IdBase.csv" and, when accessories go apart, "_IdOption.csv" beside the PDF.
    bool ExportOffreCSV(const QString& FileNamePath);

    int PosCourante = 10, PosBloc = 10, NoPage = 1, NbrePages = 1;
    double AirflowDivisor = 1.0;

private:
    kv::eco::DocContext ctx() { return m_doc.context(PosCourante, PosBloc, NoPage); }
    void fail(const QString& key, const QStringList& args);
    void layoutDocument(const QString& choix, int nochoix, bool LOT6);
    void useKit(kv::PdfKit* kit, bool counting, bool landscape);
    void header(const QString& choix);
    // A block of `height` that would pass the conditions lines starts a new page.
    void breakIf(const QString& choix, int height);
    void firstPage(const QString& choix, int nochoix);
    void secondPage(const QString& choix, int nochoix);
    void planPage();
    void certificatePage();
    kv::doc::PriceView priceView() const;
    QString designation();

    kv::TDM1& m_dm;
    kv::ComposerState& S;
    kv::doc::DocSession m_doc;
    kv::doc::HeaderValues m_header;
};

// The ORN composer profile's document calls of the quotation forms: one job on its channel,
// and the CSV lists beside a saved PDF.
bool PrintOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error);
bool ExportOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error);

} // namespace orn
