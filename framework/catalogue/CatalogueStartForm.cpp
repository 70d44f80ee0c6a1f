#include "CatalogueStartForm.h"

#include "CatalogueImpressions.h"

#include <EcodesignFigures.h>
#include <KvHideWhile.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QEvent>
#include <QLocale>

namespace kv {

namespace {
// Runs a handler when the pointer enters a watched widget.
class EnterFilter : public QObject {
public:
    explicit EnterFilter(std::function<void(QWidget*)> f) : m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter)
            if (auto* w = qobject_cast<QWidget*>(o)) m_f(w);
        return false;
    }

private:
    std::function<void(QWidget*)> m_f;
};
} // namespace

CatalogueStartForm::CatalogueStartForm(TFrm_Menu& form, CatalogueData& cat) : m_form(form), m_cat(cat) {
    PanelModel = new ModelChart(form.Panel1);
    const QPoint at = cat.profile().chartPosition;
    PanelModel->move(at.x() < 0 ? QPoint((form.width() - ModelChart::kWidth) / 2, 300) : at);
    keepPictureBesideChart();
    PanelModel->onPoint = [this](const QString& model) {
        if (m_cat.profile().chartPointSelectsHR)
            m_cat.setHRSelection(m_cat.profile().firstFanType, m_cat.profile().supplyFlow);
        m_cat.dm().S.ModeleHR = model;
    };
    PanelModel->onOpen = [this] { PanelModelOnClick(); };
    PanelModel->onUnits = [this] { m_form.Menu5Click(); };
    PanelModel->readoutUnits = cat.profile().chartReadoutUnits;
    const CatalogueProfile& c = cat.profile();
    if (c.sizeButtons) buildSizeButtons();
    m_cat.InitDLLHOVAL();
    if (!c.startFanType.isEmpty()) m_cat.S.FANtypeHR = c.startFanType;
    if (!c.startFlux.isEmpty()) m_cat.S.FLUXHR = c.startFlux;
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
            if (!m.onChart) continue;
            dm.S.ModeleHR = m.code;
            rows.push_back({m.code, m.caption, m_cat.GetDebitModel(QStringLiteral("Min"), m.code),
                            m_cat.GetDebitModel(QStringLiteral("Max"), m.code),
                            m_cat.GetDebitModel(QStringLiteral("Lim"), m.code), m.chartRow});
        }
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    PanelModel->build(rows, maxGraph, dm.S.DebitLS);
    translated();
}

void CatalogueStartForm::translated() {
    TDM1& dm = m_cat.dm();
    const QString brand = dm.S.BrandIcon.toUpper();
    if (auto t = dm.findText(m_cat.profile().titleKey))
        for (ui::SpeedButton* b : SizeButtons) {
            const CatalogueModel* m = m_cat.profile().model(b->property("model").toString());
            QString caption = b->property("sizeCaption").toString();
            if (m && brand == QLatin1String("BRAMSEL.ICO") && !m->bramselCaption.isEmpty()) caption = m->bramselCaption;
            if (m && brand == QLatin1String("ZOLVAK.ICO") && !m->zolvakCaption.isEmpty()) caption = m->zolvakCaption;
            b->setText(*t + u'\n' + caption);
        }
    if (auto t = dm.findText(QStringLiteral("txt0956"))) PanelModel->setLegend(*t);
    // The product picture, drawn again by the form in the language of now, kept beside the chart.
    keepPictureBesideChart();
}

