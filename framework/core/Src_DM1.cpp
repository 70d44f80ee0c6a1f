#include "Src_DM1.h"

#include "CatalogueText.h"

#include <QRegularExpression>

#include <KvNumber.h>
#include <KvPictureTexts.h>
#include <KvQtTranslations.h>
#include <KvSys.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

namespace kv {

using db::DbError;
using db::Query;
using db::Table;

namespace {
const QString kUser = QStringLiteral("Commun\\User");
const QString kCommun = QStringLiteral("Kalvor Group\\Commun");

QString stripTrailing(QString s) {
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    return s;
}

QString programFolderOf(const StartEnvironment& env) {
    QString f = env.programFolder.isEmpty() ? Folders::programFolder() : env.programFolder;
    if (!f.endsWith(u'/')) f += u'/';
    return f;
}
} // namespace

TDM1::TDM1(ProgramProfile profile, StartEnvironment env, QObject* parent)
    : QObject(parent), KalvorGroupSession(KalvorGroupEngine), m_profile(std::move(profile)),
      m_programFolder(programFolderOf(env)), m_settings(m_programFolder) {
    m_commonAppData = stripTrailing(env.commonAppData.isEmpty() ? Folders::commonAppData() : env.commonAppData);
    m_settings.setDamagedReporter([this](const QString& file) { showTextMessage(QStringLiteral("txt9001"), {file}); });
    // A settings folder that takes no file (read only, full): said once, the program goes on
    // with the values in memory.
    m_settings.setWriteFailedReporter([this](const QString& folder, const QString&) {
        showTextMessage(QStringLiteral("txt9430"), {QDir::toNativeSeparators(folder)});
    });

    KalvorGroupEngine.beforeStart = [this](db::Engine& e) { KalvorGroupEngineBeforeStart(e); };
    KalvorGroupEngine.onDamaged = [this](const db::DbDamaged& d) { reportDamagedDatabase(d); };
    auto& s = KalvorGroupSession;
    const QString shared = SharedDatabase;
    const QString product = m_profile.databaseName;
    auto table = [&](const QString& db, const QString& name, const QString& index) {
        auto t = std::make_unique<Table>(s, db, name, this);
        if (!index.isEmpty()) t->setIndexName(index);
        return t;
    };
    const QString pcFilter = QStringLiteral("(%1 is not null) and (%1<>'')").arg(m_profile.productColumn);

    TblLANGUE1 = table(shared, QStringLiteral("languages00"), QStringLiteral("NOTXT"));
    TblLANGUE1b = table(shared, QStringLiteral("languages01"), QStringLiteral("NOTXT"));
    TblDescription1 = table(shared, QStringLiteral("description00"), QStringLiteral("MODEL"));
    TblDescription1b = table(shared, QStringLiteral("description01"), QStringLiteral("MODEL"));
    TblPAYEMENT1 = table(shared, QStringLiteral("payement00"), QStringLiteral("ID"));
    TblPAYEMENT1b = table(shared, QStringLiteral("payement01"), QStringLiteral("ID"));
    TblLIVRAISON1 = table(shared, QStringLiteral("livraison00"), QStringLiteral("ID"));
    TblLIVRAISON1b = table(shared, QStringLiteral("livraison01"), QStringLiteral("ID"));
    TblListeOPTIONS1 = table(shared, QStringLiteral("listeoptions00"), QStringLiteral("CODE"));
    TblLISTEOPTIONS1b = table(shared, QStringLiteral("listeoptions01"), QStringLiteral("NUM"));
    TblABSORPTION1 = table(shared, QStringLiteral("absorption00"), QStringLiteral("NUM"));
    TblABSORPTION1b = table(shared, QStringLiteral("absorption01"), QStringLiteral("NUM"));
    TblTraductions = table(shared, QStringLiteral("Traductions"), QStringLiteral("LANGUE"));
    TblDEVISE1 = table(shared, QStringLiteral("devise"), QStringLiteral("DEVISE"));
    TblFAN_ECM1 = table(shared, QStringLiteral("Fan_ecm"), QStringLiteral("CODEID"));
    TblCOURBESNR1 = table(shared, QStringLiteral("CourbesNR"), QStringLiteral("NR"));
    TblAD1 = table(shared, QStringLiteral("AD"), QString());
    TblNSTATRPMZEK1 = table(shared, QStringLiteral("NstatRPMZEK"), QStringLiteral("MOTEUR"));
    TblWABSCOSPHI1 = table(shared, QStringLiteral("WabsCosPhi"), QString());
    TblROOMCONFIG1 = table(shared, QStringLiteral("RoomConfig"), QStringLiteral("DIRECT"));
    TblBATTERIE1 = table(shared, QStringLiteral("batterie"), QStringLiteral("BA_TYPE"));

    if (!m_profile.productColumn.isEmpty())
        for (Table* m : {TblLANGUE1.get(), TblDescription1.get(), TblListeOPTIONS1.get()}) {
            m->setFilter(pcFilter);
            m->setFiltered(true);
        }
    TblTraductions->setFilter(languagesWithTextsFilter());
    TblTraductions->setFiltered(true);

    struct Family { Table* m; Table* d; const char* key; };
    for (auto f : {Family{TblLANGUE1.get(), TblLANGUE1b.get(), "NOTXT"}, Family{TblDescription1.get(), TblDescription1b.get(), "MODEL"},
                   Family{TblPAYEMENT1.get(), TblPAYEMENT1b.get(), "ID"}, Family{TblLIVRAISON1.get(), TblLIVRAISON1b.get(), "ID"},
                   Family{TblListeOPTIONS1.get(), TblLISTEOPTIONS1b.get(), "NUM"},
                   Family{TblABSORPTION1.get(), TblABSORPTION1b.get(), "NUM"}}) {
        f.d->setMasterSource(f.m, QString::fromLatin1(f.key), QString::fromLatin1(f.key));
        f.m->addCalcField(QStringLiteral("LANGUE"));
    }
    TblListeOPTIONS1->addCalcField(QStringLiteral("URL"));
    TblLANGUE1->onCalcFields = [this](Table& t) { TblLANGUE1CalcFields(t); };
    TblDescription1->onCalcFields = [this](Table& t) { TblDescription1CalcFields(t); };
    TblListeOPTIONS1->onCalcFields = [this](Table& t) { TblListeOPTIONS1CalcFields(t); };
    TblPAYEMENT1->onCalcFields = [this](Table& t) { TblPAYEMENT1CalcFields(t); };
    TblLIVRAISON1->onCalcFields = [this](Table& t) { TblLIVRAISON1CalcFields(t); };
    TblABSORPTION1->onCalcFields = [this](Table& t) { TblABSORPTION1CalcFields(t); };

    if (!product.isEmpty()) {
        TblHR1 = table(product, QStringLiteral("HR"), QStringLiteral("MODELE"));
        TblDessin1 = table(product, QStringLiteral("dessins"), QStringLiteral("NODESSIN"));
        TblPrix1 = table(product, QStringLiteral("prix"), QStringLiteral("NODESSIN"));
        TblOPTIONS1 = table(product, QStringLiteral("options"), QString());
        TblOPTIONS2 = table(product, QStringLiteral("options"), QString());
        TblAlimKW1 = table(product, QStringLiteral("AlimKW"), QString());
        TblOPTIONS1->beforePost = [this](Table& t) { TblOPTIONS1BeforePost(t); };
        QryEmptyOptions1 = std::make_unique<Query>(s, product);
        QryEmptyOptions1->setSql(QStringLiteral("DELETE FROM OPTIONS"));
        QryCertif1 = std::make_unique<Query>(s, product);
    }
    QryConfiguration = std::make_unique<Query>(s, QStringLiteral("Configuration"));
    QuerySing1 = std::make_unique<Query>(s, shared);
    QuerySing1->setSql(QStringList{QStringLiteral("select *"), QStringLiteral("from singularites"),
                                   QStringLiteral("where (PGM=:pgm) and (groupe=:modele) and (sing=:obstacle)")});
    QuerySing1->setParam(QStringLiteral("pgm"), m_profile.programName);
    QryLangueMI = std::make_unique<Query>(s, shared);
}

TDM1::~TDM1() { clearPictureTextSource(this); }

bool TDM1::repeatsDamage(const QString& text) const {
    for (const QString& d : m_damageTexts)
        if (!d.isEmpty() && text.contains(d)) return true;
    return false;
}

void TDM1::showMessage(const QString& text) {
    if (repeatsDamage(text)) return;
    if (onMessage) onMessage(text);
    else pendingMessages << text;
}

void TDM1::showMessage(const QString& text, const QString& details) {
    if (onDetailedMessage) onDetailedMessage(text, details);
    else if (onMessage) onMessage(text);
    else pendingMessages << text;
}

namespace {
// The program's own messages in language 1, for when the texts cannot be read at all.
QString builtInText(const QString& key) {
    static const std::map<QString, QString> texts{
        {QStringLiteral("txt9000"), QStringLiteral("The setting %1 (\"%2\") is not a number. The default value %3 is used.")},
        {QStringLiteral("txt9001"), QStringLiteral("The settings file %1 is damaged. It is kept as %1.damaged and the default settings are used.")},
        {QStringLiteral("txt9003"), QStringLiteral("The picture %1 cannot be loaded.")},
        {QStringLiteral("txt9004"), QStringLiteral("The program data cannot be opened: %1")},
        {QStringLiteral("txt9430"), QStringLiteral("Your settings cannot be saved in the folder %1. The program goes on with what you set now, which is lost when it ends.")},
        {QStringLiteral("txt9434"), QStringLiteral("The database %1 is damaged and cannot be read (file %2). Nothing that depends on it is shown or printed. Reinstall the program or restore the file.")},
    };
    auto it = texts.find(key);
    return it == texts.end() ? key : it->second;
}

QString withArgs(QString text, const QStringList& args) {
    for (int i = 0; i < args.size(); ++i) text.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    return text;
}
} // namespace

void TDM1::showTextMessage(const QString& key, const QStringList& args) {
    if (!m_textsReady) {
        m_deferred.emplace_back(key, args);
        return;
    }
    auto t = findText(key);
    showMessage(withArgs(t && !t->isEmpty() ? *t : builtInText(key), args));
}

void TDM1::reportDamagedDatabase(const db::DbDamaged& d) {
    m_damageTexts << d.message();
    if (m_sayingDamage) return;
    if (!m_damagedDatabases.insert(d.database().toUpper()).second) {
        emit damageMet();
        return;
    }
    // The texts live in a database too: when it is the damaged one, the built-in text.
    m_sayingDamage = true;
    std::optional<QString> t;
    try {
        if (m_textsReady) t = findText(QStringLiteral("txt9434"));
    } catch (const std::exception&) {
    }
    m_sayingDamage = false;
    const QString text = withArgs(t && !t->isEmpty() ? *t : builtInText(QStringLiteral("txt9434")),
                                  {d.database(), QDir::toNativeSeparators(d.file())});
    showMessage(text, d.message());
    emit damageMet();
}

void TDM1::flushDeferred(bool textsReachable) {
    m_textsReady = textsReachable;
    auto pending = std::move(m_deferred);
    m_deferred.clear();
    for (auto& [key, args] : pending) {
        if (textsReachable) showTextMessage(key, args);
        else showMessage(withArgs(builtInText(key), args));
    }
}

// ---------------------------------------------------------------------------
// Folders

QString TDM1::KalvorFolder(const QString& folder) {
    // The parent folder with its trailing separator; the root (or a folder one level
    // below it, whose parent is the root) gives the folder itself.
    if (folder.size() < 2) return folder;
    const QString body = folder.left(folder.size() - 1);
    const int slash = body.lastIndexOf(u'/');
    if (slash < 0) return folder;
    const QString parent = body.left(slash + 1);
    return parent.size() >= 2 ? parent : folder;
}

bool TDM1::developmentLayout() const {
    return m_programFolder.toUpper().contains(DevelopmentMarker.toUpper());
}

QString TDM1::commonDataFolder() const {
    if (developmentLayout()) return KalvorFolder(m_programFolder) + QStringLiteral("Common Files");
    if (S.BrandIcon.toUpper() == QLatin1String("BRAMSEL.ICO"))
        return m_commonAppData + QStringLiteral("/Bramsel Group/Common Files");
    return m_commonAppData + u'/' + GroupName + QStringLiteral("/Common Files");
}

QString TDM1::productDataFolder() const {
    if (developmentLayout()) return m_programFolder + QStringLiteral("Datas");
    if (S.BrandIcon.toUpper() == QLatin1String("BRAMSEL.ICO"))
        return m_commonAppData + QStringLiteral("/Bramsel Group/") + m_profile.applicationTitle() + QStringLiteral("/Datas");
    return m_commonAppData + u'/' + GroupName + u'/' + m_profile.applicationTitle() + QStringLiteral("/Datas");
}

void TDM1::KalvorGroupEngineBeforeStart(db::Engine& engine) {
    engine.setConfigFolder(QString());
    engine.setConfigFolder(commonDataFolder());
    engine.setTempFolder(QDir::tempPath());
}

// ---------------------------------------------------------------------------
// Settings

QString TDM1::GetRegistryHKLMValue(const QString& keyName, const QString& valueName) {
    return m_settings.machineValue(keyName, valueName);
}

bool parsePresetBool(const QString& text, bool& value) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    int n = 0;
    if (tryStrToInt(t, n)) {
        value = n != 0;
        return true;
    }
    return false;
}

