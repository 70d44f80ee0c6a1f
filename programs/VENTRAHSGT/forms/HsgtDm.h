#pragma once
// What the VENTRA HS GT forms use of the data module, behind one small class: the form units
// depend on these few services, not on the whole data module.

#include <FanSound.h>
#include <HsgtPrice.h>
#include <HsgtRecords.h>
#include <KvDb.h>
#include <KvSettings.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kv {
class TDM1;
class TestRoomView;
}

namespace hsgt {

// One HR row of the model.
struct HrInfo {
    double gs = 0, debitMin = 0, debitMax = 0, largeur = 0;
    QString ventilo, mapping, baExt;
};

class HsgtDm {
public:
    explicit HsgtDm(kv::TDM1& dm) : m_dm(dm) {}
    kv::TDM1& tdm1() { return m_dm; }
    QObject& object();

    // --- settings and texts ---
    kv::SettingsStore& settings();
    QString iniInitialValues() const;  // "VENTRA HS GT Serie\InitialValues"
    QString iniDefaultValues() const;  // "VENTRA HS GT Serie\DefaultValues"
    QString iniSoundTestRoom() const;  // "VENTRA HS GT Serie\SoundTestRoom"
    std::optional<QString> findText(const QString& key);
    QString Text(const QString& key);            // the key itself when not found
    void Caption(QString& caption, const QString& key); // unchanged when not found
    // Reads Commun\User Languageid (default 1) and makes it the current language.
    void readLanguageSetting();
    void setLangueID(int id);
    int& LangueID();
    int& InstallManualId();  // LangueDoc
    bool& DebitLS();
    bool& GardeChoix();      // MemoChoixActif
    QString& ModeleHR();
    QString BrandIcon();
    void readUserPriceSettings();
    QString Devise();
    double Taux();
    double Coeff();
    double CoeffNet();
    double Markup();
    int Decimales();
    QString programFolder(); // with a trailing separator
    QString ApplicationVersion(const QString& longOrShort);

    // --- duty of the start form (texts); empty when no start form is attached ---
    QString dutyText(int index); // 1..6
    // Attaches six duty texts of our own (tests, documents without a start form).
    void setDuty(const QStringList& six);

    // --- exchanger ---
    std::array<double, 9>& GSIn();
    std::array<double, 37>& GSOut();
    bool& GSOutNotCalculated();
    bool hasExchangerLibrary();
    // The library's calculation (in 9, out 37).
    void callExchanger(double* in9, double* out37);
    // The data module's exchanger call with six duty texts (throws kv::ConvertError).
    void CalculGS(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                  const QString& f);
    std::optional<HrInfo> hrRow(const QString& model);

    // --- external pressures ---
    QString& PDCExtP();
    QString& PDCExtE();
    // --- tables ---
    kv::db::Table& TblHR1();
    kv::db::Table& TblDessin1();
    kv::db::Table& TblPrix1();
    kv::db::Table& TblListeOPTIONS1();
    kv::db::Table& TblOPTIONS1();
    kv::db::Table& TblOPTIONS2();
    kv::db::Table& TblTraductions();
    kv::db::Table& TblFAN_ECM1();
    kv::db::Table& TblNSTATRPMZEK1();
    kv::db::Table& TblWABSCOSPHI1();
    kv::db::Table& TblAD1();
    kv::db::Table& TblABSORPTION1();
    kv::db::Table& TblROOMCONFIG1();
    kv::db::Query& QryEmptyOptions1();
    kv::db::Query& QuerySing1();

    // --- test room ---
    // The open test-room form as the data module's room-change handler sees it; empty
    // functions detach it.
    void setTestRoomForm(std::function<void(const QString& picture)> setPicture,
                         std::function<void(bool)> setNavigatorVisible, std::function<void()> calcul);
    void clearTestRoomForm();
    void DSROOMCONFIG1DataChange();

    // --- messages ---
    void reportError(const QString& text);

private:
    kv::TDM1& m_dm;
    std::shared_ptr<kv::TestRoomView> m_room;
    std::shared_ptr<void> m_duty;
};

} // namespace hsgt
