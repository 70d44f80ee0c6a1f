#include "Src_detail_Batteries.h"

#include "Src_Verif.h"

#include <KvControls.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <MenuLayout.h>
#include <Src_About.h>
#include <Src_Company.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_MarkUp.h>
#include <Src_Unit.h>
#include <Src_devise.h>

namespace koil {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

KoilSeams& Seams()
{
    static KoilSeams s;
    return s;
}

QString CoilPrice(const kv::TDM1& dm, double pv)
{
    kv::TDM1& d = const_cast<kv::TDM1&>(dm);
    const auto& s = d.state();
    return kv::floatToStrPrice(pv * s.Coeff * s.Markup * s.Taux, 10, s.Decimales);
}

KoilCoilVariant::KoilCoilVariant(kv::TDM1& dm) : m_dm(dm)
{
    objectName = QStringLiteral("Frm_detail_batteries");
    title = QStringLiteral("KOIL Serie");
    width = 800;
    height = 600;
    top = 24;
    closeName = QStringLiteral("BitBtnClose");
    specialPanelName = QStringLiteral("PanelKOIL");
    headingName = QStringLiteral("Label51");
    typeColumn = QStringLiteral("KOIL_TYPE");
    lengthColumn = QStringLiteral("KOIL_L");
    heightColumn = QStringLiteral("KOIL_H");
    tubes = kv::SixTubeItems();
    panelCaptions = kv::ArgumentPanelCaptions();
    // A special coil starts from the geometry of the last catalogue coil: no confirmation.
    specialNeedsConfirmation = false;
    reactivates = true;
    writesDefaultsOnClose = false;
    altitudeSigned = false;
    developmentDesignation = true;
}

KoilCoilVariant& KoilOf(TFrm_detail_batteries& f) { return dynamic_cast<KoilCoilVariant&>(f.variant()); }

bool KoilCoilVariant::specialMode(TFrm_detail_batteries&)
{
    // Case counts: only "YES" turns the special-coil mode on.
    return m_dm.settings().readString(QStringLiteral("KOIL Serie\\Special"), QStringLiteral("KOILSpecial"),
                                      QStringLiteral("no")) == QLatin1String("YES");
}

void KoilCoilVariant::created(TFrm_detail_batteries& f)
{
    m_form = &f;
    f.move(0, 0);
    PanelApplication = new QWidget(&f);
    PanelApplication->setObjectName(QStringLiteral("PanelApplication"));
    PanelApplication->setGeometry(0, 0, 800, 84);
    PanelApplication->lower();
    Label13 = new QLabel(PanelApplication);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->hide();
    auto menu = [&](const char* name, const char* text, void (KoilCoilVariant::*click)()) {
        auto* b = new QToolButton(PanelApplication);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setAutoRaise(true);
        QObject::connect(b, &QToolButton::clicked, &f, [this, click] { (this->*click)(); });
        return b;
    };
    Menu1 = menu("Menu1", "&Société", &KoilCoilVariant::Menu1Click);
    Menu2 = menu("Menu2", "&Traduction", &KoilCoilVariant::Menu2Click);
    Menu3 = menu("Menu3", "&Devise", &KoilCoilVariant::Menu3Click);
    Menu4 = menu("Menu4", "&A propos", &KoilCoilVariant::Menu4Click);
    Menu5 = menu("Menu5", "&Unités", &KoilCoilVariant::Menu5Click);
    Menu6 = menu("Menu6", "&Mark-up", &KoilCoilVariant::Menu6Click);
    f.wwRadioGroup1->setGeometry(8, 26, 560, 52);
    wwDBLookupCombo1 = new kv::ui::DBLookupCombo(PanelApplication);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setGeometry(576, 42, 106, 21);
    wwDBLookupCombo1->setTable(m_dm.TblTraductions.get(), QStringLiteral("LANGUE"));
    wwDBLookupCombo1->beforeDropDown = [this] { wwDBLookupCombo1BeforeDropDown(); };
    wwDBLookupCombo1->onChange = [this] { wwDBLookupCombo1Change(); };
    BitBtnPrint = f.button(QStringLiteral("BitBtnPrint"), QStringLiteral("&Imprimer"), 690, 26, 96, 25);
    QObject::connect(BitBtnPrint, &QPushButton::clicked, &f, [this] { BitBtnPrintClick(); });
    f.BitBtnWithColor1->setGeometry(690, 54, 96, 25);
    f.BitBtnWithColor1->setText(QStringLiteral("&Fermer"));
    // The duty of the design, then the preset coil (its coil-type change stores its row).
    f.wwRadioGroup1->setItemIndex(0);
    f.setLookupValue(QStringLiteral("YC 7-2"));
}

void KoilCoilVariant::activate(TFrm_detail_batteries& f)
{
    f.update();
    wwDBLookupCombo1->showCurrent();
    f.Langue();
    f.wwRadioGroup1->setFocus();
    f.wwRadioGroup1Click();
    m_dm.state().DebitLS = m_dm.settings().readBool(kUser, QStringLiteral("DebitL/S"), false);
    f.RefreshUniteDebit();
}

void KoilCoilVariant::dutyChanged(TFrm_detail_batteries& f)
{
    kv::db::Table& t = f.table();
    const QVariant tri = t.active() && !t.isEmpty() ? t.value(QStringLiteral("TRI")) : QVariant();
    f.filterKoilRows(QStringLiteral("ROWS='4' or ROWS='4DX'"));
    // The coil stays when the new duty offers it; otherwise the empty choice.
    if (!tri.isValid() || !t.findKey({tri}))
        f.setLookupValue(QString::fromLatin1(kv::CoilOtherValue));
}

void KoilCoilVariant::translated(TFrm_detail_batteries& f)
{
    if (auto t = m_dm.findText(QStringLiteral("txt0657")))
        f.setWindowTitle(*t + (m_dm.developmentLayout() ? QStringLiteral(" Serie (PROGRAMMATION)") : QStringLiteral(" Serie")));
    const std::pair<QToolButton*, const char*> menus[] = {{Menu1, "txt0004"}, {Menu2, "txt0096"}, {Menu3, "txt0006"},
                                                          {Menu4, "txt0005"}, {Menu5, "txt0719"}, {Menu6, "txt0789"}};
    for (auto [b, k] : menus)
        if (b)
            if (auto t = m_dm.findText(QString::fromLatin1(k)))
                b->setText(*t);
    if (BitBtnPrint)
        f.caption(BitBtnPrint, QStringLiteral("txt0028"), false);
    if (Menu1)
        MAJMenu();
}

void KoilCoilVariant::MAJMenu() { kv::MAJMenu(Label13, {Menu2, Menu1, Menu3, Menu5, Menu6, Menu4}); }

QString KoilCoilVariant::defaultName(kv::CoilField field, int item) { return kv::DutyDefaultName(field, item); }

void KoilCoilVariant::openCheckForm(TFrm_detail_batteries& f)
{
    TFrm_Verif v(m_dm, m_dm.state().Coil, &f);
    kv::ui::ExecModal(v);
}

void KoilCoilVariant::UpdateFdlg(kv::ui::MsgDlgType MyCaption, QMessageBox& MyDlg) { kv::UpdateFdlg(m_dm, MyCaption, MyDlg); }

void KoilCoilVariant::BitBtnPrintClick()
{
    // Only a calculation that still matches the form is printed (or priced).
    if (!m_form->calculationFresh()) {
        kv::ui::ShowMessage(m_form, m_dm.Text(QString::fromLatin1(TxtPrintNeedsCalculation)));
        return;
    }
    const bool crm =
        m_dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1;
    const kv::CalculatedCoil& c = m_dm.state().Coil.calculated;
    const QString price = c.special ? QString() : CoilPrice(m_dm, c.pv);
    if (Seams().openQuotation)
        Seams().openQuotation(m_form, m_dm, price, crm);
}

void KoilCoilVariant::Menu1Click()
{
    kv::TFrm_Company f(m_dm, m_form);
    f.setCaption(kv::ui::NoHotkey(Menu1->text()));
    kv::ui::ExecModal(f);
}

void KoilCoilVariant::Menu2Click()
{
    try {
        if (m_dm.profile().openTranslationEditor)
            m_dm.profile().openTranslationEditor(m_dm, m_form);
        else
            kv::openTranslationEditor(m_dm, m_form);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void KoilCoilVariant::Menu3Click()
{
    kv::TFrm_devise f(m_dm, m_form);
    kv::ui::ExecModal(f);
}

void KoilCoilVariant::Menu4Click()
{
    try {
        kv::TFrm_About f(m_dm, m_form);
        f.setWindowTitle(kv::ui::NoHotkey(Menu4->text()));
        kv::ui::ExecModal(f);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void KoilCoilVariant::Menu5Click()
{
    {
        kv::TFrm_Unit f(m_dm, m_form);
        kv::ui::ExecModal(f);
    }
    m_form->RefreshUniteDebit();
}

void KoilCoilVariant::Menu6Click()
{
    try {
        kv::TFrm_MarkUp f(m_dm, m_form);
        kv::ui::ExecModal(f);
    } catch (const std::exception& e) {
        m_dm.reportError(QString::fromUtf8(e.what()));
    }
}

void KoilCoilVariant::wwDBLookupCombo1BeforeDropDown() { m_dm.TblTraductions->setIndexName(QStringLiteral("LANGUE")); }

void KoilCoilVariant::wwDBLookupCombo1Change()
{
    auto& t = *m_dm.TblTraductions;
    m_dm.setLangueID(t.value(QStringLiteral("langueid")).toInt());
    m_dm.settings().writeInteger(kUser, QStringLiteral("Languageid"), m_dm.state().LangueID);
    m_form->Langue();
}

TFrm_detail_batteries* CreateMainForm(kv::TDM1& dm)
{
    // The coil table of this program: index TRI, open for the whole run.
    kv::db::Table& t = *dm.TblBATTERIE1;
    t.setIndexName(QStringLiteral("TRI"));
    try {
        if (!t.active())
            t.open();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    auto v = std::make_unique<KoilCoilVariant>(dm);
    KoilCoilVariant* variant = v.get();
    auto* f = new TFrm_detail_batteries(dm, std::move(v));
    // No start form: the coil form restyles every message dialog.
    kv::ui::setDialogStyler([variant](kv::ui::MsgDlgType t, QMessageBox& d) { variant->UpdateFdlg(t, d); });
    QObject::connect(f, &QObject::destroyed, [] { kv::ui::setDialogStyler({}); });
    return f;
}

} // namespace koil
