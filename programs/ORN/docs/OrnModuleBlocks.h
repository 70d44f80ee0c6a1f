#pragma once
// The module blocks of ORN's quotation and technical sheet: the fan page of each fan line and
// one framed block per heater, coil, filter, silencer, damper and mixing box line, the
// one-line blocks (ER/SR, GA/GR, AU/VK, roof and base) and the MS schemas. They read the
// composer state (the per-line records, the fan records, the supply airflow), never the forms;
// every block keeps the block convention (PosCourante = PosBloc = start + its advance).

#include "OrnImpressions.h"

namespace orn {

// What the blocks take besides the composer state.
struct ModuleBlockValues {
    QString model;             // "ORN M6" ...
    double airflowDivisor = 1; // 3.6 in l/s
    bool debitLS = false;
    QString testRoom;          // TextSoundTestRoom
    QString testRoomInSentence; // TextSoundTestRoomInSentence
    QString R, Config, Z;      // "ORN Serie\SoundTestRoom"
    QString msPicture, msbPicture;
};

// The fan page: operating point, designation, protection, sound power and the A-weighted level
// in the test room; 78 units.
void PrintZEKPDF(kv::eco::DocContext& ctx, const ModuleBlockValues& v, const kv::TZEK_fans& fan,
                 const QString& caption, int start);
void PrintresistancePDF(kv::eco::DocContext& ctx, const kv::MyKW& r, int start);
void PrintBatteriePDF(kv::eco::DocContext& ctx, const ModuleBlockValues& v, const kv::Mybatterie& b, int start);
void PrintfiltrePDF(kv::eco::DocContext& ctx, const kv::MyEU& r, int start);
// The FCA filter with its carbon mass, volume and contact time at the supply airflow (m³/h).
void PrintfiltreFCAPDF(kv::eco::DocContext& ctx, const kv::MyEU& r, const QString& supplyM3h, int start);
void PrintGDPDF(kv::eco::DocContext& ctx, const kv::MyGD& r, int start);
void PrintclapetPDF(kv::eco::DocContext& ctx, const kv::MyCT& r, int start, const QString& titleKey = QStringLiteral("txt0298"));
void PrintMK3PDF(kv::eco::DocContext& ctx, const kv::MyCT& supply, const kv::MyCT& extract, int start);
void PrintERSRPDF(kv::eco::DocContext& ctx, const kv::ComposerState& s, int start);
void PrintGAGRPDF(kv::eco::DocContext& ctx, const kv::ComposerState& s, int start);
void PrintAUVKPDF(kv::eco::DocContext& ctx, const kv::ComposerState& s, int start);
void PrintVEXBAPDF(kv::eco::DocContext& ctx, bool roof, bool base, int start);
void PrintMSPDF(kv::eco::DocContext& ctx, const ModuleBlockValues& v, const kv::ComposerState& s, int start);

// The advance of a block (for the page break).
int BlockAdvance(const ModuleBlock& b);

// The dispatch's calls of these blocks, on the values of the data module.
ModuleBlockHooks OrnModuleBlockHooks(kv::TDM1& dm);

} // namespace orn
