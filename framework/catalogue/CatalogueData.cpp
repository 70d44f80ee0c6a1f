/*
 * Answers airflow questions for one product range from its HR rows joined to the shared fan table:
 * the limits of a size, and whether a fan reaching a demanded airflow exists. A single instance
 * hangs on the data module; it has to be attached before it can be looked up. Attaching also hooks
 * the HR table, whose filter is rebuilt from the selection state at each opening, so a selection
 * must be stored before the table opens. The airflow questions share two query objects, and each
 * call rewrites their SQL and parameters. Preset reading and the exchanger run stand beside this
 * and use no query here.
 */
#include "CatalogueData.h"

#include <KvNumber.h>
#include <Src_DM1.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kv {

// Assigning a fresh record puts every member back to its default; kwMAX is copied out first and is
// the one value that survives.
void InitSingul(MySING& s) {
    const float kwMAX = s.kwMAX;
    s = MySING{};
    s.kwMAX = kwMAX;
}

// The position in the list is the result, so "CTbr" gives 3 and "ERtl" gives 10; reordering the
// list changes the index of existing codes. The match is case-sensitive and an unknown code gives
// -1.
int rotarySingIndex(const QString& code) {
    static const char* codes[kRotarySingCount] = {
        "CTtl", "CTbl", "CTtr", "CTbr", "preFILTREpul", "FILTREpul", "FILTREext", "extFILTREpul", "KWout230", "KWout400",
        "ERtl", "ERbl", "ERtr", "ERbr", "MStl", "MSbl", "MStr", "MSbr", "AUtl", "AUbl", "AUtr", "AUbr"};
    for (int i = 0; i < kRotarySingCount; ++i)
        if (code == QLatin1String(codes[i])) return i;
    return -1;
}

CatalogueData::CatalogueData(TDM1& dm, CatalogueProfile profile) : m_dm(dm), m_profile(std::move(profile)) {
    const QString product = dm.profile().databaseName;
    QryDebitMax = std::make_unique<db::Query>(dm.KalvorGroupSession, product);
    QryRECFANdispo = std::make_unique<db::Query>(dm.KalvorGroupSession, product);
    QryDocPDF = std::make_unique<db::Query>(dm.KalvorGroupSession, TDM1::SharedDatabase);
}

// A second call returns the existing instance and ignores its profile argument, so the first
// profile attached stays in force for this data module.
CatalogueData& CatalogueData::attach(TDM1& dm, const CatalogueProfile& profile) {
    if (dm.Catalogue) return *dm.Catalogue;
    dm.Catalogue = std::make_shared<CatalogueData>(dm, profile);
    CatalogueData& c = *dm.Catalogue;
    // The hook holds a plain reference to the instance owned by dm.Catalogue; if that object were
    // replaced, the hook would have to be set again.
    if (dm.TblHR1) dm.TblHR1->beforeOpen = [&c](db::Table& t) { c.TblHR1BeforeOpen(t); };
    // Only the reference languages are offered.
    dm.TblTraductions->setFilter(TDM1::languagesWithTextsFilter(QStringLiteral("(LANGUEID>%1 and LANGUEID<%2)")
                                                                    .arg(profile.firstLanguage - 1)
                                                                    .arg(profile.lastLanguage + 1)));
    // The bounds in the filter text are exclusive, hence the one taken off and the one added:
    // languages 3 to 5 become >2 and <6.
    dm.TblTraductions->setFiltered(true);
    dm.QuerySing1->setParam(QStringLiteral("pgm"), profile.singularityProgram.isEmpty() ? profile.productKey
                                                                                       : profile.singularityProgram);
    // Gives the orientation filter a starting value; setHRSelection stores just the fan type and
    // the flux and leaves this one alone.
    if (profile.hrFilterOrientation) c.S.ORIENTATIONHR = QStringLiteral("L");
    return c;
}

// The message text is the key: a failure with the same text is reported once per instance, even
// when it comes from another query.
void CatalogueData::queryFailed(const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    if (m_shownFailures.contains(text)) return;
    m_shownFailures.insert(text);
    m_dm.reportError(text);
}

