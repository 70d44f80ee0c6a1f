#pragma once
// The document jobs of the quotation forms for VENTRA HS GT: what the program's quotation
// host calls from printDocument and exportCsv.
//
//   bool printDocument(const DocumentJob& job, QString& error) override {
//       return hsgt::PrintHsgtDocument(dm, hsgt::StateOf(dm), job, error, liveChoices());
//   }
//   bool exportCsv(const QString& stem, QString& error) override {
//       return hsgt::ExportHsgtCsv(dm, hsgt::StateOf(dm), stem, error, liveChoices());
//   }

#include <QString>
#include <optional>

namespace kv { class TDM1; }
namespace kv::quotation { struct DocumentJob; }

namespace hsgt {

struct HsgtState;

// The choices of the open configuration form, when it is open (else its saved choices count).
struct LiveChoices {
    int preChauffage = 0;    // pre-heating group: 1 electric
    bool coilChecked = false;
    bool pumpChecked = false;
};

// Draws the job's document on its channel, with the print state the quotation form left in the
// data module (ShowPrixAvecDetail, ShowPrixBrut, CoeffRemise, ChoixFicheTechnique).
// False with the reason in `error` (translated) when the document could not be made or written;
// missing pictures are reported through the data module's message sink and do not fail the job.
bool PrintHsgtDocument(kv::TDM1& dm, HsgtState& st, const kv::quotation::DocumentJob& job, QString& error,
                       std::optional<LiveChoices> live = std::nullopt);
// The CSV article lists next to the PDF (fileNamePath: the PDF path without its extension).
bool ExportHsgtCsv(kv::TDM1& dm, HsgtState& st, const QString& fileNamePath, QString& error,
                   std::optional<LiveChoices> live = std::nullopt);

} // namespace hsgt
