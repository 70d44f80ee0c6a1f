#include "Src_Special.h"

#include "ComposerState.h"

#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>
#include <TypedFields.h>

#include <QTimer>

#include <algorithm>

namespace kv {

TFrm_Special::TFrm_Special(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_Special"), 420, 150, parent), m_dm(dm) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no border icons
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Description"), 10, 12, 90);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(100, 10, 310, 19);
    // No longer than the designation column of the price lists prints.
    Edit1->setMaxLength(SpecialDescriptionLength);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Prix"), 10, 42, 90);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(100, 40, 90, 19);
    // From 0 to 9 999 999 EUR with the cents of the euro, whatever currency the prices are shown
    // in: the price is typed in EUR, the label beside it. An empty price adds no line.
    m_price = numberField(dm, Edit2, NumberRule{TypedPriceRule.min, TypedPriceRule.max, 2, true});
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("EUR"), 196, 42, 40);
    CheckBox1 = new QCheckBox(QStringLiteral("Imprimer le plan sur l'offre"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(100, 70, 310, 18);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("OK"), 240, 112, 80, 25);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("Annuler"), 330, 112, 80, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TFrm_Special::Langue() {
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    captionWindow(QStringLiteral("txt0371"));
    caption(Label1, QStringLiteral("txt0082"));
    caption(Label2, QStringLiteral("txt0026"));
    caption(BitBtn2, QStringLiteral("txt0372"));
    QString t = CheckBox1->text();
    m_dm.Caption(t, QStringLiteral("txt0373"));
    CheckBox1->setText(t);
}

void TFrm_Special::FormActivate() {
    Langue();
    // A price stored before the check is shown as it is and said once.
    if (!m_flagged && !m_price->accepted()) {
        m_flagged = true;
        QTimer::singleShot(0, this, [this] { flagStoredValue(m_dm, m_price, Label2->text()); });
    }
}

void TFrm_Special::acceptLoadedPrice() { m_price->acceptCurrent(); }

void TFrm_Special::BitBtn1Click() {
    // A price the rule refuses (typed, or stored before the rule) would reach every rebuild of
    // the price lines: answered, and the form stays.
    if (!m_price->check()) return;
    if (!m_price->accepted()) {
        ui::messageDlg(this, m_dm.numberRefusal(m_price->rule(), Edit2->text()));
        return;
    }
    Edit2->setText(numberTextOf(Edit2->text()));
    m_ticked = !Edit1->text().isEmpty() && !Edit2->text().isEmpty();
    accept();
}

void TFrm_Special::BitBtn2Click() {
    Edit1->clear();
    Edit2->clear();
    m_price->acceptCurrent();
    CheckBox1->setChecked(true);
    BitBtn1Click();
}

bool RunSpecialExecution(TDM1& dm, QWidget* owner) {
    ComposerState& s = ComposerOf(dm).S;
    TFrm_Special f(dm, owner);
    ui::centreOnOwner(&f, owner);
    f.Edit1->setMaxLength(std::max(int(s.DescriptionSpeciale.size()), SpecialDescriptionLength)); // what was stored stays whole
    f.Edit1->setText(s.DescriptionSpeciale);
    f.Edit2->setText(s.PrixSpecial);
    f.acceptLoadedPrice();
    f.CheckBox1->setChecked(s.PlanSurOffre);
    // Closed without its buttons (Escape): nothing changes.
    if (f.exec() != QDialog::Accepted) return s.Autre;
    // The designation as one text: no blank the user left around it reaches the price line.
    s.DescriptionSpeciale = f.Edit1->text().simplified();
    s.PrixSpecial = f.Edit2->text();
    s.PlanSurOffre = f.CheckBox1->isChecked();
    s.Autre = f.specialTicked();
    return s.Autre;
}

} // namespace kv
