#pragma once
// The KEV quotation: the framework's quotation forms opened from a fan detail form with the
// unit price that the quotation button left in "Commun\LastOffre" "prix". The documents are
// drawn by the program's document calls.

#include <QuotationHost.h>
#include <QuotationUi.h>

#include <functional>

namespace kv {
class TDM1;
namespace fanunit {
class FanDetailForm;
}

// The document calls of the KEV program: the job on the fan type's printing form (ac: AC
// fans), and the CSV article lists beside a PDF. They start as the fan-unit documents; a call
// left empty reports that nothing was drawn.
struct KevDocumentCalls {
    std::function<bool(TDM1& dm, bool ac, const quotation::DocumentJob& job, QString& error)> print;
    std::function<bool(TDM1& dm, bool ac, const QString& fileNamePath, QString& error)> exportCsv;
};
KevDocumentCalls& KevDocuments();

class KevQuotationHost : public quotation::QuotationHost {
public:
    // modele: the detail form's product text; kev and delaimin: the selected candidate's.
    KevQuotationHost(TDM1& dm, bool ac, QString modele, QString kev, QString delaimin);
    // "prix" × coeff × mark-up × rate (the user's currency); 0 when "prix" is not a number.
    double grossPrice() const override;
    QStringList delaiMinCells() const override { return {m_delaimin}; }
    // kev + " : Délai minimum (semaines) : " + delaimin.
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
    QString m_modele, m_kev, m_delaimin;
};

quotation::QuotationUi KevQuotationUi(TDM1& dm);

// The detail form's quotation step: the plain or CRM-linked form, modal, released on close.
void OpenKevQuotation(fanunit::FanDetailForm& detail);

} // namespace kv
