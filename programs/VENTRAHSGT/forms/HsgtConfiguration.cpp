#include "HsgtConfiguration.h"

#include <CatalogueRows.h>
#include <HsgtModels.h>
#include <KvNumber.h>

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace hsgt {

HsgtConfiguration::HsgtConfiguration(HsgtDm& dm, HsgtState& state) : m_dm(dm), m_st(state) {}

bool HsgtConfiguration::duty(DutyValues& out, QString* message)
{
    double v[6] = {};
    for (int i = 0; i < 6; ++i) {
        const QString t = m_dm.dutyText(i + 1);
        if (!kv::tryStrToFloat(t, v[i])) {
            if (message)
                *message = QStringLiteral("'%1' is not a valid floating point value").arg(t);
            return false;
        }
    }
    out = DutyValues{v[0], v[1], v[2], v[3], v[4], v[5]};
    return true;
}

bool HsgtConfiguration::hasMoistAirFunctions()
{
#if defined(KV_HAVE_GS_KVG)
    return true;
#else
    return false;
#endif
}

bool HsgtConfiguration::exchangerAccepted()
{
    return RatingAccepted(m_st.exchanger);
}

bool HsgtConfiguration::CalculGS(const QStringList& six, QString* message)
{
    try {
        m_dm.CalculGS(six.value(0), six.value(1), six.value(2), six.value(3), six.value(4), six.value(5));
    } catch (const kv::ConvertError& e) {
        if (message)
            *message = e.message();
        return false;
    }
    ++exchangerRatings;
    return true;
}

bool HsgtConfiguration::CalculGSFromDuty(QString* message)
{
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << m_dm.dutyText(i);
    return CalculGS(six, message);
}

bool HsgtConfiguration::CalculGSPreheated(double tHeated, QString* message)
{
    bool ok = true;
    const PathInputs in = pathInputs(ok, message);
    if (!ok)
        return false;
    const DutyValues heated = PreheatedDuty(in.port, in.duty, tHeated, in.patmHPa);
    return CalculGS({m_dm.dutyText(1), kv::floatToStr(heated.tExt), kv::floatToStr(heated.hrExt), m_dm.dutyText(4),
                     m_dm.dutyText(5), m_dm.dutyText(6)},
                    message);
}

void HsgtConfiguration::cachesFollowLanguage()
{
    if (m_cacheLanguage == m_dm.LangueID())
        return;
    m_cacheLanguage = m_dm.LangueID();
    m_sing.clear();
    m_prix.reset();
}

SingRow HsgtConfiguration::singRow(const QString& modele, const QString& sing)
{
    cachesFollowLanguage();
    const QString key = modele + QChar(0x1f) + sing;
    auto it = m_sing.constFind(key);
    if (it != m_sing.constEnd())
        return *it;
    const SingRow row = kv::ReadSingRow(m_dm.QuerySing1(), modele, sing,
                                        [this](const QString& t) { return m_dm.tdm1().CatalogueText(t); });
    m_sing.insert(key, row);
    return row;
}

PathInputs HsgtConfiguration::pathInputs(bool& ok, QString* message)
{
    PathInputs in;
    ok = true;
    in.modeleHR = m_dm.ModeleHR();
    if (!duty(in.duty, message)) {
        ok = false;
        return in;
    }
    in.preheatElectric = preheatElectric;
    if (!FrostLimitFromSetting(m_dm.settings().readString(m_dm.iniDefaultValues(), QStringLiteral("TAntifreeze")),
                               in.frostLimit))
        in.frostLimit = 1.0f;
    if (!PatmFromSetting(m_dm.settings().readString(m_dm.iniInitialValues(), QStringLiteral("Patm"),
                                                    QStringLiteral("1013")),
                         in.patmHPa))
        in.patmHPa = 1013.0;
    in.rows = [this](const QString& m, const QString& s) { return singRow(m, s); };
    if (m_dm.hasExchangerLibrary()) {
        in.port.calculate = [this](const TGS_INPUT& i, TGS_OUTPUT& o) {
            TGS_INPUT copy = i;
            ++exchangerRatings;
            m_dm.callExchanger(copy.data(), o.data());
        };
    }
#if defined(KV_HAVE_GS_KVG)
    in.port.humidityRatio = [](double t, double rh, double p) { return GS_HUMIDITY_RATIO(t, rh, p); };
    in.port.relativeHumidity = [](double t, double x, double p) { return GS_RELATIVE_HUMIDITY(t, x, p); };
#endif
    if (auto hr = m_dm.hrRow(in.modeleHR))
        in.hr = HrRow{hr->debitMin, hr->debitMax, hr->gs, hr->largeur};
    return in;
}

PathTotal HsgtConfiguration::CalculPDCAirNeuf(bool PourLOT6)
{
    bool ok = true;
    QString msg;
    PathInputs in = pathInputs(ok, &msg);
    if (!ok) {
        PathTotal t;
        t.result = {CalcStatus::InvalidOperation, msg, {}, {}};
        m_st.pathsOk = false;
        return t;
    }
    AirPaths paths(std::move(in), m_st.sing, m_st.exchanger);
    PathTotal t = paths.CalculPDCAirNeuf(PourLOT6);
    if (!PourLOT6) {
        m_st.pdcAirNeuf = t.ok() ? t.pdc : 0.0;
        m_st.pathsOk = t.ok();
    }
    return t;
}

PathTotal HsgtConfiguration::CalculPDCAirVicie(bool PourLOT6)
{
    bool ok = true;
    QString msg;
    PathInputs in = pathInputs(ok, &msg);
    if (!ok) {
        PathTotal t;
        t.result = {CalcStatus::InvalidOperation, msg, {}, {}};
        m_st.pathsOk = false;
        return t;
    }
    AirPaths paths(std::move(in), m_st.sing, m_st.exchanger);
    PathTotal t = paths.CalculPDCAirVicie(PourLOT6);
    if (!PourLOT6) {
        m_st.pdcAirVicie = t.ok() ? t.pdc : 0.0;
        m_st.pathsOk = m_st.pathsOk && t.ok();
    }
    return t;
}

const QVector<PrixRow>& HsgtConfiguration::prixRows()
{
    cachesFollowLanguage();
    if (!m_prix)
        m_prix = kv::ReadPrixRows(m_dm.TblPrix1(), [this](const QString& t) { return m_dm.tdm1().CatalogueText(t); });
    return *m_prix;
}

PriceSettings HsgtConfiguration::priceSettings()
{
    PriceSettings s;
    s.devise = m_dm.Devise();
    s.taux = m_dm.Taux();
    s.coeff = m_dm.Coeff();
    s.coeffNet = m_dm.CoeffNet();
    s.markup = m_dm.Markup();
    s.decimales = m_dm.Decimales();
    return s;
}

BarCodeInputs HsgtConfiguration::barCodeInputs(const QString& firstArticleCode)
{
    BarCodeInputs b;
    b.barCodeQCSetting = m_dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("BarCodeQC"), 1);
    b.firstArticleCode = firstArticleCode;
    b.preheatElectric = preheatElectric;
    b.langueDoc = m_dm.InstallManualId();
    b.debitLS = m_dm.DebitLS();
    return b;
}

UnitPrice HsgtConfiguration::Prix(const BarCodeInputs& barCode)
{
    UnitPrice u = hsgt::Prix(prixRows(), m_dm.ModeleHR(), preheatElectric, priceSettings(), barCode);
    m_st.detailGrid = u.grid;
    m_st.PoidsUnite = u.poidsUnite;
    m_st.CodeQC = u.codeQC;
    return u;
}

PriceGrid HsgtConfiguration::PrixBA(const CoilChoices& c, const BaTexts& t)
{
    PriceGrid g = hsgt::PrixBA(prixRows(), m_dm.ModeleHR(), c, priceSettings(), t);
    m_st.coilGrid = g;
    return g;
}

} // namespace hsgt
