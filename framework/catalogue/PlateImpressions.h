#pragma once
// The printing form of the plate-exchanger catalogues (counterflow units with side or top
// connections): the document driver with its three kinds, the technical part's blocks in
// their order with their fit tests, the range's own pages after the technical part, the page
// estimate, and the blocks these ranges draw their own way: exchanger, antifreeze, cold
// climate, the damper description, the circular connections by size and the sleeve and
// outdoor lines with the partner brand's bare texts.
//
// A range derives from it, says what its configuration holds (plateChoices) and draws its
// side (or top) views:
//   MyImpressions f(dm, inputs, ...);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffrePlatePDF(choix, nochoix, PEB);

#include "CatalogueImpressions.h"

#include <optional>

namespace kv {

// What the technical part of a plate unit's document reads of its configuration.
struct PlateDocChoices {
    int fan = 0;         // fan make: 0 "ZA", 1 the other maker (another value: no fan text)
    int antifreeze = 0;  // 0 none, 1 electric pre-heater 400 V, 2 230 V, 3 airflow modulation, 4 bypass
    int climate = 0;     // 1 cold climate
    int postHeating = 0; // 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    bool prefilter = false;
    bool damper = false;     // a connection carries a damper
    bool circular = false;   // the size takes the circular-connection line
    bool slipClamps = false; // duct clamps on one of the connections that take them
    bool sleeve = false;     // a connection carries an MS sleeve
    bool kitMontage = false, insulation = false, outdoor = false;
    bool coilSection = false;
    bool silencer = false; // the silencer block follows the fan block
    // The diameter text of the circular connections ("NA" when the size has none); the SR
    // connection's own when the range gives one (none: the same).
    QString circularDiameter;
    std::optional<QString> circularSrDiameter;
};

class PlateCatalogueImpressions : public CatalogueImpressions {
public:
    using CatalogueImpressions::CatalogueImpressions;

    // The whole document of kind nochoix (0 quotation, 1 technical sheet, 2 order form), with
    // the certificate page when PEB is set; true when it was written or sent.
    bool PrintOffrePlatePDF(const QString& choix, int nochoix, bool PEB);
    // The page estimate: the technical part's blocks and the price part by 560 units a page,
    // the range's own pages, the coil section and the certificate. The headers print the
    // counting pass's real total.
    int GetNbrePage(int nochoix, bool PEB, bool LOT6);

    virtual PlateDocChoices plateChoices() const = 0;

    // --- blocks of these ranges ---
    void PrintHRPDF(int start);                               // "HR", "txt0502"
    void PrintNewAntigelPDF(int start, int MethodeAntigel);   // the method's text, the bypass note
    void PrintColdClimatePDF(int start, int MethodeAntigel);  // "COLDCLIMATE", "txt0821"
    void PrintClapetHRdPDF(int start);                        // the damper description, no table
    void PrintERSRHRdPDF(int start);                          // both diameters of the size
    void PrintMSHRdPDF(int start);
    void PrintVEXBAHRdPDF(int start);
    // The empty routines of these ranges.
    void PrintRKWPDF(int /*start*/, int /*nochoix*/) {}
    void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int /*start*/, bool /*GRAPHLOT6*/) {}
    QString Get_SFPint_auPtFct(const QString& /*DebitExt*/, const QString& /*DebitInt*/, const QString& result) {
        return result;
    }
    bool CheckLOT6Compliance() { return false; }

protected:
    // The first page's side (or top) views after the unit schema.
    virtual void PrintSideViewsPDF(int start) = 0;
    // The silencer block after the fan block (ranges with a silencer).
    virtual void PrintGDPDF(int /*start*/) {}
    // The note lines under the antifreeze description: the bypass note with method 4.
    virtual QStringList antifreezeNoteLines(int method);
    // The range's own pages after the technical part (quotation and technical sheet only)
    // and how many they are.
    virtual void PrintOwnPages(const QString& /*choix*/, int /*nochoix*/) {}
    virtual int ownPageCount() { return 0; }

    bool partnerBrand() const;
    // Under the partner brand "ZOLVAK.ICO" the section page's lines are bare too.
    bool bareSectionLines() const override { return partnerBrand(); }

private:
    void layout(const QString& choix, int nochoix, bool PEB);
    void technicalPart(const QString& choix, int nochoix);
    // The antifreeze text of a method (empty: none).
    static QString antifreezeKey(int method);
};

} // namespace kv
