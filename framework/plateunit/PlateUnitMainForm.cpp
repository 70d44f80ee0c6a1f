#include "PlateUnitMainForm.h"

#include "CatalogueRows.h"
#include "PlateUnitForm.h"

#include <MenuLayout.h>
#include <Src_DM1.h>

#include <QTimer>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");

QToolButton* menuButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QString::fromUtf8(text));
    b->setAutoRaise(true);
    return b;
}
} // namespace

PlateUnitMainForm::PlateUnitMainForm(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Main"), 1018, 740, parent), m_dm(dm), m_st(PlateUnitStateOf(dm))
{
    Menu1 = menuButton(this, "Menu1", "Nouveau");
    Menu2 = menuButton(this, "Menu2", "Devise");
    Menu3 = menuButton(this, "Menu3", "Société");
    Menu4 = menuButton(this, "Menu4", "A propos de");
    Menu5 = menuButton(this, "Menu5", "Unités");
    Menu6 = menuButton(this, "Menu6", "Mark-up");
    connect(Menu1, &QToolButton::clicked, this, [this] { Menu1Click(); });
    connect(Menu2, &QToolButton::clicked, this, [this] { Menu2Click(); });
    connect(Menu3, &QToolButton::clicked, this, [this] { Menu3Click(); });
    connect(Menu4, &QToolButton::clicked, this, [this] { Menu4Click(); });
    connect(Menu5, &QToolButton::clicked, this, [this] { Menu5Click(); });
    connect(Menu6, &QToolButton::clicked, this, [this] { Menu6Click(); });
    Label0 = label(QStringLiteral("Label0"), QString(), 0, 0, 10);
    Label0->hide();
    wwDBLookupCombo1 = new ui::DBLookupCombo(this);
    wwDBLookupCombo1->setObjectName(QStringLiteral("wwDBLookupCombo1"));
    wwDBLookupCombo1->setGeometry(896, 2, 120, 19);
    wwDBLookupCombo1->setMaxVisibleItems(15);
    if (m_dm.TblTraductions)
        wwDBLookupCombo1->setTable(m_dm.TblTraductions.get(), QStringLiteral("LANGUE"));
    wwDBLookupCombo1->onChange = [this] { wwDBLookupCombo1Change(); };
}

void PlateUnitMainForm::MAJMenu() { kv::MAJMenu(Label0, {Menu1, Menu3, Menu2, Menu5, Menu6, Menu4}); }

void PlateUnitMainForm::translateMenus()
{
    m_dm.setLangueID(m_dm.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    auto tb = [this](QToolButton* b, const char* key) {
        if (auto t = m_dm.findText(QLatin1String(key)))
            b->setText(*t);
    };
    tb(Menu1, "txt0468");
    tb(Menu2, "txt0006");
    tb(Menu3, "txt0004");
    tb(Menu4, "txt0005");
    tb(Menu5, "txt0719");
    tb(Menu6, "txt0789");
}

void PlateUnitMainForm::showLanguage()
{
    try {
        if (m_dm.TblTraductions && !m_dm.TblTraductions->active())
            m_dm.TblTraductions->open();
        wwDBLookupCombo1->showCurrent();
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    }
}

void PlateUnitMainForm::wwDBLookupCombo1Change()
{
    if (!m_dm.TblTraductions)
        return;
    const int id = m_dm.TblTraductions->value(QStringLiteral("langueid")).toInt();
    m_dm.setLangueID(id);
    m_dm.settings().writeInteger(kUser, QStringLiteral("Languageid"), id);
    translate();
}

void PlateUnitMainForm::openSettings(SettingsForm form)
{
    if (PlateUnitSeamsOf().openSettingsForm)
        PlateUnitSeamsOf().openSettingsForm(this, m_dm, form);
    else
        OpenSettingsForm(this, m_dm, form);
}

void PlateUnitMainForm::Menu1Click() { close(); }

void PlateUnitMainForm::Menu2Click()
{
    openSettings(SettingsForm::Currency);
    m_st.OptionsChoisies = false;
    pricesChanged();
}

void PlateUnitMainForm::Menu3Click() { openSettings(SettingsForm::Company); }
void PlateUnitMainForm::Menu4Click() { openSettings(SettingsForm::About); }
void PlateUnitMainForm::Menu5Click() { openSettings(SettingsForm::Units); }

void PlateUnitMainForm::Menu6Click()
{
    openSettings(SettingsForm::MarkUp);
    m_st.OptionsChoisies = false;
    pricesChanged();
}

void PlateUnitMainForm::report(const QString& message)
{
    if (message.isEmpty() || m_batch.contains(message))
        return;
    messages << message;
    m_batch << message;
    if (m_batch.size() == 1)
        QTimer::singleShot(0, this, [this] {
            const QStringList batch = m_batch;
            for (const QString& m : batch)
                ui::ShowMessage(this, m);
            m_batch.clear();
        });
}

SingRow PlateUnitMainForm::singRow(const QString& pgm, const QString& modele, const QString& sing)
{
    const QString key = pgm + QChar(0x1f) + modele + QChar(0x1f) + sing;
    auto it = m_sing.constFind(key);
    if (it != m_sing.constEnd())
        return *it;
    SingRow row;
    try {
        row = ReadSingRowOf(m_dm, pgm, modele, sing);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
        row.found = false;
    }
    m_sing.insert(key, row);
    return row;
}

const QVector<PrixRow>& PlateUnitMainForm::prixRows()
{
    if (!m_prix) {
        try {
            m_prix = ReadPrixRows(*m_dm.TblPrix1);
        } catch (const std::exception& e) {
            report(QString::fromUtf8(e.what()));
            m_prix = QVector<PrixRow>{};
        }
    }
    return *m_prix;
}

QString PlateUnitMainForm::duty(int i) const { return m_dm.S.Duty ? m_dm.S.Duty->dutyText(i) : QString(); }

} // namespace kv
