/*
 * Lays out and fills the side view for one connection side of a rotary unit. The constructor only
 * makes empty controls, because openSideDetailForm sets GD and layersOf after it; FormActivate
 * then looks up the dimensions, the air-stream names and the three drawings. hrDimensions leaves
 * the product table open, and FormClose closes it again from the close event.
 */
#include "SideDetailForm.h"

#include "CatalogueData.h"
#include "LayeredPicture.h"
#include "CatalogueConfigForm.h"
#include "TopDetailForm.h"

#include <Src_DM1.h>

#include <QCloseEvent>

namespace kv {

// hrDimensions returns one text per letter even when it finds no row, so the twelve letters fill
// the array exactly. The letter string and the array size must change together, since the copy
// runs to the end of the vector.
std::array<QString, 12> sideDimensions(TDM1& dm, const QString& model) {
    const std::vector<QString> d = hrDimensions(dm, model, QStringLiteral("ABCDEFGHIJKL"));
    std::array<QString, 12> out;
    std::copy(d.begin(), d.end(), out.begin());
    return out;
}

SideDetailForm::SideDetailForm(TDM1& dm, const RotaryChoices& c, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_detail_Lateral"), 794, 571, parent), m_dm(dm), m_cat(CatalogueData::of(dm)),
      m_choices(c) {
    setWindowTitle(QStringLiteral("Détail singularité"));
    PanelImages = new QWidget(this);
    PanelImages->setObjectName(QStringLiteral("PanelImages"));
    PanelImages->setGeometry(130, 40, 475, 475);
    Image = new QLabel(PanelImages);
    Image->setObjectName(QStringLiteral("Image1"));
    Image->setGeometry(0, 0, 475, 475);
    LabelT = label(QStringLiteral("LabelT"), QString(), 10, 180, 180);
    LabelB = label(QStringLiteral("LabelB"), QString(), 10, 370, 180);
    static const int tops[12] = {155, 174, 193, 213, 232, 252, 271, 291, 310, 330, 350, 370};
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 12; ++i) {
        const QChar letter(u'A' + i);
        // The twelfth row has object names of its own, Label4 and DBText1, while its caption still
        // comes from the letter: i = 11 gives "L =".
        LabelCote[size_t(i)] = label(i == 11 ? QStringLiteral("Label4") : QStringLiteral("LabelCote") + letter,
                                     QString(letter) + QStringLiteral(" ="), 736, tops[i], 25);
        DBTextCote[size_t(i)] = label(i == 11 ? QStringLiteral("DBText1") : QStringLiteral("DBTextCote") + letter,
                                      QString(), 761, tops[i], 33); // to the form's right edge (794)
        DBTextCote[size_t(i)]->setFont(bold);
        DBTextCote[size_t(i)]->setStyleSheet(QStringLiteral("color: red"));
    }
}

void SideDetailForm::FormActivate() {
    Image->clear();
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    const std::array<QString, 12> d = sideDimensions(m_dm, m_dm.S.ModeleHR);
    for (int i = 0; i < 12; ++i) DBTextCote[size_t(i)]->setText(d[size_t(i)]);
    // A naming set by the opener wins; otherwise the rotary rules decide from the choices copied
    // at construction.
    layers = layersOf ? layersOf(GD) : sideViewLayers(m_choices, GD);
    m_dm.TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
    LabelT->setText(tr_(layers.upperKey, QString()));
    LabelB->setText(tr_(layers.lowerKey, QString()));
    layerFilesShown = layerFiles(m_dm, {layers.names.begin(), layers.names.end()});
    Image->setPixmap(stretchedLayers(layerFilesShown, PanelImages->size()));
}

void SideDetailForm::FormClose() {
    if (m_dm.TblHR1) m_dm.TblHR1->close();
}

void SideDetailForm::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
}

void openSideDetailForm(CatalogueConfigForm& f, const QString& gd) {
    SideDetailForm d(f.tdm1(), f.choices(), &f);
    d.GD = gd;
    // The form ends with this call, so the captured reference to f is not used after it returns.
    d.layersOf = [&f](const QString& side) { return f.sideViewOf(side); };
    d.exec();
}

} // namespace kv