void CatalogueStartForm::buildSizeButtons() {
    m_enterFilter = std::make_unique<EnterFilter>([this](QWidget* w) { SpeedButton05MouseEnter(w); });
    for (const CatalogueModel& m : m_cat.profile().models) {
        auto* b = new ui::SpeedButton(m_form.Panel1);
        b->setObjectName(m_cat.profile().sizeButtonPrefix + m.caption);
        b->setProperty("model", m.code);
        b->setProperty("sizeCaption", m.caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setGeometry(1100, 655, 160, 50); // designed outside the visible area, never shown
        b->hide();
        b->installEventFilter(m_enterFilter.get());
        QObject::connect(b, &ui::SpeedButton::mouseMoved, b, [this, b] { SpeedButton05MouseMove(b); });
        QObject::connect(b, &QToolButton::clicked, b, [this] { SpeedButton05Click(); });
        SizeButtons.push_back(b);
    }
    if (!m_cat.profile().discontinuedModels.isEmpty()) {
        QObject::connect(m_form.Panel1, &ui::Panel::mouseMoved, m_form.Panel1, [this] { backgroundMoved(); });
        LabelModelDiscontinued = new QLabel(m_form.Panel1);
        LabelModelDiscontinued->setObjectName(QStringLiteral("LabelModelDiscontinued"));
        LabelModelDiscontinued->setGeometry(1100, 710, 300, 16);
        LabelModelDiscontinued->hide();
    }
}

void CatalogueStartForm::keepPictureBesideChart() {
    // A product picture whose box reaches under the chart is drawn, as large as fits, in the
    // part of its box left of the chart, so that the chart covers none of it.
    QLabel* picture = m_form.Image1;
    const QString file = m_cat.dm().profile().startPicture;
    if (!picture || file.isEmpty()) return;
    constexpr int gap = 8, chartHeight = 210; // the chart's box as designed, border included
    const QRect box = picture->geometry();
    const QRect chart(PanelModel->pos(), QSize(ModelChart::kWidth, chartHeight));
    if (!box.intersects(chart) || box.left() + gap >= chart.left()) return;
    const QSize free(chart.left() - gap - box.left(), box.height());
    ui::showPicture(picture, m_cat.dm().programFolder() + file, free);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString CatalogueStartForm::modelOf(QWidget* sender) const {
    return sender ? sender->property("model").toString() : QString();
}

QString catalogueSizeHint(CatalogueData& cat, const QString& model) {
    TDM1& dm = cat.dm();
    const bool ls = dm.S.DebitLS;
    // The largest graph airflow of the size's first fan type (sameType) or of the others; a
    // figure that cannot be read shows "0".
    auto figure = [&](bool sameType) {
        const std::optional<double> v = cat.sizeHintAirflow(model, sameType);
        if (!v) return QStringLiteral("0");
        return QString::number(ls ? lsFromM3h(*v) : roundHalfEven(*v));
    };
    const QString u = ls ? QStringLiteral(" l/s") : QStringLiteral(" m³/h");
    QString hint = dm.Text(QStringLiteral("txt0759")) + QStringLiteral(": ") + dm.Text(QStringLiteral("txt0844")) +
                   u'\n' + dm.Text(QStringLiteral("txt0845")) + QStringLiteral(": ") + figure(true) + u;
    // A size offered with the first fan type only shows that maximum.
    if (!cat.profile().firstFanTypeHintModels.contains(model))
        hint += QStringLiteral(" - ") + dm.Text(QStringLiteral("txt0846")) + QStringLiteral(": ") + figure(false) + u;
    return hint;
}

void CatalogueStartForm::SpeedButton05MouseEnter(QWidget* sender) {
    TDM1& dm = m_cat.dm();
    dm.S.ModeleHR = modelOf(sender);
    sender->setToolTip(catalogueSizeHint(m_cat, dm.S.ModeleHR));
}

void CatalogueStartForm::SpeedButton05MouseMove(QWidget* sender) {
    TDM1& dm = m_cat.dm();
    dm.S.ModeleHR = modelOf(sender);
    if (LabelModelDiscontinued) {
        const CatalogueProfile& c = m_cat.profile();
        if (c.discontinuedModels.contains(dm.S.ModeleHR)) {
            LabelModelDiscontinued->setText(dm.Text(QStringLiteral("txt0926")) + u' ' +
                                            QLocale().toString(c.discontinuedDate, QLocale::ShortFormat));
            LabelModelDiscontinued->show();
        } else {
            LabelModelDiscontinued->hide();
        }
    }
    try {
        auto& s = dm.settings();
        const QString ini = dm.profile().iniInitialValues();
        const CatalogueProfile& c = m_cat.profile();
        if (c.hoverHook == CatalogueProfile::HoverHook::Wheel)
            m_cat.S.ROTORtypeHR = s.readString(ini, QStringLiteral("ROTORType"), QStringLiteral("PREMIUM"));
        m_cat.S.FANtypeHR = c.sizeButtonFanFromSettings ? s.readString(ini, QStringLiteral("FANType"), c.firstFanType)
                                                        : c.firstFanType;
        m_cat.S.FLUXHR = c.supplyFlow;
        if (c.hoverHook == CatalogueProfile::HoverHook::Wheel) {
            m_cat.CalculROTOR(m_form.dutyText(1), m_form.dutyText(2), m_form.dutyText(3), m_form.dutyText(4),
                              m_form.dutyText(5), m_form.dutyText(6), QStringLiteral("10"));
        } else if (dm.TblHR1) {
            // The exchanger hook of the size's row: the plate-exchanger one unless its GStype
            // names the recovery calculation.
            db::Table& hr = *dm.TblHR1;
            hr.close();
            hr.open();
            const bool found = hr.findKey({dm.S.ModeleHR});
            const bool recutech = found && hr.asString(QStringLiteral("GStype")) == QLatin1String("RECUTECH");
            hr.close();
            if (recutech) m_cat.CalculRECUTECH();
            else m_cat.CalculGS();
        }
        // The next opening of HR applies the selection.
        if (dm.TblHR1) dm.TblHR1->close();
    } catch (const std::exception& e) {
        m_cat.queryFailed(e);
        m_form.Panel1MouseMove(); // hides the preview labels
    }
}

void CatalogueStartForm::backgroundMoved() {
    if (LabelModelDiscontinued) LabelModelDiscontinued->hide();
}

QString CatalogueStartForm::CalculLOT6Compliance() {
    // The printing form's check; without working-point figures it reads as not compliant.
    TDM1& dm = m_cat.dm();
    CatalogueImpressions printing(dm, CatalogueDocInputs{});
    return dm.Text(printing.CheckLOT6Compliance() ? QStringLiteral("txt0086") : QStringLiteral("txt0087"));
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
