/*
 * Passes the documents' requests on to the one TDM1 behind DocDm, which lets the header manage
 * with a forward declaration. The program-wide values are handed out as references into the
 * module's S, so a document that writes to one changes it for the rest of the program too. The
 * only state of its own is the record of failed queries.
 */
#include "DocData.h"

#include <Src_DM1.h>

namespace kv::doc {

QString DocDm::title() const { return m_dm.profile().title; }
QString DocDm::databaseName() const { return m_dm.profile().databaseName; }
QString DocDm::programFolder() const { return m_dm.programFolder(); }
kv::SettingsStore& DocDm::settings() { return m_dm.settings(); }
void DocDm::setLangueID(int id) { m_dm.setLangueID(id); }
int DocDm::LangueID() const { return m_dm.S.LangueID; }
std::optional<QString> DocDm::findText(const QString& key) { return m_dm.findText(key); }
void DocDm::showTextMessage(const QString& key, const QStringList& args) { m_dm.showTextMessage(key, args); }
void DocDm::queryFailed(const std::exception& e)
{
    // Counted before the check for a repeat, because callers compare failedQueries() before and
    // after their work: the same failure met twice counts 2 but shows one message.
    ++m_failedQueries;
    const QString text = QString::fromUtf8(e.what());
    if (m_shownFailures.contains(text))
        return;
    m_shownFailures.insert(text);
    m_dm.reportError(text);
}
QString DocDm::IdM3forCSV(const QString& code) { return m_dm.IdM3forCSV(code); }
QString DocDm::TextSoundTestRoom() { return m_dm.TextSoundTestRoom(); }
QString DocDm::TextSoundTestRoomInSentence() { return m_dm.TextSoundTestRoomInSentence(); }
QString DocDm::ApplicationVersion(const QString& s) { return m_dm.ApplicationVersion(s); }
QDateTime DocDm::GetApplicationDateTime(const QString& which, const QString& file) {
    return m_dm.GetApplicationDateTime(which, file);
}
QString DocDm::KalvorFolder(const QString& folder) { return kv::TDM1::KalvorFolder(folder); }
QString DocDm::pictureFile(const QString& path) { return kv::TDM1::pictureFile(path); }

// These are the module's own objects, not copies, so a user has to close a query and set its
// parameters again before opening it.
kv::db::Table& DocDm::TblDescription1() { return *m_dm.TblDescription1; }
kv::db::Query& DocDm::QuerySing1() { return *m_dm.QuerySing1; }
kv::db::Query& DocDm::QryCertif1() { return *m_dm.QryCertif1; }
kv::db::Rows DocDm::select(const QString& database, const QString& sql, const kv::db::Params& params) {
    return m_dm.KalvorGroupSession.select(database, sql, params);
}

QString& DocDm::ModeleHR() { return m_dm.S.ModeleHR; }
bool& DocDm::DebitLS() { return m_dm.S.DebitLS; }
int& DocDm::Decimales() { return m_dm.S.Decimales; }
QString& DocDm::Devise() { return m_dm.S.Devise; }
bool& DocDm::ShowPrixAvecDetail() { return m_dm.S.ShowPrixAvecDetail; }
bool& DocDm::ShowPrixBrut() { return m_dm.S.ShowPrixBrut; }
double& DocDm::CoeffRemise() { return m_dm.S.CoeffRemise; }
bool& DocDm::ChoixFicheTechnique() { return m_dm.S.ChoixFicheTechnique; }

DocConditions DocDm::conditions() const {
    const kv::MyConditions& c = m_dm.S.MyConditions;
    // Filled by position. All ten members are texts, so a swapped pair would compile and print in
    // the wrong place.
    return {c.societe, c.PB, c.devise, c.remise, c.quantite, c.delai, c.paiement, c.commentaires1, c.commentaires2, c.validite};
}

void DocDm::setConditions(const DocConditions& d) {
    // Must cover the same fields as conditions(), or saving and restoring the conditions would
    // drop one.
    kv::MyConditions& c = m_dm.S.MyConditions;
    c.societe = d.societe; c.PB = d.PB; c.devise = d.devise; c.remise = d.remise; c.quantite = d.quantite;
    c.delai = d.delai; c.paiement = d.paiement; c.commentaires1 = d.commentaires1; c.commentaires2 = d.commentaires2;
    c.validite = d.validite;
}

} // namespace kv::doc
