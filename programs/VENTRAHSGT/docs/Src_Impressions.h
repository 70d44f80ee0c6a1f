#pragma once
// The printing form of VENTRA HS GT: quotation, technical sheet and order of the configured
// unit as a PDF or on a printer, with the external coil page, the PEB certificate page and the
// Ecodesign certificate pages, and the CSV article lists.
//
// Use (the quotation forms):
//   TFrm_Impressions f(dm, hsgt::StateOf(dm)); // the program's TDM1 and its configuration state
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path); f.AllBox1.setWantShow(true);
//   if (f.PrintOffreHRzPDF(title, kind, peb, lot6, graph) && csvWanted) f.ExportOffreCSV(pathWithoutSuffix);
// Failures go to onFailure, else to the data module's message sink (translated), and the call
// returns false. The quotation host uses PrintHsgtDocument / ExportHsgtCsv (HsgtDocuments.h).
// The print state (ShowPrixAvecDetail, ShowPrixBrut, CoeffRemise, ChoixFicheTechnique) and the
// conditions are read from the data module, where the quotation form leaves them; the records
// are the data module's, reached through the program state. The QC code is renewed just before
// its bar code is drawn (GetBarCode).
//
// The document is laid out twice: on a counting kit that draws nothing (its page count is
// the total printed as "page / total"), then on AllBox1.

#include "DocDm.h"

#include <DocBlocks.h>
#include <DocSession.h>

#include <HsgtDocSections.h>

#include <HsgtFormState.h>
#include <PdfKit.h>

#include <QSet>
#include <functional>
#include <QString>
#include <QStringList>
#include <map>

namespace kv { class TDM1; }

namespace hsgt {

class TFrm_Impressions {
public:
    TFrm_Impressions(kv::TDM1& dm, HsgtState& st);
    ~TFrm_Impressions();
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;

    kv::PdfKit AllBox1; // the caller's channel, file name, printer and WantShow

    // Choices of the open configuration form (preset from its last saved choices).
    int PreChauffage = 0;   // pre-heating group wwRadioGroup1: 1 electric
    bool BAExterne = false; // external coil check box wwCheckBox1
    bool BAPompe = false;   // condensate pump check box wwCheckBoxBAPompe

    // Failures of the job (translated texts). Unset: the data module's message sink. A missing
    // picture is not a failure: it always goes to the data module's sink.
    std::function<void(const QString&)> onFailure;

    // Document kinds (nochoix).
    static constexpr int kOffre = 0, kFicheTechnique = 1, kBonCommande = 2;
    static constexpr int NbreLignes = 30;
    static constexpr int BasPage = 640;

    void FormCreate();
    void FormClose();

    // Draws the whole document; true when it was written (PDF renamed into place) or sent.
    bool PrintOffreHRzPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);
    // The article lists beside the PDF (FileNamePath: the PDF path without its extension).
    bool ExportOffreCSV(const QString& FileNamePath);
    // The estimate of the page total (kept for the callers that want it before printing).
    int GetNbrePage(int nochoix, bool PEB, bool LOT6);

    // --- layout state ---
    int PosCourante = 0;
    int PosBloc = 0;
    float EchelleX = 1.0f, EchelleY = 1.0f;
    int NoPage = 0, NbrePages = 0;
    float CoeffDebit = 1.0f;

    // --- blocks ---
    void NouvellePagePDF(const QString& choix, int nochoix);
    // unitText: the unit line's bold text in place of the unit and its weight (the coil page).
    void PrintEntetePDF(const QString& choix, int start, const QString* unitText = nullptr);
    void PrintDescriptionPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintOptionsPDF(int start, int nbre, const QString& basestatus);
    void PrintPrixPDF(int start);
    void PrintPlanPDF(const QString& planwmf);
    void PrintProductionPDF(int start);
    void PrintBarCodeQCPDF(int start);
    // The QC code of the configuration as the configuration form computes it: the unit's
    // article code, the pre-heating choice, the documentation language (InstallManualId), the
    // airflow unit; empty when the BarCodeQC setting is off.
    QString GetBarCode();
    float GetTaille(int nodessin1, int nodessin2);
    float GetPoids(int nodessin1, int nodessin2, int nodessin3);
    void PrintERSRHRzPDF(int start);
    void PrintAUVKHRzPDF(int start);
    void PrintCB4PDF(int start, int nochoix);
    void PrintPompeCondensatPDF(int start);
    bool CheckIRSinOption();
    void PrintDetailIRS(int start);
    void PrintVentiloPDF(int start);
    void PrintHRPDF(int start);
    void PrintfiltreHRzPDF(int start);
    void PrintAlimentationPDF(int start);
    void PrintKWPDF(const MySING& MonKW, int start);
    void PrintSoundLevelPDF(int Start);
    void PrintCertificatPEBPDF(int start);
    QString BoolToTranslatedStr(bool Val, int IdLangue);
    static QString BoolToCourant(bool Val, int IdLangue);

