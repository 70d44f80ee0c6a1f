#pragma once
// The printing form of VENTRA KM: the quotation, technical sheet or order form of the
// configured unit on the catalogue printing form: the rotary-wheel technical part, the price
// part, the coil and filter section pages and the certificate, with the range's page estimate.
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

protected:
    QString ecodesignRotorType() const override { return ROTORType(); }

private:
    void layout(const QString& choix, int nochoix, bool PEB);
};

} // namespace ventrakm