CatalogueData& CatalogueData::of(TDM1& dm) {
    if (!dm.Catalogue) throw std::logic_error("the data module has no catalogue part");
    return *dm.Catalogue;
}

// The rotor type is tested first, so a profile with both flags set filters by rotor type and not
// by orientation. The values are read from S at this moment; a later change to S shows only after
// the table is opened again.
void CatalogueData::TblHR1BeforeOpen(db::Table& t) {
    if (m_profile.hrFilterRotorType) {
        t.setFilter(QStringLiteral("(ROTORtype=:rotortypehr) and (FANtype=:fantypehr) and (FLUX=:fluxhr)"));
        t.setFilterParams({{QStringLiteral("rotortypehr"), S.ROTORtypeHR},
                           {QStringLiteral("fantypehr"), S.FANtypeHR},
                           {QStringLiteral("fluxhr"), S.FLUXHR}});
    } else if (m_profile.hrFilterOrientation) {
        t.setFilter(QStringLiteral("(FANtype=:fantypehr) and (FLUX=:fluxhr) and (ORIENTATION=:orientationhr)"));
        t.setFilterParams({{QStringLiteral("fantypehr"), S.FANtypeHR},
                           {QStringLiteral("fluxhr"), S.FLUXHR},
                           {QStringLiteral("orientationhr"), S.ORIENTATIONHR}});
    } else {
        t.setFilter(QStringLiteral("(FANtype=:fantypehr) and (FLUX=:fluxhr)"));
        t.setFilterParams({{QStringLiteral("fantypehr"), S.FANtypeHR}, {QStringLiteral("fluxhr"), S.FLUXHR}});
    }
    t.setFiltered(true);
}

bool CatalogueData::CalculROTOR(const QString& DebitExt, const QString& TExt, const QString& HRExt,
                                const QString& DebitInt, const QString& TInt, const QString& HRInt,
                                const QString& WheelSpeed) {
    // Without a calculator ROTORout keeps its earlier content, so the result must be checked
    // before it is read.
    if (!Rotor) return false;
    return Rotor->calculate({DebitExt, TExt, HRExt, DebitInt, TInt, HRInt, WheelSpeed}, ROTORout);
}

std::wstring StringToPWideChar(const QString& stringVar) {
    std::wstring w = stringVar.toStdWString();
    // Converting back detects text that did not survive. The validity check is needed as well:
    // where wchar_t has 16 bits, a lone surrogate comes back unchanged and would pass the
    // comparison.
    if (QString::fromStdWString(w) != stringVar || stringVar.isValidUtf16() == false)
        throw std::runtime_error("Conversion from string to PWideChar failed!");
    return w;
}

void CatalogueData::setHRSelection(const QString& fanType, const QString& flux) {
    S.FANtypeHR = fanType;
    S.FLUXHR = flux;
}

namespace {
// The product table HR joined with the shared fan table; the shared database is attached
// to the product database's connection under its own name.
QString fanJoin() {
    // The left join keeps HR rows that have no fan; their fan columns are NULL, which MIN and MAX
    // skip and a >= comparison rejects. Callers rely on the aliases t1 and t2.
    return QStringLiteral("FROM HR t1\nLEFT JOIN \"%1\".Fan_ecm t2 ON (t2.codeid=t1.mapping)").arg(TDM1::SharedDatabase);
}
// Returns 0 for no row, NULL, text that is not a number, or a non-finite value. An aggregate over
// no matching rows still yields one row holding NULL, so 0 also means that nothing matched.
float firstNumber(db::Query& q) {
    q.open();
    float v = 0;
    if (!q.eof()) {
        const QVariant x = q.value(q.rows().columns.value(0));
        bool ok = false;
        const double d = x.toDouble(&ok);
        if (!x.isNull() && ok && std::isfinite(d)) v = float(d);
    }
    q.close();
    return v;
}
} // namespace

