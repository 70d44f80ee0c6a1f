#pragma once
// The printing form of the plate-exchanger unit programs (PARIO DV, TESSEL UNIT DV):
// quotation, technical sheet and order form of the configured unit as a PDF or on a printer
// (technical pages, price pages, plan page), the external coil section, the certificates and
// the sound detail, and the CSV article lists. A program derives from it and gives its values
// (description keys, range title, certificate keys, coil-section values) and its technical
// pages; everything else is laid out here with the framework document library (kv::doc).
//
// Use:
//   ProgramImpressions f(dm, PlateUnitStateOf(dm), choices);
//   ApplyDocumentJob(f.AllBox1, job);
//   if (f.PrintOffre(title, kind, peb, ns, lot6, graph) && csv) f.ExportOffreCSV(pathWithoutSuffix);
// Failures (a figure that does not convert, a file that cannot be written) go to onFailure,
// else to the data module's message sink; the call returns false, the temporary PDF is
// dropped, an earlier file is left as it was, a printer job is aborted. A missing picture
// gives one message per file and the document completes.
//
// The document is laid out twice: on a counting kit (its page count is the "x / N" total of
// the headers), then on AllBox1.

#include <AirPaths.h>
#include <DocBlocks.h>
#include <DocCoilSection.h>
#include <DocSession.h>
#include <EcodesignPoint.h>
#include <EcodesignSheet.h>
#include <PdfKit.h>
#include <PlateUnitState.h>
#include <QuotationHost.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace kv {

class TDM1;

// The configuration form's choices the documents read (its controls while it is open).
struct PlateUnitDocChoices {
    int preheat = 0;     // pre-heating group: 1 electric
    int postheat = 0;    // post-heating group: 1 electric
    int mounting = 0;    // 1 outdoor, with the extension section
    bool coil = false;   // external coil section chosen
    bool casing = false; // metal casing
    int version = -1;    // the version group of a one-size program (TESSEL UNIT DV), else -1
    // The external coil section's panel: application, left and right modules (0 none, 1 mixing
    // box, 2 duct connection), mounting (1 outdoor).
    int coilApplication = 0, coilLeft = 0, coilRight = 0, coilMounting = 0;
};

// The Ecodesign figures' inputs of the configuration, records copied (the figures change
// nothing of it): the model's HR row, "<title>\InitialValues" Patm, the start form's duty, the
// heater choices, the recipe's frost limit (TAntifreeze, 1 when unreadable), the model's
// singularites rows (read once), the model's exchanger call, the fans and the stored external
// pressures. The fan power is the program's (fanPower stays empty here).
eco::EcodesignConfig PlateUnitEcodesignConfig(TDM1& dm, const PlateUnitState& st, const PlateUnitDocChoices& choices,
                                              const PathRecipe& recipe);

// Points the kit at the job's printer or PDF file.
void ApplyDocumentJob(PdfKit& kit, const quotation::DocumentJob& job);

class PlateUnitImpressions {
public:
    PlateUnitImpressions(TDM1& dm, PlateUnitState& st, PlateUnitDocChoices choices);
    PlateUnitImpressions(const PlateUnitImpressions&) = delete;
    PlateUnitImpressions& operator=(const PlateUnitImpressions&) = delete;
    virtual ~PlateUnitImpressions();

    PdfKit AllBox1; // the caller's channel, file name, printer and WantShow
    PlateUnitDocChoices choices;
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;

