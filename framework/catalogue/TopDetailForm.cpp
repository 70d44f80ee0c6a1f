/*
 * Works out which drawings make up a unit's top view and shows them stacked, with the opening
 * names and the size's dimensions. topViewLayers and hrDimensions are free functions that hold no
 * form state, and the side view's dimensions come through hrDimensions too. The form's constructor
 * makes empty controls from the rule, FormActivate fills them and keeps layers and
 * layerFilesShown, and BitBtn1Click draws from those two. The product table stays open from
 * hrDimensions until FormClose.
 */
#include "TopDetailForm.h"

#include "LayeredPicture.h"
#include "RotaryRules.h"

#include <KvControls.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QCloseEvent>
#include <QPainter>

namespace kv {

TopViewLayers topViewLayers(const TopViewRule& rule, const TopViewInputs& in) {
    if (rule.layers) return rule.layers(in);
    // A model missing from the map gets an empty group, so its file names simply lack that part.
    const auto g = rule.casingGroup.find(in.model);
    const QString group = g == rule.casingGroup.end() ? QString() : g->second;
    // group3to6 is an index 0 to 3 into in.items, not the radio group's number. With items {0, 2,
    // 1, 3}, zone 2g takes item 2, 4g item 0, 4d item 3 and 2d item 1.
    auto layer = [&](const char* zone, int group3to6) {
        return rule.rightPrefix + group + u'_' + QLatin1String(zone) + u'_' +
               sideOptionCode(in.items[size_t(group3to6)], in.duct, false);
    };
    TopViewLayers l;
    l.names = {layer("2g", 1), layer("4g", 0), layer("4d", 3), layer("2d", 2),
               (in.hand == 1 ? rule.leftPrefix : rule.rightPrefix) + group + QStringLiteral("_CADRE")};
    // The left hand mirrors the right: the keys of 4g and 4d change places, and so do those of 2g
    // and 2d. For example txt0508 stands at 4g on a right-hand unit and at 4d on a left-hand one.
    if (in.hand == 1) l.openingKeys = {"txt0509", "txt0510", "txt0511", "txt0508"};
    else l.openingKeys = {"txt0508", "txt0511", "txt0510", "txt0509"};
    return l;
}

// The result has one entry per letter whatever happens: without a table or a row the entries are
// empty texts. sideDimensions relies on that length. After a lookup the table is left open for the
// caller to close.
std::vector<QString> hrDimensions(TDM1& dm, const QString& model, const QString& letters) {
    std::vector<QString> out(size_t(letters.size()));
    if (!dm.TblHR1) return out;
    auto& t = *dm.TblHR1;
    t.close();
    t.open(); // the catalogue's HR filter of the moment applies on opening
    // A model without a row under the filter shows nothing, not another model's figures.
    if (!t.findKey({model})) return out;
    for (int i = 0; i < letters.size(); ++i) out[size_t(i)] = t.asString(QStringLiteral("Cote") + letters[i]);
    return out;
}

TopDetailForm::TopDetailForm(TDM1& dm, const TopViewRule& rule, const TopViewInputs& in, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_detail_Top"), 814, 572, parent), m_dm(dm), m_rule(rule), m_in(in) {
    setWindowTitle(QStringLiteral("Détail singularité"));
    PanelImages = new QWidget(this);
    PanelImages->setObjectName(QStringLiteral("PanelImages"));
    PanelImages->setGeometry(20, 42, 700, 425);
    Image = new QLabel(PanelImages);
    Image->setObjectName(QStringLiteral("Image0"));
    Image->setGeometry(0, 0, 700, 425);
    Label4g = label(QStringLiteral("Label4g"), QString(), 20, 25, 315);
    Label2d = label(QStringLiteral("Label2d"), QString(), 325, 25, 315);
    // These two lie on the picture, so their coordinates count from PanelImages, and they are made
    // after Image so that they stack above it.
    Label2g = label(QStringLiteral("Label2g"), QString(), 100, 405, 315, 16, PanelImages);
    Label4d = label(QStringLiteral("Label4d"), QString(), 385, 405, 315, 16, PanelImages);
    for (QLabel* l : {Label4g, Label2d}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < m_rule.letters.size(); ++i) {
        const QChar letter = m_rule.letters[i];
        // The step is cut to whole pixels before the offset is added: i = 2 gives 38.8, so 155 +
        // 38 = 193.
        const int top = 155 + int(i * 19.4);
        auto* c = label(QStringLiteral("LabelCote") + letter, QString(letter) + QStringLiteral(" ="), 736, top, 25);
        auto* v = label(QStringLiteral("DBTextCote") + letter, QString(), 761, top, 40);
        for (QLabel* l : {c, v}) {
            l->setFont(bold);
            l->setStyleSheet(QStringLiteral("color: red"));
        }
        LabelCote.push_back(c);
        DBTextCote.push_back(v);
    }
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("Test"), 736, 520, 60, 25);
    BitBtn1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 512, 814, 60);
    Panel2->hide(); // nothing shows it or fills it
    LabelDebitL1 = label(QStringLiteral("LabelDebitL1"), QString(), 120, 4, 60, 16, Panel2);
    // Shares its place with LabelDebitL1; RefreshUniteDebit makes one of the pair visible and
    // hides the other, as on the R side.
    LabelDebitL1LS = label(QStringLiteral("LabelDebitL1LS"), QString(), 120, 4, 60, 16, Panel2);
    LabelDebitL2 = label(QStringLiteral("LabelDebitL2"), QString(), 185, 4, 40, 16, Panel2);
    LabelDebitR1 = label(QStringLiteral("LabelDebitR1"), QString(), 527, 4, 60, 16, Panel2);
    LabelDebitR1LS = label(QStringLiteral("LabelDebitR1LS"), QString(), 527, 4, 60, 16, Panel2);
    LabelDebitR2 = label(QStringLiteral("LabelDebitR2"), QString(), 592, 4, 40, 16, Panel2);
    // Runs last because the range's code may move any control made above, and before FormActivate
    // puts texts and pictures in.
    if (m_rule.arrange) m_rule.arrange(*this);
}

