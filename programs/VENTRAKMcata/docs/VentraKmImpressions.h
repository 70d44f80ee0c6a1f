#pragma once
// The printing form of VENTRA KM: the quotation, technical sheet or order form of the
// configured unit on the catalogue printing form, with the range's own block order, page
// estimate and wheel blocks (rotor, the three frost-protection blocks, thermal class).
//
//   ventrakm::TFrm_Impressions f(dm, form.documentInputs());
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTKMPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);

#include <CatalogueImpressions.h>

namespace ventrakm {

class TFrm_Impressions : public kv::CatalogueImpressions {
public:
    using kv::CatalogueImpressions::CatalogueImpressions;

    // The whole document; true when it was written (PDF put in place) or sent.
    bool PrintOffreVTKMPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);
    // The page estimate of the blocks' heights (560 units a page); the headers print the
    // counting pass's real total.
    int GetNbrePage(int nochoix, bool PEB, bool LOT6);

    void PrintHRROT2PDF(int start);
    void PrintAntigelPremiumPDF(int start);
    void PrintAntigelStandardPDF(int start, int MethodeAntigel);

    // "PREMIUM" or "STANDARD": the wheel type of the HR rows in use.
    QString ROTORType() const;

private:
    void layout(const QString& choix, int nochoix, bool PEB);
    void technicalPart(const QString& choix, int nochoix);
};

} // namespace ventrakm
