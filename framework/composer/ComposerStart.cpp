/*
 * Puts the airflow entry and the choice of size on the start form and opens the composer for the
 * size picked. Two entries, one per unit, hold the same airflow; whichever is typed in, the m³/h
 * figure of Edit1 feeds the composer's state and the velocities on the size buttons. A click on a
 * size stores its model and checks the airflow, then OuvrirConfig refits a row already composed to
 * that model before the composer opens. A profile with chart sizes shows a chart in place of the
 * entry and buttons. InstallComposerStart hooks all this into the program's profile.
 */
#include "ComposerStart.h"

#include "ComposerRules.h"
#include "ComposerState.h"
#include "Src_Main.h"

#include <KvDb.h>
#include <KvNumber.h>
#include <KvNumberField.h>
#include <KvNumberRule.h>
#include <ModelChart.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QEvent>
#include <cmath>
#include <QSignalBlocker>

namespace kv {

namespace {
// Settings section of the user's airflow unit; true under "DebitL/S" means l/s, and a missing
// entry means m³/h.
const QString kUser = QStringLiteral("Commun\\User");

// Calls a function when the pointer enters or moves over the watched widget. The event is then
// passed on, so the widget still handles it as usual. The parent owns the filter.
class HoverFilter : public QObject {
public:
    HoverFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};
} // namespace


// Airflow divided by face area, with the sides in mm and the hour turned into seconds: 3600 m³/h
// through 1000 × 500 mm is 3600 / (0.5 × 3600) = 2 m/s. A face without area gives 0 rather than a
// division by zero.
QString FaceVelocity(double m3h, double hMm, double lMm) {
    const double a = hMm / 1000.0 * lMm / 1000.0;
    const double v = a > 0 ? m3h / (a * 3600.0) : 0.0;
    return floatToStrFixed(v, 15, 2) + QStringLiteral(" m/s");
}

// One airflow figure of the chart, each fan's value multiplied by the number of fans in the row: a
// graphmax of 2000 with NBREVENTILO 2 counts as 4000. An empty model takes the figure over the
// whole table. An unknown kind, a NULL result (no matching row or fan) or a value that is not a
// finite number gives 0.
float ComposerChartFigure(TDM1& dm, const ComposerProfile& p, const QString& kind, const QString& model) {
    QString select;
    if (kind == QLatin1String("Min")) select = QStringLiteral("SELECT MIN(CAST(t2.graphmin AS FLOAT)*t1.NBREVENTILO)");
    else if (kind == QLatin1String("Max")) select = QStringLiteral("SELECT MAX(CAST(t2.graphmax AS FLOAT)*t1.NBREVENTILO)");
    else if (kind == QLatin1String("Lim")) select = QStringLiteral("SELECT MAX(CAST(t1.debitlim AS FLOAT)*t1.NBREVENTILO)");
    else return 0;
    // The shared database is attached to the product database's connection under its name.
    QStringList sql{select, QStringLiteral("FROM ventraorn t1"),
                    QStringLiteral("LEFT JOIN \"%1\".Fan_ecm t2 ON (t2.codeid = t1.VENTILO COLLATE NOCASE)")
                        .arg(TDM1::SharedDatabase)};
    db::Query q(dm.KalvorGroupSession, p.databaseName);
    if (!model.isEmpty()) {
        sql << QStringLiteral("WHERE t1.LIBELLE = :modele COLLATE NOCASE");
        q.setSql(sql);
        q.setParam(QStringLiteral("modele"), model);
    } else {
        q.setSql(sql);
    }
    q.open();
    float v = 0;
    if (!q.eof()) {
        bool ok = false;
        // The aggregate has no alias, so its value is fetched under the name the result gives its
        // first column.
        const QVariant x = q.value(q.rows().columns.value(0));
        const double d = x.toDouble(&ok);
        if (!x.isNull() && ok && std::isfinite(d)) v = float(d);
    }
    q.close();
    return v;
}

// One row per chart size, in the profile's order, while maxGraph is the largest "Max" over the
// whole table and so the same for all rows. A query that throws leaves the caller without rows.
std::vector<ChartRow> ComposerChartRows(TDM1& dm, const ComposerProfile& p, float& maxGraph) {
    maxGraph = ComposerChartFigure(dm, p, QStringLiteral("Max"), QString());
    std::vector<ChartRow> rows;
    for (const ComposerChartSize& z : p.chartSizes)
        rows.push_back({z.model, z.caption, ComposerChartFigure(dm, p, QStringLiteral("Min"), z.model),
                        ComposerChartFigure(dm, p, QStringLiteral("Max"), z.model),
                        ComposerChartFigure(dm, p, QStringLiteral("Lim"), z.model), true});
    return rows;
}

// The function that opens the composer, held in one static shared by the whole program. It is
// returned by reference so that it can be set as well as called; it may be empty, which
// OuvrirConfig checks for.
std::function<void(TDM1&, QWidget*)>& ComposerStartPart::openComposer() {
    static std::function<void(TDM1&, QWidget*)> f;
    return f;
}

// The data module's composer must already have a profile, since it is dereferenced at once;
// InstallComposerStart tests this before it creates the part.
ComposerStartPart::ComposerStartPart(TFrm_Menu& form, TDM1& dm) : m_form(form), m_dm(dm) {
    const ComposerProfile& p = *ComposerOf(dm).profile;
    QWidget* panel = form.Panel1;
    GroupBox1 = new QGroupBox(panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(402, 470, 220, 52);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(60, 20, 60, 19);
    Edit1LS = new QLineEdit(GroupBox1);
    Edit1LS->setObjectName(QStringLiteral("Edit1LS"));
    Edit1LS->setGeometry(60, 20, 60, 19);
    Edit1LS->hide();
    Label2 = new QLabel(QStringLiteral("m³/h"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(126, 22, 40, 17);
    {
        // Whole airflows up to the range's cap, checked when the field is left: a number above
        // it is answered with the cap's message, any other refused text with the refusal; the
        // last accepted text comes back. Nothing is said while typing. The field may be
        // emptied, but an empty airflow is no duty a size takes, so no message offers it.
        const double cap = ComposerOf(dm).profile->airflowCap;
        // The l/s cap is the m³/h cap converted, so both entries stop at about the same airflow:
        // 3600 m³/h gives 1000 l/s.
        const std::pair<QLineEdit*, double> fields[] = {{Edit1, cap}, {Edit1LS, double(ComposerLsFromM3h(int(cap)))}};
        for (const auto& [e, most] : fields) {
            // Nine digits at most, 999999999, still fit an int, so the later conversions of a
            // typed whole number do not overflow.
            e->setMaxLength(9);
            const bool ls = e == Edit1LS;
            ui::NumberField::install(e, NumberRule{1, most, 0, true}, [this, ls](QLineEdit* edit, const QString& refused) {
                const NumberRule rule = ui::NumberField::of(edit)->rule();
                double v = 0;
                // Only a number above the maximum gets the cap's message; 0 or a text that is no
                // number falls through to the general refusal below.
                if (numberOutsideRule(rule, refused, v) && v > rule.max) {
                    const QString limit = QString::number(qint64(rule.max));
                    message(m_dm.Text(QStringLiteral("txt0326")) + u' ' + limit + (ls ? QStringLiteral(" l/s") : QStringLiteral(" m³/h")));
                    return;
                }
                NumberRule said = rule;
                said.emptyAllowed = false;
                message(GroupBox1->title().trimmed() + QStringLiteral(": ") + m_dm.numberRefusal(said, refused));
            });
        }
    }
    // textChanged also fires on setText, and the l/s entry relies on this: Edit1LSChange writes
    // the converted figure into Edit1, whose own handler then updates the state and the
    // velocities.
    QObject::connect(Edit1, &QLineEdit::textChanged, Edit1, [this] { Edit1Change(); });
    QObject::connect(Edit1LS, &QLineEdit::textChanged, Edit1LS, [this] { Edit1LSChange(); });
    // Without tracking, Qt sends mouse moves only while a button is held, and the hover filter
    // would see little more than the entering.
    Edit1->setMouseTracking(true);
    Edit1->installEventFilter(new HoverFilter(Edit1, [this] { Edit1MouseMove(); }));
    // It is moved away rather than hidden because Qt gives the focus only to a visible widget.
    Button2 = new QPushButton(panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Off the client area and of no size: it only takes the focus from the airflow input
    // while the pointer is on a size button.
    Button2->setGeometry(1100, 700, 0, 0);
    // The buttons are pushed in the order of the profile's sizes, and the other methods use one
    // index for both lists. Sizes that are not visible get a button too, so the indexes stay in
    // step.
    for (size_t i = 0; i < p.sizes.size(); ++i) {
        const ComposerSize& s = p.sizes[i];
        auto* b = new ui::SpeedButton(panel);
        b->setObjectName(s.button);
        b->setGeometry(s.geometry);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setVisible(s.visible);
        QObject::connect(b, &QToolButton::clicked, b, [this, i] { sizeClick(int(i)); });
        QObject::connect(b, &ui::SpeedButton::mouseMoved, b, [this, i] { sizeMouseMove(int(i)); });
        SizeButtons.push_back(b);
    }
    QObject::connect(form.Panel1, &ui::Panel::mouseMoved, GroupBox1, [this] { Panel1MouseMove(); });
    Panel1MouseMove();
    if (!p.chartSizes.empty()) {
        // The catalogue edition: no airflow to type ("0" kept in the hidden entries) and no
        // size buttons; the chart of its sizes opens the composer.
        GroupBox1->setGeometry(1100, 700, 220, 52);
        GroupBox1->hide();
        for (auto* b : SizeButtons) b->hide();
        Edit1->setText(QStringLiteral("0"));
        PanelModel = new ModelChart(panel);
        PanelModel->setObjectName(QStringLiteral("PanelModel"));
        PanelModel->move(600, 320);
        PanelModel->readoutUnits = true; // the scale read-out with its unit, "2311 m³/h"
        // Pointing at a size on the chart already makes it the current model; opening then works
        // with the model stored here.
        PanelModel->onPoint = [this](const QString& model) { m_dm.S.ModeleHR = model; };
        PanelModel->onOpen = [this] { PanelModelOnClick(); };
        PanelModel->onUnits = [this] { m_form.Menu5Click(); };
        m_dm.S.DebitLS = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
        ShowPanelModel();
    }
    // Must come last: it captions the buttons and the chart made above, and brings the entries
    // into the user's unit.
    translated();
}

// Reads the figures again and rebuilds the chart; does nothing where there is no chart. A database
// error is reported and the chart is then built without rows.
void ComposerStartPart::ShowPanelModel() {
    if (!PanelModel) return;
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    float maxGraph = 0;
    std::vector<ChartRow> rows;
    try {
        rows = ComposerChartRows(m_dm, p, maxGraph);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
    // The last size of the chart is the model in force after a build.
    if (!p.chartSizes.empty()) m_dm.S.ModeleHR = p.chartSizes.back().model;
    PanelModel->build(rows, maxGraph, m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false));
}

void ComposerStartPart::PanelModelOnClick() {
    // No airflow to check: the composer opens unless the carried row does not fit the size.
    OuvrirConfig();
}

ui::SpeedButton* ComposerStartPart::button(const QString& objectName) const {
    for (auto* b : SizeButtons)
        if (b->objectName() == objectName) return b;
    return nullptr;
}

// The translated range name, or the model prefix when the texts have no entry for it.
QString ComposerStartPart::rangeName() {
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    return m_dm.findText(p.rangeKey).value_or(p.modelPrefix);
}

void ComposerStartPart::message(const QString& text) { ui::messageDlg(&m_form, text); }

// Writes every text that depends on the language or the unit, so it can be called again whenever
// either changes.
void ComposerStartPart::translated() {
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    if (auto t = m_dm.findText(QStringLiteral("txt0110"))) GroupBox1->setTitle(u' ' + *t + u' ');
    const QString r = rangeName();
    for (size_t i = 0; i < p.sizes.size(); ++i) SizeButtons[i]->setText(r + u' ' + p.sizes[i].size);
    // Hints: the size's section and the designation of its fan.
    const QString head = m_dm.findText(QStringLiteral("txt0325")).value_or(QString());
    // Fan designation by model, with the keys in upper case so that the models of the table and of
    // the profile match whatever their letter case. If a query fails partway, the designations
    // read so far are still used.
    std::map<QString, QString> fans;
    try {
        db::Query q(m_dm.KalvorGroupSession, p.databaseName);
        q.setSql(QStringLiteral("SELECT \"LIBELLE\", \"VENTILO\" FROM \"ventraorn\""));
        q.open();
        db::Query f(m_dm.KalvorGroupSession, TDM1::SharedDatabase);
        f.setSql(QStringLiteral("SELECT \"LIBELLE\" FROM \"Fan_ecm\" WHERE \"CODEID\" = :code"));
        for (q.first(); !q.eof(); q.next()) {
            f.setParam(QStringLiteral("code"), q.asString(QStringLiteral("VENTILO")));
            f.open();
            if (!f.eof()) fans[q.asString(QStringLiteral("LIBELLE")).toUpper()] = f.asString(QStringLiteral("LIBELLE"));
            f.close();
        }
    } catch (const std::exception&) {
        // No fan designations: the hints show the section alone.
    }
    for (size_t i = 0; i < p.sizes.size(); ++i) {
        const auto it = fans.find(p.model(p.sizes[i]).toUpper());
        SizeButtons[i]->setToolTip(head + u'\n' + p.sizes[i].hintDims + u'\n' + (it == fans.end() ? QString() : it->second));
    }
    // Set to the opposite of the stored unit on purpose: RefreshUniteDebit returns early when
    // nothing has changed, and this makes it set the entries and the unit label every time.
    m_ls = !m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    RefreshUniteDebit();
    velocities();
    if (PanelModel)
        PanelModel->setLegend(m_dm.findText(QStringLiteral("txt0956")).value_or(QString()) + u'\n' +
                              m_dm.findText(QStringLiteral("txt0957")).value_or(QString()));
}

void ComposerStartPart::unitsChanged() {
    // The chart is built again in the new unit, then captioned (its legend included).
    ShowPanelModel();
    translated();
}

// Only swaps which entry is shown. No figure is converted here because the handlers keep the
// hidden entry up to date: 1000 typed in m³/h has already put 278 into the l/s entry.
void ComposerStartPart::RefreshUniteDebit() {
    const bool ls = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    if (ls == m_ls) return;
    m_ls = ls;
    Edit1->setVisible(!ls);
    Edit1LS->setVisible(ls);
    Label2->setText(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h"));
}

// Takes over the m³/h figure, typed or converted from l/s. A text outside 1 to the cap changes
// nothing, so the state and the velocities stay at the last figure accepted. An emptied field
// clears DebitPulsion but leaves DebitExtraction as it was.
void ComposerStartPart::Edit1Change() {
    Composer& c = ComposerOf(m_dm);
    const ComposerProfile& p = *c.profile;
    const QString t = Edit1->text();
    int typed = 0;
    // Only an airflow of the range counts; the field's check answers the rest when it is left.
    if (!t.isEmpty() && (!tryStrToInt(t, typed) || typed < 1 || typed > p.airflowCap)) return;
    // In l/s the user's own text is the source and must not be rewritten: 278 l/s gives 1001 m³/h
    // in Edit1, and a figure sent back would compete with the typing.
    if (!m_ls) {
        setTwinText(Edit1LS, t.isEmpty() ? QString() : QString::number(ComposerLsFromM3h(typed)));
    }
    c.S.DebitPulsion = t;
    int v = 0;
    if (!t.isEmpty() && tryStrToInt(t, v)) c.S.DebitExtraction = v;
    velocities();
}

void ComposerStartPart::Edit1LSChange() {
    // While m³/h is in use this entry only mirrors Edit1; without this test a mirrored 278 would
    // come back as 1001 and replace the 1000 typed.
    if (!m_ls) return;
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    const long long limit = ComposerLsFromM3h(p.airflowCap);
    const QString t = Edit1LS->text();
    if (!t.isEmpty()) {
        int v = 0;
        if (!tryStrToInt(t, v) || v < 1 || v > limit) return; // answered when the field is left
        Edit1->setText(QString::number(ComposerM3hFromLs(v)));
    } else {
        Edit1->clear();
    }
}

// Captions each size with its face velocity, worked out from Edit1 in either unit since it always
// carries the m³/h figure. Without an airflow each button shows a velocity of zero.
void ComposerStartPart::velocities() {
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    const QString r = rangeName();
    const QString t = Edit1->text();
    int q = 0;
    const bool have = !t.isEmpty() && tryStrToInt(t, q);
    std::map<QString, std::pair<double, double>> faces;
    if (have) {
        try {
            db::Query b(m_dm.KalvorGroupSession, TDM1::SharedDatabase);
            b.setSql(QStringLiteral("SELECT \"KOIL_H\", \"KOIL_L\" FROM \"batterie\" WHERE \"KOIL_TYPE\" = :type"));
            for (const ComposerSize& s : p.sizes) {
                // Sizes may share a coil type; a face already read is not queried again.
                if (faces.count(s.coilType)) continue;
                b.setParam(QStringLiteral("type"), s.coilType);
                b.open();
                if (!b.eof())
                    faces[s.coilType] = {b.value(QStringLiteral("KOIL_H")).toDouble(), b.value(QStringLiteral("KOIL_L")).toDouble()};
                b.close();
            }
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
        }
    }
    for (size_t i = 0; i < p.sizes.size(); ++i) {
        const ComposerSize& s = p.sizes[i];
        QString v = FaceVelocity(0, 1, 1);
        if (have) {
            auto it = faces.find(s.coilType);
            // A coil type the table lacks has no face: its size shows no velocity.
            v = it == faces.end() ? QString() : FaceVelocity(q, it->second.first, it->second.second);
        }
        SizeButtons[i]->setText(r + u' ' + s.size + u'\n' + v);
    }
}

void ComposerStartPart::sizeClick(int index) {
    const ComposerProfile& p = *ComposerOf(m_dm).profile;
    const ComposerSize& s = p.sizes[size_t(index)];
    // Stored before the checks, so the model stays chosen even when the airflow is refused below.
    m_dm.S.ModeleHR = p.model(s);
    QLineEdit* e = m_ls ? Edit1LS : Edit1;
    // A size button takes no focus: a text still being typed is checked now.
    if (ui::NumberField* f = ui::NumberField::of(e); f && !f->check()) return;
    if (e->text().isEmpty()) {
        message(m_dm.Text(QStringLiteral("txt0261")));
        return;
    }
    int v = 0;
    // The size's own limit in the unit shown, apart from the range's cap that the field checks. An
    // airflow equal to the limit is accepted.
    const int limit = m_ls ? s.limitLs : s.limitM3h;
    if (!tryStrToInt(e->text(), v) || v > limit) {
        message(m_dm.Text(QStringLiteral("txt0326")) + QStringLiteral(" %1 %2").arg(limit).arg(m_ls ? QStringLiteral("l/s") : QStringLiteral("m³/h")));
        return;
    }
    OuvrirConfig();
}

// Refits the modules already in the row to the current model, then opens the composer. Returns
// false when a module has no row in that model or when the price table lacks an article; otherwise
// true, even if the composer itself failed and the error was reported. An empty row skips the
// refit.
bool ComposerStartPart::OuvrirConfig() {
    Composer& c = ComposerOf(m_dm);
    ComposerState& st = c.S;
    const QString model = m_dm.S.ModeleHR;
    bool ok = true;
    if (st.NbModules > 0 && !st.Modules[1].dessin.isEmpty()) {
        const ComposerCatalogue& cat = c.catalogue(m_dm);
        QString missing;
        for (int k = 1; k <= st.NbModules; ++k) {
            // The module's plan identifier is looked up among the current model's rows only, as
            // the same identifier can occur in several models with other dimensions.
            const DessinRow* r = cat.find(model, st.Modules[k].plan);
            if (!r) {
                ok = false;
                continue;
            }
            Mydessin& m = st.Modules[k];
            // Catalogue millimetres become pixels at the scale the plan already has; the scale
            // itself is not changed here.
            m.imagewidth = composer::PixelSize(r->largeur, st.Echelle);
            m.Bawidth = composer::PixelSize(r->balargeur, st.Echelle);
            m.imageheight = composer::PixelSize(r->hauteur, st.Echelle);
            m.cid1 = r->cid1;
            m.cid2 = r->cid2;
            m.cid3 = r->cid3;
            m.Dim_Long = QString::number(st.PE50 ? r->l50 : r->l30);
            m.Dim_Larg = QString::number(st.PE50 ? r->p50 : r->p30);
            m.Dim_haut = QString::number(st.PE50 ? r->h50 : r->h30);
            m.conseil = r->conseil;
            // Only the first missing article is kept, as the message names a single code.
            if (missing.isEmpty()) missing = composer::MissingArticle(*r, cat);
        }
        if (ok && !missing.isEmpty()) {
            message(m_dm.Text(QStringLiteral("txt9501")).replace(QStringLiteral("%1"), missing));
            ok = false;
        }
        // Needs the new widths of all modules, since each picture starts where the previous one
        // ends: widths of 100 and 80 put the second at OrigineX + 100.
        composer::Positions(st);
        // The bottom of the row, where the base band runs, is the new size's.
        st.BasPlan = st.Modules[st.NbModules].imageheight + OrigineY;
    }
    if (!ok) return false;
    if (openComposer()) {
        try {
            openComposer()(m_dm, &m_form);
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
        }
        // Reached after a reported error as well, so the start form is brought up to date however
        // the composer ended.
        m_form.FormActivate();
        // Back from the composer: no size stays marked as under the mouse.
        Panel1MouseMove();
    }
    return true;
}

void ComposerStartPart::sizeMouseMove(int index) {
    // One size is under the mouse: the one left for this one is shown plain again.
    Panel1MouseMove();
    QPalette pal = SizeButtons[size_t(index)]->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SizeButtons[size_t(index)]->setPalette(pal);
    // Taking the focus from the airflow entry makes its check run before the click.
    Button2->setFocus();
}

// Gives every size button the plain grey text, whichever was highlighted.
void ComposerStartPart::Panel1MouseMove() {
    for (auto* b : SizeButtons) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, QColor(0x66, 0x66, 0x66));
        b->setPalette(pal);
    }
}

// Resting the pointer on the entry is enough to type in it, which also undoes the loss of focus
// caused by passing over a size button.
void ComposerStartPart::Edit1MouseMove() { Edit1->setFocus(); }

// Makes the start form of this program carry the composer's part. A composer opener set beforehand
// is kept. The factory returns null for any form other than TFrm_Menu and for a data module
// without a composer profile, which the part's constructor could not work with.
void InstallComposerStart(ProgramProfile& p) {
    if (!ComposerStartPart::openComposer()) ComposerStartPart::openComposer() = &OpenComposer;
    p.startForm.unitPicture = QRect(0, 0, 0, 0);
    p.startFormPart = [](QWidget& w, TDM1& dm) -> std::unique_ptr<StartFormPart> {
        auto* form = qobject_cast<TFrm_Menu*>(&w);
        if (!form || !ComposerOf(dm).profile) return nullptr;
        return std::make_unique<ComposerStartPart>(*form, dm);
    };
}

} // namespace kv