bool TDM1::customizePreset(const QString& valueName, bool def, QString* unreadable) {
    if (unreadable) unreadable->clear();
    const QString text = GetRegistryHKLMValue(GroupName + u'\\' + m_profile.title + QStringLiteral("\\Customize"), valueName);
    bool v = def;
    if (parsePresetBool(text, v)) return v;
    if (unreadable && !text.trimmed().isEmpty()) *unreadable = text;
    return def;
}

QString TDM1::presetNotBooleanMessage(const QString& valueName, const QString& text) {
    const QString key = GroupName + u'\\' + m_profile.title + QStringLiteral("\\Customize");
    return withArgs(Text(QStringLiteral("txt9432")),
                    {valueName, text, QDir::toNativeSeparators(m_settings.machineFileOf(key, valueName))});
}

void TDM1::MAJRegistry() {
    S.BrandIcon = GetRegistryHKLMValue(kCommun, QStringLiteral("IconName"));
    if (S.BrandIcon.toUpper() != QLatin1String("KALVOR.ICO")) {
        // The brand's icon; any failure keeps the program's own icon.
        const QString icon = GetRegistryHKLMValue(kCommun, QStringLiteral("IconName"));
        if (!icon.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QIcon ic(QDir::current().absoluteFilePath(icon));
            if (!ic.isNull() && !ic.availableSizes().isEmpty()) QGuiApplication::setWindowIcon(ic);
        }
    }
    SettingsStore::Batch batch(m_settings);
    auto fill = [this](const QString& section, const QString& name, const QString& def) {
        if (m_settings.readString(section, name, QString()).isEmpty()) m_settings.writeString(section, name, def);
    };
    if (m_profile.languageSettingOnly) {
        fill(kUser, QStringLiteral("Languageid"), QStringLiteral("1"));
        return;
    }
    const QString path = QStringLiteral("Commun\\Path");
    for (const char* n : {"LogoPathPrint", "LogoPathIntro", "LogoPathAbout"}) fill(path, QString::fromLatin1(n), QString());
    fill(kUser, QStringLiteral("Languageid"), QStringLiteral("1"));
    fill(kUser, QStringLiteral("UserName"), QString());
    const QStringList address{QStringLiteral("Adresse1"), QStringLiteral("Adresse2"), QStringLiteral("Adresse3"),
                              QStringLiteral("Adresse4"), QStringLiteral("Tel"), QStringLiteral("Fax"),
                              QStringLiteral("Email"), QStringLiteral("Web")};
    QStringList machine;
    for (const QString& a : address) machine << GetRegistryHKLMValue(kCommun, a);
    for (int i = 0; i < address.size(); ++i) fill(kUser, address[i], machine[i]);
    if (S.BrandIcon.toUpper() == QLatin1String("TRUVE.ICO"))
        for (int i = 0; i < address.size(); ++i)
            if (address[i] != QLatin1String("Email")) m_settings.writeString(kUser, address[i], machine[i]);
    const std::pair<const char*, const char*> user[] = {
        {"Devise", "EUR"}, {"Taux", "1"}, {"Coeff", "1"}, {"CoeffNet", "1"}, {"Decimales", "2"}, {"AccesBMG", "A"},
        {"BarCodeQC", "1"}, {"MarkupKalvorGroup", "1"}, {"DebitL/S", "0"}};
    for (auto [n, d] : user) fill(kUser, QString::fromLatin1(n), QString::fromLatin1(d));
    const QString last = QStringLiteral("Commun\\LastOffre");
    for (const char* n : {"Prix", "Societe", "NomContact", "PrenomContact", "SexeContact", "FaxContact", "TelContact",
                          "Concerne", "References", "Localite", "Remise", "Quantite", "Paiement", "Delai",
                          "Commentaire1", "Commentaire2", "Validite"})
        fill(last, QString::fromLatin1(n), QString());
    fill(last, QStringLiteral("ShowPrixAvecDetail"), QStringLiteral("1"));
    fill(last, QStringLiteral("ShowPrixBrut"), QStringLiteral("1"));
    const QString dealer = QStringLiteral("Commun\\Dealer");
    fill(dealer, QStringLiteral("Showdealer"), QStringLiteral("no"));
    for (int i = 1; i <= 8; ++i) fill(dealer, QStringLiteral("Dealer%1").arg(i), QString());
    for (const SettingsDefaults& sec : m_profile.settingsDefaults)
        for (const auto& [n, d] : sec.values) fill(sec.section, n, d);
}