void TopDetailForm::FormActivate() {
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    const std::vector<QString> d = hrDimensions(m_dm, m_in.model, m_rule.letters);
    for (size_t i = 0; i < d.size() && i < DBTextCote.size(); ++i) DBTextCote[i]->setText(d[i]);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    layers = topViewLayers(m_rule, m_in);
    // Same order as openingKeys (top left, bottom left, top right, bottom right), which differs
    // from the order the labels are declared in.
    const std::array<QLabel*, 4> names = {Label4g, Label2g, Label2d, Label4d};
    for (size_t i = 0; i < 4; ++i) names[i]->setText(tr_(layers.openingKeys[i], QString()));
    layerFilesShown = layerFiles(m_dm, {layers.names.begin(), layers.names.end()});
    // arrange may have resized the panel, so the picture label takes the panel's present size
    // before the layers are stretched to it.
    Image->setGeometry(PanelImages->rect());
    Image->setPixmap(stretchedLayers(layerFilesShown, PanelImages->size()));
    RefreshUniteDebit();
}

void TopDetailForm::RefreshUniteDebit() {
    const bool ls = m_dm.S.DebitLS;
    LabelDebitL1LS->setVisible(ls);
    LabelDebitR1LS->setVisible(ls);
    LabelDebitL1->setVisible(!ls);
    LabelDebitR1->setVisible(!ls);
    const QString unit = ls ? QStringLiteral("l/s") : QStringLiteral("m³/h");
    LabelDebitL2->setText(unit);
    LabelDebitR2->setText(unit);
}

void TopDetailForm::FormClose() {
    if (m_dm.TblHR1) m_dm.TblHR1->close();
}

void TopDetailForm::BitBtn1Click() {
    // Frame first, then the connection layers, as the developer picture was always made.
    const QStringList& f = layerFilesShown;
    // Before the first activation the file list is empty and the click does nothing. The frame
    // index is checked because a range's own naming can set it.
    if (f.size() != 5 || layers.frame < 0 || layers.frame >= 5) return;
    const QString frame = f[layers.frame];
    QSize size = PanelImages->size();
    // A frame picture that is missing or fails to load leaves the panel's size in force for the
    // saved picture.
    try {
        if (!frame.isEmpty()) size = ui::loadPicture(frame, QSize()).size();
    } catch (const std::exception&) {
    }
    // With the frame at index 4 the order becomes 4, 0, 1, 2, 3, so the frame lies beneath the
    // connections here, while the form draws it last.
    QStringList order{frame};
    for (int i = 0; i < 5; ++i)
        if (i != layers.frame) order << f[i];
    const QPixmap pm = stretchedLayers(order, size);
    pm.save(QStringLiteral("Test.bmp"), "BMP");
}

void TopDetailForm::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
}

void openTopDetailForm(TDM1& dm, const TopViewRule& rule, const TopViewInputs& in, QWidget* parent) {
    TopDetailForm d(dm, rule, in, parent);
    ui::ExecModal(d);
}

} // namespace kv
