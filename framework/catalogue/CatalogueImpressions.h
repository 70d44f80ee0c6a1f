#pragma once
// The printing form shared by the rotary-wheel catalogues: the page model of one document job
// (a counting pass whose page total every header prints, then the drawing on AllBox1), the
// page header, page change, address and notice lines, and the blocks of the technical sheet
// and the price part with the range's keys from its profile: descriptions, dampers, circular
// side connections, slip clamps, MS sections, outdoor mounting, unit schema with its weights
// and lengths, side-connection views with the dimensions A to L, supply and production, price
// detail, options, price summary, bar code, IRS and the energy-performance certificate.
//
// A range's driver derives from it and orders the blocks:
//   MyImpressions f(dm, inputs);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTKMPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);
// A failure (a figure that does not convert, a file that cannot be written) goes to
// onFailure and the job returns false: the temporary PDF is dropped, an earlier file stays.
// A missing picture gives one message per file and job and the document completes.

#include "CatalogueData.h"
#include "CatalogueOffer.h"
#include "RotaryRules.h"

#include <DocBlocks.h>
#include <DocSession.h>
#include <EcodesignFigures.h>
#include <EcodesignSheet.h>
#include <PdfKit.h>
#include <QuotationHost.h>

#include <QString>
#include <array>
#include <functional>

namespace kv {

class TDM1;

// One picture of the configuration form's unit drawing: its file and size in pixels (width 0:
// no picture in that place).
struct CatalogueDocPicture {
    QString file;
    int width = 0, height = 0;
};

// An external section as its page shows it: application (centre), side options (0 None, 1 MS,
// 2 MS30, 3 SC, 4 ER, 5 ECAc), mounting (1 outdoor) and the centre, left and right pictures.
struct CatalogueDocSection {
    int centre = 0, left = 0, right = 0, mounting = 0;
    std::array<CatalogueDocPicture, 3> picture{};
};

// What the configuration form publishes for its documents at the quotation button.
struct CatalogueDocInputs {
    RotaryChoices choices;
    QString fanType;            // FANType of the fan choice ("ZA", "KVG", "EBM")
    bool filterSection = false; // wwCheckBoxGFext
    CatalogueDocSection coil, filter; // the external coil and filter sections
    std::array<CatalogueDocPicture, 9> image{}; // Image1 .. Image8 (index 0 unused)
    // Heights of the four option places (left top, left bottom, right top, right bottom), pixels.
    std::array<int, 4> slotHeight{127, 127, 127, 127};
};

class CatalogueImpressions {
public:
    CatalogueImpressions(TDM1& dm, CatalogueDocInputs in);
    CatalogueImpressions(const CatalogueImpressions&) = delete;
    CatalogueImpressions& operator=(const CatalogueImpressions&) = delete;
    virtual ~CatalogueImpressions(); // the description table is closed

    PdfKit AllBox1;
    CatalogueDocInputs inputs;
    std::function<void(const QString&)> onFailure;
    // The kit pointed at the quotation form's printer or PDF file, failures into `error`.
    void setUpFor(const quotation::DocumentJob& job, QString& error);

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;
    static constexpr int LigneMax = doc::kLigneMax;
    static constexpr int NbreLigneMemo = doc::kNbreLignesMemo;

    // --- page model (the library's PosCourante, PosBloc, NoPage) ---
    int Ligne = 10, PosY = 10, NoPage = 0, NbrePage = 0;
    float EchelleX = 1.0f, EchelleY = 1.0f;
    double FacteurDebit = 1.0; // 3.6 with airflows in l/s (a double: 9 m³/h is 2.5 l/s, even 2)

    void PrintEntetePDF(const QString& choix, int start);
    void NouvellePagePDF(const QString& choix, int nochoix);
    void PrintAddressLine();  // the company line below the last block
    void PrintNoticeLines();  // "txt0437" + "txt0438", "txt0439" + "txt0440" at the foot

