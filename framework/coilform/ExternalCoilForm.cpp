#include "ExternalCoilForm.h"

#include <KvControls.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <PlateExchanger.h>
#include <Src_DM1.h>

#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// The check form: caption "Vérification" and one empty 9 × 9 text grid.
class TFrm_Verif : public QDialog {
public:
    explicit TFrm_Verif(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("Frm_Verif"));
        setWindowTitle(QStringLiteral("Vérification"));
        auto* lay = new QVBoxLayout(this);
        auto* g = new QTableWidget(9, 9, this);
        g->setObjectName(QStringLiteral("StringGrid1"));
        lay->addWidget(g);
        resize(640, 260);
    }
};

class ExternalCoilVariant : public CoilFormVariant {
public:
    ExternalCoilVariant(TDM1& dm, int applicationItem, const ExternalCoilPanel& panel)
        : m_dm(dm), m_panelItem(applicationItem), m_panel(panel)
    {
    }

    bool specialMode(TFrm_HRzBA_batteries&) override
    {
        return m_dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1;
    }

    void translated(TFrm_HRzBA_batteries& f) override { f.captionWindow(QStringLiteral("txt0667")); }

    // The duct coil sits after the exchanger: it takes at most the unit's largest airflow.
    double maxAirflow(TFrm_HRzBA_batteries&) override
    {
        const auto hr = m_dm.hrRow(m_dm.state().ModeleHR);
        return hr && hr->DEBITMAX > 0 ? hr->DEBITMAX : 0;
    }

    QString defaultName(CoilField field, int item) override
    {
        const bool cooling = item == 1 || item == 3;
        switch (field) {
        case CoilField::Altitude: return QStringLiteral("SeaLevel");
        case CoilField::AirIn: return cooling ? QStringLiteral("TAirInCooling") : QStringLiteral("TAirInHeating");
        case CoilField::HumidityIn:
            return cooling ? QStringLiteral("HRAirInCooling") : QStringLiteral("HRAirInHeating");
        case CoilField::FluidIn: {
            static const char* const names[] = {"TFluidInExternalHeating", "TFluidInExternalCooling",
                                                "TFluidInExternalCondensing", "TFluidInExternalEvaporating"};
            return item >= 0 && item <= 3 ? QString::fromLatin1(names[item]) : QString();
        }
        case CoilField::FluidOut:
            if (item == 0)
                return QStringLiteral("TFluidOutExternalHeating");
            if (item == 1)
                return QStringLiteral("TFluidOutExternalCooling");
            if (m_panel.fluidOutDefaultsForEveryApplication && item == 2)
                return QStringLiteral("TFluidOutExternalCondensing");
            if (m_panel.fluidOutDefaultsForEveryApplication && item == 3)
                return QStringLiteral("TFluidOutExternalEvaporating");
            return QString();
        }
        return QString();
    }

    void calculated(TFrm_HRzBA_batteries& f) override
    {
        const ParametresDllv5& p = f.callState().params;
        const QString connection = p.headerValue2 >= 0 && p.headerValue2 < f.ComboBox39->count()
                                       ? f.ComboBox39->itemText(p.headerValue2)
                                       : QString();
        m_dm.state().Mybatterie[0] = BuildBatterie(p, f.JvDBLookupCombo1->currentText(), f.callState().code,
                                                 f.callState().fluidName, f.Edit3->text(), connection);
    }

    void openCheckForm(TFrm_HRzBA_batteries& f) override
    {
        TFrm_Verif v(&f);
        kv::ui::ExecModal(v);
    }

