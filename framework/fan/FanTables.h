#pragma once
// Catalogue rows that the fan calculations read, as value structs. The caller fills
// them from the shared database tables; text columns keep their stored text (numbers
// with the decimal comma of the program's number format), float columns are numbers
// with an empty (NULL) value as std::nullopt. Column names follow the tables.

#include <QString>

#include <array>
#include <optional>

namespace kv {

// "Fan_ecm": one EC fan with its full-speed catalogue curve (all columns text).
struct FanEcmRow {
    QString CODEID;     // key; HR.MAPPING points here
    QString LIBELLE;    // fan name
    QString MOTEUR;     // motor key into NstatRPMZEK
    QString TEST;       // test reference, shown on the chart
    QString SECT_H;     // outlet section height, mm
    QString SECT_L;     // outlet section width, mm
    QString TYPEAD;     // sound type key into AD
    QString BLADES;     // number of blades
    QString PLAGEMIN, PLAGEMAX; // working range, m3/h (stored, not used by the evaluation)
    QString GRAPHMIN, GRAPHMAX; // usage band drawn on the chart, m3/h
    QString CALIB_PROT;         // protection rating (stored)
    QString TENSION;            // supply voltage, "230 V" or "400 V"
    QString BMG;                // access class, one letter
    std::array<QString, 15> M3H;   // M3H_01 .. M3H_15, m3/h
    std::array<QString, 15> PSTAT; // PSTAT_01 .. PSTAT_15, Pa
    std::array<QString, 15> RPM;   // RPM_01 .. RPM_15
    std::array<QString, 15> WATT;  // WATT_01 .. WATT_15, W
    std::array<QString, 15> AMP;   // AMP_01 .. AMP_15, A
    QString FREQUENCE;             // supply frequency, Hz
    // Limits and motor data, carried for the detail forms and the documents.
    QString PAMIN, TMIN, PAMAX, TMAX, MOTOR, IPCLASS, THCLASS, CONFORMITY;
    QString AMIN, AMOY, AMAX, WMIN, WMOY, WMAX, TMOY;
};

// "Fan_ac": one AC fan with its full-speed catalogue curve and its current curve.
struct FanAcRow {
    QString CODEID, LIBELLE, MOTORID;
    QString CONDENS;  // capacitor
    QString POLES;    // number of poles
    QString SPEED;
    bool TRI = false; // three-phase motor
    bool TRIknown = true; // false: the catalogue leaves TRI empty (the row cannot be computed)
    QString BMG;      // access class, one letter
    QString PAMIN, TMIN, PAMAX, TMAX;
    QString TENSION, FREQUENCE;
    QString SECT_H, SECT_L; // outlet section, mm
    QString TEST;
    QString TYPEAD, BLADES;
    std::array<QString, 15> M3H, PSTAT, RPM, WATT;
    std::array<QString, 15> AMP; // AMP_01 .. AMP_15, A
    // Motor data and nominal limits, carried for the detail forms and the documents.
    QString MOTOR, IPCLASS, THCLASS, CONFORMITY, ESB, AMIN, AMAX, WMIN, WMAX;
};

// "NstatRPMZEK": motor efficiency (%) against speed, one row per MOTEUR.
struct NstatRPMZEKRow {
    QString MOTEUR;
    std::array<QString, 10> RPM; // RPM1 .. RPM10
    std::array<QString, 10> N;   // N1 .. N10, %
};

// "WabsCosPhi": the one row of power factor (%) against absorbed power (W).
struct WabsCosPhiRow {
    std::array<QString, 10> WABS;   // WABS_01 .. WABS_10, W
    std::array<QString, 10> COSPHI; // COSPHI_01 .. COSPHI_10, %
};

// "AD": static efficiency of a fan type against airflow at a reference speed.
struct ADRow {
    QString TYPEAD;
    std::optional<double> RPM;                  // reference speed
    std::array<std::optional<double>, 15> M3;    // M3_1 .. M3_15, m3/h
    std::array<std::optional<double>, 15> P;     // P1 .. P15 (not read)
    std::array<std::optional<double>, 15> NSTAT; // NSTAT1 .. NSTAT15
};

// "absorption00": one wall material (LANGUE is the name in the user's language).
struct AbsorptionRow {
    QString NUM;
    std::optional<double> ALPHA;
    QString LANGUE;
};

// "RoomConfig": one measurement configuration of the sound test room.
struct RoomConfigRow {
    QString NUM;    // "0" free field, "4" the maker's room, others user choices
    QString ROOM;   // picture name
    QString DIRECT; // directivity factor Q, an integer as text
};

// "CourbesNR": one noise-rating curve, band levels as texts.
struct CourbesNRRow {
    QString NR;
    std::array<QString, 8> N; // N63 .. N8000
};

} // namespace kv
