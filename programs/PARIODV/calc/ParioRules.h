#pragma once
// Rules of the PARIO DV configuration as plain functions: the model code and its family, the
// drawing numbers, the drawing panel and coil picture sizes, the valve kit, the
// quality-control code and the coil-line descriptions. Tests on the code are case-sensitive
// substring and prefix tests, except where "upper-cased" is said.

#include <QString>
#include <QStringList>

namespace pario {

enum class Family { T300, T400, GT450T, GT450, BE450, P450, GT600, GT800, GT1000, Unknown };

// The thirty model codes, size by size: R, L, and the outdoor R OUT, L OUT where the size has them.
const QStringList& ModelCodes();
Family FamilyOf(const QString& modele);
// The family's part of the code: "300T", "450T GT", "450 GT", "450 BE", "450", "600 GT", ….
QString FamilyName(Family f);
// "300T" and "400T" codes (pre- and post-heaters, drawing numbers 10/12/14/16).
bool IsTModel(const QString& modele);
// The upper-cased code contains "GT" (no fan-control kit).
bool HasGT(const QString& modele);
// Sizes without the mounting and hand groups: 300T, 400T, 450T GT.
bool HidesMountingAndHand(Family f);
// The code rebuilt from its family, the hand (item 0 "R", 1 "L") and, except for 300T, 400T and
// 450T GT, the mounting (item 1 adds " OUT"). An unknown code is returned unchanged.
QString RebuildModel(const QString& modele, int handItem, int mountingItem);
// Size code of the option list (column Taille): "3", "4", "6", "8", "12"; empty when unknown.
QString SizeCode(const QString& modele);

// Unit drawing and base price drawing: 10, for the T models 10 / 12 (pre-heater) /
// 14 (post-heater) / 16 (both).
int UnitDrawingNumber(const QString& modele, int preheatItem, int postheatItem);
// Coil section: application items 0 … 4 give 100, 101, 102, 103, 103; -1 for another item.
int CoilDrawingNumber(int applicationItem);
constexpr int kFanKitDrawing = 80;
constexpr int kCasingDrawing = 20;
// Valve kit base: 110 (300T), 120 (400T), 130 (every 450), 140 (600 GT), 150 (800 GT),
// 160 (1000 GT); 0 when unknown.
int ValveKitBase(const QString& modele);
// Valve kit lines: item 1 → base + 1/4/3/0/0 by application item; item 2 → 100001; else -1.
int ValveKitDrawingNumber(const QString& modele, int valveKitItem, int applicationItem);

// The valve kit after an application choice: items 0 … 2 enable and select item 1; items 3 and 4
// select item 2 and disable item 1.
struct ValveKitState {
    int selected = 1;
    bool item1Enabled = true;
};
ValveKitState ValveKitForApplication(int applicationItem);

// Drawing panel of the configuration form: scale and base size; the panel is
// round(W × s) × round(H × s).
struct DrawingPanel {
    float scale = 1.0f; // EchelleDessin
    int baseWidth = 720, baseHeight = 570;
    int width() const;
    int height() const;
};
DrawingPanel DrawingPanelOf(const QString& modele);
// Height of the coil-section picture panel: 159 (T models, 450T GT, 450, 450 BE, 450 GT, 600 GT),
// 182 (800 GT), 142 (1000 GT); 0 when unknown.
int CoilPictureHeight(const QString& modele);

// The inputs of the quality-control code.
struct BarCodeInputs {
    int barCodeQCSetting = 1;  // "Commun\User" BarCodeQC (default 1)
    QString firstArticleCode;  // cell (0, 0) of the unit price grid
    QString modele;
    int mountingItem = 0;      // wwRadioGroupVEX
    int fanControlItem = 0;    // wwRadioGroupKitCA
    int langueID = 1;
    bool debitLS = false;
};
// Its fourteen parts, in order.
QStringList BarCodeParts(const BarCodeInputs& in);
// The 23-character code, or empty (setting not 1, or not 23 characters).
QString GetBarCode(const BarCodeInputs& in);

// The controls whose coil lines get description suffixes.
enum class BaControl { Application, LeftSide, RightSide, ValveKit, Mounting };
struct BaTexts {
    QString txt0803;             // coil line description
    QString txt0802;             // valve kit description
    QString applicationItemText; // caption of the chosen application item
};
struct Suffixes {
    QString txt1, txt2, txt3;
};
Suffixes GetDescription(BaControl sender, int idx, const BaTexts& t);

} // namespace pario