    void activate(TFrm_HRzBA_batteries& f) override
    {
        CoilFormState& cs = f.callState();

        // 1. the airflow of the start form
        const QString m3h = m_dm.state().Duty ? m_dm.state().Duty->dutyText(1) : QString();
        f.Edit32->setText(m3h);
        int whole = 0;
        f.Edit32LS->setText(kv::tryStrToInt(m3h, whole) ? kv::intToStr(kv::lsFromM3h(whole)) : QString());
        f.RefreshUniteDebit();

        // 2. the applications that the coil panel allows
        const int pi = m_panelItem >= 0 && m_panelItem < m_panel.items.size() ? m_panelItem : 0;
        const ExternalCoilPanel::Item& item = m_panel.items[pi];
        for (int i = 0; i < 4; ++i)
            f.wwRadioGroup1->setItemEnabled(i, i >= item.first && i <= item.last);
        int app = item.selected;
        const Mybatterie& stored = m_dm.state().Mybatterie[0];
        static const QStringList appNames{"HEATING", "COOLING", "CONDENSING", "EVAPORATING"};
        const int storedApp = appNames.indexOf(stored.NVapplication);
        if (storedApp >= 0 && f.wwRadioGroup1->isItemEnabled(storedApp))
            app = storedApp; // the stored coil's own application when the panel allows it
        f.wwRadioGroup1->setItemIndex(app);
        // 3.
        f.wwRadioGroup1Click();

        // 4. the coil types of the unit
        QString designation;
        if (auto hr = m_dm.hrRow(m_dm.state().ModeleHR))
            designation = hr->BAext;
        designation += QString::fromLatin1(item.suffix);
        db::Table& t = f.table();
        t.setFilter(QStringLiteral("BA_TYPE=") + kv::db::quotedStr(designation));
        t.setFiltered(true);
        t.first();
        f.fillLookup();

        if (stored.NVapplication.isEmpty()) {
            // 5. no stored coil
            f.Edit4->clear();
            f.Edit5->clear();
            TDM1State& s = m_dm.state();
            const ExchangerRecords exchanger(s.GSIn, s.GSOut, s.GSOutNotCalculated);
            if (RatingAccepted(exchanger)) {
                f.Edit4->setText(kv::floatToStrFixed(exchanger.output[13], 4, 1));
                f.Edit5->setText(kv::floatToStrFixed(exchanger.output[14], 4, 1));
            }
            t.first();
            f.setLookupValue(t.isEmpty() ? QString() : t.asString(QStringLiteral("BA_TYPE")));
            f.ComboBox2->setCurrentIndex(app <= 1 ? 0 : 7);
            f.ComboBox2Change();
            f.Edit33->setText(f.readDefault(QStringLiteral("SeaLevel"), QStringLiteral("0")));
            switch (app) {
            case 0:
                f.Edit6->setText(f.readDefault(QStringLiteral("TFluidInExternalHeating"), QStringLiteral("80")));
                f.Edit7->setText(f.readDefault(QStringLiteral("TFluidOutExternalHeating"), QStringLiteral("60")));
                break;
            case 1:
                f.Edit6->setText(f.readDefault(QStringLiteral("TFluidInExternalCooling"), QStringLiteral("7")));
                f.Edit7->setText(f.readDefault(QStringLiteral("TFluidOutExternalCooling"), QStringLiteral("12")));
                break;
            case 2:
                f.Edit6->setText(f.readDefault(QStringLiteral("TFluidExternalCondensing"), QStringLiteral("40")));
                f.Edit7->clear();
                break;
            default:
                f.Edit6->setText(f.readDefault(QStringLiteral("TFluidExternalEvaporating"), QStringLiteral("5")));
                f.Edit7->clear();
                break;
            }
        } else {
            // 6. the stored coil's inputs; its results are shown again only by a new calculation
            f.Edit33->setText(stored.NVAltitude.trimmed());
            f.setLookupValue(stored.NVmodele == QString::fromLatin1(CoilOtherText) ? QString::fromLatin1(CoilOtherValue) : stored.NVmodele);
            f.Edit4->setText(stored.NVTAirIn.trimmed());
            f.Edit5->setText(stored.NVHRIn.trimmed());
            const int fluidItem = FluidItem(f.mode(), cs.storedFluid);
            if (fluidItem >= 0) {
                if (fluidItem >= 6 && fluidItem <= 8)
                    f.gradeOf()[fluidItem] = int(cs.storedSpecification);
                f.ComboBox2->setCurrentIndex(fluidItem);
                f.ComboBox2Change();
                if (fluidItem >= 1 && fluidItem <= 5)
                    f.Edit3->setText(stored.NVGlycol.trimmed());
            }
            if (app <= 1) {
                f.Edit6->setText(stored.NVEauTIn.trimmed());
                f.Edit7->setText(stored.NVEauTOut.trimmed());
            } else {
                f.Edit6->setText(stored.NVEvapCondTemp.trimmed());
            }
            f.PanelResultat->hide();
        }
        f.ShowHideBtnCalcul();
        if (!stored.NVapplication.isEmpty() && m_panel.recalculateStored && f.BitBtn2->isEnabled()) {
            // the stored coil calculated again, its results on show
            f.CalculerBatterie();
            f.PanelResultat->show();
        }
    }

private:
    TDM1& m_dm;
    int m_panelItem;
    const ExternalCoilPanel& m_panel;
};

} // namespace

const ExternalCoilPanel& FiveItemCoilPanel()
{
    static const ExternalCoilPanel p{{{0, 0, 0, "-2"}, {0, 0, 0, "-4"}, {1, 1, 1, "-4"}, {2, 2, 2, "-4DX"}, {2, 3, 3, "-4DX"}},
                                     false};
    return p;
}

const ExternalCoilPanel& FourItemCoilPanel()
{
    static const ExternalCoilPanel p{{{0, 0, 0, "-4"}, {1, 1, 1, "-4"}, {2, 2, 2, "-4DX"}, {3, 3, 3, "-4DX"}}, true, true};
    return p;
}

std::unique_ptr<CoilFormVariant> MakeExternalCoilVariant(TDM1& dm, int applicationItem, const ExternalCoilPanel& panel)
{
    return std::make_unique<ExternalCoilVariant>(dm, applicationItem, panel);
}

void OpenExternalCoilForm(QWidget* owner, TDM1& dm, int applicationItem)
{
    OpenExternalCoilForm(owner, dm, applicationItem, FiveItemCoilPanel());
}

void OpenExternalCoilForm(QWidget* owner, TDM1& dm, int applicationItem, const ExternalCoilPanel& panel)
{
    TFrm_HRzBA_batteries f(dm, MakeExternalCoilVariant(dm, applicationItem, panel), owner);
    kv::ui::centreOnOwner(&f, owner);
    kv::ui::ExecModal(f);
    f.FormClose();
}

} // namespace kv
