#pragma once
// The printing form of PARIO DV: quotation, technical sheet and order form of the configured
// unit as a PDF or on a printer (technical pages, price pages, plan page), the external coil
// section, the certificates and the sound detail, and the CSV article lists.
//
// Use (the quotation host, ParioDocuments.h):
//   TFrm_Impressions f(dm, StateOf(dm), choices);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   if (f.PrintOffreHRkPDF(title, kind, peb, ns, lot6, graph) && csv) f.ExportOffreCSV(pathWithoutSuffix);
// Failures (a figure that does not convert, a file that cannot be written) go to onFailure,
// else to the data module's message sink; the call returns false, the temporary PDF is
// dropped, an earlier file is left as it was, a printer job is aborted. A missing picture
// gives one message per file and the document completes.
//
// The document is laid out twice: on a counting kit (its page count is the "x / N" total of
// the headers), then on AllBox1. The blocks are the framework document library's (kv::doc)
// with PARIO DV's values.

#include <DocBlocks.h>
#include <DocCoilSection.h>
#include <DocSession.h>
#include <EcodesignSheet.h>
#include <ParioState.h>
#include <Src_Main.h>
#include <PdfKit.h>

#include <QString>
#include <QStringList>
#include <functional>

namespace kv { class TDM1; }

namespace pario {

// The configuration form's choices the documents read (its controls while it is open).
struct DocChoices {
    int preheat = 0;     // wwRadioGroup1: 1 electric
    int postheat = 0;    // wwRadioGroup8: 1 electric
    int mounting = 0;    // wwRadioGroupVEX: 1 outdoor, with the extension section
    bool coil = false;   // wwCheckBox1: external coil section
    bool casing = false; // wwCheckBoxHabillage: metal casing
    // The external coil section's panel: wwRadioGroupBAC (application), wwRadioGroupBAL and
    // wwRadioGroupBAR (0 none, 1 mixing box, 2 duct connection), wwRadioGroupBAVEX (1 outdoor).
    int coilApplication = 0, coilLeft = 0, coilRight = 0, coilMounting = 0;
};
// The choices the configuration form kept when it last closed (no casing: it is not kept).
DocChoices DocChoicesOf(const ParioState& st);
// The choices as the open configuration form shows them.
DocChoices DocChoicesOf(const TFrm_Main& form);

class TFrm_Impressions {
public:
    TFrm_Impressions(kv::TDM1& dm, ParioState& st, DocChoices choices);
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;
    ~TFrm_Impressions();

    kv::PdfKit AllBox1; // the caller's channel, file name, printer and WantShow
    DocChoices choices;
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;

    // The whole document; true when it was written (PDF renamed into place) or sent.
    bool PrintOffreHRkPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6);
    // The article lists beside the PDF (FileNamePath: the PDF path without its extension).
    bool ExportOffreCSV(const QString& FileNamePath);
    // The estimate of the pages (the blocks' heights in pages of 570 units and the separate
    // pages); the printed total is the counting pass's real count.
    int GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6);

    // --- page model ---
    int LigneDebut = 0; // PosCourante of the library
    int Ligne = 0;      // PosBloc
    int NumPage = 0, NbrePages = 0;
    float EchelleX = 1.0f, EchelleY = 1.0f;

    // --- blocks ---
    void PrintEntetePDF(const QString& choix, int start, const QString* unitText = nullptr);
    void NouvellePagePDF(const QString& choix, int nochoix);
    void PrintPlanPDF(const QString& planwmf);
    void PrintDescriptionPDF(int start);
    void PrintfiltreHRkPDF(int start);
    void PrintERSRHRkPDF(int start);
    void PrintAUVKHRkPDF(int start);
    void PrintVEXBAHRkPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintOptionsPDF(int start, int nbre, const QString& basestatus);
    void PrintPrixPDF(int start);
    void PrintVentiloPDF(int start);
    void PrintHRPDF(int start);
    void PrintAlimentationPDF(int start);
    void PrintCB4PDF(int start, int nochoix);
    void PrintProductionPDF(int start);
    void PrintBarCodeQCPDF(int start);
    void PrintKWPDF(const kv::MySING& MonKW, int start);
    void PrintCasingPDF(int start, int nochoix);
    bool CheckIRSinOption();
    void PrintDetailIRS(int start);
    void PrintDetailNS();
    void PrintCertificatPEBPDF(int start);
    void PrintCertificatLOT6PDF(int start);
    void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6);
    // The external coil section (its own page): the framework's section with PARIO DV's values.
    void PrintSectionBAPDF(const QString& choix, int nochoix);
    void PrintHRkBAEntetePDF(const QString& choix, int start);
    void PrintHRkBASchemaPDF(int start);
    void PrintHRkBACotesPoidsPDF(int start);
    void PrintHRkBAProductionPDF(int start);
    void PrintHRkBADescriptionPDF(int start);
    void PrintHRkBABatteriePDF(int start);
    void PrintHRkBAERSRHRkPDF(int start);
    void PrintHRkBAVEXPDF(int start);
    void PrintHRkBATKPDF(int start); // the condensate kit: nothing
    void PrintHRkBAMSPDF(int start);
    void PrintHRkBADetailPrixPDF(int start, int nbre);
    void PrintHRkBAPrixPDF(int start);
    // Length and weight of the model's prix rows of drawing numbers (0: none).
    float GetTaille(int nodessin1, int nodessin2);
    float GetPoids(int nodessin1, int nodessin2, int nodessin3);

    // --- PARIO DV's values ---
    QString UnitDescriptionKey() const;  // "Quelto" and the model's key
    QString ControlBoxKey() const;       // "CBHRkECO" / "CBHRk"
    QString ExchangerKey() const;        // "HR_PPE" / "HR"
    bool CasingPrinted() const;          // casing ticked on a T model
    int NbreKW() const;                  // electric heaters chosen, 0..2
    kv::doc::DocSession& session() { return m_doc; }
    // The CertifLOT6 typology of the unit's article code (bound query); empty without a row.
    QString Lot6Typology();

private:
    bool ficheTechnique() const { return m_nochoix == kFicheTechnique || m_dm.S.ChoixFicheTechnique; }
    void layoutDocument(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6);
    void breakIf(const QString& choix, int nochoix, int height);
    int n(const QString& key); // non-empty description lines among the first 30
    void useKit(kv::PdfKit* kit, bool counting);
    kv::eco::DocContext ctx();
    kv::doc::PriceView priceView() const;
    kv::doc::HeaderValues headerValues();
    kv::doc::HeaterCount heaters() const;
    void snapshot();
    QString T(const QString& key) { return m_doc.T(key); }
    void fail(const QString& key, const QStringList& args);
    kv::eco::CertificateData certificateData();
    kv::doc::CoilSectionInputs coilInputs();
    void coilBlock(const std::function<void(kv::doc::CoilSection&)>& block);

    kv::TDM1& m_dm;
    ParioState& m_st;
    kv::doc::DocSession m_doc;
    kv::doc::DocConditions m_cond;
    QVector<QStringList> m_detail, m_ba;
    kv::PdfKit* m_kit = nullptr;
    bool m_counting = false;
    int m_nochoix = kOffre;
    QString m_choix;
};

} // namespace pario