    // --- technical sheet ---
    void PrintDescriptionPDF(int start);
    void PrintVentiloBWPDF(int start);
    void PrintCB4PDF(int start, int nochoix);
    void PrintKWPDF(const QString& MonKW, int start);
    void PrintBatteriePDF(int start);
    void PrintPrefiltreVTKMPDF(int start);
    void PrintfiltreVTKMPDF(int start);
    // Dampers, circular connections and MS sections of the side-connection units; a range
    // with other connections draws its own.
    virtual void PrintClapetHRdPDF(int start);
    virtual void PrintERSRHRdPDF(int start);
    void PrintSlipClampHRdPDF(int start);
    virtual void PrintMSHRdPDF(int start);
    void PrintVEXBAHRdPDF(int start);
    void PrintAUVKHRdPDF(int /*start*/) {}
    void PrintKitMontagePDF(int start, int nochoix);
    void PrintAlimentationPDF(int start);
    void PrintSchemaVTKMPDF(int start);
    void PrintCotesPoidsPDF(int start);
    // The drawing numbers of the schema's weights and lengths: the left section's two
    // connections, the body, the outdoor roof (-1 indoors) and the right section's two.
    struct SchemaNumbers {
        int left1 = -1, left2 = -1, body = -1, roof = -1, right1 = -1, right2 = -1;
    };
    virtual SchemaNumbers schemaNumbers() const;
    // The body's length under the schema.
    virtual QString bodyLengthText(double mm) const;
    void PrintSchemaLateralVTKMPDF(int start);
    // The wheel ("txt0698", HR_ROTpremium or HR_ROT by the wheel item) and the frost
    // protection blocks of the premium and the standard wheel.
    void PrintHRROT2PDF(int start);
    void PrintAntigelPremiumPDF(int start);
    void PrintAntigelStandardPDF(int start, int MethodeAntigel);
    // "PREMIUM" or "STANDARD": the wheel type of the HR rows in use (else of the wheel item).
    QString ROTORType() const;
    // The technical part's height of the estimate in layout units, block by block, and its
    // pages (560 units a page, plus the first page with the schemas; none for an order form).
    int EstimateTechnicalHeight();
    int TechnicalPartPages(int nochoix);
    // A titled description block (frame, bold title, the key's kept lines).
    void PrintTitledPDF(const QString& title, const QString& key, int start);
    // The antifreeze disclaimer (the profile's key, title "txt0794") and the insulation class
    // ("T2_TB2", titles "txt0875" and "txt0877").
    void PrintAntigelDisclaimerPDF(int start);
    void PrintT2TB2PDF(int start, int nochoix);

    // --- price part ---
    void PrintProductionPDF(int start);
    void PrintBarCodeQCPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintOptionsPDF(int start, int nbre, const QString& basestatus);
    void PrintPrixPDF(int start);
    bool CheckIRSinOption();
    void PrintDetailIRS(int start);
    void PrintCertificatPEBPDF(int start);
    // The sound-level table (104 units): five power rows by octave band, the pressure row and
    // the test-room settings.
    void PrintSoundLevelPDF(int start);
    // What follows the label of power row k (0 .. 3: outdoor inlet, supply outlet, extract
    // inlet, exhaust outlet; after the " (duct)" suffix); a range with a silencer names it there.
    virtual QString soundRowExtra(int /*k*/) { return {}; }
    // Its levels: power per octave band (elements 0 .. 7) of five rows, their A-weighted
    // totals and the pressure total (element 8); nothing fills them in these ranges.
    std::array<std::array<float, 9>, 5> SoundLw{}, SoundLwA{};
    std::array<float, 9> SoundLpA{};

    // --- Ecodesign sheets and compliance (page routines; the drivers do not place them) ---
    // The information sheet of the unit's CertifLOT6 row (article code, bound): heading, the
    // table of its typology (txt0745 / txt0746 non-residential, txt0747 / txt0748
    // residential, exact), footnote txt0753. Moves PosY, leaves Ligne.
    void PrintCertificatLOT6PDF(int start);
    void PrintCertificatLOT6_UVNR_UVDF_PDF(int start);
    void PrintCertificatLOT6_UVR_UVDF_PDF(int start);
    // The sheet at the working point: the seven rows (limit and verdict as the machine presets
    // of "<title>\Customize" allow), with GRAPHLOT6 the area graph when its file exists.
    void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6);
    // The unit meets the SFPint limit and the minimum efficiency; false when a figure is
    // missing (the catalogues have no exchanger calculation, so it is false there).
    bool CheckLOT6Compliance();
    // Dry thermal efficiency (%) and exchanger drop (Pa, "Pulsion" or "Extraction") at the
    // airflows (m³/h); the catalogues have no exchanger calculation: empty texts.
    virtual QString Get_GS_RendThSec_auPtFct(const QString& DebitExt, const QString& DebitInt);
    virtual QString Get_GS_dPa_auPtFct(const QString& DebitExt, const QString& DebitInt, const QString& PulsionExtraction);
    // SFPint in W/(m³/s) at the airflows, a whole number; "0" on any failure.
    QString Get_SFPint_auPtFct(const QString& DebitExt, const QString& DebitInt);
    // The figures of the working-point sheet (a figure that cannot be computed: "-").
    eco::ComplianceFigures LOT6Figures();
    // The area graph: Drawings\EcodesignArea + model + wheel type + fan maker + " 2018.png".
    QString EcodesignAreaFile();
    // Fan input powers at the working point, W (nothing sets them in the catalogues).
    double PuissanceVentiloPulsion = 0.0, PuissanceVentiloExtraction = 0.0;
    // The building-product assessment sheet (fixed content, logoSundaHus).
    void PrintCertificatSundaHusPDF(int start);