    // The whole document; true when it was written (PDF renamed into place) or sent.
    bool PrintOffre(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6);
    // The article lists beside the PDF (FileNamePath: the PDF path without its extension).
    bool ExportOffreCSV(const QString& FileNamePath);
    // The program's estimate of the pages; the printed total is the counting pass's count.
    virtual int GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6) = 0;

    // --- page model ---
    int LigneDebut = 0; // PosCourante of the library
    int Ligne = 0;      // PosBloc
    int NumPage = 0, NbrePages = 0;
    float EchelleX = 1.0f, EchelleY = 1.0f;

    // --- blocks with the program's values ---
    void PrintEntetePDF(const QString& choix, int start, const QString* unitText = nullptr);
    void NouvellePagePDF(const QString& choix, int nochoix);
    void PrintPlanPDF(const QString& planwmf);
    void PrintDescriptionPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintOptionsPDF(int start, int nbre, const QString& basestatus);
    void PrintPrixPDF(int start);
    void PrintHRPDF(int start);
    void PrintCB4PDF(int start, int nochoix);
    void PrintBarCodeQCPDF(int start);
    // The production sheet of the price pages (the program's supply lines).
    virtual void PrintProductionPDF(int start) = 0;
    void PrintKWPDF(const MySING& MonKW, int start);
    bool CheckIRSinOption();
    void PrintDetailIRS(int start);
    void PrintDetailNS();
    void PrintCertificatPEBPDF(int start);
    void PrintCertificatLOT6PDF(int start);
    void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6);
    // The blocks of the external coil section (its own page), with the program's values.
    void PrintBAEntetePDF(const QString& choix, int start);
    void PrintBASchemaPDF(int start);
    void PrintBACotesPoidsPDF(int start);
    void PrintBAProductionPDF(int start);
    void PrintBADescriptionPDF(int start);
    void PrintBABatteriePDF(int start);
    void PrintBAERSRPDF(int start);
    void PrintBAVEXPDF(int start);
    void PrintBAMSPDF(int start);
    void PrintBADetailPrixPDF(int start, int nbre);
    void PrintBAPrixPDF(int start);
    // Length and weight of the model's prix rows of drawing numbers (0: none).
    float GetTaille(int nodessin1, int nodessin2);
    float GetPoids(int nodessin1, int nodessin2, int nodessin3);

    // The CertifLOT6 typology of the unit's certificate row; empty without a row.
    QString Lot6Typology();
    doc::DocSession& session() { return m_doc; }

protected:
    // --- what the programs give ---
    virtual QString rangeKey() const = 0;             // "txt0544", "txt0712"
    virtual QString UnitDescriptionKey() const = 0;   // the description block's key
    virtual QString ControlBoxKey() const = 0;
    virtual QString ExchangerKey() const = 0;
    virtual QString heaterDescriptionKey(const MySING& heater) const = 0;
    // The header's values beyond the common ones (unit text, weight separator).
    virtual void adjustHeader(doc::HeaderValues&) {}
    // The technical pages of a quotation or technical sheet on the document's first page.
    virtual void layoutTechnicalPages(const QString& choix, int nochoix) = 0;
    virtual bool irsBlock() const { return false; }   // the IRS detail after the prices
    virtual bool csvWithCoil() const { return false; } // the coil grid's rows in "_IdBase.csv"
    // The certificate rows of the unit (bound queries).
    virtual QVariantMap pebRow() = 0;
    virtual double pebDateBottom() const { return 105; }
    virtual eco::CertifLOT6Row lot6Row() = 0;
    virtual void adjustCertificateData(eco::CertificateData&) {}
    virtual eco::EcodesignConfig ecodesignConfig() = 0;
    virtual QString ecodesignGraphFile() = 0;
    // The sound detail's room corrections.
    virtual void adjustSoundDetail(doc::SoundDetailValues&) {}
    // The coil section's values and its page.
    virtual doc::CoilSectionValues coilValues() = 0;
    virtual void PrintSectionBAPDF(const QString& choix, int nochoix) = 0;

    // --- helpers for the programs' blocks ---
    bool ficheTechnique() const;
    void breakIf(const QString& choix, int nochoix, int height);
    int n(const QString& key); // non-empty description lines among the first 30
    eco::DocContext ctx();
    doc::PriceView priceView() const;
    doc::HeaderValues headerValues();
    doc::HeaterCount heaters() const;
    // The fan page's values: both fans, the unit's by-pass limit, the test room.
    doc::FanPageValues fanPageValues();
    QString T(const QString& key) { return m_doc.T(key); }
    void fail(const QString& key, const QStringList& args);
    eco::CertificateData certificateData();
    doc::CoilSectionInputs coilInputs();
    void coilBlock(const std::function<void(doc::CoilSection&)>& block);
    QString Modele() const;
    PdfKit& kit() { return *m_kit; }
    // The company footer at Ligne.
    void companyLine();

    TDM1& m_dm;
    PlateUnitState& m_st;
    doc::DocSession m_doc;
    doc::DocConditions m_cond;
    QVector<QStringList> m_detail, m_ba;
    int m_nochoix = kOffre;
    QString m_choix;

private:
    void layoutDocument(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6);
    void useKit(PdfKit* kit, bool counting);
    void snapshot();

    PdfKit* m_kit = nullptr;
    bool m_counting = false;
};

} // namespace kv
