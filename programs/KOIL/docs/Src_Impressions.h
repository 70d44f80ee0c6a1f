#pragma once
// The printing form of the KOIL program: the last good coil calculation as a one-page
// quotation (with its price block) or technical sheet, a landscape drawing page for a
// catalogue coil that has a drawing, on a PDF file or a printer, and the CSV article list.
//
// Use (the quotation host, KoilQuotation.h):
//   TFrm_Impressions f(dm);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path); f.AllBox1.setWantShow(true);
//   if (f.PrintOffrePDF(choix, nochoix) && csv) f.ExportOffreCSV(pathWithoutExtension);
// Everything comes from the data module's state: the coil call (the argument block and its
// two texts) and the record of the calculated coil (row, duty), the quotation conditions and
// print state that the quotation form left, Commun\LastOffre and Commun\User. Nothing is read
// from the coil form's controls or the coil table's current row. Failures go to onFailure (else
// the data module's message sink, translated); the job then writes nothing and returns false.

#include <DocBlocks.h>
#include <DocSession.h>

#include <PdfKit.h>

#include <QString>
#include <functional>

namespace kv { class TDM1; struct CoilFormState; }

namespace koil {

// What the coil block prints: the argument block and texts of the last call, in the units of
// the call, and the airflow unit.
struct CoilBlockValues {
    const kv::CoilFormState* coil = nullptr;
    bool debitLS = false;      // airflows in l/s
    double coeffDebit = 1.0;   // 3.6 in l/s, else 1
    QStringList tubes;         // the tube-type list of the program
};
// The coil block at `start` (frame 198 high; PosCourante = start + 200).
void PrintBatteriePDF(kv::eco::DocContext& ctx, const CoilBlockValues& v, int start);

class TFrm_Impressions {
public:
    explicit TFrm_Impressions(kv::TDM1& dm);
    ~TFrm_Impressions();
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;

    kv::PdfKit AllBox1; // the caller's channel, file name, printer and WantShow

    // Failures of the job (translated texts). Unset: the data module's message sink. A missing
    // or unreadable picture is not a failure: it goes to the data module's sink (txt9003).
    std::function<void(const QString&)> onFailure;

    static constexpr int kOffre = 0, kFicheTechnique = 1;

    void FormCreate();
    void FormClose();

    // The whole job: header, description, coil block, prices (quotation), address and
    // disclaimer lines, the drawing page. True when the PDF is in place or the job was sent.
    bool PrintOffrePDF(const QString& choix, int nochoix);
    // "_IdBase.csv" beside the PDF (FileNamePath: the PDF path without its extension); a
    // special coil writes none and removes stale lists of that name.
    bool ExportOffreCSV(const QString& FileNamePath);

    // --- blocks ---
    void PrintEntetePDF(const QString& choix, int nochoix);
    void PrintDescriptionPDF(int start, int nochoix);
    void PrintBatteriePDF(int start);
    void PrintPrixPDF(int start);
    void PrintPlanPDF(const QString& planwmf);

    // The drawing of the calculated catalogue coil: Drawings/ + CODEID + ".wmf"; empty for the
    // special coil.
    QString PlanFile() const;
    // The coil designation of the header: KOIL_TYPE + " - (Codeid: " + CODEID + ")", or the
    // library's coil code for the special coil.
    QString Designation() const;

    int PosCourante = 0;
    int PosBloc = 0;
    int NoPage = 1;
    double CoeffDebit = 1.0;

private:
    kv::eco::DocContext blockContext() { return m_doc.context(PosCourante, PosBloc, NoPage); }
    void fail(const QString& key, const QStringList& args);
    void layoutDocument(const QString& choix, int nochoix);
    // A drawing that exists and can be read; an unreadable one is reported (txt9003) once.
    bool drawingReadable(const QString& file);

    kv::TDM1& m_dm;
    kv::doc::DocSession m_doc;
    kv::doc::DocConditions m_cond;
};

} // namespace koil
