#pragma once
#include <KvNumberRule.h>
// TDM1: the data module of every product program. A plain object: it owns the engine,
// the session, the tables and queries, the program-wide state, and the services the
// forms call (settings, folders, texts, version, file tests, exchanger call).

#include "CoilCallState.h"
#include "PlateExchanger.h"
#include "ProgramProfile.h"
#include "Records.h"

#include <KvDb.h>
#include <KvSettings.h>

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kv {

class CatalogueData; // the catalogue programs' part of the data module (framework/catalogue)

// The duty as the start form holds it: supply airflow (m³/h), temperature, humidity,
// extract airflow (m³/h), temperature, humidity, as texts.
class DutyInputs {
public:
    virtual ~DutyInputs() = default;
    virtual QString dutyText(int index) const = 0; // 1..6
    QString Edit1() const { return dutyText(1); }
    QString Edit2() const { return dutyText(2); }
    QString Edit3() const { return dutyText(3); }
    QString Edit4() const { return dutyText(4); }
    QString Edit5() const { return dutyText(5); }
    QString Edit6() const { return dutyText(6); }
};

// The sound test room form as the data module sees it while the form is open.
class TestRoomView {
public:
    virtual ~TestRoomView() = default;
    virtual void setRoomPicture(const QString& file) = 0; // throws when the picture cannot be loaded
    virtual void setNavigatorVisible(bool visible) = 0;
    virtual void Calcul() = 0;
};

// The unit and duty that the configuration form and the documents read: the model code
// and the start form's six inputs (airflows in m³/h).
struct UnitDuty {
    QString ModeleHR;
    QString Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;
};

// The program-wide variables and records.
struct TDM1State {
    int LangueID = 1;
    int InstallManualId = 0;
    QString Devise = QStringLiteral("EUR");
    double Taux = 1, Coeff = 1, CoeffNet = 1, Markup = 1; // price settings: money is double
    int Decimales = 2;
    QString BrandIcon;
    bool DebitLS = false, DebitLSAvant = false;
    bool GardeChoix = false;
    QString CodeBarreQC;
    QString FluxVentilo;
    TGS_INPUT GSIn{};
    TGS_OUTPUT GSOut{};
    bool GSOutNotCalculated = true; // set when CalculGS did not call the library
    quint64 GSCalculations = 0;     // counts CalculGS calls, so a cache can tell another caller ran
    QString ModeleHR;
    const DutyInputs* Duty = nullptr; // the start form's Edit1..Edit6
    UnitDuty unitDuty() const {
        UnitDuty u{ModeleHR, {}, {}, {}, {}, {}, {}};
        if (Duty) {
            u.Edit1 = Duty->Edit1(); u.Edit2 = Duty->Edit2(); u.Edit3 = Duty->Edit3();
            u.Edit4 = Duty->Edit4(); u.Edit5 = Duty->Edit5(); u.Edit6 = Duty->Edit6();
        }
        return u;
    }

    std::array<::kv::MySING, 19> MySING{};
    std::array<::kv::MyFan, 3> MyFan{};
    ::kv::MyPDCExt MyPDCExt{};
    ::kv::MyConditions MyConditions{};
    std::array<::kv::Mybatterie, 2> Mybatterie{};
    std::array<QVector<::kv::MyAccessories>, 4> MyAccessories{};
    // The options (by ID) whose quantity or base tick the user set on the options form since it
    // was last filled: the others follow the configuration as a first filling presets them.
    std::set<QString> OptionsTouched;
    ::kv::CoilFormState Coil; // the coil call state of the coil form

    // Quotation print state; the conditions are the one MyConditions record.
    ::kv::MyConditions& ConditionsOffre() { return MyConditions; }
    bool ShowPrixAvecDetail = true;
    bool ShowPrixBrut = true;
    double CoeffRemise = 1;
    bool ChoixFicheTechnique = false;
};

// A machine preset's text as a Boolean: "true"/"false" in any letter case, or a whole
// number (0 false). False for any other text (nothing is stored in value then).
bool parsePresetBool(const QString& text, bool& value);

// Where the program runs (injectable for tests).
struct StartEnvironment {
    QString programFolder; // with a trailing separator; empty: the executable's folder
    QString commonAppData; // no trailing separator; empty: $XDG_DATA_HOME
};

// One HR row as numbers.
struct HRRow {
    QString MODELE;
    double GS = 0, DEBITMAX = 0, DEBITMIN = 0, LARGEUR = 0;
    QString VENTILO, MAPPING, BAext;
};

class TDM1 : public QObject {
    Q_OBJECT
public:
    static inline const QString GroupName = QStringLiteral("Kalvor Group");
    static inline const QString DevelopmentMarker = QStringLiteral("KalvorDev");
    static inline const QString SharedDatabase = QStringLiteral("DatasKalvorGroup");

    TDM1(ProgramProfile profile, StartEnvironment env = {}, QObject* parent = nullptr);
    ~TDM1() override;

    const ProgramProfile& profile() const { return m_profile; }
    // The catalogue programs' tables, queries and working state; empty in the other programs.
    std::shared_ptr<CatalogueData> Catalogue;
    TDM1State& state() { return S; }
    TDM1State S;

    // Messages to the user (translated texts); the program shows them with its dialog
    // convention. Without a sink they are kept in pendingMessages.
    std::function<void(const QString&)> onMessage;
    QStringList pendingMessages;
    void showMessage(const QString& text);
    // A message with details the user can unfold (the engine's own text); without this sink
    // the text alone goes to onMessage.
    std::function<void(const QString& text, const QString& details)> onDetailedMessage;
    void showMessage(const QString& text, const QString& details);
    // A database met damaged in this run (each one said once, naming it and its file; a later
    // message that carries the engine's text of that damage is not shown again).
    bool databaseDamaged() const { return !m_damageTexts.isEmpty(); }
    // Whether a message only repeats the engine's text of a damage already said.
    bool repeatsDamage(const QString& text) const;
    // The standard error report of the application.
    void reportError(const QString& text) { showMessage(text); }
    // A message of one of the program's own keys with its arguments. Raised before the
    // texts can be read (settings read at start), it waits until they can.
    void showTextMessage(const QString& key, const QStringList& args);

    // --- start ---
    void DataModuleCreate();
    void MAJRegistry();
    void KalvorGroupEngineBeforeStart(db::Engine& engine);
    QString GetRegistryHKLMValue(const QString& keyName, const QString& valueName);
    // A value of the program's machine key "<group>\<title>\Customize" read as a Boolean;
    // missing, empty or not a Boolean: def. A stored text that is not a Boolean is written to
    // `unreadable` (else it is emptied).
    bool customizePreset(const QString& valueName, bool def, QString* unreadable = nullptr);
    // The translated message for a value of the program's machine key that is not a Boolean:
    // the value's name, its text and the machine settings file that holds it.
    QString presetNotBooleanMessage(const QString& valueName, const QString& text);
    static QString KalvorFolder(const QString& folder);
    bool createdOk() const { return m_createdOk; }

    // Folders chosen by the folder rule.
    bool developmentLayout() const;
    QString programFolder() const { return m_programFolder; }
    QString commonDataFolder() const;
    QString productDataFolder() const;

    // --- settings ---
    SettingsStore& settings() { return m_settings; }
    // A decimal or whole number setting; a text that is not a number gives one message
    // naming the value and then its default is used.
    double readSettingFloat(const QString& section, const QString& name, const QString& def);
    int readSettingInt(const QString& section, const QString& name, const QString& def);
    // "devise", "taux", "coeff", "coeffNet", "MarkupKalvorGroup", "decimales", "Languageid".
    void readUserPriceSettings();

    // --- texts ---
    static QString C00(int nr);
    // The condition on Traductions that keeps the languages whose texts exist: a language
    // without its text table (languagesNN) is not offered in the language lists, which would
    // show every text in language 1. Evaluated at each opening, so a language the translation
    // editor adds is offered from then on. `also`, when given, is ANDed (a program's range).
    static QString languagesWithTextsFilter(const QString& also = QString());
    // The text of a key for this program in the user's language (language 1 when empty there);
    // nullopt when the key is not among this program's rows.
    std::optional<QString> findText(const QString& key);
    QString Text(const QString& key);                  // the key itself when not found (messages)
    // A catalogue text (price label, component text, coil label, module advice) in the user's
    // language: each text key it holds replaced by the key's text (CatalogueText.h).
    QString CatalogueText(const QString& stored);
    void Caption(QString& caption, const QString& key); // unchanged when not found
    // The message refusing `typed` in a field of that rule, in the user's language.
    QString numberRefusal(const NumberRule& rule, const QString& typed);
    // The message of a stored value outside its field's rule; `field` names the field.
    QString storedValueRefusal(const NumberRule& rule, const QString& field, const QString& stored);
    // `text` with the platform's own English conversion messages ("'x' is not a valid integer
    // value") put into the user's language where the texts have them.
    QString translatePlatformMessages(const QString& text);
    // The language of the texts: the text tables read in it, and Qt's own dialogs speak it.
    void setLangueID(int id);
    QLocale languageLocale(int id);
    void TblLANGUE1CalcFields(db::Table& t);
    void TblDescription1CalcFields(db::Table& t);
    void TblListeOPTIONS1CalcFields(db::Table& t);
    void TblPAYEMENT1CalcFields(db::Table& t);
    void TblLIVRAISON1CalcFields(db::Table& t);
    void TblABSORPTION1CalcFields(db::Table& t);
    void TblOPTIONS1BeforePost(db::Table& t);

    // --- services ---
    QString ApplicationVersion(const QString& LongOrShort);
    QDateTime GetApplicationDateTime(const QString& WitchDate, const QString& FileName);
    static double toDateTimeValue(const QDateTime& dt); // days since 30 December 1899
    bool PDF_CSV_AreNotInUse(const QString& FileName, bool CSV);
    QString IdM3forCSV(const QString& idcode);
    QString TextSoundTestRoom();
    // The test room's text inside a sentence ("measured in free field"): lower case, German
    // nouns apart, which keep their capital ("gemessen im Freifeld").
    QString TextSoundTestRoomInSentence();
    void DSROOMCONFIG1DataChange();
    TestRoomView* testRoomForm = nullptr;
    // A picture named with .wmf/.bmp: the file of the same base name in .svg or .png (or as given).
    static QString pictureFile(const QString& path);

    // --- exchanger ---
    std::function<void(double* in9, double* out37)> GS_CALCULATION;
    std::function<void(double* in9, double* out37)> GS_K_CALCULATION; // the models of the profile's gsKModels
    void CalculGS(const QString& DebitExt, const QString& TExt, const QString& HRExt, const QString& DebitInt,
                  const QString& TInt, const QString& HRInt);
    // The same rating with the duty as numbers, through the given port (the program's own
    // ratings: pre-heated air, fakes in tests); every rating of the records goes through here.
    void CalculGS(const DutyValues& duty, double patmHPa, const ExchangerPort& port);
    // The library export that rates this model (the profile's gsKModels take the K plate).
    ExchangerPort exchangerPort(const QString& model);
    // GSIn, GSOut and the not-calculated flag as one set of exchanger records.
    ExchangerRecords exchangerRecords();
    std::optional<HRRow> hrRow(const QString& model); // HR read once per run
    std::optional<HrPlate> hrPlate(const QString& model);

    // --- components ---
    db::Engine KalvorGroupEngine;
    db::Session KalvorGroupSession;
    std::unique_ptr<db::Table> TblLANGUE1, TblLANGUE1b, TblDescription1, TblDescription1b, TblPAYEMENT1, TblPAYEMENT1b,
        TblLIVRAISON1, TblLIVRAISON1b, TblListeOPTIONS1, TblLISTEOPTIONS1b, TblABSORPTION1, TblABSORPTION1b,
        TblTraductions, TblDEVISE1, TblFAN_ECM1, TblCOURBESNR1, TblAD1, TblNSTATRPMZEK1, TblWABSCOSPHI1,
        TblROOMCONFIG1, TblBATTERIE1;
    std::unique_ptr<db::Table> TblHR1, TblDessin1, TblPrix1, TblOPTIONS1, TblOPTIONS2, TblAlimKW1;
    std::unique_ptr<db::Query> QryConfiguration, QuerySing1, QryEmptyOptions1, QryCertif1, QryLangueMI;

signals:
    // A read or write met a damaged database (after its message was shown).
    void damageMet();

private:
    void registerDatabase(const QString& name, const QString& folder);
    void familyCalc(db::Table& master, db::Table& detail, const QString& base, const QStringList& fields);
    void ensureLanguage();
    void loadHR();
    void flushDeferred(bool textsReachable);
    std::vector<std::pair<QString, QStringList>> m_deferred;
    std::set<QString> m_reportedSettings; // a bad setting text is reported once per run
    void reportDamagedDatabase(const db::DbDamaged& d);
    QStringList m_damageTexts;           // the engine's texts of the damages met
    std::set<QString> m_damagedDatabases; // upper-cased names already said
    bool m_sayingDamage = false;
    void reportBadSetting(const QString& section, const QString& name, const QString& text, const QString& def);
    bool m_textsReady = false;

    ProgramProfile m_profile;
    QString m_programFolder;
    QString m_commonAppData;
    SettingsStore m_settings;
    bool m_createdOk = false;
    int m_calcLangue = -1;
    std::map<int, QLocale> m_languageLocales; // languageLocale of the added languages
    std::optional<std::map<QString, HRRow, CaseLess>> m_hr;
};

// Counts the reads that met a damaged database from its making: a document made while one was
// met is made from an empty or partial read and is not written.
class DamageWatch {
public:
    explicit DamageWatch(TDM1& dm) : m_engine(dm.KalvorGroupEngine), m_start(m_engine.damagedAccesses()) {}
    bool met() const { return m_engine.damagedAccesses() != m_start; }

private:
    const db::Engine& m_engine;
    int m_start;
};

} // namespace kv
