#pragma once
// The fan-unit selectors' quotation: the framework's quotation forms opened from a fan detail
// form with the unit price that the quotation button left in "Commun\LastOffre" "prix". The
// documents are drawn by the program's document calls (by default the fan-unit sheets with
// the program's values).

#include "Src_Print_ECM.h"

#include <QuotationHost.h>
#include <QuotationUi.h>

#include <functional>

namespace kv {
class TDM1;
}

namespace kv::fanunit {

class FanDetailForm;

// The document calls of a program: the job on the fan type's printing form (ac: AC fans),
// and the CSV article lists beside a PDF. A call left empty reports that nothing was drawn.
struct FanUnitDocumentCalls {
    std::function<bool(TDM1& dm, bool ac, const quotation::DocumentJob& job, QString& error)> print;
    std::function<bool(TDM1& dm, bool ac, const QString& fileNamePath, QString& error)> exportCsv;
};
// The fan-unit sheets with the program's values and the fan-unit CSV lists.
FanUnitDocumentCalls FanUnitSheetDocuments(const FanUnitSheetValues& values = {});

class FanUnitQuotationHost : public quotation::QuotationHost {
public:
    // modele: the product text archived in the CRM; unit and delaimin: the selected
    // candidate's name and minimum delay; `calls` are read at each job (they outlive the host).
    FanUnitQuotationHost(TDM1& dm, bool ac, QString modele, QString unit, QString delaimin,
                         const FanUnitDocumentCalls& calls);
    // "prix" × coeff × mark-up × rate (the user's currency); 0 when "prix" is not a number.
    double grossPrice() const override;
    QStringList delaiMinCells() const override { return {m_delaimin}; }
    // unit + " : Délai minimum (semaines) : " + delaimin.
    QString delaiMinLabel() const override;
    QString productText() const override { return m_modele; }
    bool printDocument(const quotation::DocumentJob& job, QString& error) override;
    bool exportCsv(const QString& fileNamePath, QString& error) override;
    // Two document kinds, no documentation language, PEB box or graph panel, no Ecodesign box
    // for AC fans; the CRM form's PDF button without the archive box writes nothing.
    quotation::QuotationProfile quotationProfile() const override;

private:
    TDM1& m_dm;
    bool m_ac;
    QString m_modele, m_unit, m_delaimin;
    const FanUnitDocumentCalls& m_calls;
};

quotation::QuotationUi FanUnitQuotationUi(TDM1& dm);

// The detail form's quotation step: the plain or CRM-linked form, modal, released on close.
// `modele` is the CRM product text (empty: the detail form's unit name).
void OpenFanUnitQuotation(FanDetailForm& detail, const FanUnitDocumentCalls& calls, const QString& modele = {});

} // namespace kv::fanunit
