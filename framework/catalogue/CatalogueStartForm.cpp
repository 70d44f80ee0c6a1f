#include "CatalogueStartForm.h"

#include <KvHideWhile.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

namespace kv {

CatalogueStartForm::CatalogueStartForm(TFrm_Menu& form, CatalogueData& cat) : m_form(form), m_cat(cat) {
    PanelModel = new ModelChart(form.Panel1);
    PanelModel->move((form.width() - ModelChart::kWidth) / 2, 300);
    PanelModel->onPoint = [this](const QString& model) {
        m_cat.setHRSelection(m_cat.profile().firstFanType, m_cat.profile().supplyFlow);
        m_cat.dm().S.ModeleHR = model;
    };
    PanelModel->onOpen = [this] { PanelModelOnClick(); };
    if (cat.profile().chartReadout) PanelModel->readout = cat.profile().chartReadout;
    PanelModel->onUnits = [this] { m_form.Menu5Click(); };
    // The chart is built in the airflow unit of the settings; the previous unit is the other
    // one, so that the next refresh lays the inputs out.
    TDM1& dm = cat.dm();
    dm.S.DebitLS = dm.settings().readBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), false);
    dm.S.DebitLSAvant = !dm.S.DebitLS;
    ShowPanelModel();
}

void CatalogueStartForm::ShowPanelModel() {
    TDM1& dm = m_cat.dm();
    std::vector<ChartRow> rows;
    float maxGraph = 0;
    try {
        maxGraph = m_cat.maxGraphMax();
        for (const CatalogueModel& m : m_cat.profile().models) {
            dm.S.ModeleHR = m.code;
            rows.push_back({m.code, m.caption, m_cat.GetDebitModel(QStringLiteral("Min"), m.code),
                            m_cat.GetDebitModel(QStringLiteral("Max"), m.code),
                            m_cat.GetDebitModel(QStringLiteral("Lim"), m.code)});
        }
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    PanelModel->build(rows, maxGraph, dm.S.DebitLS);
    translated();
}

void CatalogueStartForm::translated() {
    if (auto t = m_cat.dm().findText(QStringLiteral("txt0956"))) PanelModel->setLegend(*t);
}

void CatalogueStartForm::PanelModelOnClick() {
    TDM1& dm = m_cat.dm();
    QString error;
    // Hidden while the configuration form runs, shown again however it ends.
    ui::hideWhile(&m_form, [&] {
        try {
            if (dm.profile().openConfiguration) dm.profile().openConfiguration(dm, &m_form);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    m_form.Langue();
    m_form.RefreshUniteDebit();
    if (!error.isEmpty()) dm.reportError(error);
}

void installCatalogueStartForm(ProgramProfile& p) {
    p.hiddenDutyInputs = true;
    p.menuOrder = {QStringLiteral("Menu1"), QStringLiteral("Menu3"), QStringLiteral("Menu5"), QStringLiteral("Menu6"),
                   QStringLiteral("Menu4")};
    p.startFormPart = CatalogueStartForm::factory();
    p.startForm.unitPicture = QRect(0, 0, 0, 0); // no unit picture: the chart takes the middle
}

std::function<std::unique_ptr<StartFormPart>(QWidget&, TDM1&)> CatalogueStartForm::factory() {
    return [](QWidget& w, TDM1& dm) -> std::unique_ptr<StartFormPart> {
        auto* form = qobject_cast<TFrm_Menu*>(&w);
        if (!form || !dm.Catalogue) return nullptr;
        return std::make_unique<CatalogueStartForm>(*form, CatalogueData::of(dm));
    };
}

} // namespace kv
