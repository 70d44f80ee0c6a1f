#include "Src_Verif.h"

#include <QFontMetrics>
#include <algorithm>

#include <KvNumber.h>
#include <Src_DM1.h>

#include <QHeaderView>
#include <QVBoxLayout>

namespace koil {

QVector<QPair<QString, QString>> VerifItems(const kv::CoilFormState& s)
{
    const kv::ParametresDllv5& p = s.params;
    QVector<QPair<QString, QString>> out;
    auto i = [&](const char* k, long long v) { out.append({QString::fromLatin1(k), kv::intToStr(v)}); };
    auto d = [&](const char* k, double v) { out.append({QString::fromLatin1(k), kv::floatToStr(v)}); };
    auto t = [&](const char* k, const QString& v) { out.append({QString::fromLatin1(k), v}); };
    i("MODE", p.mode);
    i("GEOMETRY", p.geometry);
    i("TUBESTYPE", p.tubesType);
    i("FINSPACING", p.finSpacing);
    d("FREEFINSPACING", p.freeFinSpacing);
    i("FINTYPE", p.finType);
    i("TURBOFINS", p.turboFins);
    i("FLUID", p.fluid);
    d("FLUIDSPECIFICATION", p.fluidSpecification);
    i("HEADERVALUE1", p.headerValue1);
    i("HEADERVALUE2", p.headerValue2);
    i("CIRCUITSTYPE", p.circuitsType);
    d("NOTUSEDTUBES", p.notUsedTubes); // a number in the general format, as listed
    d("MAXALLOWFLUIDPRESSUREDROP", p.maxAllowFluidPressureDrop);
    d("AMSL", p.amsl);
    d("FOULINGFACTOR", p.foulingFactor);
    d("SAFETYFACTOR", p.safetyFactor);
    d("AIRFLOWRATE", p.airFlowRate);
    d("AIRVELOCITY", p.airVelocity);
    d("AIRINLETTEMPERATURE", p.airInletTemperature);
    d("AIRINLETHUMIDITY", p.airInletHumidity);
    d("AIROUTLETTEMPERATURE", p.airOutletTemperature);
    d("FLUIDINLETTEMPERATURE", p.fluidInletTemperature);
    d("FLUIDOUTLETTEMPERATURE", p.fluidOutletTemperature);
    d("FLUIDSUPERHEATING", p.fluidSuperheating);
    d("FLUIDSUBCOOLING", p.fluidSubcooling);
    d("TEVAPORATIONORCONDENSATION", p.tEvaporationOrCondensation);
    d("FLUIDFLOWRATE", p.fluidFlowRate);
    d("TCONDENSATION", p.tCondensation);
    d("CAPACITY", p.capacity);
    d("LENGTH", p.length);
    d("HEIGHT", p.height);
    d("NROWS", p.nRows);
    d("NCIRCUITS", p.nCircuits);
    i("HEADERCONFIGURATION", p.headerConfiguration);
    d("PERCENTAGEDEHUMIDIFICATION", p.percentualDehumidification);
    d("_AIRFLOWRATE", p.r_AIRFLOWRATE);
    d("_AIRVELOCITY", p.r_AIRVELOCITY);
    d("_AIRINLETTEMPERATURE", p.r_AIRINLETTEMPERATURE);
    d("_AIRINLETHUMIDITY", p.r_AIRINLETHUMIDITY);
    d("_AIROUTLETTEMPERATURE", p.r_AIROUTLETTEMPERATURE);
    d("_AIROUTLETHUMIDITY", p.r_AIROUTLETHUMIDITY);
    d("_AIRPRESSUREDROP", p.r_AIRPRESSUREDROP);
    d("_SHF", p.r_SHF);
    d("_CONDENSEDWATER", p.r_CONDENSEDWATER);
    d("_FLUIDINLETTEMPERATURE", p.r_FLUIDINLETTEMPERATURE);
    d("_FLUIDOUTLETTEMPERATURE", p.r_FLUIDOUTLETTEMPERATURE);
    d("_FLUIDSUPERHEATING", p.r_FLUIDSUPERHEATING);
    d("_FLUIDSUBCOOLING", p.r_FLUIDSUBCOOLING);
    d("_TEVAPORATIONORCONDENSATION", p.r_TEVAPORATIONORCONDENSATION);
    d("_FLUIDFLOWRATE", p.r_FLUIDFLOWRATE);
    d("_FLUIDVELOCITY", p.r_FLUIDVELOCITY);
    d("_FLUIDPRESSUREDROP", p.r_FLUIDPRESSUREDROP);
    d("_NOMINALCAPACITY", p.r_NOMINALCAPACITY);
    d("_MAXCAPACITY", p.r_MAXCAPACITY);
    d("_LENGTH", p.r_LENGTH);
    d("_HEIGHT", p.r_HEIGHT);
    d("_NROWS", p.r_NROWS);
    d("_NCIRCUITS", p.r_NCIRCUITS);
    d("_PRIMARYSURFACE", p.r_PRIMARYSURFACE);
    d("_SECONDARYSURFACE", p.r_SECONDARYSURFACE);
    d("_VOLUME", p.r_VOLUME);
    d("_WEIGHT", p.r_WEIGHT);
    d("_AIRPRESSURE", p.r_AIRPRESSURE);
    d("_HEADERPRESSUREDROP", p.r_HEADERPRESSUREDROP);
    d("_AIRMASSFLOWRATE", p.r_AIRMASSFLOWRATE);
    d("_FLUIDMASSFLOWRATE", p.r_FLUIDMASSFLOWRATE);
    d("_INLETWATERONAIR", p.r_INLETWATERONAIR);
    d("_OUTLETWATERONAIR", p.r_OUTLETWATERONAIR);
    d("_INLETVAPORFRACTION", p.r_INLETVAPORFRACTION);
    // The two texts of the call: the copies the form kept (the library's buffers are released).
    t("_CODE", s.code);
    t("_FLUIDNAME", s.fluidName);
    d("_EVAPORATIONORCONDENSATIONPRESSURE", p.r_EVAPORATIONORCONDENSATIONPRESSURE);
    d("AIRPROPERTIES", p.airProperties);
    t("USERDEFINEDFLUIDNAME", p.userDefinedFluidName ? QString::fromLatin1(p.userDefinedFluidName) : QString());
    d("USERDEFINEDFLUIDSPECIFICHEAT", p.userDefinedFluidSpecificHeat);
    d("USERDEFINEDFLUIDSPECIFICWEIGHT", p.userDefinedFluidSpecificWeight);
    d("USERDEFINEDFLUIDVISCOSITY", p.userDefinedFluidViscosity);
    d("USERDEFINEDFLUIDCONDUCTIVITY", p.userDefinedFluidConductivity);
    i("INVERSE", p.inverse);
    i("TIMEOUTMILLISECONDS", p.Timeout);
    d("_REYNOLDSNUMBER", p.r_REYNOLDSNUMBER);
    i("_WARNINGS", p.r_WARNINGS);
    d("_FLUIDSPECIFICHEAT", p.r_FLUIDSPECIFICHEAT);
    d("_FLUIDSPECIFICWEIGHT", p.r_FLUIDSPECIFICWEIGHT);
    d("_FLUIDVISCOSITY", p.r_FLUIDVISCOSITY);
    d("_FLUIDCONDUCTIVITY", p.r_FLUIDCONDUCTIVITY);
    i("CHECKINPUT", p.checkInput);
    out.append({QString(), QString()});
    out.append({QString(), QString()});
    return out;
}

TFrm_Verif::TFrm_Verif(kv::TDM1& dm, const kv::CoilFormState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("Frm_Verif"));
    setWindowTitle(QStringLiteral("KOIL Serie"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    // 700 high (not the 894 of its design): the whole list stays on a 768-pixel screen and
    // scrolls.
    setFixedSize(418, 700);
    move(534, 46);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({dm.findText(QString::fromLatin1(TxtVerifKey)).value_or(QStringLiteral("Key")),
                                                  dm.findText(QString::fromLatin1(TxtVerifValue)).value_or(QStringLiteral("Value"))});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(10);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPixelSize(8);
    ValueListEditor1->setFont(small);
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 245);
    lay->addWidget(ValueListEditor1);
}

void TFrm_Verif::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TFrm_Verif::FormActivate()
{
    const auto items = VerifItems(m_state);
    ValueListEditor1->setRowCount(int(items.size()));
    for (int r = 0; r < items.size(); ++r) {
        auto* key = new QTableWidgetItem(items[r].first);
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        ValueListEditor1->setItem(r, 0, key);
        auto* value = new QTableWidgetItem(items[r].second);
        if (r == 0)
            value->setFlags(value->flags() & ~Qt::ItemIsEditable); // MODE is read-only
        ValueListEditor1->setItem(r, 1, value);
    }
    // The names' column as wide as the longest name (at least its 150 pixels), the values the
    // rest of the list beside the scroll bar.
    const QFontMetrics fm(ValueListEditor1->font());
    int names = 150;
    for (const auto& it : items)
        names = std::max(names, fm.horizontalAdvance(it.first) + 10);
    ValueListEditor1->setColumnWidth(0, names);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
}

} // namespace koil