double TDM1::readSettingFloat(const QString& section, const QString& name, const QString& def) {
    const QString text = m_settings.readString(section, name, def);
    double v = 0;
    if (tryStrToFloat(text, v) && std::isfinite(v) && std::abs(v) <= 3.4e38) return v; // the settings' range
    reportBadSetting(section, name, text, def);
    return strToFloatDef(def, 0);
}

int TDM1::readSettingInt(const QString& section, const QString& name, const QString& def) {
    const QString text = m_settings.readString(section, name, def);
    int v = 0;
    if (tryStrToInt(text, v)) return v;
    reportBadSetting(section, name, text, def);
    return strToIntDef(def, 0);
}

void TDM1::reportBadSetting(const QString& section, const QString& name, const QString& text, const QString& def) {
    const QString key = normaliseSection(section).toUpper() + u'\\' + name.toUpper() + u'=' + text;
    if (!m_reportedSettings.insert(key).second) return;
    showTextMessage(QStringLiteral("txt9000"), {section + u'\\' + name, text, def});
}

void TDM1::readUserPriceSettings() {
    // The language first, so that a message about another value comes in the user's language.
    setLangueID(m_settings.readInteger(kUser, QStringLiteral("Languageid"), 1));
    S.Devise = m_settings.readString(kUser, QStringLiteral("devise"), QStringLiteral("EUR"));
    S.Taux = readSettingFloat(kUser, QStringLiteral("taux"), QStringLiteral("1"));
    S.Coeff = readSettingFloat(kUser, QStringLiteral("coeff"), QStringLiteral("1"));
    if (m_profile.readsCoeffNet) S.CoeffNet = readSettingFloat(kUser, QStringLiteral("coeffNet"), QStringLiteral("1"));
    S.Markup = readSettingFloat(kUser, QStringLiteral("MarkupKalvorGroup"), QStringLiteral("1"));
    S.Decimales = readSettingInt(kUser, QStringLiteral("decimales"), QStringLiteral("2"));
}

