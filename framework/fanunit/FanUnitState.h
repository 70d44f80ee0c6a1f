#pragma once
// The selection state of a fan-unit selector, one object owned by the data module: the fan
// type of the open list, the chosen candidate, the options flag and the candidate lists of
// both fan types. The accessory arrays are the data module's (TDM1State::MyAccessories,
// read through DmRecords.h).

#include "FanUnitRecords.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <vector>

namespace kv {
class TDM1;
}

namespace kv::fanunit {

// What the detail form of the chosen candidate shows, written at each of its activations:
// the captions of its labels by their names ("Label1" … "Label45", "Label11LS"), the
// row 0 of its grids StringGrid1 … StringGrid5 (band header, Lw, LwA, Lp, LpA) and its
// fields codeid and Tnumb. The documents and the noise-rating chart read it.
struct DetailTexts {
    std::map<QString, QString> Label;
    std::array<std::array<QString, 9>, 5> StringGrid{};
    QString codeid, Tnumb;
    bool RadioButton1 = true; // a detail form with two sound points: the sound at C (else at A)
    QString label(const QString& name) const
    {
        const auto it = Label.find(name);
        return it == Label.end() ? QString() : it->second;
    }
};

struct FanUnitSelection {
    QString TypeFan;          // the profile's EC or AC type code of the last opened list
    QString ConfigCaisson;    // casing configuration of the last picture click ("MONO", "DUO", "QUATTRO")
    QString PictureEcType;    // EC type of the last clicked picture; empty: the profile's
    int IndexFan = -1;        // position of the detailed candidate in its list
    QString CodeidFan;        // codeid of the detailed candidate
    bool OptionsKept = false; // the options form's rows are kept for the detailed candidate
    int EcTypeButton = 0;     // the EC list's ticked type button: the first at each opening, then the last clicked
    // The last fill of a list had no duty (an empty airflow or pressure): curves only.
    bool SansPointDemande = false;
    std::vector<TECM_fans> ECM_fans;
    std::vector<ZOR_fans> AC_fans;
    DetailTexts Detail; // the open (or last) detail form's texts
};

// The selection state of a data module (made on first use, released with the data module).
FanUnitSelection& SelectionOf(QObject& dataModule);

} // namespace kv::fanunit
