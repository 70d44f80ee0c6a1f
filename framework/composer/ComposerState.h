#pragma once
// The composer's records and its unit-level state: the row of modules, the price lines
// with their per-line module data, the fan records and the plan's scale. One object per
// program run, owned by the data module; the model, the conditions, the accessory lists
// and the price settings are the data module state's own (TDM1State).

#include <FanRecord.h>
#include <OptionRules.h>
#include <Records.h>

#include <QString>
#include <array>
#include <memory>

#include "ComposerCatalogue.h"

namespace kv {

class TDM1;
struct ComposerProfile;

// One module of the row.
struct Mydessin {
    QString plan;   // DESSIN of its catalogue row: the key of every lookup
    QString dessin; // picture path
    int imagetop = 0, imageleft = 0, imageheight = 0, imagewidth = 0, Bawidth = 0;
    QString cid1, cid2, cid3;
    int schemaleft = 0, schemawidth = 0, BAschemawidth = 0, schemaheight = 0;
    QString Dim_Long, Dim_Larg, Dim_haut;
    QString poids, poidsAvecPE;
    QString conseil;
    bool operator==(const Mydessin&) const = default;
};

// One price line.
struct MyPrix {
    QString dessinref, codeid, libelle, detail, prix, prixAvecPE, devise, sing, pdc, pdcmk3, delaimin, monte;
    bool operator==(const MyPrix&) const = default;
};

struct MyEU {
    QString ClasseEU, TypeEU, MarqueEU, DimEU, qteEU, debitEU, VitesseEU, PDCEU;
    bool operator==(const MyEU&) const = default;
};
struct MyCT {
    QString DimIntCT, DimExtCT, debitCT, VitesseCT, PDCCT;
    bool operator==(const MyCT&) const = default;
};
struct MyMS {
    QString MSid, DimH, DimL, DimP;
    bool operator==(const MyMS&) const = default;
};
struct MyKW {
    QString KWTotal, KWEtage, KWAlim, KWDim, KWID, KWVitesse, KWPDC, KWTin, KWTout, KWUtil;
    bool operator==(const MyKW&) const = default;
};
struct MyGD {
    QString GDQty, GDDebit, GDVitesse, GDPDC, GDDim;
    bool operator==(const MyGD&) const = default;
};

// The fluid of a calculated coil line as the coil library took it: its code and its
// concentration or grade (the coil record keeps only the library's name of the fluid).
struct MyCoilFluid {
    int fluid = 0;
    double concentrationOrGrade = 0;
    bool operator==(const MyCoilFluid&) const = default;
};

inline constexpr int kMaxModules = 10;
inline constexpr int kMaxLignes = 20;

// Constants of the plan.
inline constexpr int OrigineX = 15;
inline constexpr int OrigineY = 30;
inline constexpr double EchellePlan = 3.381;
inline constexpr double EchelleApercu = 5.565;
inline constexpr double PasGrille = 7.0;

// Arrays are indexed from 1 as the lines and modules are numbered; index 0 stays empty.
struct ComposerState {
    std::array<Mydessin, kMaxModules + 1> Modules{};
    int NbModules = 0;
    std::array<MyPrix, kMaxLignes + 1> Lignes{};
    int NbLignes = 0;
    int ModuleSelect = 0;
    QString CheminDessin;
    std::array<MyEU, kMaxLignes + 1> Filtres{};
    std::array<MyMS, kMaxLignes + 1> SectionsMS{};
    std::array<MyCT, kMaxLignes + 1> Clapets{}, ClapetsMK3{}, ClapetsMK2{};
    std::array<MyKW, kMaxLignes + 1> Resistances{};
    std::array<MyGD, kMaxLignes + 1> SilencieuxGD{};
    std::array<Mybatterie, kMaxLignes + 1> Batteries{};
    std::array<MyCoilFluid, kMaxLignes + 1> BatteriesFluide{}; // moved with Batteries
    TZEK_fans Ventilo1{}, Ventilo2{}, Ventilo3{};
    int Echelle = 100;
    int BasPlan = 0;
    int XToiture = 0, XSocle = 0;
    double PrixTotal = 0; // money is double
    int LigneKW = 0;
    bool CoteServiceGauche = true, CoteServiceDroit = false;
    QString DescriptionSpeciale, PrixSpecial;
    bool PlanSurOffre = true;
    bool OptionsVues = false;
    // What the user typed on the unit's options list, in order: a list filled anew for the
    // changed unit (a module added, inserted or deleted, another size) makes it again after
    // the unit's presets. Emptied with the unit.
    QVector<OptionEntry> OptionEntries;
    // The unit boxes of the composer form: roof, base, 50 mm panels, special execution.
    bool Toiture = false, Socle = false, PE50 = false, Autre = false;
    // Start-form state: the supply airflow as typed (m³/h; "0" and empty kept as they are),
    // the extract airflow, the heater inlet temperature and the return flag.
    QString DebitPulsion;
    int DebitExtraction = 0;
    float TinKW = 0.0f;
    bool RetourComposition = false;
    // The model the price lines were last built for: the row carried to another size is built
    // again for it when the composer opens.
    QString LignesModele;
    // A fan line whose fan form was closed on a reachable point (its marker then green).
    std::array<bool, kMaxLignes + 1> FanConfirmed{};
    // The external pressure each air path's fan form was last left with (supply, extract): the
    // form opens on it again, so that looking at a fan does not rate it anew at 0 Pa.
    MyPDCExt FanPdcExt;
};

// The composer of a program: its profile and its state, alive as long as the data module.
struct Composer {
    const ComposerProfile* profile = nullptr;
    ComposerState S;
    // The module catalogue, read on first use.
    std::shared_ptr<const ComposerCatalogue> cat;
    int catLanguage = 0; // the language of its texts
    const ComposerCatalogue& catalogue(TDM1& dm);
};
Composer& ComposerOf(TDM1& dm);

} // namespace kv
