#pragma once
// The two sections of the VENTRA HS GT documents that follow the unit's pages: the external
// coil (section D, every document kind, when a coil result is present) and the Ecodesign
// certificate (section F, when asked: the information sheet and, for the non-residential
// typology "txt0745", the compliance page at the operating point).
//
// The printing form calls them with its kit and layout helpers (kv::eco::DocContext), the
// helpers of its own blocks that the sections reuse (HsgtSectionHooks) and the program state;
// they read the configuration and change none of it, and behave the same on a counting kit.

#include "HsgtCoilSection.h"
#include "HsgtEcodesign.h"

#include <DocLayout.h>
#include <EcodesignSheet.h>

#include <functional>

namespace kv {
class TDM1;
struct TDM1State;
}

namespace hsgt {

struct HsgtState;

// What the printing form holds for one job beside the program state: the grid cells, the open
// configuration form's choices, the print choices and the quotation conditions.
struct HsgtPrintJob {
    QVector<QStringList> detail, ba; // StringGridDetail and StringGridBA cells
    int preChauffage = 0;            // wwRadioGroup1
    bool pump = false;               // wwCheckBoxBAPompe
    bool ficheTechnique = false;     // the technical sheet is printed
    bool showPrixAvecDetail = true, showPrixBrut = true;
    double coeffRemise = 1.0;
    kv::MyConditions conditions;     // devise, remise, quantite, delai, paiement, validite
};

// Blocks and lookups of the printing form that the sections reuse.
struct HsgtSectionHooks {
    std::function<float(int, int)> GetTaille;            // lengths of prix rows by drawing number
    std::function<float(int, int, int)> GetPoids;        // weights of prix rows by drawing number
    std::function<void(int start)> PrintPompeCondensatPDF;
    // A file of the program's Drawings folder ("logoPrint.bmp", "EcodesignArea450 GT L 2018.png").
    std::function<QString(const QString& name)> DrawingFile;
};

// The sections read the configuration form's program state (HsgtState: component and
// exchanger records, fans, coil result, saved panel choices), the data module's model code and
// settings, and the printing job.

// Section D: on a new portrait page (NoPage + 1) the coil page, when BatterieExterne has an
// application; nothing otherwise. `job.ficheTechnique`: the technical sheet is printed.
void PrintSectionBAPDF(kv::eco::DocContext& ctx, const HsgtSectionHooks& hooks, kv::TDM1& dm, const HsgtState& st,
                       const HsgtPrintJob& job);
// Section F: on a new portrait page the information sheet of the unit's CertifLOT6 row (keyed
// by the article code of StringGridDetail row 0, `job.detail`); for the typology "txt0745" a
// further page with the compliance check at the operating point, with the model's graph when
// GRAPHLOT6. NoPage is not advanced.
void PrintSectionLOT6PDF(kv::eco::DocContext& ctx, const HsgtSectionHooks& hooks, kv::TDM1& dm, const HsgtState& st,
                         const HsgtPrintJob& job, bool GRAPHLOT6);
EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const HsgtState& st, int preChauffage);

// What the coil section reads, gathered from the program state, the data module and the job.
CoilSectionInputs CoilSectionInputsOf(kv::TDM1& dm, const HsgtState& st, const HsgtPrintJob& job,
                                      const HsgtSectionHooks& hooks);
// The coil part's picture of the panel: the DESSIN of table dessins for the model, the coil
// drawing number and zone 0; empty when there is none.
QString CoilPictureFile(kv::TDM1& dm, const QString& modele, int orientation, int application,
                        const std::function<QString(const QString&)>& drawingFile);
// The catalogue rows of the model's fan (HR VENTILO and MAPPING, Fan_ecm, NstatRPMZEK,
// WabsCosPhi, AD); an empty fan row when the model or its fan is unknown.
kv::FanCatalogue FanCatalogueOf(kv::TDM1& dm, const QString& modele);
// The nineteen component records of the data module as the path computations hold them.
SingRecords SingRecordsOf(const kv::TDM1State& st);

} // namespace hsgt
