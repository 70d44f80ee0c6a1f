#pragma once
// The printing form of VENTRA KM VARD: the quotation, technical sheet or order form of the
// configured unit on the catalogue printing form of the rotary-wheel ranges, with this range's
// first-page views (the unit schema under its strip of four top connections, the top view of
// the connections with the dimensions A to K), its damper, circular-connection and MS blocks,
// the coil-section page with its scale, mixing boxes and outline rows, and its page estimate.
// The drawings, their sizes and numbers follow from the choices and the size's fixed drawing
// frame, never from the screen.
//
//   ventrakmvard::TFrm_Impressions f(dm, form.choices());
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTKMtPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);

#include "KmVardRules.h"

#include <CatalogueImpressions.h>

namespace ventrakmvard {

class TFrm_Impressions : public kv::CatalogueImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, const KmVardChoices& c);

    // The whole document; true when it was written (PDF put in place) or sent. The Ecodesign
    // flags reach no page of this range.
    bool PrintOffreVTKMtPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);
    // The page estimate of the blocks' heights (560 units a page) with one page for the coil
    // section and one for the certificate; the headers print the counting pass's real total.
    int GetNbrePage(int nochoix, bool PEB, bool LOT6);

    // The unit schema (169 units): the strip of the four connection pictures over the unit
    // drawing, at the form's pixels ÷ 2.55, with the weights of the strip's halves and the
    // unit, the strip's height (45 mm on the small sizes) and the unit's height.
    void PrintSchemaVTKMtPDF(int start);
    // The top view (159 units): the frame and corner parts at their own size over the frame's
    // origin, the frame's size ÷ 3; the dimensions A to K and the four air streams by hand.
    void PrintSchemaTopVTKMtPDF(int start);
    void PrintClapetHRdPDF(int start) override; // "txt0298" and the description "CTsmo0_2"
    void PrintERSRHRdPDF(int start) override;   // the round connection's diameter, ER and SR
    void PrintMSHRdPDF(int start) override;     // a connection at MS/SC or CT/MS/SC
    // The coil-section page's blocks under this range's names.
    void PrintHRdBAEntetePDF(const QString& choix, int start) { PrintBAextEntetePDF(choix, start); }
    void PrintHRdBASchemaPDF(int start) { PrintBAextSchemaPDF(start); }
    void PrintHRdBACotesPoidsPDF(int start) { PrintBAextCotesPoidsPDF(start); }
    void PrintHRdBAERSRHRdPDF(int start) { PrintBAextERSRPDF(start); }
    void PrintHRdBAMSPDF(int start) { PrintBAextMSPDF(start); }
    // The sum of POIDS of the model's rows of one drawing number (0 without rows).
    float GetPoids(int nodessin);
    // The top view's part files as the block draws them (frame, top left, top right, bottom
    // left, bottom right; empty: missing).
    QStringList topViewFiles();

    const KmVardChoices& kmChoices() const { return m_c; }

protected:
    // The unit schema, then the top view (to the next page where it would not fit).
    void PrintFirstView(int start) override { PrintSchemaVTKMtPDF(start); }
    void PrintSecondView(int start) override { PrintSchemaTopVTKMtPDF(start); }
    int FirstViewHeight() const override { return 169; }
    int SecondViewHeight() const override { return 159; }
    void PrintUnitSchemaPDF(int start) override { PrintSchemaVTKMtPDF(start); }
    kv::doc::HeaterCount heaters() const override;
    double sectionDivisor() const override { return 2.75; }
    int sectionPictureTop() const override { return 30; }
    SectionNumbers sectionNumbers(bool filter) const override;
    QString sectionSleevePicture() const override { return QStringLiteral("mskmvard.wmf"); }
    MixingBox sectionMixingBox(const kv::CatalogueDocSection& sec, int item) override;

private:
    void layout(const QString& choix, int nochoix, bool PEB);
    KmVardChoices m_c;
};

} // namespace ventrakmvard