// ---------------------------------------------------------------------------
// Start

void TDM1::registerDatabase(const QString& name, const QString& folder) {
    QryConfiguration->setDatabase(QStringLiteral("Configuration"));
    QryConfiguration->setSql(QStringLiteral("SELECT * FROM DATABASES WHERE NAME=:name"));
    QryConfiguration->setParam(QStringLiteral("name"), name);
    QryConfiguration->open();
    const QString stored = QryConfiguration->eof() ? QString() : QryConfiguration->asString(QStringLiteral("PATH"));
    QryConfiguration->close();
    Query stmt(KalvorGroupSession, QStringLiteral("Configuration"));
    stmt.setParam(QStringLiteral("path"), folder);
    if (stored.isEmpty()) {
        stmt.setSql(QStringLiteral("CREATE DATABASE \"%1\" PATH :path").arg(name));
        stmt.execSql();
    }
    // Folders compare exactly: the file system tells letter cases apart.
    if (stored != folder) {
        stmt.setSql(QStringLiteral("ALTER DATABASE \"%1\" PATH :path").arg(name));
        stmt.execSql();
    }
}

void TDM1::DataModuleCreate() {
    m_createdOk = false;
    try {
        // 1. The number format is fixed (KvNumber), whatever the locale.
        MAJRegistry();
        KalvorGroupEngine.setActive(false);
        // A database file that is not there is never started empty: the program cannot
        // work without its data.
        auto requireFile = [](const QString& folder, const QString& name) {
            const QString file = db::Engine::databaseFile(folder, name);
            if (!QFileInfo::exists(file)) throw db::DbError(QStringLiteral("The database file %1 does not exist").arg(file));
        };
        requireFile(commonDataFolder(), SharedDatabase);
        registerDatabase(SharedDatabase, commonDataFolder());
        KalvorGroupEngine.setActive(true);
        KalvorGroupSession.connect();
        TblLANGUE1->open();
        flushDeferred(true);
        if (m_profile.languageSettingOnly) setLangueID(m_settings.readInteger(kUser, QStringLiteral("Languageid"), 1));
        else readUserPriceSettings();
        // The program's own database once the texts can be read, so that a failure is
        // told in the user's language; opening it checks that it is one of this engine.
        if (!m_profile.databaseName.isEmpty()) {
            requireFile(productDataFolder(), m_profile.databaseName);
            registerDatabase(m_profile.databaseName, productDataFolder());
            KalvorGroupSession.select(m_profile.databaseName, QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master"));
        }
        TblTraductions->open();
        TblTraductions->setIndexName(QStringLiteral("LANGUEID"));
        // Until the user picks one, the documentation language is the manual of the program's language.
        if (TblTraductions->findKey({S.LangueID}) && S.InstallManualId == 0)
            S.InstallManualId = TblTraductions->value(QStringLiteral("INSTALLMANUALID")).toInt();
        TblLANGUE1->open();
        m_createdOk = true;
        // The words of the pictures in the user's language of the moment.
        setPictureTextSource(this, [this](const QString& key) { return findText(key).value_or(QString()); });
    } catch (const std::exception& e) {
        auto t = TblLANGUE1->active() ? findText(QStringLiteral("txt9004")) : std::nullopt;
        reportError(withArgs(t && !t->isEmpty() ? *t : builtInText(QStringLiteral("txt9004")), {QString::fromUtf8(e.what())}));
    }
    if (!m_deferred.empty()) flushDeferred(TblLANGUE1->active());
}

// ---------------------------------------------------------------------------
// Texts

QString TDM1::languagesWithTextsFilter(const QString& also) {
    const QString tables = QStringLiteral(
        "EXISTS (SELECT 1 FROM sqlite_master WHERE type='table' AND name = ('languages' || "
        "CASE WHEN LANGUEID BETWEEN 0 AND 9 THEN '0' ELSE '' END || LANGUEID) COLLATE NOCASE)");
    return also.isEmpty() ? tables : u'(' + also + QStringLiteral(") and ") + tables;
}

QString TDM1::C00(int nr) {
    if (nr >= 0 && nr <= 9) return u'0' + QString::number(nr);
    return QString::number(nr);
}

void TDM1::setLangueID(int id) {
    S.LangueID = id;
    ensureLanguage();
    useQtTranslations(languageLocale(id));
}

// The locale of a language of the text tables: the four reference languages by their ids, an
// added language by its name in Traductions (its own name or its English one); English when
// the name says nothing.
QLocale TDM1::languageLocale(int id) {
    switch (id) {
    case 1: return QLocale(QLocale::English);
    case 2: return QLocale(QLocale::French);
    case 3: return QLocale(QLocale::Dutch);
    case 4: return QLocale(QLocale::German);
    default: break;
    }
    if (auto it = m_languageLocales.find(id); it != m_languageLocales.end()) return it->second;
    QLocale found(QLocale::English);
    try {
        if (KalvorGroupSession.connected()) {
            const db::Rows r = KalvorGroupSession.select(SharedDatabase, QStringLiteral("SELECT LANGUE FROM Traductions WHERE LANGUEID=:id"),
                                                         {{QStringLiteral("id"), id}});
            const QString name = r.rows.empty() ? QString() : r.value(0, QStringLiteral("LANGUE")).toString().trimmed();
            for (int l = QLocale::AnyLanguage + 1; !name.isEmpty() && l <= QLocale::LastLanguage; ++l) {
                const QLocale loc(static_cast<QLocale::Language>(l));
                if (loc.language() != static_cast<QLocale::Language>(l)) continue;
                if (name.compare(loc.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
                    name.compare(QLocale::languageToString(loc.language()), Qt::CaseInsensitive) == 0) {
                    found = loc;
                    break;
                }
            }
        }
    } catch (const std::exception&) {
    }
    m_languageLocales[id] = found;
    return found;
}

void TDM1::ensureLanguage() {
    if (m_calcLangue == S.LangueID) return;
    m_calcLangue = S.LangueID;
    useQtTranslations(languageLocale(S.LangueID));
    for (Table* m : {TblLANGUE1.get(), TblDescription1.get(), TblListeOPTIONS1.get(), TblPAYEMENT1.get(),
                     TblLIVRAISON1.get(), TblABSORPTION1.get()})
        m->invalidateCalcFields();
}

void TDM1::familyCalc(Table& master, Table& detail, const QString& base, const QStringList& fields) {
    auto read = [&](const QString& suffix) {
        detail.close();
        detail.setTableName(base + suffix);
        detail.open();
        QVariantList out;
        for (const QString& f : fields) out << (detail.isEmpty() ? QVariant() : detail.value(f));
        detail.close();
        return out;
    };
    QVariantList values;
    try {
        values = read(C00(S.LangueID));
        if (values.value(0).toString().isEmpty()) values = read(QStringLiteral("01"));
    } catch (const std::exception&) {
        try {
            values = read(QStringLiteral("01"));
        } catch (const std::exception&) {
            values = QVariantList(fields.size());
        }
    }
    for (int i = 0; i < fields.size(); ++i) master.setCalcValue(fields[i], values.value(i).toString());
}

void TDM1::TblLANGUE1CalcFields(Table& t) { familyCalc(t, *TblLANGUE1b, QStringLiteral("languages"), {QStringLiteral("LANGUE")}); }
void TDM1::TblDescription1CalcFields(Table& t) { familyCalc(t, *TblDescription1b, QStringLiteral("description"), {QStringLiteral("LANGUE")}); }
void TDM1::TblListeOPTIONS1CalcFields(Table& t) {
    familyCalc(t, *TblLISTEOPTIONS1b, QStringLiteral("listeoptions"), {QStringLiteral("LANGUE"), QStringLiteral("URL")});
}
void TDM1::TblPAYEMENT1CalcFields(Table& t) { familyCalc(t, *TblPAYEMENT1b, QStringLiteral("payement"), {QStringLiteral("LANGUE")}); }
void TDM1::TblLIVRAISON1CalcFields(Table& t) { familyCalc(t, *TblLIVRAISON1b, QStringLiteral("livraison"), {QStringLiteral("LANGUE")}); }
void TDM1::TblABSORPTION1CalcFields(Table& t) { familyCalc(t, *TblABSORPTION1b, QStringLiteral("absorption"), {QStringLiteral("LANGUE")}); }

void TDM1::TblOPTIONS1BeforePost(Table& t) {
    if (t.asString(QStringLiteral("QTY")).isEmpty()) t.setValue(QStringLiteral("BASE"), false);
    else if (!t.asString(QStringLiteral("NET")).isEmpty()) t.setValue(QStringLiteral("BASE"), false);
}

std::optional<QString> TDM1::findText(const QString& key) {
    try {
        if (!TblLANGUE1->active()) TblLANGUE1->open();
        ensureLanguage();
        TblLANGUE1->setIndexName(QStringLiteral("NOTXT"));
        if (!TblLANGUE1->findKey({key})) return std::nullopt;
        return TblLANGUE1->asString(QStringLiteral("LANGUE"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString TDM1::Text(const QString& key) {
    auto t = findText(key);
    return t ? *t : key;
}

QString TDM1::CatalogueText(const QString& stored) {
    return kv::CatalogueText(stored, [this](const QString& key) { return findText(key); });
}

void TDM1::Caption(QString& caption, const QString& key) {
    if (auto t = findText(key)) caption = *t;
}

namespace {
// The program's own text of a key, its built-in English text when the texts lack it.
QString ownText(TDM1& dm, const QString& key, const char* english) {
    auto t = dm.findText(key);
    return t && !t->isEmpty() ? *t : QString::fromUtf8(english);
}
// A typed text as a message quotes it: on one line, at most 40 characters.
QString quoted(const QString& typed) {
    QString t = typed.simplified();
    return t.size() > 40 ? t.left(39) + QChar(0x2026) : t;
}
} // namespace

QString TDM1::numberRefusal(const NumberRule& rule, const QString& typed) {
    const bool whole = rule.decimals == 0;
    if (numberTextOf(typed).isEmpty() && !rule.emptyAllowed)
        return withArgs(whole ? ownText(*this, QStringLiteral("txt9065"), "This field cannot stay empty: please type a whole number from %1 to %2.")
                              : ownText(*this, QStringLiteral("txt9064"), "This field cannot stay empty: please type a number from %1 to %2."),
                        {ruleMinText(rule), ruleMaxText(rule)});
    // One pass over the text, so that a typed "%2" stays as typed.
    QString text;
    if (rule.emptyAllowed)
        text = whole ? ownText(*this, QStringLiteral("txt9063"), "\"%1\" is not accepted here: please type a whole number from %2 to %3, or leave the field empty.")
                     : ownText(*this, QStringLiteral("txt9062"), "\"%1\" is not accepted here: please type a number from %2 to %3, or leave the field empty.");
    else
        text = whole ? ownText(*this, QStringLiteral("txt9061"), "\"%1\" is not accepted here: please type a whole number from %2 to %3.")
                     : ownText(*this, QStringLiteral("txt9060"), "\"%1\" is not accepted here: please type a number from %2 to %3.");
    return text.arg(quoted(typed), ruleMinText(rule), ruleMaxText(rule));
}

QString TDM1::storedValueRefusal(const NumberRule& rule, const QString& field, const QString& stored) {
    return ownText(*this, QStringLiteral("txt9066"),
                   "%1: the stored value \"%2\" is not a number from %3 to %4. It is kept until you type another; please correct it.")
        .arg(field, quoted(stored), ruleMinText(rule), ruleMaxText(rule));
}

QString TDM1::translatePlatformMessages(const QString& text) {
    if (!text.contains(QLatin1String(" is not a valid "))) return text;
    static const std::pair<const char*, const char*> kinds[] = {
        {"floating point", "txt9068"}, {"integer", "txt9069"}, {"boolean", "txt9070"}};
    QString out = text;
    for (const auto& [kind, key] : kinds) {
        const QRegularExpression re(QStringLiteral("(['\"])(.*?)\\1 is not a valid %1 value").arg(QString::fromLatin1(kind)));
        auto t = findText(QString::fromLatin1(key));
        if (!t || t->isEmpty()) continue;
        QString result;
        qsizetype at = 0;
        for (auto it = re.globalMatch(out); it.hasNext();) {
            const auto m = it.next();
            result += out.mid(at, m.capturedStart() - at) + QString(*t).replace(QStringLiteral("%1"), m.captured(2));
            at = m.capturedEnd();
        }
        out = result + out.mid(at);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Services

QString TDM1::ApplicationVersion(const QString& LongOrShort) {
    const QString v = Version::programVersion();
    if (v.isEmpty()) throw SysError(QStringLiteral("Les informations de version de sont pas inclues"));
    const QStringList p = v.split(u'.');
    auto part = [&](int i) { return QString::number(p.value(i).toInt()); };
    QString out = part(0) + u'.' + part(1);
    if (LongOrShort == QLatin1String("Long")) out += u'.' + part(2) + u'.' + part(3);
    return out;
}

QDateTime TDM1::GetApplicationDateTime(const QString& WitchDate, const QString& FileName) {
    FileTimeKind kind = FileTimeKind::Modified;
    if (WitchDate == QLatin1String("Created")) kind = FileTimeKind::Created;
    else if (WitchDate == QLatin1String("Accessed")) kind = FileTimeKind::Accessed;
    return fileTime(FileName, kind);
}

double TDM1::toDateTimeValue(const QDateTime& dt) {
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), dt.timeSpec());
    const qint64 ms = epoch.msecsTo(QDateTime(dt.date(), dt.time(), dt.timeSpec()));
    return double(ms) / 86400000.0;
}

bool TDM1::PDF_CSV_AreNotInUse(const QString& FileName, bool CSV) {
    if (isFileInUse(FileName)) return false;
    QFileInfo fi(FileName);
    const QString stem = fi.suffix().isEmpty() ? FileName : FileName.left(FileName.size() - fi.suffix().size() - 1);
    if (CSV) {
        if (isFileInUse(stem + QStringLiteral("_IdBase.csv"))) return false;
        if (isFileInUse(stem + QStringLiteral("_IdOption.csv"))) return false;
    }
    if (m_profile.datasheetCompanion && isFileInUse(stem + QStringLiteral("_Datasheet.pdf"))) return false;
    return true;
}

QString TDM1::IdM3forCSV(const QString& idcode) {
    static const QDateTime switchDate(QDate(2023, 5, 25), QTime(0, 0));
    const QDateTime now = Clock::now();
    if (now < QDateTime(switchDate.date(), switchDate.time(), now.timeSpec())) return QStringLiteral("C_") + idcode;
    // The article groups whose CSV code carries the group prefix.
    static const QStringList csvGroupArticles{QStringLiteral("010002"), QStringLiteral("010003"), QStringLiteral("010004"),
                                              QStringLiteral("010007"), QStringLiteral("010009"), QStringLiteral("020009"),
                                              QStringLiteral("020016"), QStringLiteral("020055")};
    return csvGroupArticles.contains(idcode) ? u'G' + idcode : idcode;
}

QString TDM1::TextSoundTestRoom() {
    const QString sec = m_profile.title + QStringLiteral("\\SoundTestRoom");
    const QString last = m_settings.readString(sec, QStringLiteral("LAST"), QString());
    QString key;
    if (last == QLatin1String("1")) key = QStringLiteral("txt0052");
    else if (last == QLatin1String("2")) key = QStringLiteral("txt0053");
    else if (last == QLatin1String("3")) key = QStringLiteral("txt0054");
    QString text;
    if (!key.isEmpty()) text = findText(key).value_or(QString());
    return text + QStringLiteral(" (d=") + m_settings.readString(sec, QStringLiteral("L"), QString()) + QStringLiteral("m)");
}

QString TDM1::pictureFile(const QString& path) {
    QFileInfo fi(path);
    const QString ext = fi.suffix().toLower();
    if (ext == QLatin1String("wmf") || ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext.isEmpty()) {
        const QString stem = fi.suffix().isEmpty() ? path : path.left(path.size() - fi.suffix().size() - 1);
        for (const char* e : {".svg", ".png"}) {
            const QString cand = stem + QString::fromLatin1(e);
            if (QFileInfo::exists(cand)) return cand;
        }
    }
    return path;
}

QString TDM1::TextSoundTestRoomInSentence() {
    const QString text = TextSoundTestRoom();
    return S.LangueID == 4 ? text : text.toLower();
}

void TDM1::DSROOMCONFIG1DataChange() {
    if (!testRoomForm || !TblROOMCONFIG1->active()) return;
    try {
        const QString file = pictureFile(m_programFolder + QStringLiteral("Drawings/") + TblROOMCONFIG1->asString(QStringLiteral("ROOM")) + QStringLiteral(".wmf"));
        if (!QFileInfo::exists(file)) throw SysError(withArgs(Text(QStringLiteral("txt9003")), {file}));
        testRoomForm->setRoomPicture(file);
        testRoomForm->setNavigatorVisible(TblROOMCONFIG1->recordCount() >= 2);
        testRoomForm->Calcul();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------
// Exchanger

void TDM1::loadHR() {
    m_hr.emplace();
    if (m_profile.databaseName.isEmpty()) return;
    db::Rows r = KalvorGroupSession.select(m_profile.databaseName, QStringLiteral("SELECT * FROM HR"));
    for (size_t i = 0; i < r.rows.size(); ++i) {
        HRRow h;
        h.MODELE = r.value(i, QStringLiteral("MODELE")).toString();
        auto num = [&](const char* c) { return strToFloat(r.value(i, QString::fromLatin1(c)).toString()); };
        h.GS = num("GS");
        h.DEBITMAX = num("DEBITMAX");
        h.DEBITMIN = num("DEBITMIN");
        h.LARGEUR = num("LARGEUR");
        h.VENTILO = r.value(i, QStringLiteral("VENTILO")).toString();
        h.MAPPING = r.value(i, QStringLiteral("MAPPING")).toString();
        h.BAext = r.value(i, QStringLiteral("BAext")).toString();
        m_hr->emplace(h.MODELE, h);
    }
}

std::optional<HRRow> TDM1::hrRow(const QString& model) {
    if (!m_hr) loadHR();
    auto it = m_hr->find(model);
    if (it == m_hr->end()) return std::nullopt;
    return it->second;
}

ExchangerPort TDM1::exchangerPort(const QString& model) {
    const bool kPlate = m_profile.gsKModels.contains(model, Qt::CaseInsensitive);
    const auto& gs = kPlate ? GS_K_CALCULATION : GS_CALCULATION;
    ExchangerPort p;
    if (gs) {
        p.calculate = [gs](const TGS_INPUT& in, TGS_OUTPUT& out) {
            TGS_INPUT copy = in;
            gs(copy.data(), out.data());
        };
    }
    return p;
}

ExchangerRecords TDM1::exchangerRecords() { return ExchangerRecords(S.GSIn, S.GSOut, S.GSOutNotCalculated); }

std::optional<HrPlate> TDM1::hrPlate(const QString& model) {
    auto hr = hrRow(model);
    if (!hr) return std::nullopt;
    return HrPlate{hr->DEBITMIN, hr->DEBITMAX, hr->GS, hr->LARGEUR};
}

void TDM1::CalculGS(const QString& DebitExt, const QString& TExt, const QString& HRExt, const QString& DebitInt,
                    const QString& TInt, const QString& HRInt) {
    S.GSOutNotCalculated = true;
    const QString patm = m_settings.readString(m_profile.iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    const double patmHPa =
        patm.isEmpty() ? 1013.0 : readSettingFloat(m_profile.iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    const QString args[6] = {DebitExt, TExt, HRExt, DebitInt, TInt, HRInt};
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = strToFloat(args[i]);
    CalculGS(DutyValues{v[0], v[1], v[2], v[3], v[4], v[5]}, patmHPa, exchangerPort(S.ModeleHR));
}

void TDM1::CalculGS(const DutyValues& duty, double patmHPa, const ExchangerPort& port) {
    ++S.GSCalculations;
    ExchangerRecords rec = exchangerRecords();
    auto hr = hrPlate(S.ModeleHR);
    if (!hr) {
        // No HR row: the duty is recorded, nothing is rated.
        S.GSIn[0] = patmHPa;
        S.GSIn[1] = duty.debitExt; S.GSIn[2] = duty.tExt; S.GSIn[3] = duty.hrExt;
        S.GSIn[4] = duty.debitInt; S.GSIn[5] = duty.tInt; S.GSIn[6] = duty.hrInt;
        rec.calculated = false;
        return;
    }
    kv::CalculGS(port, *hr, patmHPa, duty, rec);
}

} // namespace kv
