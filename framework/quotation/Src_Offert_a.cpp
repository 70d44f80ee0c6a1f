#include "Src_Offert_a.h"

#include <Src_DM1.h>

#include <QGridLayout>
#include <QHBoxLayout>

namespace kv::quotation {

namespace {
const QString kLastOffre = QStringLiteral("Commun\\LastOffre");
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

TFrm_Offert_a::TFrm_Offert_a(TDM1& dm, QuotationHost& host, QuotationUi ui, QWidget* parent)
    : QuotationFormBase(dm, host, std::move(ui), parent)
{
    setObjectName(QStringLiteral("Frm_Offert_a"));
    setWindowTitle(QStringLiteral("Offrir à ... "));
    setDocumentKinds({QStringLiteral("Offre de prix"), QStringLiteral("Fiche technique"),
                             QStringLiteral("Bon de commande KVG")});
    Label1 = new QLabel(QStringLiteral("Société"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(QStringLiteral("A l'attention de"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    wwCheckBoxCSV = new QCheckBox(QStringLiteral("Joindre fichiers CSV au fichier PDF pour importation dans programme externe"), this);
    wwCheckBoxCSV->setObjectName(QStringLiteral("wwCheckBoxCSV"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(2);
    int r = 0;
    g->addWidget(wwRadioGroup1, r++, 0, 1, 4);
    auto row = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr, int span = 2) {
        g->addWidget(label, r, 0);
        g->addWidget(field, r, 1, 1, span);
        if (extra) g->addWidget(extra, r, 1 + span);
        ++r;
    };
    row(Label1, Edit1, nullptr, 3);
    row(Label2, Edit2, nullptr, 3);
    row(Label3, Edit3, nullptr, 3);
    row(Label4, Edit4, nullptr, 3);
    row(Label5, Edit5, Labeldevise);
    row(Label6, Edit6, Labelpourcent);
    row(Label11, Edit8, Label12);
    row(Label7, wwDBLookupCombo1, SpeedButton1);
    row(Label8, wwDBLookupCombo2, SpeedButton2);
    row(Label9, Edit9, nullptr, 3);
    g->addWidget(Edit10, r++, 1, 1, 3);
    row(Label10, Edit7, nullptr, 3);
    g->addWidget(Label13, r++, 0, 1, 4);
    g->addWidget(wwRadioGroup2, r, 0, 1, 2);
    g->addWidget(wwRadioGroup3, r++, 2, 1, 2);
    // The certificates on rows of their own: their captions need the width in every language.
    g->addWidget(wwCheckBoxPEB, r++, 0, 1, 4);
    g->addWidget(wwCheckBoxLOT6, r, 0, 1, 2);
    g->addWidget(PanelGraphLOT6, r++, 2, 1, 2);
    g->addWidget(wwCheckBoxNS, r++, 0, 1, 4);
    g->addWidget(wwCheckBoxCSV, r++, 0, 1, 4);
    g->addWidget(LabelLangue, r, 0);
    g->addWidget(ComboBox1, r, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    g->addLayout(buttons, r++, 2, 1, 2);
    setFixedSize(539, 507);

    connect(wwCheckBoxCSV, &QCheckBox::clicked, this, &TFrm_Offert_a::wwCheckBoxCSVClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrm_Offert_a::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrm_Offert_a::BitBtn2Click);
    FormCreate();
}

void TFrm_Offert_a::FormActivate()
{
    auto& s = dm().settings();
    readLanguageAndFillList();
    setWindowTitle(rangeCaption(windowTitle()));
    translateCommonCaptions();
    Label1->setText(stripMarks(caption(profile().companyKey.toLatin1().constData(), Label1->text())));
    Label2->setText(caption("txt0068", Label2->text()));
    wwRadioGroup1->setItemIndex(0);
    Edit1->setText(s.readString(kLastOffre, QStringLiteral("societe")));
    Edit2->setText(s.readString(kLastOffre, QStringLiteral("NomContact")));
    restoreCommonEntries();
    wwCheckBoxCSV->setText(caption("txt0851", wwCheckBoxCSV->text()));
    wwCheckBoxCSV->setChecked(s.readBool(kUser, QStringLiteral("Add_CSV_file"), false));
    openTermLookups();
    const QString peb = caption("txt0688", wwCheckBoxPEB->text());
    wwCheckBoxPEB->setText(profile().pebCaptionKeepsMarker ? peb : stripMarks(peb));
    if (profile().soundDetailBox) wwCheckBoxNS->setText(stripMarks(caption("txt0833", wwCheckBoxNS->text())));
    showGraphPanel();
}

void TFrm_Offert_a::wwCheckBoxCSVClick()
{
    dm().settings().writeBool(kUser, QStringLiteral("Add_CSV_file"), wwCheckBoxCSV->isChecked());
}

void TFrm_Offert_a::storeEntries()
{
    auto& s = dm().settings();
    {
        SettingsStore::Batch batch(s);
        s.writeString(kLastOffre, QStringLiteral("societe"), Edit1->text());
        s.writeString(kLastOffre, QStringLiteral("SexeContact"), QString());
        s.writeString(kLastOffre, QStringLiteral("PrenomContact"), QString());
        s.writeString(kLastOffre, QStringLiteral("NomContact"), Edit2->text());
        s.writeString(kLastOffre, QStringLiteral("Telcontact"), QString());
        s.writeString(kLastOffre, QStringLiteral("Faxcontact"), QString());
    }
    storeCommonEntries();
    MyConditions& c = dm().S.MyConditions;
    c.societe = Edit1->text();
    c.PrenomContact.clear();
    c.NomContact = Edit2->text();
    c.Sexecontact.clear();
    c.Telcontact.clear();
    c.Faxcontact.clear();
    fillCommonConditions();
}

void TFrm_Offert_a::BitBtn1Click()
{
    if (!typedValuesAccepted()) return;
    storeEntries();
    runJob([this] {
        if (printOnChosenPrinter()) accept(); // cancelled or failed: the form stays open
    });
}

void TFrm_Offert_a::BitBtn2Click()
{
    if (!typedValuesAccepted()) return;
    storeEntries();
    const bool csvSetting = dm().settings().readBool(kUser, QStringLiteral("Add_CSV_file"), false);
    runJob([this, csvSetting] {
        if (pdfThroughSaveDialog(wwCheckBoxCSV->isChecked(), csvSetting)) accept();
    });
}

} // namespace kv::quotation
