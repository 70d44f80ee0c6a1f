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

#include <ComposerImpressions.h>
#include <ComposerState.h>
#include <DocBlocks.h>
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
    QString captionKey{};    // Fan: "txt0358" before the box, "txt0359" after it, empty without a box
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

class TFrm_Impressions : public kv::composer::ComposerImpressions {
public:
    explicit TFrm_Impressions(kv::TDM1& dm);

protected:
    void layoutDocument(const QString& choix, int nochoix, bool LOT6) override;

private:
    void firstPage(const QString& choix, int nochoix);
    void secondPage(const QString& choix, int nochoix);
    void certificatePage();
};

// The ORN composer profile's document calls of the quotation forms: one job on its channel,
// and the CSV lists beside a saved PDF.
bool PrintOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error);
bool ExportOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error);

} // namespace orn
