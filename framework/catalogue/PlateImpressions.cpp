/*
 * Prints the quotation, technical sheet or order form of a plate-exchanger unit and estimates how
 * many pages it takes. PrintOffrePlatePDF hands layout to runJob, and layout calls the parts that
 * the document kind and the configuration ask for. In the technical part Ligne and PosY are the
 * shared cursor: a block is given Ligne as its start and moves it below its own frame, and a fit
 * test before a block can turn the page first. GetNbrePage goes through the same choices without
 * drawing, so a block added to or dropped from technicalPart needs the same change there.
 */
#include "PlateImpressions.h"

#include <DmRecords.h>
#include <Src_DM1.h>

namespace kv {

namespace {
constexpr int kPageHeight = 560; // page units of the estimate
// Rounds up to whole pages: 560 units give 1 page, 561 give 2, and 0 gives 0.
int pagesOf(int height) { return (height + kPageHeight - 1) / kPageHeight; }
} // namespace

// Compared in upper case, so the icon name matches however its letters are stored.
bool PlateCatalogueImpressions::partnerBrand() const { return m_dm.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO"); }

// Methods 1 and 2 differ only in voltage and share one text. Any other number gives an empty key,
// which PrintNewAntigelPDF prints as a frame with the title alone.
QString PlateCatalogueImpressions::antifreezeKey(int method) {
    if (method == 1 || method == 2) return QStringLiteral("ANTIFREEZECFKWin");
    if (method == 3) return QStringLiteral("ANTIFREEZECFAirflow");
    if (method == 4) return QStringLiteral("ANTIFREEZECFBypass");
    return {};
}

// The lambda refers to this call's own arguments, so runJob has to be done with it before it
// returns.
bool PlateCatalogueImpressions::PrintOffrePlatePDF(const QString& choix, int nochoix, bool PEB) {
    return runJob(choix, nochoix, [&] { layout(choix, nochoix, PEB); });
}

// The counters are set here and not by the caller, so each run of the layout starts from the same
// state. An order form skips the technical part and the range's own pages and begins with the
// price part.
void PlateCatalogueImpressions::layout(const QString& choix, int nochoix, bool PEB) {
    NoPage = 0;
    Ligne = PosY = 10;
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    if (technical) {
        technicalPart(choix, nochoix);
        PrintOwnPages(choix, nochoix);
    }
    if (technical || nochoix == kBonCommande) PrintPricePart(choix, nochoix);
    if (plateChoices().coilSection) PrintCoilSectionPart(choix, nochoix);
    if (PEB) PrintPebPart();
}

// The key given to a fit test has to be the text that the next block prints, otherwise the room is
// measured for another block. The first page's four blocks have no fit test; the page is turned
// after them whatever room is left.
void PlateCatalogueImpressions::technicalPart(const QString& choix, int nochoix) {
    const PlateDocChoices c = plateChoices();
    NoPage = 1;
    Ligne = PosY = 10;
    PrintEntetePDF(choix, Ligne);
    PrintDescriptionPDF(Ligne);
    PrintUnitSchemaPDF(Ligne);
    PrintSideViewsPDF(Ligne);
    NouvellePagePDF(choix, nochoix);
    kit().setFont(PdfFont{});
    PrintAlimentationPDF(Ligne);
    // A fan make other than 0 or 1 leaves the key empty: no fit test is made, but the fan block is
    // still called.
    const QString fanKey = c.fan == 0 ? QStringLiteral("ZEK_composite") : c.fan == 1 ? QStringLiteral("ZEK_alu") : QString();
    if (!fanKey.isEmpty() && m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
    PrintVentiloBWPDF(Ligne);
    if (c.silencer) {
        breakForDescription(choix, nochoix, QStringLiteral("SilencerGD"));
        PrintGDPDF(Ligne);
    }
    if (m_doc.DescriptionExists(keys().controlBox)) breakForDescription(choix, nochoix, keys().controlBox);
    PrintCB4PDF(Ligne, nochoix);
    if (c.antifreeze == 1 || c.antifreeze == 2) {
        breakForDescription(choix, nochoix, keys().heaterIn);
        PrintKWPDF(c.antifreeze == 1 ? QStringLiteral("KWin400") : QStringLiteral("KWin230"), Ligne);
    }
    breakForDescription(choix, nochoix, QStringLiteral("HR"));
    PrintHRPDF(Ligne);
    if (c.antifreeze >= 1 && c.antifreeze <= 4) {
        // The bypass asks for 3 lines beyond its description where the other methods ask for 1,
        // because a note is printed under its text. GetNbrePage passes the same numbers.
        breakForDescription(choix, nochoix, antifreezeKey(c.antifreeze), c.antifreeze == 4 ? 3 : 1);
        PrintNewAntigelPDF(Ligne, c.antifreeze);
    }
    if (c.antifreeze == 0) {
        breakForDescription(choix, nochoix, keys().antifreezeDisabled);
        PrintAntigelDisclaimerPDF(Ligne);
    }
    if (c.climate == 1) {
        breakForDescription(choix, nochoix, QStringLiteral("COLDCLIMATE"));
        PrintColdClimatePDF(Ligne, c.climate);
    }
    if (c.postHeating == 2 || c.postHeating == 3) {
        breakForDescription(choix, nochoix, keys().heaterOut);
        PrintKWPDF(c.postHeating == 2 ? QStringLiteral("KWout400") : QStringLiteral("KWout230"), Ligne);
    }
    if (c.postHeating == 1) {
        breakForDescription(choix, nochoix, keys().hotWaterCoil);
        PrintBatteriePDF(Ligne);
    }
    if (c.prefilter) {
        breakForDescription(choix, nochoix, keys().preFilter);
        PrintPrefiltreVTKMPDF(Ligne);
    }
    breakForDescription(choix, nochoix, keys().filter);
    PrintfiltreVTKMPDF(Ligne);
    if (c.damper) {
        breakForDescription(choix, nochoix, keys().damper);
        PrintClapetHRdPDF(Ligne);
    }
    if (c.circular) {
        breakFor(choix, nochoix, 12);
        PrintERSRHRdPDF(Ligne);
    }
    if (c.slipClamps) {
        breakForSlipClamps(choix, nochoix);
        PrintSlipClampHRdPDF(Ligne);
    }
    breakFor(choix, nochoix, 12);
    PrintMSHRdPDF(Ligne);
    if (c.kitMontage) {
        breakForDescription(choix, nochoix, QStringLiteral("KitAssembly"));
        PrintKitMontagePDF(Ligne, nochoix);
    }
    if (c.insulation) {
        breakForDescription(choix, nochoix, QStringLiteral("T2_TB2"));
        PrintT2TB2PDF(Ligne, nochoix);
    }
    PrintVEXBAHRdPDF(Ligne);
    PrintAddressLine();
    if (nochoix == kFicheTechnique) PrintNoticeLines();
}

int PlateCatalogueImpressions::GetNbrePage(int nochoix, bool PEB, bool /*LOT6*/) {
    const PlateDocChoices c = plateChoices();
    // Height of a titled block: 8 units a line, k lines more for the title and notes, and 12 to
    // the next block. A text of 5 lines with k = 1 takes 8 * 6 + 12 = 60, which is how far
    // PrintNewAntigelPDF moves the cursor for 5 lines without a note.
    auto block = [this](const QString& key, int k = 1) { return 8 * (int(m_doc.DescriptionLines(key).size()) + k) + 12; };
    int p1 = 0;
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int h = 48;
        if (c.fan == 0 || c.fan == 1) h += block(c.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu"));
        else h += 20; // no fan text: an empty block's height
        if (c.silencer) h += block(QStringLiteral("SilencerGD"));
        h += block(keys().controlBox);
        if (c.antifreeze == 1 || c.antifreeze == 2) h += block(keys().heaterIn);
        h += block(QStringLiteral("HR"));
        if (c.antifreeze >= 1 && c.antifreeze <= 4) h += block(antifreezeKey(c.antifreeze), c.antifreeze == 4 ? 3 : 1);
        if (c.antifreeze == 0) h += block(keys().antifreezeDisabled);
        if (c.climate == 1) h += block(QStringLiteral("COLDCLIMATE"));
        if (c.postHeating == 2 || c.postHeating == 3) h += block(keys().heaterOut);
        if (c.postHeating == 1) h += block(keys().hotWaterCoil);
        if (c.prefilter) h += block(keys().preFilter);
        h += block(keys().filter);
        if (c.damper) h += block(keys().damper);
        if (c.kitMontage) h += block(QStringLiteral("KitAssembly"));
        if (c.insulation) h += block(QStringLiteral("T2_TB2"));
        if (c.slipClamps) h += slipClampsDescribed() ? block(keys().slipClampDescription) : 18;
        for (bool line : {c.circular, c.sleeve, c.outdoor})
            if (line) h += 18;
        // The added 1 is the first page, which technicalPart always closes before the measured
        // blocks. With h = 1200 and no own pages this gives 3 + 1 = 4. An order form leaves p1 at
        // 0.
        p1 = pagesOf(h) + 1 + ownPageCount();
    }
    int result = p1 + PricePartPages(nochoix);
    if (c.coilSection) result += 1;
    if (PEB) result += 1;
    return result;
}

// ---------------------------------------------------------------------------------------
// Blocks

void PlateCatalogueImpressions::PrintHRPDF(int start) { PrintTitledPDF(T(QStringLiteral("txt0502")), QStringLiteral("HR"), start); }

void PlateCatalogueImpressions::PrintColdClimatePDF(int start, int /*MethodeAntigel*/) {
    PrintTitledPDF(T(QStringLiteral("txt0821")), QStringLiteral("COLDCLIMATE"), start);
}

// Decides by the configured method, not by the argument; technicalPart passes that same method.
QStringList PlateCatalogueImpressions::antifreezeNoteLines(int /*method*/) {
    if (plateChoices().antifreeze == 4) return {T(QStringLiteral("txt0901"))};
    return {};
}

// Example with Y = 100, 5 text lines and no note: the lines stand at 112 to 144, B is 148, the
// frame ends at 156 and the next block starts at 160. One note moves B to 156, stands at 156
// itself, and the next block starts at 168.
void PlateCatalogueImpressions::PrintNewAntigelPDF(int start, int MethodeAntigel) {
    auto c = ctx();
    doc::DocPen p(c);
    const int Y = start;
    p.PosBloc() = Y;
    const QString key = antifreezeKey(MethodeAntigel);
    const QStringList lines = key.isEmpty() ? QStringList() : m_doc.DescriptionLines(key);
    const int n = int(lines.size());
    const QStringList notes = antifreezeNoteLines(MethodeAntigel);
    const int B = Y + 8 * (n + 1) + 8 * int(notes.size());
    p.frame(30, Y, 450, B + 8);
    p.font(8, true);
    p.text(35, Y + 3, T(QStringLiteral("txt0794")));
    p.font(8);
    for (int i = 1; i <= n; ++i) p.text(35, Y + 4 + 8 * i, lines[i - 1]);
    for (int j = 0; j < notes.size(); ++j) p.text(35, Y + 8 + 8 * (n + 1) + 8 * j, notes[j]);
    Ligne = PosY = B + 12;
}

// Without a damper nothing is drawn and Ligne stays, so the next block takes this one's place;
// PosY is only brought level with it.
void PlateCatalogueImpressions::PrintClapetHRdPDF(int start) {
    if (!plateChoices().damper) {
        PosY = Ligne;
        return;
    }
    PrintTitledPDF(T(QStringLiteral("txt0298")), keys().damper, start);
}

void PlateCatalogueImpressions::PrintERSRHRdPDF(int start) {
    const PlateDocChoices c = plateChoices();
    if (!c.circular) {
        PosY = Ligne;
        return;
    }
    // A range that gives no diameter of its own for the SR connection prints the common one twice.
    PrintCircularLinePDF(start, c.circularDiameter, c.circularSrDiameter.value_or(c.circularDiameter));
}

// Returns without touching the cursor when no connection has a sleeve. The partner brand gets the
// bare text, without the " - MS" suffix; the outdoor line below follows the same pattern.
void PlateCatalogueImpressions::PrintMSHRdPDF(int start) {
    if (!plateChoices().sleeve) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0650")) + (partnerBrand() ? QString() : QStringLiteral(" - MS")));
}

void PlateCatalogueImpressions::PrintVEXBAHRdPDF(int start) {
    if (!plateChoices().outdoor) return;
    PrintFramedLinePDF(start, T(QStringLiteral("txt0353")) + (partnerBrand() ? QString() : QStringLiteral(" - OUT")));
}

} // namespace kv
