#include "QuotationFormBase.h"

#include "QuotationCommon.h"

#include <KvHideWhile.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <Src_DM1.h>
#include <TypedFields.h>

#include <QFileInfo>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace kv::quotation {

QIcon printerGlyph()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(5, 1, 10, 6);   // paper in
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 7, 18, 8);   // body
    p.setBrush(Qt::white);
    p.drawRect(5, 12, 10, 7);  // paper out
    return QIcon(pm);
}

namespace {

// A document call of the program; an exception it lets through counts as a failure.
template <class F>
bool guarded(F&& call, QString& error)
{
    try {
        return call();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

const QString kLastOffre = QStringLiteral("Commun\\LastOffre");
const QString kUser = QStringLiteral("Commun\\User");
} // namespace

QuotationFormBase::QuotationFormBase(TDM1& dm, QuotationHost& host, QuotationUi ui, QWidget* parent)
    : QDialog(parent), dm_(dm), host_(host), ui_(std::move(ui)), profile_(host.quotationProfile())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    // Grey text, greyer where a choice is disabled (a disabled document kind must not look as
    // one that can be chosen).
    ui::setTextColour(pal, QPalette::WindowText, QColor(102, 102, 102));
    setPalette(pal);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto plus = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QStringLiteral("+"));
        return b;
    };

    wwRadioGroup1 = new KvRadioGroup(QStringLiteral("wwRadioGroup1"), 3, this);
    Label3 = label("Label3", QStringLiteral("Concerne"));
    Edit3 = edit("Edit3");
    Label4 = label("Label4", QStringLiteral("Référence"));
    Edit4 = edit("Edit4");
    Label5 = label("Label5", QStringLiteral("Prix brut"));
    Edit5 = edit("Edit5");
    Labeldevise = label("Labeldevise", QStringLiteral("BEF"));
    Label6 = label("Label6", QStringLiteral("Remise"));
    Edit6 = edit("Edit6");
    Labelpourcent = label("Labelpourcent", QStringLiteral("%"));
    Label11 = label("Label11", QStringLiteral("Quantité"));
    Edit8 = edit("Edit8");
    Label12 = label("Label12", QStringLiteral("pièces"));
    Label7 = label("Label7", QStringLiteral("Conditions de paiement"));
    wwDBLookupCombo1 = new TermLookup(QStringLiteral("wwDBLookupCombo1"), this);
    SpeedButton1 = plus("SpeedButton1");
    Label8 = label("Label8", QStringLiteral("Délai de livraison"));
    wwDBLookupCombo2 = new TermLookup(QStringLiteral("wwDBLookupCombo2"), this);
    SpeedButton2 = plus("SpeedButton2");
    Label9 = label("Label9", QStringLiteral("Commentaires"));
    Edit9 = edit("Edit9");
    Edit10 = edit("Edit10");
    Label10 = label("Label10", QStringLiteral("Validité de l'offre"));
    Edit7 = edit("Edit7");
    Label13 = label("Label13", QStringLiteral("Options d'impression"));
    wwRadioGroup2 = new KvRadioGroup(QStringLiteral("wwRadioGroup2"), 2, this);
    wwRadioGroup2->setTitle(QStringLiteral("Prix"));
    wwRadioGroup2->setItems({QStringLiteral("Brut/remise"), QStringLiteral("Net")});
    wwRadioGroup2->setItemIndex(0);
    wwRadioGroup3 = new KvRadioGroup(QStringLiteral("wwRadioGroup3"), 2, this);
    wwRadioGroup3->setTitle(QStringLiteral("Détail"));
    wwRadioGroup3->setItems({QStringLiteral("Avec"), QStringLiteral("Sans")});
    wwRadioGroup3->setItemIndex(0);
    LabelLangue = label("Label14", QStringLiteral("Langue de la documentation"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(9);
    ComboBox1->addItems({QStringLiteral("GB"), QStringLiteral("FR"), QStringLiteral("NL"), QStringLiteral("DE"),
                         QStringLiteral("SV"), QStringLiteral("DK"), QStringLiteral("NO"), QStringLiteral("PL"),
                         QStringLiteral("FR/NL")});
    ComboBox1->setCurrentIndex(-1);
    wwCheckBoxPEB = new QCheckBox(QStringLiteral("Joindre un certificat PEB"), this);
    wwCheckBoxPEB->setObjectName(QStringLiteral("wwCheckBoxPEB"));
    wwCheckBoxLOT6 = new QCheckBox(QStringLiteral("LOT6"), this);
    wwCheckBoxLOT6->setObjectName(QStringLiteral("wwCheckBoxLOT6"));
    wwCheckBoxLOT6->setChecked(true);
    wwCheckBoxNS = new QCheckBox(QStringLiteral("Imprimer détail des pression sonores"), this);
    wwCheckBoxNS->setObjectName(QStringLiteral("wwCheckBoxNS"));
    wwCheckBoxNS->setVisible(false);
    PanelGraphLOT6 = new QFrame(this);
    PanelGraphLOT6->setObjectName(QStringLiteral("PanelGraphLOT6"));
    PanelGraphLOT6->setFrameShape(QFrame::Panel);
    PanelGraphLOT6->setFrameShadow(QFrame::Raised);
    RadioButtonAvecGraphLOT6 = new QRadioButton(PanelGraphLOT6);
    RadioButtonAvecGraphLOT6->setObjectName(QStringLiteral("RadioButtonAvecGraphLOT6"));
    RadioButtonAvecGraphLOT6->setChecked(true);
    Label15 = new ClickLabel(QStringLiteral("Avec graphique"), PanelGraphLOT6);
    Label15->setObjectName(QStringLiteral("Label15"));
    RadioButtonSansGraphLOT6 = new QRadioButton(PanelGraphLOT6);
    RadioButtonSansGraphLOT6->setObjectName(QStringLiteral("RadioButtonSansGraphLOT6"));
    Label16 = new ClickLabel(QStringLiteral("Sans graphique"), PanelGraphLOT6);
    Label16->setObjectName(QStringLiteral("Label16"));
    auto* graph = new QHBoxLayout(PanelGraphLOT6);
    graph->setContentsMargins(0, 0, 0, 0);
    graph->setSpacing(1); // the two captions need the width in every language
    graph->addWidget(RadioButtonAvecGraphLOT6);
    graph->addWidget(Label15);
    graph->addWidget(RadioButtonSansGraphLOT6);
    graph->addWidget(Label16);
    graph->addStretch();
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(printerGlyph());
    BitBtn1->setMinimumWidth(60);
    BitBtn2 = new QPushButton(QStringLiteral("PDF"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    discount_ = numberField(dm_, Edit6, DiscountRule, QString(), [this](const QString& m) { message(m); });
    quantity_ = numberField(dm_, Edit8, QuantityRule, QString(), [this](const QString& m) { message(m); });
    price_ = numberField(dm_, Edit5, grossPriceRule(), QString(), [this](const QString& m) { message(m); });

    connect(wwRadioGroup1, &KvRadioGroup::changed, this, &QuotationFormBase::wwRadioGroup1Change);
    connect(wwRadioGroup2, &KvRadioGroup::clicked, this, &QuotationFormBase::wwRadioGroup2Click);
    connect(wwRadioGroup3, &KvRadioGroup::clicked, this, &QuotationFormBase::wwRadioGroup3Click);
    connect(wwCheckBoxLOT6, &QCheckBox::clicked, this, &QuotationFormBase::wwCheckBoxLOT6Click);
    connect(Label15, &ClickLabel::clicked, this, &QuotationFormBase::Label15Click);
    connect(Label16, &ClickLabel::clicked, this, &QuotationFormBase::Label16Click);
    connect(ComboBox1, &QComboBox::activated, this, &QuotationFormBase::ComboBox1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &QuotationFormBase::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &QuotationFormBase::SpeedButton2Click);
}

QuotationFormBase::~QuotationFormBase()
{
    if (!closed_) {
        // Released without closing: the term tables are still left as the close would.
        wwDBLookupCombo1->close();
        wwDBLookupCombo2->close();
    }
}

QString QuotationFormBase::caption(const char* key, const QString& design) const
{
    QString c = design;
    dm_.Caption(c, QString::fromLatin1(key));
    return c;
}

QString QuotationFormBase::rangeCaption(const QString& design) const
{
    QString c = design;
    dm_.Caption(c, dm_.profile().rangeKey);
    return c + profile_.captionSuffix;
}

QString QuotationFormBase::stripMarks(QString s)
{
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(u'&');
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return s;
}

void QuotationFormBase::setDocumentKinds(const QStringList& design)
{
    if (profile_.documentKinds.isEmpty()) {
        wwRadioGroup1->setItems(design);
        return;
    }
    QStringList items;
    for (const DocumentKind& k : profile_.documentKinds) items << k.design;
    wwRadioGroup1->setItems(items);
}

void QuotationFormBase::runJob(const std::function<void()>& job)
{
    if (profile_.hideDuringJob) ui::hideWhile(this, job);
    else job();
}

void QuotationFormBase::message(const QString& text) { ui_.showMessage(this, text); }

QString QuotationFormBase::stripColon(QString s)
{
    s = stripMarks(s).trimmed();
    while (s.endsWith(u':')) s = s.left(s.size() - 1).trimmed();
    return s;
}

NumberRule QuotationFormBase::grossPriceRule() const
{
    return NumberRule{GrossPriceRule.min, GrossPriceRule.max, std::clamp(dm_.S.Decimales, 0, 6), false};
}

bool QuotationFormBase::typedValuesAccepted()
{
    // The gross price comes from the program; only what the user typed over it is checked.
    if (!price_->edit()->isHidden() && !price_->check()) return false;
    for (ui::NumberField* f : {discount_, quantity_}) {
        if (f->edit()->isHidden()) continue; // not offered by the program
        if (!f->check()) return false; // answered by the field
        if (!f->accepted()) {
            // A stored text left as it was: no document is written with it.
            const QString name = stripColon(f == discount_ ? Label6->text() : Label11->text());
            message(name + QStringLiteral(": ") + dm_.numberRefusal(f->rule(), f->edit()->text()));
            f->edit()->setFocus();
            return false;
        }
        // Stored and printed in the number format ("12.5" typed is 12,5).
        const QString t = numberTextOf(f->edit()->text());
        if (t != f->edit()->text()) f->edit()->setText(t);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Certificate option presets

void QuotationFormBase::FormCreate()
{
    PanelGraphLOT6->setFrameShape(QFrame::NoFrame); // no outer bevel
    QStringList problems;
    const CertificatePresets p = certificatePresets(dm_, &problems, profile_.lot6Design, profile_.pebEveryLanguage,
                                                    profile_.missingPresetsReadFalse);
    wwCheckBoxPEB->setVisible(p.pebVisible);
    wwCheckBoxPEB->setChecked(p.pebChecked && !(profile_.pebOffForPartnerBrand &&
                                                dm_.S.BrandIcon.toUpper() == QLatin1String("ZOLVAK.ICO")));
    wwCheckBoxLOT6->setChecked(p.lot6Checked);
    RadioButtonAvecGraphLOT6->setEnabled(p.graphEnabled);
    Label15->setEnabled(p.graphEnabled); // its caption, greyed with it
    if (p.graphSelected) RadioButtonAvecGraphLOT6->setChecked(true);
    else RadioButtonSansGraphLOT6->setChecked(true);
    for (const QString& m : problems) message(m);
    if (!profile_.pebBox) {
        wwCheckBoxPEB->setChecked(false);
        wwCheckBoxPEB->setVisible(false);
    }
    if (!profile_.lot6Box) {
        wwCheckBoxLOT6->setChecked(false);
        wwCheckBoxLOT6->setVisible(false);
    }
    if (!profile_.lot6Visible) wwCheckBoxLOT6->setVisible(false);
    if (!profile_.printButton) BitBtn1->setVisible(false);
    if (!profile_.graphPanel) PanelGraphLOT6->setVisible(false);
    if (!profile_.detailGroup) wwRadioGroup3->setVisible(false);
    wwCheckBoxNS->setChecked(false);
    wwCheckBoxNS->setVisible(profile_.soundDetailBox);
    if (!profile_.languageList) {
        LabelLangue->setVisible(false);
        ComboBox1->setVisible(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void QuotationFormBase::wwRadioGroup1Change() { dm_.S.ChoixFicheTechnique = wwRadioGroup1->ItemIndex() == 1; }
void QuotationFormBase::wwRadioGroup2Click() { dm_.S.ShowPrixBrut = wwRadioGroup2->ItemIndex() == 0; }
void QuotationFormBase::wwRadioGroup3Click() { dm_.S.ShowPrixAvecDetail = wwRadioGroup3->ItemIndex() == 0; }
void QuotationFormBase::wwCheckBoxLOT6Click()
{
    PanelGraphLOT6->setVisible(profile_.graphPanel && wwCheckBoxLOT6->isChecked());
}

void QuotationFormBase::Label15Click()
{
    if (RadioButtonAvecGraphLOT6->isEnabled()) RadioButtonAvecGraphLOT6->setChecked(true);
}

void QuotationFormBase::Label16Click() { RadioButtonSansGraphLOT6->setChecked(true); }

void QuotationFormBase::ComboBox1Change() { dm_.S.InstallManualId = ComboBox1->currentIndex() + 1; }

void QuotationFormBase::SpeedButton1Click()
{
    if (!ui_.translationEditor) return;
    ui_.translationEditor(this, 5);
    refreshTermLookups();
}

void QuotationFormBase::SpeedButton2Click()
{
    if (!ui_.translationEditor) return;
    ui_.translationEditor(this, 4);
    refreshTermLookups();
}

void QuotationFormBase::refreshTermLookups()
{
    try {
        wwDBLookupCombo1->refresh();
        wwDBLookupCombo2->refresh();
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
}

void QuotationFormBase::UpdateLangueMI()
{
    const QStringList items = documentationLanguages(dm_);
    const int keep = ComboBox1->currentIndex();
    ComboBox1->clear();
    ComboBox1->addItems(items);
    ComboBox1->setCurrentIndex(keep);
}

// ---------------------------------------------------------------------------------------------
// Activation

void QuotationFormBase::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void QuotationFormBase::readLanguageAndFillList()
{
    dm_.setLangueID(dm_.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    if (!profile_.languageList) return;
    UpdateLangueMI();
    const int pos = dm_.S.InstallManualId - 1;
    ComboBox1->setCurrentIndex(pos >= 0 && pos < ComboBox1->count() ? pos : -1);
}

void QuotationFormBase::translateCommonCaptions()
{
    if (profile_.documentKinds.isEmpty()) {
        wwRadioGroup1->setItemText(0, caption("txt0512", wwRadioGroup1->itemText(0)));
        wwRadioGroup1->setItemText(1, caption("txt0078", wwRadioGroup1->itemText(1)));
        wwRadioGroup1->setItemText(2, caption("txt0277", wwRadioGroup1->itemText(2)));
    } else {
        for (int i = 0; i < profile_.documentKinds.size(); ++i)
            wwRadioGroup1->setItemText(i, caption(profile_.documentKinds[i].key.toLatin1().constData(), wwRadioGroup1->itemText(i)));
    }
    Label3->setText(caption("txt0069", Label3->text()));
    Label4->setText(caption(profile_.referenceKey.toLatin1().constData(), Label4->text()));
    Label5->setText(caption("txt0071", Label5->text()));
    Label6->setText(caption("txt0072", Label6->text()));
    Label11->setText(caption("txt0090", Label11->text()));
    Label12->setText(caption("txt0091", Label12->text()));
    Label7->setText(caption("txt0124", Label7->text()));
    Label8->setText(caption("txt0074", Label8->text()));
    Label9->setText(caption("txt0075", Label9->text()));
    Label10->setText(caption("txt0076", Label10->text()));
    Label13->setText(caption("txt0772", Label13->text()));
    wwRadioGroup2->setTitle(caption("txt0026", wwRadioGroup2->title()));
    wwRadioGroup2->setItemText(0, caption("txt0107", QStringLiteral("Brut")) + u'/' + caption("txt0072", QStringLiteral("Remise")));
    wwRadioGroup2->setItemText(1, caption("txt0108", wwRadioGroup2->itemText(1)));
    wwRadioGroup3->setTitle(caption("txt0771", wwRadioGroup3->title()));
    wwRadioGroup3->setItemText(0, caption("txt0773", wwRadioGroup3->itemText(0)));
    wwRadioGroup3->setItemText(1, caption("txt0774", wwRadioGroup3->itemText(1)));
    wwCheckBoxLOT6->setText(caption("txt0770", wwCheckBoxLOT6->text()));
}

void QuotationFormBase::restoreCommonEntries()
{
    auto& s = dm_.settings();
    setTextWhole(Edit3, s.readString(kLastOffre, QStringLiteral("concerne")));
    setTextWhole(Edit4, s.readString(kLastOffre, QStringLiteral("references")));
    Edit6->setText(s.readString(kLastOffre, QStringLiteral("remise")));
    Edit8->setText(s.readString(kLastOffre, QStringLiteral("quantite")));
    const QString c1 = s.readString(kLastOffre, QStringLiteral("commentaire1"));
    if (!c1.isEmpty()) setTextWhole(Edit9, c1);
    const QString c2 = s.readString(kLastOffre, QStringLiteral("commentaire2"));
    if (!c2.isEmpty()) setTextWhole(Edit10, c2);
    setTextWhole(Edit7, s.readString(kLastOffre, QStringLiteral("validite")));
    // The messages name the fields by their captions; a discount or quantity stored before
    // the check is shown as it is and said once, over the shown form.
    numberField(dm_, Edit6, DiscountRule, stripColon(Label6->text()), [this](const QString& m) { message(m); });
    numberField(dm_, Edit8, QuantityRule, stripColon(Label11->text()), [this](const QString& m) { message(m); });
    numberField(dm_, Edit5, grossPriceRule(), stripColon(Label5->text()), [this](const QString& m) { message(m); });
    for (ui::NumberField* f : {discount_, quantity_}) {
        f->acceptCurrent();
        if (!f->accepted()) {
            const QString name = stripColon(f == discount_ ? Label6->text() : Label11->text());
            QTimer::singleShot(0, this, [this, f, name] {
                if (!f->edit()->isHidden()) flagStoredValue(dm_, f, name, [this](const QString& m) { message(m); });
            });
        }
    }
    dm_.S.ShowPrixAvecDetail = s.readBool(kLastOffre, QStringLiteral("ShowPrixAvecDetail"), true);
    dm_.S.ShowPrixBrut = s.readBool(kLastOffre, QStringLiteral("ShowPrixBrut"), profile_.showPrixBrutDefault);
    wwRadioGroup3->setItemIndex(1 - int(dm_.S.ShowPrixAvecDetail));
    wwRadioGroup2->setItemIndex(1 - int(dm_.S.ShowPrixBrut));
    Labeldevise->setText(s.readString(kUser, QStringLiteral("Devise"), QStringLiteral("EUR")));
}

void QuotationFormBase::openTermLookups(int paymentDefault)
{
    auto& s = dm_.settings();
    try {
        wwDBLookupCombo2->open(dm_.TblLIVRAISON1.get(), s.readInteger(kLastOffre, QStringLiteral("delai"), 1));
        wwDBLookupCombo1->open(dm_.TblPAYEMENT1.get(), s.readInteger(kLastOffre, QStringLiteral("paiement"), paymentDefault));
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
}

void QuotationFormBase::showGraphPanel()
{
    PanelGraphLOT6->setVisible(profile_.graphPanel && wwCheckBoxLOT6->isChecked());
    Label15->setText(caption("txt0869", Label15->text()));
    Label16->setText(caption("txt0870", Label16->text()));
    LabelLangue->setText(caption("txt0915", LabelLangue->text()));
    // What the list chooses: the language of the installation manual delivered with the unit;
    // the document itself is in the program's language.
    const QString hint = caption("txt9933", QString());
    LabelLangue->setToolTip(hint);
    ComboBox1->setToolTip(hint);
}

// ---------------------------------------------------------------------------------------------
// Storing the entries, conditions and document jobs

void QuotationFormBase::storeCommonEntries()
{
    auto& s = dm_.settings();
    {
        SettingsStore::Batch batch(s);
        s.writeString(kLastOffre, QStringLiteral("concerne"), Edit3->text());
        s.writeString(kLastOffre, QStringLiteral("references"), Edit4->text());
        s.writeString(kLastOffre, QStringLiteral("remise"), Edit6->text());
        s.writeString(kLastOffre, QStringLiteral("quantite"), Edit8->text());
        s.writeInteger(kLastOffre, QStringLiteral("paiement"), wwDBLookupCombo1->currentId());
        s.writeInteger(kLastOffre, QStringLiteral("delai"), wwDBLookupCombo2->currentId());
        s.writeString(kLastOffre, QStringLiteral("commentaire1"), Edit9->text());
        s.writeString(kLastOffre, QStringLiteral("commentaire2"), Edit10->text());
        s.writeString(kLastOffre, QStringLiteral("validite"), Edit7->text());
        s.writeBool(kLastOffre, QStringLiteral("ShowPrixAvecDetail"), dm_.S.ShowPrixAvecDetail);
        s.writeBool(kLastOffre, QStringLiteral("ShowPrixBrut"), dm_.S.ShowPrixBrut);
    }
    dm_.S.CoeffRemise =
        coeffRemise(dm_.S.ShowPrixBrut, s.readString(kLastOffre, QStringLiteral("remise"), QStringLiteral("25")));
}

void QuotationFormBase::fillCommonConditions()
{
    MyConditions& c = dm_.S.MyConditions;
    c.concerne = Edit3->text();
    c.reference = Edit4->text();
    c.PB = Edit5->text();
    c.devise = Labeldevise->text();
    c.remise = Edit6->text();
    c.quantite = Edit8->text();
    c.delai = wwDBLookupCombo2->currentTermText();
    c.paiement = wwDBLookupCombo1->currentTermText();
    c.commentaires1 = Edit9->text();
    c.commentaires2 = Edit10->text();
    c.validite = Edit7->text();
}

void QuotationFormBase::applyConditionFields()
{
    if (profile_.conditionFields)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Edit5, Labeldevise, Label6, Edit6, Labelpourcent, Label11, Edit8,
                                                      Label12, Label13, wwRadioGroup2, wwRadioGroup3, Label7,
                                                      wwDBLookupCombo1, SpeedButton1, Label8, wwDBLookupCombo2,
                                                      SpeedButton2, Label9, Edit9, Edit10, Label10, Edit7})
        w->hide();
}

void QuotationFormBase::enableDocumentKinds()
{
    for (int i = 0; i < wwRadioGroup1->count(); ++i)
        wwRadioGroup1->button(i)->setEnabled(host_.documentKindEnabled(i));
}

DocumentJob QuotationFormBase::documentJob(DocumentJob::Channel channel) const
{
    DocumentJob job;
    job.nochoix = wwRadioGroup1->ItemIndex() < 0 ? 0 : wwRadioGroup1->ItemIndex();
    job.choix = wwRadioGroup1->itemText(job.nochoix);
    job.PEB = wwCheckBoxPEB->isChecked();
    job.LOT6 = wwCheckBoxLOT6->isChecked();
    job.GRAPHLOT6 = RadioButtonAvecGraphLOT6->isChecked();
    job.NS = profile_.soundDetailBox && wwCheckBoxNS->isChecked();
    job.channel = channel;
    return job;
}

bool QuotationFormBase::printOnChosenPrinter()
{
    const std::optional<PrintTarget> target = ui_.printTarget(this);
    if (!target) return false;
    DocumentJob job = documentJob(target->file.isEmpty() ? DocumentJob::Channel::Printer : DocumentJob::Channel::Pdf);
    job.printerName = target->printer;
    job.fileName = target->file; // "Print to File": the document is that file
    QString error;
    // A document that met a damaged database has been said (by the data module) already.
    const DamageWatch damage(dm_);
    if (!guarded([&] { return host_.printDocument(job, error); }, error)) {
        if (!damage.met()) message(messageText(dm_, QString::fromLatin1(keys::DocumentFailed), error));
        return false;
    }
    return true;
}

bool QuotationFormBase::pdfThroughSaveDialog(bool csvBox, bool csvSetting)
{
    const QString file = ui_.savePdf(this);
    if (file.isEmpty()) return false;
    if (!dm_.PDF_CSV_AreNotInUse(file, csvBox)) {
        message(dm_.Text(QStringLiteral("txt0852")));
        return false;
    }
    DocumentJob job = documentJob(DocumentJob::Channel::Pdf);
    job.fileName = file;
    job.wantShow = true;
    QString error;
    const DamageWatch damage(dm_);
    if (!guarded([&] { return host_.printDocument(job, error); }, error)) {
        if (!damage.met()) message(messageText(dm_, QString::fromLatin1(keys::DocumentFailed), error));
        return false;
    }
    if (csvSetting) {
        const QFileInfo fi(file);
        const QString stem = fi.suffix().isEmpty() ? file : file.left(file.size() - fi.suffix().size() - 1);
        if (!guarded([&] { return host_.exportCsv(stem, error); }, error)) message(messageText(dm_, QString::fromLatin1(keys::CsvFailed), error));
    }
    error.clear();
    if (!guarded([&] { return host_.afterPdf(file, [this](const QUrl& u) { ui_.open(u); }, error); }, error) &&
        !error.isEmpty())
        message(error);
    return true;
}

void QuotationFormBase::FormClose()
{
    wwDBLookupCombo1->close();
    wwDBLookupCombo2->close();
    if (profile_.languageList) dm_.S.InstallManualId = ComboBox1->currentIndex() + 1;
}

void QuotationFormBase::done(int r)
{
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(r);
}

} // namespace kv::quotation
