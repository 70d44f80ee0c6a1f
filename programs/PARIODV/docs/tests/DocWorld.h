#pragma once
// A PARIO DV run tree with the sample databases and drawings, a started data module and a
// configured unit as the configuration, fan and quotation forms leave it; PDF read-back.

#include <KvTestTree.h>
#include <Src_DM1.h>
#include <Src_Impressions.h>
#include <Src_Main.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace pariodoc {

class FixedDuty : public kv::DutyInputs {
public:
    QStringList texts{"1000", "-10", "90", "1000", "22", "50"};
    QString dutyText(int index) const override { return texts.value(index - 1); }
};

struct DocWorld {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    FixedDuty duty;
    QStringList messages;
    QString out; // folder for the documents
    std::unique_ptr<pario::TFrm_Main> form;
    // Changes print() makes to the form's choices (the coil panel's items ...).
    std::function<void(pario::DocChoices&)> adjustChoices;

    DocWorld();
    ~DocWorld();
    pario::ParioState& st();
    // Opens the configuration form of a model (its activation rates, prices and paths) and
    // fills both fans, the conditions and the offer settings.
    void configure(const QString& model);
    // Both fans as the fan forms leave them (an option change resets them).
    void setFans();
    pario::DocChoices choices() const;
    // An external coil result and its price lines, as the coil form and the configuration
    // form leave them.
    void addCoil(const QString& application = QStringLiteral("COOLING"));
    // Writes a document; its path.
    QString print(int nochoix, bool PEB = false, bool NS = false, bool LOT6 = false, bool graph = false,
                  const QString& name = QStringLiteral("doc.pdf"), bool* ok = nullptr);
};

QString pdfText(const QString& pdf);
int pdfPages(const QString& pdf);
QString lineWith(const QString& text, const QString& needle);
QString squeeze(QString s); // without blanks

} // namespace pariodoc