    // --- sections of the coil and Ecodesign documents (drawn by hsgtcoildocs) ---
    // Section D: the external coil page, when a coil result is present.
    void PrintSectionBAPDF(const QString& choix, int nochoix);
    // Section F: the Ecodesign information sheet and, for its typology, the compliance page.
    void PrintSectionLOT6PDF(bool GRAPHLOT6);

    // --- helpers shared by the blocks ---
    // The description of a key in the user's language wrapped to the block width
    // (x 35 .. 445, Arial 8): every memo line; empty when the key is missing.
    QStringList DescriptionMemo(const QString& key);
    // The non-empty lines among the first NbreLignes memo lines (what the blocks print).
    QStringList DescriptionLines(const QString& key);
    // Memo lines from the top down to the first empty one, at most NbreLignes (the estimate).
    int DescriptionLinesToFirstEmpty(const QString& key);
    bool DescriptionExists(const QString& key);
    // The text of a key in the user's language; empty when the key is missing.
    QString T(const QString& key);
    // A file of the program's Drawings folder (".wmf"/".bmp" names take the .svg/.png).
    QString DrawingFile(const QString& name) const;
    // The control-box description key of the model.
    QString ControlBoxKey() const;

private:
    // The technical sheet hides every price: the kind being printed, or the quotation form's choice.
    bool ficheTechnique() const { return m_nochoix == kFicheTechnique || m_dm.ChoixFicheTechnique(); }

    void layoutDocument(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);
    void companyLine(int y);
    void breakTest(const QString& choix, int nochoix, int space);
    int countCodes(const QVector<QStringList>& grid) const;
    int countWithQuantity(const QVector<MyAccessories>& list) const;
    QString cell(const QVector<QStringList>& grid, int row, int col) const;
    QString formatPrix(double value) const;
    double num(const QString& text) const; // the program's number format; a bad text stops the document
    int X(double x) const;
    int Y(double y) const;
    void font(double size, bool bold = false, bool underline = false);
    void text(double x, double y, const QString& s);
    void textRight(double x1, double x2, double y, const QString& s);
    void textCenter(double x1, double x2, double y1, double y2, const QString& s);
    void frame(double x1, double y1, double x2, double y2);
    void picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent,
                 bool round = false);

    void fail(const QString& key, const QStringList& args);
    // The layout helpers, blocks and job data that the coil and Ecodesign sections use.
    kv::eco::DocContext SectionContext(const QString& choix, int nochoix);
    HsgtSectionHooks SectionHooks();
    HsgtPrintJob SectionJob();

    mutable DocDm m_dm;
    HsgtState& m_st;
    kv::doc::DocSession m_doc;             // texts, descriptions, pictures of the job
    DocConditions m_cond;                  // ConditionsOffre of this job
    QVector<QStringList> m_detail, m_ba;   // cells of the unit and coil grids of this job
    void snapshot();
    void useKit(kv::PdfKit* kit, bool counting);
    // A block context on the running positions.
    kv::eco::DocContext blockContext();
    kv::doc::PriceView priceView() const;
    kv::doc::HeaderValues headerValues();
    kv::doc::HeaterCount heaters() const;
    kv::PdfKit* m_kit = nullptr; // the kit being laid out: a counting kit, then AllBox1
    bool m_counting = false;
    int m_nochoix = kOffre;
};

} // namespace hsgt
