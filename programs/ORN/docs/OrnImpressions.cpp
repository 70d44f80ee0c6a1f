/*
 * Lays out ORN's quotation, technical sheet, order form and plan, with the Ecodesign certificate
 * where it is asked for. layoutDocument picks the pages for the document type. firstPage turns the
 * composer state into a list of module blocks through DispatchBlocks and draws them one below the
 * other, while secondPage prints the production, price and accessory parts. The pages share the
 * running positions PosCourante and PosBloc and the page number NoPage, so each page sets the
 * positions before it draws. The two functions at the end each make a form for one job.
 */
#include "OrnImpressions.h"

#include "OrnModuleBlocks.h"

#include <ComposerDocuments.h>
#include <ComposerRules.h>
#include <DmRecords.h>
#include <EcodesignProgram.h>
#include <EcodesignSheet.h>
#include <KvNumber.h>
#include <OffreCsv.h>
#include <Src_DM1.h>

#include <cmath>

namespace orn {

namespace {
bool contains(const QString& text, const char* part) { return text.contains(QLatin1String(part)); }
} // namespace

QVector<ModuleBlock> DispatchBlocks(const kv::ComposerState& s, bool roof, bool base) {
    QVector<ModuleBlock> out;
    // Price lines count from 1, and the stored count is capped so that the loops stay within
    // kMaxLignes.
    const int n = std::min(s.NbLignes, kv::kMaxLignes);
    int mk3 = 0;
    // The last match wins; mk3 stays 0 when the unit has no such box.
    for (int j = 1; j <= n; ++j)
        if (s.Lignes[size_t(j)].sing == QLatin1String("MK3")) mk3 = j;
    // Each call scans all the lines for one kind, so the blocks come out grouped by kind and,
    // within a kind, in line order. A line may pass several tests: one with a "KW" code and "RKW"
    // in its label gives both a Heater and a HeaterControl block.
    auto perLine = [&](BlockKind kind, const std::function<bool(const kv::MyPrix&)>& test) {
        for (int j = 1; j <= n; ++j) {
            const kv::MyPrix& l = s.Lignes[size_t(j)];
            if (!test(l)) continue;
            ModuleBlock b;
            b.kind = kind;
            b.line = j;
            if (kind == BlockKind::Fan && mk3) {
                b.extractFan = j > mk3;
                b.captionKey = j < mk3 ? QStringLiteral("txt0358") : QStringLiteral("txt0359");
            }
            if (kind == BlockKind::Filter && contains(l.sing, "FCA")) b.kind = BlockKind::FilterFCA;
            out.push_back(b);
        }
    };
    perLine(BlockKind::Fan, [](const kv::MyPrix& l) { return l.sing == QLatin1String("ZEK"); });
    perLine(BlockKind::Heater, [](const kv::MyPrix& l) { return l.sing.left(2) == QLatin1String("KW"); });
    perLine(BlockKind::HeaterControl, [](const kv::MyPrix& l) { return contains(l.libelle, "RKW"); });
    perLine(BlockKind::Coil, [](const kv::MyPrix& l) { return kv::composer::IsCoilCode(l.sing); });
    perLine(BlockKind::Filter,
            [](const kv::MyPrix& l) { return contains(l.sing, "G4") || contains(l.sing, "F7") || contains(l.sing, "FCA"); });
    perLine(BlockKind::Silencer, [](const kv::MyPrix& l) { return contains(l.sing, "GD"); });
    perLine(BlockKind::Damper, [](const kv::MyPrix& l) { return contains(l.sing, "CT"); });
    perLine(BlockKind::MK2, [](const kv::MyPrix& l) { return contains(l.sing, "MK2"); });
    perLine(BlockKind::MK3, [](const kv::MyPrix& l) { return contains(l.sing, "MK3"); });
    auto anyLine = [&](const char* a, const char* b) {
        for (int j = 1; j <= n; ++j)
            if (contains(s.Lignes[size_t(j)].libelle, a) || contains(s.Lignes[size_t(j)].libelle, b)) return true;
        return false;
    };
    bool ersr = false;
    // Modules count from 1 as well. One match is enough, since PrintERSRPDF goes through the
    // modules again and lists every hit in a single block.
    for (int k = 1; k <= std::min(s.NbModules, kv::kMaxModules); ++k)
        ersr = ersr || contains(s.Modules[size_t(k)].conseil, "ER") || contains(s.Modules[size_t(k)].conseil, "SR");
    if (ersr) out.push_back({BlockKind::ERSR});
    if (anyLine("GA", "GR")) out.push_back({BlockKind::GAGR});
    if (anyLine("AU", "VK")) out.push_back({BlockKind::AUVK});
    if (roof || base) out.push_back({BlockKind::VEXBA});
    const int qty = kv::composer::CountSing(s, QStringLiteral("MS"));
    if (qty > 0) {
        ModuleBlock b;
        b.kind = BlockKind::MS;
        b.qty = qty;
        out.push_back(b);
    }
    return out;
}

ModuleBlockHooks& moduleBlockHooks() {
    // One set of hooks for the whole process: what a caller stores here applies to every later
    // document until it is cleared.
    static ModuleBlockHooks h;
    return h;
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm)
    : ComposerImpressions(dm, {QStringLiteral("txt0925"), QStringLiteral("ORN"), QStringLiteral("ORN"), {QStringLiteral("docs/")}}) {}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool LOT6) {
    NoPage = 1;
    PosCourante = PosBloc = 10;
    m_header.nbrePages = NbrePages;
    if (nochoix == kOffre || nochoix == kFicheTechnique) firstPage(choix, nochoix);
    // The order form has no first page, so its second part goes on the page already open and
    // NoPage stays 1.
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        if (nochoix != kBonCommande) {
            m_doc.kit()->newPage();
            ++NoPage;
        }
        secondPage(choix, nochoix);
    }
    // A plan never gets the certificate, even with LOT6 set; other documents get it only if a line
    // has the code "ZEK".
    if (nochoix == kPlan) {
        planPage();
    } else if (LOT6 && kv::composer::CountSing(S, QStringLiteral("ZEK")) > 0) {
        m_doc.kit()->setOrientation(QPageLayout::Portrait);
        m_doc.kit()->newPage();
        ++NoPage;
        PosCourante = PosBloc = 10;
        certificatePage();
    }
}