    // --- external coil and filter section pages ---
    void PrintBAextEntetePDF(const QString& choix, int start) { sectionHeader(choix, start, false); }
    void PrintBAextSchemaPDF(int start) { sectionSchema(start, false); }
    void PrintBAextCotesPoidsPDF(int start) { sectionCotesPoids(start, false); }
    void PrintBAextProductionPDF(int start) { sectionProduction(start, false); }
    void PrintBAextDescriptionPDF(int start);
    void PrintBAextERSRPDF(int start) { sectionERSR(start, false); }
    void PrintBAextVEXPDF(int start) { sectionVEX(start, false); }
    void PrintBAextMSPDF(int start) { sectionMS(start, false); }
    void PrintBAextDetailPrixPDF(int start, int nbre) { sectionDetailPrix(start, nbre, false); }
    void PrintBAextPrixPDF(int start) { sectionPrix(start, false); }
    void PrintBAextTKPDF(int /*start*/) {}
    // The rating of a coil record in its mode ("HEATING", "COOLING", "CONDENSING",
    // "EVAPORATING"; another text: the frame only); 58 units high.
    void PrintBAextBatteriePDF(const Mybatterie& MyPrintBA, int start);
    void PrintGFextEntetePDF(const QString& choix, int start) { sectionHeader(choix, start, true); }
    void PrintGFextSchemaPDF(int start) { sectionSchema(start, true); }
    void PrintGFextCotesPoidsPDF(int start) { sectionCotesPoids(start, true); }
    void PrintGFextProductionPDF(int start) { sectionProduction(start, true); }
    void PrintGFextDescriptionPDF(int start);
    void PrintGFextFiltrePDF(int start);
    void PrintGFextERSRPDF(int start) { sectionERSR(start, true); }
    void PrintGFextVEXPDF(int start) { sectionVEX(start, true); }
    void PrintGFextMSPDF(int start) { sectionMS(start, true); }
    void PrintGFextDetailPrixPDF(int start, int nbre) { sectionDetailPrix(start, nbre, true); }
    void PrintGFextPrixPDF(int start) { sectionPrix(start, true); }

    // --- lookups ---
    // The greatest LONG of the model's rows of either drawing number; 0 without rows.
    float GetTailleBA(int nodessin1, int nodessin2);
    // The sum of HAUT of the model's rows of one drawing number.
    float GetTailleHAUT(int nodessin);
    // Electric heaters of the configuration (0 or 1) and the supply voltage filter.
    virtual int NbreKW() const;
    virtual QString TensionKW() const;

    doc::DocSession& session() { return m_doc; }
    // The price part's height of the estimate in layout units, block by block.
    int PricePartHeight();

protected:
    // The technical part of the rotary-wheel units: header, description and the range's
    // views on the first page; from the next page supply, fan, control box, wheel, frost
    // protection, heater, pre-filter, filter, dampers (a side at 2, 3 or 6), circular
    // connections (small sizes), slip clamps, MS sections, kit, insulation class and outdoor
    // line, each after its reserve; the footer line, and the notes on the technical sheet.
    void PrintRotaryTechnicalPart(const QString& choix, int nochoix);
    // The first page's views under the description (default: the unit schema and the side
    // views); the second view starts the next page where it would run past the page-bottom
    // limit (after a long description).
    void PrintFirstPageViews(const QString& choix, int nochoix, int start);
    virtual void PrintFirstView(int start);
    virtual void PrintSecondView(int start);
    // Their heights in layout units (the schema, the side views).
    virtual int FirstViewHeight() const { return 144; }
    virtual int SecondViewHeight() const { return 190; }
    // Whether the second view goes to the next page, from the description's lines (the page
    // total of the estimate follows it).
    bool SecondViewOnNextPage();
    // The parts every range's document shares, in the range driver's order:
    // the price part (a page of its own after a technical part; the order form begins with it):
    // header, unit schema, production, bar code, price detail, unit accessories, price
    // summary, separate accessories and IRS, each after its fit test, then the footer line and
    // the notes;
    void PrintPricePart(const QString& choix, int nochoix);
    // the external coil (or filter) section page: header, schema, production, description,
    // circular connections, outdoor line, sleeves, price detail and, but on the technical
    // sheet, the price summary;
    void PrintCoilSectionPart(const QString& choix, int nochoix);
    void PrintFilterSectionPart(const QString& choix, int nochoix);
    // the certificate page (portrait, no header, the page counter unchanged).
    void PrintPebPart();
    // The unit schema of the price part (and of a range's first page).
    virtual void PrintUnitSchemaPDF(int start) { PrintSchemaVTKMPDF(start); }

