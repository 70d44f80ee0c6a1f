#pragma once
// The external coil's page of the VENTRA HS GT documents (quotation, technical sheet and order
// alike): header, drawing of the coil section with its lengths, weights and size, the article
// codes for production, the description, the coil's performance, the circular connection and
// exterior-mounting lines and the price lines of the coil option.
//
// Every block follows the block contract of the printing form: it sets PosBloc to its start,
// draws in layout units and leaves PosCourante = PosBloc on the start of the next block; a block
// that draws nothing leaves PosCourante unchanged.

#include <DocLayout.h>
#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

namespace hsgt {

// The coil panel of the configuration form as the documents read it: the chosen items and the
// pixel sizes of its three pictures as the form shows them (HsgtState::coilPictures; as
// designed 50 x 210, 315 x 210, 50 x 210, the height following the model once a coil picture
// is loaded).
struct CoilPanelChoices {
    int application = 0; // wwRadioGroupBAC, items 0..4 (-1: none chosen)
    int left = 0;        // wwRadioGroupBAL: 0 "Aucun", 1 "MS", 2 "ER" (-1: none)
    int right = 0;       // wwRadioGroupBAR, the same items
    int orientation = 1; // wwRadioGroupRL: 0 "Right", 1 "Left" (-1: none)
    int mounting = 0;    // wwRadioGroupBAVEX: 0 "Intérieure", 1 "Extérieure"
    bool pump = false;   // wwCheckBoxBAPompe (the sections take HsgtPrintJob::pump)
    int widthBAL = 50, heightBAL = 210;
    int widthBAC = 315, heightBAC = 210;
    int widthBAR = 50, heightBAR = 210;
    QString coilPicture; // the coil part's picture file (empty: nothing drawn)
};

// The panel's choices from the configuration form's saved choices (MemoChoix: 11 application,
// 12 left side, 13 right side, 15 mounting, 17 orientation), design picture sizes. The pump is
// the printing job's (HsgtPrintJob::pump), not taken from here.
CoilPanelChoices CoilPanelFromMemo(const std::array<std::uint8_t, 23>& memoChoix);

// What the coil page prints, read where the configuration keeps it.
struct CoilSectionInputs {
    QString modele;                 // model code
    kv::Mybatterie coil;            // BatterieExterne: the coil result
    QVector<QStringList> gridBA;    // StringGridBA cells, the total row last
    CoilPanelChoices panel;
    // Print choices of the quotation form and the user's settings.
    bool ficheTechnique = false;    // the technical sheet is printed (no prices, no summary)
    bool showPrixAvecDetail = true; // prices per line
    bool showPrixBrut = true;       // gross prices with the discount line
    double coeffRemise = 1.0;       // factor of printed prices
    int decimales = 2;
    bool debitLS = false;           // airflows in l/s
    kv::MyConditions conditions;
    // Length and weight of the model's prix rows of a drawing number (GetTaille, GetPoids).
    std::function<float(int, int)> taille;
    std::function<float(int, int, int)> poids;
    // The condensate pump block of the unit pages (PrintPompeCondensatPDF).
    std::function<void(int start)> pompeCondensat;
};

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
    QString cell(int row, int col) const;
    QString prix(const QString& text) const; // a grid price × the factor, as printed
    bool pricesShown() const { return m_in.showPrixAvecDetail && !m_in.ficheTechnique; }

    kv::eco::DocContext& m_ctx;
    kv::eco::DocPen m_p;
    const CoilSectionInputs& m_in;
};

} // namespace hsgt
