#pragma once
// A TESSEL UNIT DV run tree with the sample databases and drawings, a started data module and
// a configured unit as the configuration, fan and quotation forms leave it; PDF read-back.

#include <Src_Impressions.h>
#include <Src_Main.h>

#include <KvTestTree.h>
#include <Src_DM1.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tesseldoc {

class FixedDuty : public kv::DutyInputs {
public:
    QStringList texts{"1050", "-10", "90", "1050", "22", "50"};
    QString dutyText(int index) const override { return texts.value(index - 1); }
};

struct World {
    kvtest::RunTree tree{true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV")};
    std::unique_ptr<kv::TDM1> dm;
    FixedDuty duty;
    QStringList messages;
    QString out; // folder for the documents
    std::unique_ptr<tessel::TFrm_Main> form;

    World();
    ~World();
    kv::PlateUnitState& st();
    // The configuration form on a version, both fans as the fan form leaves them (every band
    // 40 dBA but 1000 and 8000 Hz), the conditions of the offer forms.
    void configure(int version, const QString& dbA1000 = QStringLiteral("40"),
                   const QString& dbA8000 = QStringLiteral("40"));
    // Both fans as the fan forms leave them (a heater change resets them).
    void setFans(const QString& dbA1000 = QStringLiteral("40"), const QString& dbA8000 = QStringLiteral("40"));
    tessel::DocChoices choices() const;
    // Writes a document; its path (a copy goes to $KV_KEEP_PDF when set).
    QString print(int nochoix, bool PEB = false, bool NS = false, bool LOT6 = false, bool graph = false,
                  const QString& name = QStringLiteral("doc.pdf"), bool* ok = nullptr,
                  const std::function<void(tessel::DocChoices&)>& adjust = {});
};

QString pdfText(const QString& pdf);
int pdfPages(const QString& pdf);
QString lineWith(const QString& text, const QString& needle);
// The "x/N" page fields of the headers, in order.
QStringList pageFields(const QString& text);

} // namespace tesseldoc
