#pragma once
// ORN's coil module form: the framework's coil form with this program's variant. The duty and
// the coil type come from the line's module code, the airflow from the start form (the
// extract airflow after the row's last 3-way box); a line calculated before is restored and
// calculated again; closing after a calculation of this showing stores the line's coil record
// and its pressure drop.

#include <ComposerState.h>
#include <Src_HRzBA_batteries.h>

namespace kv {
class TDM1;
}

namespace orn {

using TFrm_detail_batteries = kv::TFrm_HRzBA_batteries;

// The line's coil record of a successful call, as the form stores it when it closes.
// modele: the coil choice's value; libelle, diam: KOIL_LIBELLE and DIAM of the coil row.
kv::Mybatterie OrnCoilRecord(const kv::ParametresDllv5& p, const QString& fluidName, const QString& modele,
                         const QString& libelle, const QString& diam);

class OrnCoilVariant : public kv::CoilFormVariant {
public:
    OrnCoilVariant(kv::TDM1& dm, int line);

    bool specialMode(TFrm_detail_batteries&) override { return false; }
    void created(TFrm_detail_batteries& f) override;
    void activate(TFrm_detail_batteries& f) override;
    void dutyChanged(TFrm_detail_batteries& f) override;
    void translated(TFrm_detail_batteries& f) override;
    QString defaultName(kv::CoilField field, int dutyItem) override;
    void calculated(TFrm_detail_batteries& f) override;
    void closing(TFrm_detail_batteries& f) override;
    void openCheckForm(TFrm_detail_batteries& f) override;
    // The coil sits in the unit's air path: at most the range's largest airflow.
    double maxAirflow(TFrm_detail_batteries& f) override;

    // A calculation of this showing is waiting to be stored at closing.
    bool hasResult() const { return m_hasResult; }

private:
    void setCaption(TFrm_detail_batteries& f);
    void presets(TFrm_detail_batteries& f, const QString& code);
    void restore(TFrm_detail_batteries& f, const kv::Mybatterie& b);
    void chooseDuty(TFrm_detail_batteries& f, int item, std::initializer_list<bool> enabled);

    kv::TDM1& m_dm;
    int m_line;
    bool m_prepared = false; // presets or restore done (once per showing)
    bool m_hasResult = false;
    kv::Mybatterie m_record;
    kv::MyCoilFluid m_fluid;
    QString m_pdc;
};

// The marker click on coil line j: the coil table on index KOIL_TYPE, the form modal and
// centred on the owner, then released; the composer's markers are refreshed at its closing.
void OpenCoilModule(kv::TDM1& dm, QWidget* owner, int j);

} // namespace orn
