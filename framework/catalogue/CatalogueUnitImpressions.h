#pragma once
// The printing form of the catalogues configured on one unit drawing with an external coil
// section (VENTRA HS, LUMERA KM VARD and the LUMERA DV ranges): quotation, technical sheet
// and order form of the configured unit (unit pages, price pages, plan, coil-section page,
// certificate) as a PDF or on a printer, on the framework document library with the range's
// description keys and rules.
//
//   CatalogueUnitImpressions f(dm, form.documentInputs(), keys);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTHSPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);
// The document is laid out on a counting kit first, whose page count (without the
// certificate page) is the headers' "x / N" total, then on AllBox1. A failure (a figure that
// does not convert, a file that cannot be written) goes to onFailure and the call returns
// false: the temporary PDF is dropped, an earlier file stays, a printer job is aborted, the
// cursor comes back. A missing picture gives one message per file and the document completes.
//
// The unit pages are the VENTRA HS sequence (description, supply, fans, control box,
// pre-heater, exchanger, condensate pump, antifreeze with the by-pass lines, cold climate,
// post-heaters, filters, mixing section); a range with another sequence overrides
// `unitSection`.

#include "CatalogueCoilSchema.h"
#include "CatalogueData.h"
#include "CatalogueOffer.h"

#include <DocBlocks.h>
#include <DocSession.h>
#include <PdfKit.h>

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kv {

class TDM1;

// The configuration form's choices the documents read (its controls while it is open).
struct CatalogueUnitDocInputs {
    int fan = 0;           // wwRadioGroupFAN
    int frost = 0;         // wwRadioGroup1: 0 none, then the range's methods (VENTRA HS: 1 electric
                           // pre-heating, 2 airflow modulation, 3 modulation through the by-pass)
    int climate = 0;       // wwRadioGroupClimate: 1 cold
    int postHeating = 0;   // wwRadioGroup8
    int externalCoil = 0;  // wwRadioGroup9: 1 .. 3 an external coil section (1 post-heating)
    bool pump = false;     // wwCheckBoxPompe: the unit's condensate pump
    bool coilPump = false; // wwCheckBoxBAPompe
    int coilMounting = 0;  // wwRadioGroupBAVEX: 1 outdoor
    int coilApplication = 0, coilLeft = 0, coilRight = 0; // wwRadioGroupBAC, BAL, BAR
    // ImageBAC, ImageBAL, ImageBAR: the pictures shown and their sizes on screen.
    CoilPicture coilPicture, leftPicture, rightPicture;
    // The supply temperature behind the modulating by-pass (the form's
    // CalculMelangeAirByPassModulant); not set or no value: the figure prints "-".
    std::function<std::optional<float>()> byPassMixture;
};

// A range's description keys and rules of the unit documents (defaults: VENTRA HS).
struct CatalogueUnitDocKeys {
    QString product;                                        // empty: the profile's product key
    QString controlBox = QStringLiteral("CBVENTRAHS");
    QString controlBoxEstimate = QStringLiteral("CBHRvECO"); // the key the page estimate measures
    QString kwIn = QStringLiteral("KWin"), kwOut = QStringLiteral("KWout");
    QString exchanger = QStringLiteral("HR");
    QString hotWater = QStringLiteral("HR_NVr");
    QString filter = QStringLiteral("VTHS_GF");
    // Antifreeze item 0 (none) and the methods 1 to 3.
    std::array<QString, 4> antifreeze{QStringLiteral("ANTIFREEZECFDisabled"), QStringLiteral("ANTIFREEZECFKWin"),
                                      QStringLiteral("ANTIFREEZECFAirflow"), QStringLiteral("ANTIFREEZECFBypass")};
    int byPassMethod = 3;       // the antifreeze item of the by-pass method (-1: none)
    int electricPreHeating = 1; // the antifreeze item of the electric pre-heater (-1: none)
    int electricPostHeating = 3; // the post-heating item of the electric post-heater
    QVector<int> hotWaterPostHeating{1, 2};
    int postHeatingCoil = 1;    // the external-coil item that heats after the unit
    // The production sheet: second supply at x 230, the extra-IG note, "IG 1 : " kept.
    doc::ProductionLayout production{230, true, true};
    // The resistance, rain-hood, coil-VEX and mixing-section lines after the filters, each
    // after its page-break test.
    bool blocksAfterFilters = true;
    // The page estimate counts a description's lines down to its first empty line (else its
    // non-empty lines among the first 30, as the page breaks count them).
    bool estimateToFirstEmpty = true;
    // Layout positions convert to the nearest tenth of a millimetre (else toward zero).
    bool nearestUnits = false;
};

// The plate-exchanger ranges on the catalogue unit form (the LUMERA DV ranges): the range
// description `rangeKey`, the LUMERA heater, control-box, coil and filter descriptions, the
// control box measured as "CBHRvECO" by the page estimate, the electric post-heater as the
// post-heating item `electricPost` and the hot-water coil as item `hotWaterPost` (-1: none),
// the production sheet's second supply at x 250 without the extra-IG note, no lines after
// the filters and page units to the nearest tenth of a millimetre.
CatalogueUnitDocKeys plateUnitDocKeys(const QString& rangeKey, int electricPost, int hotWaterPost = -1);

class CatalogueUnitImpressions {
public:
    CatalogueUnitImpressions(TDM1& dm, CatalogueUnitDocInputs inputs, CatalogueUnitDocKeys keys = {});
    CatalogueUnitImpressions(const CatalogueUnitImpressions&) = delete;
    CatalogueUnitImpressions& operator=(const CatalogueUnitImpressions&) = delete;
    virtual ~CatalogueUnitImpressions(); // FormClose: the description table is closed

    PdfKit AllBox1;
    CatalogueUnitDocInputs choices;
    CatalogueUnitDocKeys keys;
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;

    // The whole document; true when it was written (PDF put in place) or sent. LOT6 and
    // GRAPHLOT6 add nothing.
    bool PrintOffreVTHSPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);
    // The page estimate of the blocks' heights (560 units a page); the headers print the
    // counting pass's real total.
    int GetNbrePage(int nochoix, bool PEB, bool LOT6);

    // --- page model (the library's PosCourante, PosBloc, NoPage) ---
    int Ligne = 10, LigneBloc = 10, NoPage = 0, NbrePage = 0;
    float RatioX = 1.0f, RatioY = 1.0f;

    // --- blocks ---
    void PrintEntetePDF(const QString& choix, int start);
    void PrintVTHSBAEntetePDF(const QString& choix, int start);
    void NouvellePagePDF(const QString& choix, int nochoix);
    void PrintDescriptionPDF(int start);
    void PrintAlimentationPDF(int start);
    void PrintVentiloPDF(int start);
    void PrintCB4PDF(int start, int nochoix);
    void PrintHRrecutechPDF(int start);
    void PrintAntigelDisclaimerPDF(int start);
    void PrintColdClimatePDF(int start, int MethodeAntigel);
    void PrintKWPDF(const QString& MonKW, int start);
    void PrintBatteriePDF(int start);
    void PrintfiltreVTHSPDF(int start);
    void PrintSchemaVTHSPDF(int /*start*/) {}
    void PrintERSRVTHSPDF(int /*start*/) {}
    void PrintAUVKVTHSPDF(int /*start*/) {}
    void PrintVEXBAVTHSPDF(int /*start*/) {}
    // The mixing-section line, only when a mixing-section record has a code.
    void PrintMSVTHSPDF(int start);
    // The antifreeze block of a method (1 to 3) with, for the by-pass method without any
    // post-heating, the note, the mixed supply temperature and the heating power.
    void PrintNewAntigelPDF(int start, int MethodeAntigel);
    void PrintPompeCondensatPDF(int start);
    void PrintProductionPDF(int start);
    void PrintBarCodeQCPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintOptionsPDF(int start, int nbre, const QString& basestatus);
    void PrintPrixPDF(int start);
    bool CheckIRSinOption();
    void PrintDetailIRS(int start);
    void PrintPlanPDF(const QString& planwmf);
    void PrintVTHSBASchemaPDF(int start);
    void PrintVTHSBACotesPoidsPDF(int start);
    float GetTailleBA(int nodessin1, int nodessin2);
    void PrintVTHSBAPrixPDF(int start);
    void PrintVTHSBAMSPDF(int /*start*/) {}
    // The energy-performance certificate of the unit's article code (languages 1 to 4).
    void PrintCertificatPEBPDF(int start);
    void PrintVTHSBAProductionPDF(int start);
    void PrintVTHSBADescriptionPDF(int start);
    void PrintVTHSBAVEXPDF(int start);
    void PrintVTHSBADetailPrixPDF(int start, int nbre);
    // The building-product assessment sheet of the languages outside 1 to 4: the catalogues'
    // shared sheet unless a range replaces it.
    std::function<void(CatalogueUnitImpressions&, int start)> PrintCertificatSundaHusPDF;

    // The lines the antifreeze block adds for the by-pass method: whether they apply, and
    // the mixed temperature and heating power texts ("-" without a mixture).
    bool byPassLines() const;
    QString byPassTemperatureText();
    QString byPassPowerText();

    // Electric heaters of the configuration: the pre-heater and the electric post-heater.
    int NbreKW() const;
    doc::DocSession& session() { return m_doc; }

protected:
    // The unit pages (technical description), from the first page's header to its footer.
    virtual void unitSection(const QString& choix, int nochoix);
    bool ficheTechnique() const;
    // A new page first when the block of `key` (its kept lines and `reserve` more) would reach
    // the page's last line.
    void breakForDescription(const QString& choix, int nochoix, const QString& key, int reserve = 1);
    void breakFor(const QString& choix, int nochoix, int height);
    void companyLine();
    void bottomLines();
    void titled(const QString& title, const QString& key, int start);
    QString T(const QString& key) { return m_doc.T(key); }
    bool partnerBrand() const;
    PdfKit& kit() { return *m_kit; }
    const QVector<QStringList>& detail() const { return m_detail; }
    doc::DocContext ctx();
    void fail(const QString& key, const QStringList& args);
    QString productKey() const;
    doc::HeaterCount heaters() const;

    TDM1& m_dm;
    CatalogueData& m_cat;
    doc::DocSession m_doc;

private:
    void layoutDocument(const QString& choix, int nochoix, bool PEB);
    int lines(const QString& key) { return int(m_doc.DescriptionLines(key).size()); }
    void useKit(PdfKit* kit, bool counting);
    doc::PriceView priceView() const;
    doc::HeaderValues headerValues();
    doc::SupplyRecord supply();
    CoilSchemaInput coilSchema() const;
    void snapshot();

    doc::DocConditions m_cond;
    QVector<QStringList> m_detail, m_ba;
    QVector<IrsRow> m_irs;
    PdfKit* m_kit = nullptr;
    int m_nochoix = kOffre;
    std::optional<std::optional<float>> m_mixture; // computed once per job
};

} // namespace kv