float CatalogueData::GetDebitModel(const QString& kind, const QString& model) {
    QString select;
    if (kind == QLatin1String("Min")) select = QStringLiteral("SELECT MIN(CAST(t2.graphmin AS FLOAT))");
    else if (kind == QLatin1String("Max")) select = QStringLiteral("SELECT MAX(CAST(t2.graphmax AS FLOAT))");
    else if (kind == QLatin1String("Lim")) select = QStringLiteral("SELECT MAX(CAST(t2.debitlim AS FLOAT))");
    else return 0;
    QryDebitMax->setSql(QStringList{select, fanJoin(), QStringLiteral("WHERE t1.FLUX=:flux AND t1.MODELE=:modele")});
    // The same query object also serves sizeHintAirflow with a fantype parameter, so old
    // parameters are dropped before new ones are set.
    QryDebitMax->params().clear();
    QryDebitMax->setParam(QStringLiteral("flux"), m_profile.supplyFlow);
    QryDebitMax->setParam(QStringLiteral("modele"), model);
    return firstNumber(*QryDebitMax);
}

float CatalogueData::maxGraphMax() {
    QryDebitMax->setSql(QStringList{QStringLiteral("SELECT MAX(CAST(t2.graphmax AS FLOAT))"), fanJoin(),
                                    QStringLiteral("WHERE t1.FLUX=:flux")});
    QryDebitMax->params().clear();
    QryDebitMax->setParam(QStringLiteral("flux"), m_profile.supplyFlow);
    return firstNumber(*QryDebitMax);
}

// Takes the larger of the two flows, since one fan size has to serve both: "800" and " 950 " give
// 950. Empty text or a decimal such as "850.5" does not parse as an integer and counts as 0.
int availabilityAirflow(const QString& supply, const QString& extract) {
    bool ok = false;
    const int a = supply.trimmed().toInt(&ok);
    const int q1 = ok ? a : 0;
    const int b = extract.trimmed().toInt(&ok);
    const int q2 = ok ? b : 0;
    return std::max(q1, q2);
}

CatalogueData::FanAvailability fanAvailability(bool firstReaches, bool otherReaches, const QString& brandIcon) {
    CatalogueData::FanAvailability a;
    a.item0 = firstReaches;
    // For this brand icon, in upper or lower case, the second item is refused whatever airflow its
    // fans reach.
    a.item1 = brandIcon.toUpper() != QLatin1String("ZOLVAK.ICO") && otherReaches;
    return a;
}

CatalogueData::FanAvailability CatalogueData::fanMakersAvailable(const QString& model, const QString& supply,
                                                                 const QString& extract) {
    const int q = availabilityAirflow(supply, extract);
    const bool first = rotaryAvailable(model, q, FirstFanType, {});
    const bool other = rotaryAvailable(model, q, OtherFanTypes, {});
    return fanAvailability(first, other, m_dm.S.BrandIcon);
}

// Unlike the other airflow questions this one does not restrict FLUX. No value is returned when
// nothing matches, so a caller can tell that from a real 0.
std::optional<double> CatalogueData::sizeHintAirflow(const QString& model, bool sameType) {
    auto& q = *QryDebitMax;
    q.setSql(QStringList{QStringLiteral("SELECT MAX(Cast(t2.graphmax as float))"), fanJoin(),
                         QStringLiteral("WHERE t1.MODELE=:modele"),
                         sameType ? QStringLiteral("AND t1.FANtype=:fantype") : QStringLiteral("AND t1.FANtype<>:fantype")});
    q.params().clear();
    q.setParam(QStringLiteral("modele"), model);
    q.setParam(QStringLiteral("fantype"), m_profile.firstFanType);
    std::optional<double> v;
    try {
        q.open();
        if (!q.eof()) {
            const QVariant x = q.value(q.rows().columns.value(0));
            bool ok = false;
            const double d = x.toDouble(&ok);
            if (!x.isNull() && ok && std::isfinite(d)) v = d;
        }
        q.close();
    } catch (const std::exception& e) {
        // The query is shared, so it is closed on failure too before the next caller rewrites it.
        q.close();
        queryFailed(e); // no hint rather than a wrong one
        return std::nullopt;
    }
    return v;
}

