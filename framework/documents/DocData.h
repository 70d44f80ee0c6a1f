#pragma once
// What the documents use of the data module, behind one small class: the document units depend
// on these few services and values, not on the whole data module.

#include <KvDb.h>
#include <KvSettings.h>

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

namespace kv { class TDM1; }

namespace kv::doc {

// The quotation conditions (ConditionsOffre) as the documents print them.
struct DocConditions {
    QString societe, PB, devise, remise, quantite, delai, paiement, commentaires1, commentaires2, validite;
};

class DocDm {
public:
    explicit DocDm(kv::TDM1& dm) : m_dm(dm) {}
    kv::TDM1& tdm1() { return m_dm; }

    // --- program, settings, texts, messages ---
    QString title() const;        // the program title, e.g. "PARIO DV Serie"
    QString databaseName() const; // e.g. "DatasPARIODV"
    QString programFolder() const;
    kv::SettingsStore& settings();
    void setLangueID(int id);
    int LangueID() const;
    std::optional<QString> findText(const QString& key);
    // A message of a text key with its arguments, translated, through the data module's sink.
    void showTextMessage(const QString& key, const QStringList& args);
    // A query of the document failed: the engine's message, shown once for the whole document
    // (both passes of a counted job and every block that meets the same failure). The block
    // then prints nothing of what the query would have given.
    void queryFailed(const std::exception& e);
    // How many queries of the document have failed so far: a block that sums several
    // queries compares the count before and after and prints nothing when it grew.
    int failedQueries() const { return m_failedQueries; }
    QString IdM3forCSV(const QString& code);
    QString TextSoundTestRoom();
    QString TextSoundTestRoomInSentence();
    QString ApplicationVersion(const QString& longOrShort); // throws when the program has no version
    QDateTime GetApplicationDateTime(const QString& which, const QString& file); // throws
    static QString KalvorFolder(const QString& folder);
    static QString pictureFile(const QString& path);

    // --- tables and queries ---
    kv::db::Table& TblDescription1();
    kv::db::Query& QuerySing1();
    kv::db::Query& QryCertif1();
    kv::db::Rows select(const QString& database, const QString& sql, const kv::db::Params& params);

    // --- program-wide values ---
    QString& ModeleHR();
    bool& DebitLS();
    int& Decimales();
    QString& Devise();
    // Quotation print state.
    bool& ShowPrixAvecDetail();
    bool& ShowPrixBrut();
    double& CoeffRemise();
    bool& ChoixFicheTechnique();
    DocConditions conditions() const;
    void setConditions(const DocConditions& c);

private:
    kv::TDM1& m_dm;
    QSet<QString> m_shownFailures;
    int m_failedQueries = 0;
};

} // namespace kv::doc
