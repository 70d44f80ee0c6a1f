#pragma once
// What differs between the programs' quotation forms: the caption, the document kinds, which
// certificate and language controls the form shows, and how the CRM form's PDF button behaves
// when the archive box is unticked. The program's host hands its profile to the forms
// (QuotationHost::quotationProfile); the defaults are the forms of VENTRA HS GT.

#include <QString>
#include <QStringList>
#include <QVector>

namespace kv::quotation {

// One item of the document-kind radio group: its text key and its design caption.
struct DocumentKind {
    QString key;
    QString design;
    QString archive{}; // the CRM archive's DocumentType; empty: the framework's text of the kind
};

struct QuotationProfile {
    // Window caption: the text of the program's range key (the design caption when the key is
    // missing) followed by this suffix, e.g. " Serie".
    QString captionSuffix;
    // Label1 (plain form: company; CRM form: customer).
    QString companyKey = QStringLiteral("txt0004");
    // Label4 (reference).
    QString referenceKey = QStringLiteral("txt0070");
    // The document kinds in their order (0 quotation, 1 technical sheet, 2 order form); empty:
    // the three kinds with the form's own design captions.
    QVector<DocumentKind> documentKinds;
    // The CRM form's payment term without a stored last offer (the plain form's is 2).
    int crmPaymentDefault = 2;
    // The documentation-language label and list; without them the chosen documentation
    // language (InstallManualId) is left as it is.
    bool languageList = true;
    // The energy-performance certificate box as the machine presets have it; false: hidden and
    // unticked whatever the presets say.
    bool pebBox = true;
    // The PEB box shown for every user language (else only for languages 2 and 3).
    bool pebEveryLanguage = false;
    // The PEB box unticked under the partner brand "ZOLVAK.ICO" too (as under "BRAMSEL.ICO").
    bool pebOffForPartnerBrand = false;
    // The with/without graph panel of the Ecodesign option; false: never shown.
    bool graphPanel = true;
    // The price-detail group "Détail"; false: hidden, the flag restored from the last offer is
    // written back unchanged.
    bool detailGroup = true;
    // The Ecodesign box; false: unticked and hidden (e.g. AC fan units).
    bool lot6Box = true;
    // The Ecodesign box on show; false: hidden, ticked only by the machine presets (the
    // catalogues, whose documents it does not change).
    bool lot6Visible = true;
    // The Ecodesign box's state when its machine preset is missing or unreadable.
    bool lot6Design = true;
    // A missing certificate preset reads false (the Ecodesign box unticked, the with-graph
    // choice disabled and the without-graph one selected) instead of keeping the design state.
    bool missingPresetsReadFalse = false;
    // The print button on show.
    bool printButton = true;
    // The gross-price display when "ShowPrixBrut" was never stored (false: net prices).
    bool showPrixBrutDefault = true;
    // CRM form, PDF without an archive folder: the plain form's save dialog writes the CSV
    // lists too (by "Add_CSV_file") and the host's after-PDF step runs.
    bool crmSaveDialogAsPlainForm = false;
    // The sound-detail box wwCheckBoxNS (the job's NS): unticked whenever the form is created,
    // never preset nor stored. The plain form captions it with the text of "txt0833".
    bool soundDetailBox = false;
    // The plain form's certificate box takes the text of "txt0688" as stored, its hot-key
    // marker kept; false: the marker is removed.
    bool pebCaptionKeepsMarker = false;
    // CRM form, PDF button with "Achiver en PDF" unticked: true keeps the conditions and closes
    // the form writing nothing; false saves the PDF where the user chooses instead.
    bool pdfWithoutArchiveCloses = false;
    // The form hides while its dialogs and the document job run, its modal loop kept alive, and
    // comes back when the job is cancelled or fails.
    bool hideDuringJob = false;
    // The price and condition fields (gross price, discount, quantity, gross/net and detail
    // groups, payment and delivery terms, comments, validity, the discount-sheet button and the
    // minimum delay); false: hidden, and the CRM archive rows leave their price columns unset.
    bool conditionFields = true;
    // The CRM archive's DocumentType text of each document kind; empty: the library's texts.
    QStringList archiveDocumentTypes;
    // CRM form, PDF button, archive box ticked but no archive folder to write to: the plain
    // form's save dialog instead (true); false: the failure is said and nothing is written.
    bool pdfFallbackToSaveDialog = true;
    // CRM form with the PEB box for every language: the key of its caption for user languages
    // outside 1 to 4 (empty: "txt0688" for all).
    QString pebOtherLanguagesKey;
    // CRM form: the archive box "Achiver en PDF" on show; false: kept ticked and hidden, so
    // every document is archived.
    bool archiveBoxVisible = true;
};

} // namespace kv::quotation