// Each optional condition ends in "and", which works because the airflow condition is always added
// last. An airflow equal to graphmax counts as reached.
bool CatalogueData::rotaryAvailable(const QString& model, int airflow, FanCondition fan, const QString& rotor) {
    auto& q = *QryRECFANdispo;
    QStringList lines{QStringLiteral("SELECT t2.graphmax"), fanJoin(),
                      QStringLiteral("WHERE (t1.FLUX=:flux) and (t1.modele=:modele) and ")};
    if (fan == FirstFanType) lines << QStringLiteral("(t1.FANType=:fantype) and ");
    if (fan == OtherFanTypes) lines << QStringLiteral("(t1.FANType<>:fantype) and ");
    if (!rotor.isEmpty()) lines << QStringLiteral("(t1.ROTORType=:rotor) and ");
    lines << QStringLiteral("(cast(t2.graphmax as integer) >= :debit)");
    q.close();
    q.setSql(lines);
    q.params().clear();
    q.setParam(QStringLiteral("flux"), m_profile.supplyFlow);
    q.setParam(QStringLiteral("modele"), model);
    // Parameters are bound under the same tests that added their conditions above; the two must
    // change together.
    if (fan != AnyFanType) q.setParam(QStringLiteral("fantype"), m_profile.firstFanType);
    if (!rotor.isEmpty()) q.setParam(QStringLiteral("rotor"), rotor);
    q.setParam(QStringLiteral("debit"), airflow);
    q.open();
    const bool found = !q.eof();
    q.close();
    return found;
}

bool CatalogueData::firstFanTypeAvailable(const QString& model, int airflow) {
    return fanTypeAvailable(model, airflow, m_profile.firstFanType, false);
}

// Takes the fan type from the caller instead of the profile; others turns the test round, asking
// for a fan of a different type.
bool CatalogueData::fanTypeAvailable(const QString& model, int airflow, const QString& fanType, bool others) {
    auto& q = *QryRECFANdispo;
    q.close();
    q.setSql(QStringList{QStringLiteral("SELECT t2.graphmax"), fanJoin(),
                         QStringLiteral("WHERE (t1.FLUX=:flux) and (t1.modele=:modele) and "),
                         others ? QStringLiteral("(t1.FANType<>:fantype) and ") : QStringLiteral("(t1.FANType=:fantype) and "),
                         QStringLiteral("(cast(t2.graphmax as integer) >= :debit)")});
    q.params().clear();
    q.setParam(QStringLiteral("flux"), m_profile.supplyFlow);
    q.setParam(QStringLiteral("modele"), model);
    q.setParam(QStringLiteral("fantype"), fanType);
    q.setParam(QStringLiteral("debit"), airflow);
    q.open();
    const bool found = !q.eof();
    q.close();
    return found;
}

namespace {
// The preset's text, or nothing when it is missing or empty.
std::optional<QString> presetText(TDM1& dm, const CatalogueProfile& p, const QString& name) {
    // Trimming makes a preset of blanks count as missing, so it gives the default without a
    // message.
    const QString v = dm.GetRegistryHKLMValue(p.customizeKey(), name).trimmed();
    if (v.isEmpty()) return std::nullopt;
    return v;
}
void presetUnreadable(TDM1& dm, const QString& name, const QString& text) {
    dm.showTextMessage(QStringLiteral("txt9660"), {name, text});
}
} // namespace

// A missing preset gives def silently; one that is present but unreadable also gives def, after a
// message with its name and text.
int cataloguePresetInt(TDM1& dm, const CatalogueProfile& p, const QString& name, int def) {
    const auto v = presetText(dm, p, name);
    if (!v) return def;
    int i = 0;
    if (tryStrToInt(*v, i)) return i;
    presetUnreadable(dm, name, *v);
    return def;
}

bool cataloguePresetBool(TDM1& dm, const CatalogueProfile& p, const QString& name, bool def) {
    const auto v = presetText(dm, p, name);
    if (!v) return def;
    bool b = def;
    if (parsePresetBool(*v, b)) return b;
    presetUnreadable(dm, name, *v);
    return def;
}

void CatalogueData::runExchanger(const QString& gsType, const QStringList& texts) {
    if (gsType == QLatin1String("RECUTECH")) CalculRECUTECH();
    else CalculGS();
    // Runs after the calculation, so the callback gets S.RecutechOutput as it stands by then;
    // without a callback the calculation still takes place.
    if (exchanger) exchanger(gsType, texts, S.RecutechOutput);
}

} // namespace kv
