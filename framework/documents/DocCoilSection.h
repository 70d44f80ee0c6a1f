#pragma once
// The external coil section's page of the plate-exchanger unit documents: header, drawing of
// the section with its lengths, weights and cross-section, the article codes for production,
// the description, the coil's performance, the connection and outdoor-mounting lines, the
// mixing boxes, the price detail of the section's grid and its price summary.
//
// One implementation for every program that prints the section; what differs comes in as
// CoilSectionValues (description key, mounting suffix, drawing numbers of the three modules,
// cross-section and mixing-box dimensions by model, the connection's diameter rule). The
// header's title key is the header hook's (DocContext::header).
//
// Every block follows the block contract: it sets PosBloc to its start, draws in layout units
// and leaves PosCourante = PosBloc on the start of the next block; a block that draws nothing
// leaves PosCourante unchanged.

#include "DocBlocks.h"

#include <Records.h>

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace kv::doc {

// The coil panel of the configuration form as the documents read it: the chosen items and the
// pixel sizes of its three pictures as the form shows them.
struct CoilPanel {
    int application = 0; // wwRadioGroupBAC, items 0..4 (-1: none chosen)
    int left = 0;        // wwRadioGroupBAL: 0 none, 1 mixing box "MS", 2 duct connection "ER" (-1: none)
    int right = 0;       // wwRadioGroupBAR, the same items
    int orientation = 1; // wwRadioGroupRL: 0 "Right", 1 "Left" (-1: none), where the program has it
    int mounting = 0;    // wwRadioGroupBAVEX: 0 indoor, 1 outdoor
    bool pump = false;   // the condensate pump, where the program has one
    int widthBAL = 50, heightBAL = 210;
    int widthBAC = 315, heightBAC = 210;
    int widthBAR = 50, heightBAR = 210;
    QString coilPicture; // the centre module's picture file (empty: nothing drawn)
};

// What the programs' sections differ in.
struct CoilSectionValues {
    QString descriptionKey = QStringLiteral("HR_BAext");
    QString mountingSuffix = QStringLiteral(" - OUT"); // after "txt0353"
    int weightPrecision = 6;                           // the weights' precision (1 decimal)
    // Unit of the evaporating coil's air inlet and outlet (temperature / humidity) lines.
    QString evaporatingAirUnit = QStringLiteral("°C");
    // Drawing numbers of the left, centre and right modules (their lengths and weights);
    // a number without price rows gives 0.
    std::function<std::array<int, 3>(const CoilPanel&)> drawingNumbers;
    // Height and width texts of the section by model (empty for a model not listed).
    std::function<std::array<QString, 2>(const QString& modele)> crossSection;
    // True when the duct connection line carries " - ER Ø 250 mm".
    std::function<bool(const QString& modele)> connectionDiameter;
    // The mixing boxes' dimension texts D1, D2 by model; unset: the block draws nothing.
    std::function<std::array<QString, 2>(const QString& modele)> mixingBoxDimensions;
    QString mixingBoxPicture; // the mixing-box drawing ("drawings/ms.wmf")
    // The production list's entries: the article code, or code + " / " + description.
    bool productionWithDescription = false;
};

// What the page prints, read where the configuration keeps it.
struct CoilSectionInputs {
    QString modele;                 // model code
    kv::Mybatterie coil;            // the coil result
    QVector<QStringList> gridBA;    // StringGridBA cells, the total row last
    CoilPanel panel;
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
};

class CoilSection {
public:
    CoilSection(DocContext& ctx, const CoilSectionValues& values, const CoilSectionInputs& in);

    void PrintEntetePDF(int start);
    void PrintSchemaPDF(int start);
    void PrintCotesPoidsPDF(int start);
    void PrintProductionPDF(int start);
    void PrintDescriptionPDF(int start);
    void PrintBatteriePDF(int start);
    void PrintERSRPDF(int start);
    void PrintVEXPDF(int start);
    void PrintTKPDF(int start); // the condensate kit: nothing
    void PrintMSPDF(int start);
    void PrintDetailPrixPDF(int start, int nbre);
    void PrintPrixPDF(int start);

    // The header's unit text: column 1 of rows 0 and 1 joined by " / ", or row 0 alone when the
    // joined text is longer than 90 characters.
    QString HeaderUnitText() const;

private:
    QString cell(int row, int col) const;

    DocContext& m_ctx;
    DocPen m_p;
    const CoilSectionValues& m_v;
    const CoilSectionInputs& m_in;
};

} // namespace kv::doc
