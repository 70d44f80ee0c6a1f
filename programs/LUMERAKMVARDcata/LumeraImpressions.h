#pragma once
// The printing form of LUMERA KM VARD: quotation, technical sheet and order form of the
// configured unit (technical description, price part, plan, external coil section) as a PDF
// or on a printer, on the framework document library with the range's keys and titles.
//
//   TFrm_Impressions f(dm, choices);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTHSPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);
// The document is laid out on a counting kit first, whose page count is the headers' "x / N"
// total, then on AllBox1. A failure (a figure that does not convert, a file that cannot be
// written) goes to onFailure and the call returns false: the temporary PDF is dropped, an
// earlier file stays, a printer job is aborted. A missing picture gives one message per file
// and the document completes.

#include <CatalogueCoilSchema.h>
#include <CatalogueData.h>
#include <CatalogueOffer.h>
#include <DocBlocks.h>
#include <DocSession.h>
#include <PdfKit.h>

#include <QString>
#include <functional>

namespace kv {
class TDM1;
}

namespace lumera {

// The configuration form's choices the documents read (its controls while it is open).
struct DocChoices {
    int fan = 0;           // wwRadioGroupFAN
    int frost = 1;         // wwRadioGroup1: 0 none, 1 wheel-speed modulation
    int climate = 0;       // wwRadioGroupClimate: 1 cold
    int postHeating = 0;   // wwRadioGroup8: 1 hot water, 2 electric
    int externalCoil = 0;  // wwRadioGroup9: 1 .. 3 an external coil section
    bool coilPump = false; // wwCheckBoxBAPompe
    int coilMounting = 0;  // wwRadioGroupBAVEX: 1 outdoor
    int coilApplication = 0, coilLeft = 0, coilRight = 0; // wwRadioGroupBAC, BAL, BAR
    // ImageBAC, ImageBAL, ImageBAR: the pictures shown and their sizes on screen.
    kv::CoilPicture coilPicture, leftPicture, rightPicture;
};

class TFrm_Impressions {
public:
    TFrm_Impressions(kv::TDM1& dm, DocChoices choices);
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;
    ~TFrm_Impressions(); // FormClose: the description table is closed

    kv::PdfKit AllBox1;
    DocChoices choices;
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;

    // The whole document; true when it was written (PDF put in place) or sent.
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
    void PrintHRROT2PDF(int start);
    void PrintAntigelStandardPDF(int start);
    void PrintAntigelDisclaimerPDF(int start);
    void PrintColdClimatePDF(int start, int MethodeAntigel);
    void PrintKWPDF(const QString& MonKW, int start);
    void PrintBatteriePDF(int start);
    void PrintfiltreVTHSPDF(int start);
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
    void PrintPompeCondensatPDF(int start);
    void PrintVTHSBAVEXPDF(int start);
    void PrintVTHSBADetailPrixPDF(int start, int nbre);
    // The building-product assessment sheet of the languages outside 1 to 4 (the catalogues'
    // shared sheet).
    void PrintCertificatSundaHusPDF(int start);

    // Electric heaters of the configuration: antifreeze item 1 and electric post-heating.
    int NbreKW() const;
    kv::doc::DocSession& session() { return m_doc; }

private:
    bool ficheTechnique() const;
    void layoutDocument(const QString& choix, int nochoix, bool PEB);
    void breakForDescription(const QString& choix, int nochoix, const QString& key);
    void companyLine();
    void bottomLines();
    int lines(const QString& key) { return int(m_doc.DescriptionLines(key).size()); }
    void titled(const QString& title, const QString& key, int start);
    void useKit(kv::PdfKit* kit, bool counting);
    kv::eco::DocContext ctx();
    kv::doc::PriceView priceView() const;
    kv::doc::HeaderValues headerValues();
    kv::doc::HeaterCount heaters() const;
    bool partnerBrand() const;
    kv::CoilSchemaInput coilSchema() const;
    void snapshot();
    QString T(const QString& key) { return m_doc.T(key); }
    void fail(const QString& key, const QStringList& args);

    kv::TDM1& m_dm;
    kv::CatalogueData& m_cat;
    kv::doc::DocSession m_doc;
    kv::doc::DocConditions m_cond;
    QVector<QStringList> m_detail, m_ba;
    QVector<kv::IrsRow> m_irs;
    kv::PdfKit* m_kit = nullptr;
    int m_nochoix = kOffre;
};

} // namespace lumera
