#pragma once
// The external coil's page of the VENTRA HS GT documents (quotation, technical sheet and order
// alike): header, drawing of the coil section with its lengths, weights and size, the article
// codes for production, the description, the coil's performance, the circular connection and
// exterior-mounting lines and the price lines of the coil option.
//
// Every block follows the block contract of the printing form: it sets PosBloc to its start,
// draws in layout units and leaves PosCourante = PosBloc on the start of the next block; a block
// that draws nothing leaves PosCourante unchanged.

#include <DocCoilSection.h>
#include <DocLayout.h>
#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

namespace hsgt {

// The coil panel of the configuration form as the documents read it (the framework's): the
// chosen items and the pixel sizes of its three pictures as the form shows them
// (HsgtState::coilPictures; as designed 50 x 210, 315 x 210, 50 x 210, the height following
// the model once a coil picture is loaded). The pump is HsgtPrintJob::pump.
using CoilPanelChoices = kv::doc::CoilPanel;

// The panel's choices from the configuration form's saved choices (MemoChoix: 11 application,
// 12 left side, 13 right side, 15 mounting, 17 orientation), design picture sizes. The pump is
// the printing job's (HsgtPrintJob::pump), not taken from here.
CoilPanelChoices CoilPanelFromMemo(const std::array<std::uint8_t, 23>& memoChoix);

// What the coil page prints, read where the configuration keeps it, and the condensate pump
// block of the unit pages (PrintPompeCondensatPDF).
struct CoilSectionInputs : kv::doc::CoilSectionInputs {
    std::function<void(int start)> pompeCondensat;
};

// VENTRA HS GT's values of the framework's coil section: " - VEX", the drawing numbers by
// orientation, the cross-section texts and the connection diameter by model, no mixing boxes.
const kv::doc::CoilSectionValues& HsgtCoilValues();

// Drawing numbers of the coil section's parts; 0 when the radio group has no item chosen.
int SideDrawingNumber(int item);                       // 0, 1, 2 → 7, 32, 33
int CoilPartDrawingNumber(int orientation, int item);  // Right 50..53, Left 60..63
// Height and width texts of the coil section by model ("320"/"500", "400"/"700", "400"/"900").
QString CoilSectionHeight(const QString& modele);
QString CoilSectionWidth(const QString& modele);
// True for the six models without the circular connection line (1300, 1600, 2000).
bool CoilWithoutCircularLine(const QString& modele);
// Number of rows of a grid whose column 0 is not empty.
int CountCodes(const QVector<QStringList>& grid);

class CoilSection {
public:
    CoilSection(kv::eco::DocContext& ctx, const CoilSectionInputs& in);

    void PrintHRzBAEntetePDF(int start);
    void PrintHRzBASchemaPDF(int start);
    void PrintHRzBACotesPoidsPDF(int start);
    void PrintHRzBADescriptionPDF(int start);
    void PrintHRzBABatteriePDF(int start);
    void PrintHRzBAERSRHRzPDF(int start);
    void PrintHRzBAVEXPDF(int start);
    void PrintHRzBATKPDF(int start);
    void PrintHRzBAMSPDF(int start);
    void PrintHRzBAProductionPDF(int start);
    void PrintHRzBADetailPrixPDF(int start, int nbre);
    void PrintHRzBAPrixPDF(int start);

    // The whole section on a new portrait page (NoPage + 1): every block in order, the pump
    // block with its page-break test, the price summary unless the technical sheet is printed,
    // the company line. Nothing when no coil result is present.
    void PrintSection();

    // The header's unit text: column 1 of rows 0 and 1 joined by " / ", or row 0 alone when the
    // joined text is longer than 90 characters.
    QString HeaderUnitText() const;

private:
    kv::eco::DocContext& m_ctx;
    kv::eco::DocPen m_p;
    const CoilSectionInputs& m_in;
    kv::doc::CoilSection m_s;
};

} // namespace hsgt