void TFrm_Impressions::firstPage(const QString& choix, int /*nochoix*/) {
    header(choix);
    descriptionBlock();
    // The draw function alone decides: a height set without a draw is ignored, and ORN's own pair
    // is used.
    const ModuleBlockHooks hooks = moduleBlockHooks().draw ? moduleBlockHooks() : OrnModuleBlockHooks(m_dm);
    for (const ModuleBlock& b : DispatchBlocks(S, S.Toiture, S.Socle)) {
        if (b.kind == BlockKind::HeaterControl) {
            // This block is plain description text and never reaches the hooks. Its room is 8 per
            // line, plus one extra line and 2: three lines reserve 8 * 4 + 2 = 34.
            const int n = int(m_doc.DescriptionLines(QStringLiteral("RKW")).size());
            breakIf(choix, 8 * (n + 1) + 2);
            kv::eco::DocContext c = ctx();
            kv::doc::PrintDescriptionPDF(c, QStringLiteral("RKW"), PosCourante, 2);
            continue;
        }
        if (!hooks.draw) continue;
        // This must come before PosCourante is passed to draw, because a page break moves it.
        breakIf(choix, hooks.height ? hooks.height(S, b) : 0);
        const kv::TZEK_fans* fan = b.kind == BlockKind::Fan ? (b.extractFan ? &S.Ventilo2 : &S.Ventilo3) : nullptr;
        const QString caption = b.kind != BlockKind::Fan ? QString()
                                : b.captionKey.isEmpty()
                                    ? QStringLiteral(" ")
                                    : QStringLiteral("(") + m_doc.T(b.captionKey) + QStringLiteral(")");
        kv::eco::DocContext c = ctx();
        hooks.draw(c, S, b, fan, caption, PosCourante);
    }
    companyLine();
}

void TFrm_Impressions::secondPage(const QString& choix, int /*nochoix*/) {
    PosCourante = PosBloc = 10;
    header(choix);
    productionBlock(choix);
    priceDetailBlock(choix);
    accessoriesBlock(choix, true);
    priceBlock(choix);
    accessoriesBlock(choix, false, 8);
    companyLine();
    conditionsLines();
}

void TFrm_Impressions::certificatePage() {
    // The certificate takes its unit name and its row from the model currently selected in the
    // data module, not from the composer state.
    const QString unit = kv::composer::DisplayName(m_dm.S.ModeleHR, QStringLiteral("ORN"), m_doc.T(QStringLiteral("txt0925")));
    kv::eco::CertificateData data = kv::eco::CertificateDataOf(m_dm, unit, m_doc.DrawingFile(QStringLiteral("logoPrint.bmp")));
    data.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    data.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(m_dm, QStringLiteral("TYPEHR"), m_dm.S.ModeleHR);
    kv::eco::DocContext c = ctx();
    kv::eco::PrintCertificatLOT6PDF(c, data, row, 10);
}

bool PrintOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error) {
    TFrm_Impressions f(dm);
    return kv::composer::PrintComposerDocument(f, job, error);
}

bool ExportOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error) {
    TFrm_Impressions f(dm);
    return kv::composer::ExportComposerCsv(f, fileNamePath, error);
}

} // namespace orn