    // The price part's pages of the estimate (the order form's whole document).
    int PricePartPages(int nochoix);
    // The side views of the schema page: a side's layers and the drawings' pixels per layout unit.
    virtual SideViewLayers documentSideView(const QString& gd) const { return sideViewLayers(inputs.choices, gd); }
    virtual double sideViewDivisor() const { return 3.5; }
    // The drawing numbers of an external section page: its two ends, body, outdoor roof (-1
    // indoors), the row of its outline dimensions and the rows of its MS and MS30 sleeves.
    struct SectionNumbers {
        int left = -1, body = -1, right = -1, roof = -1, outline = -1, ms = -1, ms30 = -1;
    };
    virtual SectionNumbers sectionNumbers(bool filter) const;
    // The sleeve drawing of the section pages.
    virtual QString sectionSleevePicture() const { return QStringLiteral("mskm.wmf"); }
    // The section page's outdoor and sleeve lines without their " - OUT" and " - MS" suffixes.
    virtual bool bareSectionLines() const { return false; }
    // The section page's drawing: screen pixels per layout unit of its pictures and their top
    // below the block's start.
    virtual double sectionDivisor() const;
    virtual int sectionPictureTop() const { return 20; }
    int sectionUnits(int pixels) const;
    // The texts of one mixing box of the section page: the width above the drawing, the height
    // on its left, the two marks on its right, the panel text in it (default: the MS or MS30
    // row's HAUT and LARG, "=", "20" or "30" by the side's item).
    struct MixingBox {
        QString width, height, top = QStringLiteral("="), bottom = QStringLiteral("="), panel;
    };
    virtual MixingBox sectionMixingBox(const CatalogueDocSection& sec, int item);
    // The heaters the supply and production texts name.
    virtual doc::HeaterCount heaters() const;
    // A framed one-line block (30 .. 450, 14 high, bold text at 35); Ligne moves 18 down.
    void PrintFramedLinePDF(int start, const QString& text);
    // The circular connections' line: ER with its diameter at 35, SR with its own at 215.
    void PrintCircularLinePDF(int start, const QString& erDiameter, const QString& srDiameter);

    // One job: the counting pass (the headers' real total), then the drawing on AllBox1.
    bool runJob(const QString& choix, int nochoix, const std::function<void()>& layout);
    // A new page first when the block of `key` (its kept lines + k) would reach LigneMax.
    void breakForDescription(const QString& choix, int nochoix, const QString& key, int k = 1);
    // A new page first when Ligne + height reaches LigneMax.
    void breakFor(const QString& choix, int nochoix, int height);
    // The slip-clamp block: its description's height when the catalogue has one, else the line's.
    bool slipClampsDescribed();
    void breakForSlipClamps(const QString& choix, int nochoix);
    bool ficheTechnique() const;
    QString T(const QString& key) { return m_doc.T(key); }
    // The wheel type of the area graph's name (empty in ranges without one).
    virtual QString ecodesignRotorType() const { return m_cat.S.ROTORtypeHR; }
    // The supply or extract filter record of the working-point figures.
    virtual const MySING& ecodesignFilter(bool supply);
    eco::CertificateData certificateData();
    eco::CertifLOT6Row certifLOT6Row();
    eco::SfpIntInputs sfpIntInputs(const QString& DebitExt, const QString& DebitInt, bool* ok);
    eco::Figure sfpIntAt(const QString& DebitExt, const QString& DebitInt);
    doc::DocContext ctx();
    PdfKit& kit() { return *m_kit; }
    const CatalogueDocKeys& keys() const { return m_cat.profile().docKeys; }
    const QVector<QStringList>& detail() const { return m_detail; }
    const QVector<QStringList>& coilGrid() const { return m_ba; }
    const QVector<QStringList>& filterGrid() const { return m_gf; }
    MySING& sing(int i) { return m_cat.S.RotarySING[size_t(i)]; }
    void fail(const QString& key, const QStringList& args);

    TDM1& m_dm;
    CatalogueData& m_cat;
    doc::DocSession m_doc;
    int m_nochoix = kOffre;

private:
    void sectionHeader(const QString& choix, int start, bool filter);
    void sectionSchema(int start, bool filter);
    void sectionCotesPoids(int start, bool filter);
    void sectionProduction(int start, bool filter);
    void sectionERSR(int start, bool filter);
    void sectionVEX(int start, bool filter);
    void sectionMS(int start, bool filter);
    void sectionDetailPrix(int start, int nbre, bool filter);
    void sectionPrix(int start, bool filter);
    void useKit(PdfKit* kit, bool counting);
    void snapshot();
    doc::PriceView priceView() const;
    doc::HeaderValues headerValues();
    doc::SupplyRecord supply();
    QVector<doc::IrsRow> irs();

    doc::DocConditions m_cond;
    QVector<QStringList> m_detail, m_ba, m_gf;
    PdfKit* m_kit = nullptr;
};

} // namespace kv
