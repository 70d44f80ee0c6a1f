#include "HsgtDm.h"

#include <Src_DM1.h>

namespace hsgt {

QObject& HsgtDm::object() { return m_dm; }
kv::SettingsStore& HsgtDm::settings() { return m_dm.settings(); }
QString HsgtDm::iniInitialValues() const { return m_dm.profile().title + QStringLiteral("\\InitialValues"); }
QString HsgtDm::iniDefaultValues() const { return m_dm.profile().title + QStringLiteral("\\DefaultValues"); }
QString HsgtDm::iniSoundTestRoom() const { return m_dm.profile().title + QStringLiteral("\\SoundTestRoom"); }
std::optional<QString> HsgtDm::findText(const QString& key) { return m_dm.findText(key); }
QString HsgtDm::Text(const QString& key) { return m_dm.Text(key); }
void HsgtDm::Caption(QString& caption, const QString& key) { m_dm.Caption(caption, key); }
void HsgtDm::readLanguageSetting()
{
    m_dm.setLangueID(m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
}
void HsgtDm::setLangueID(int id) { m_dm.setLangueID(id); }
int& HsgtDm::LangueID() { return m_dm.S.LangueID; }
int& HsgtDm::InstallManualId() { return m_dm.S.InstallManualId; }
bool& HsgtDm::DebitLS() { return m_dm.S.DebitLS; }
bool& HsgtDm::GardeChoix() { return m_dm.S.GardeChoix; }
QString& HsgtDm::ModeleHR() { return m_dm.S.ModeleHR; }
QString HsgtDm::BrandIcon() { return m_dm.S.BrandIcon; }
void HsgtDm::readUserPriceSettings() { m_dm.readUserPriceSettings(); }
QString HsgtDm::Devise() { return m_dm.S.Devise; }
double HsgtDm::Taux() { return m_dm.S.Taux; }
double HsgtDm::Coeff() { return m_dm.S.Coeff; }
double HsgtDm::CoeffNet() { return m_dm.S.CoeffNet; }
double HsgtDm::Markup() { return m_dm.S.Markup; }
int HsgtDm::Decimales() { return m_dm.S.Decimales; }
QString HsgtDm::programFolder() { return m_dm.programFolder(); }
QString HsgtDm::ApplicationVersion(const QString& s) { return m_dm.ApplicationVersion(s); }

QString HsgtDm::dutyText(int index) { return m_dm.S.Duty ? m_dm.S.Duty->dutyText(index) : QString(); }

namespace {
class FixedDuty : public kv::DutyInputs {
public:
    QStringList texts;
    QString dutyText(int index) const override { return texts.value(index - 1); }
};
} // namespace

void HsgtDm::setDuty(const QStringList& six)
{
    auto d = std::make_shared<FixedDuty>();
    d->texts = six;
    m_duty = d;
    m_dm.S.Duty = d.get();
}

std::array<double, 9>& HsgtDm::GSIn() { return m_dm.S.GSIn; }
std::array<double, 37>& HsgtDm::GSOut() { return m_dm.S.GSOut; }
bool& HsgtDm::GSOutNotCalculated() { return m_dm.S.GSOutNotCalculated; }
bool HsgtDm::hasExchangerLibrary() { return bool(m_dm.GS_CALCULATION); }
void HsgtDm::callExchanger(double* in9, double* out37)
{
    if (m_dm.GS_CALCULATION)
        m_dm.GS_CALCULATION(in9, out37);
}
void HsgtDm::CalculGS(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                      const QString& f)
{
    m_dm.CalculGS(a, b, c, d, e, f);
}
std::optional<HrInfo> HsgtDm::hrRow(const QString& model)
{
    auto r = m_dm.hrRow(model);
    if (!r)
        return std::nullopt;
    return HrInfo{r->GS, r->DEBITMIN, r->DEBITMAX, r->LARGEUR, r->VENTILO, r->MAPPING, r->BAext};
}

QString& HsgtDm::PDCExtP() { return m_dm.S.MyPDCExt.PDCExtP; }
QString& HsgtDm::PDCExtE() { return m_dm.S.MyPDCExt.PDCExtE; }
kv::db::Table& HsgtDm::TblHR1() { return *m_dm.TblHR1; }
kv::db::Table& HsgtDm::TblDessin1() { return *m_dm.TblDessin1; }
kv::db::Table& HsgtDm::TblPrix1() { return *m_dm.TblPrix1; }
kv::db::Table& HsgtDm::TblListeOPTIONS1() { return *m_dm.TblListeOPTIONS1; }
kv::db::Table& HsgtDm::TblOPTIONS1() { return *m_dm.TblOPTIONS1; }
kv::db::Table& HsgtDm::TblOPTIONS2() { return *m_dm.TblOPTIONS2; }
kv::db::Table& HsgtDm::TblTraductions() { return *m_dm.TblTraductions; }
kv::db::Table& HsgtDm::TblFAN_ECM1() { return *m_dm.TblFAN_ECM1; }
kv::db::Table& HsgtDm::TblNSTATRPMZEK1() { return *m_dm.TblNSTATRPMZEK1; }
kv::db::Table& HsgtDm::TblWABSCOSPHI1() { return *m_dm.TblWABSCOSPHI1; }
kv::db::Table& HsgtDm::TblAD1() { return *m_dm.TblAD1; }
kv::db::Table& HsgtDm::TblABSORPTION1() { return *m_dm.TblABSORPTION1; }
kv::db::Table& HsgtDm::TblROOMCONFIG1() { return *m_dm.TblROOMCONFIG1; }
kv::db::Query& HsgtDm::QryEmptyOptions1() { return *m_dm.QryEmptyOptions1; }
kv::db::Query& HsgtDm::QuerySing1() { return *m_dm.QuerySing1; }

namespace {
class RoomView : public kv::TestRoomView {
public:
    std::function<void(const QString&)> picture;
    std::function<void(bool)> navigator;
    std::function<void()> calcul;
    void setRoomPicture(const QString& file) override
    {
        if (picture)
            picture(file);
    }
    void setNavigatorVisible(bool v) override
    {
        if (navigator)
            navigator(v);
    }
    void Calcul() override
    {
        if (calcul)
            calcul();
    }
};
} // namespace

void HsgtDm::setTestRoomForm(std::function<void(const QString&)> setPicture, std::function<void(bool)> nav,
                             std::function<void()> calcul)
{
    auto v = std::make_shared<RoomView>();
    v->picture = std::move(setPicture);
    v->navigator = std::move(nav);
    v->calcul = std::move(calcul);
    m_room = v;
    m_dm.testRoomForm = v.get();
}
void HsgtDm::clearTestRoomForm()
{
    if (m_dm.testRoomForm == m_room.get())
        m_dm.testRoomForm = nullptr;
    m_room.reset();
}
void HsgtDm::DSROOMCONFIG1DataChange() { m_dm.DSROOMCONFIG1DataChange(); }
void HsgtDm::reportError(const QString& text) { m_dm.reportError(text); }

} // namespace hsgt
