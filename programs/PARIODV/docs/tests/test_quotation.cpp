// PARIO DV's profile of the quotation forms, on the real documents: the sound-detail box, no
// documentation-language list, the PDF with its CSV lists, the host's product text and the
// delivery times of the price detail.

#include "DocWorld.h"

#include <ParioDocuments.h>
#include <QuotationOpen.h>
#include <Src_Offert_a.h>

#include <QFileInfo>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {

struct Quotation {
    DocWorld w;
    std::unique_ptr<kv::quotation::QuotationHost> host;
    kv::quotation::QuotationUi ui;
    QString pdf;
    int saves = 0;

    Quotation()
    {
        w.configure(QStringLiteral("450 BE R"));
        host = pario::MakeParioQuotationHost(*w.dm, w.st(), 2740.0, [this] { return w.choices(); });
        pdf = w.out + QStringLiteral("quotation.pdf");
        ui.message = [this](QWidget*, const QString& t) { w.messages << t; };
        ui.savePdfFile = [this](QWidget*) {
            ++saves;
            return pdf;
        };
        ui.openUrl = [](const QUrl&) {};
    }
    std::unique_ptr<kv::quotation::TFrm_Offert_a> form()
    {
        auto f = kv::quotation::createPlainQuotationForm(*w.dm, *host, ui, nullptr, QStringLiteral("2740,00"));
        f->show();
        return f;
    }
};

} // namespace

TEST(ParioQuotation, SoundDetailBoxAndNoLanguageList)
{
    Quotation q;
    auto f = q.form();
    EXPECT_TRUE(f->wwCheckBoxNS->isVisible());
    EXPECT_FALSE(f->wwCheckBoxNS->isChecked());
    QString caption = q.w.dm->Text(QStringLiteral("txt0833"));
    caption.remove(u'&');
    EXPECT_EQ(f->wwCheckBoxNS->text(), caption);
    // The certificate box keeps the stored text's hot-key marker on this form.
    const QString peb = q.w.dm->Text(QStringLiteral("txt0688"));
    ASSERT_TRUE(peb.contains(u'&'));
    EXPECT_EQ(f->wwCheckBoxPEB->text(), peb);
    EXPECT_FALSE(f->ComboBox1->isVisible());
    EXPECT_FALSE(f->LabelLangue->isVisible());
    EXPECT_EQ(f->wwRadioGroup1->count(), 3);
    EXPECT_EQ(f->windowTitle(), q.w.dm->Text(QStringLiteral("txt0544")));
}

TEST(ParioQuotation, PdfButtonWritesTheDocumentAndItsCsvLists)
{
    Quotation q;
    q.w.dm->S.InstallManualId = 4;
    {
        auto f = q.form();
        if (!f->wwCheckBoxCSV->isChecked()) QTest::mouseClick(f->wwCheckBoxCSV, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(f->wwCheckBoxCSV->isChecked());
        f->wwCheckBoxNS->setChecked(true);
        f->wwCheckBoxLOT6->setChecked(false);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_EQ(q.saves, 1);
    ASSERT_TRUE(QFileInfo::exists(q.pdf));
    EXPECT_EQ(pdfPages(q.pdf), 4); // technical, price and plan pages, then the sound detail
    EXPECT_NE(pdfText(q.pdf).indexOf(QStringLiteral("PARIO DV 450 BE R")), -1);
    const QString stem = q.w.out + QStringLiteral("quotation");
    EXPECT_TRUE(QFileInfo::exists(stem + QStringLiteral("_IdBase.csv")));
    // The documentation language is neither read nor kept.
    EXPECT_EQ(q.w.dm->S.InstallManualId, 4);
    // A new form shows the sound box unticked again.
    auto g = q.form();
    EXPECT_FALSE(g->wwCheckBoxNS->isChecked());
    EXPECT_TRUE(q.w.messages.isEmpty()) << q.w.messages.join("\n").toStdString();
}

TEST(ParioQuotation, HostTextsFromThePriceDetail)
{
    Quotation q;
    EXPECT_EQ(q.host->productText(), QStringLiteral("PARIO DV 450 BE R"));
    q.w.st().coilGrid.lines = {kv::PriceLine{QStringLiteral("BAP450-2"), QStringLiteral("Coil"), QStringLiteral("600"),
                                             QStringLiteral("EUR"), QStringLiteral("9"), QStringLiteral("1")}};
    // Column 4 of the unit's price detail only: the coil line's 9 weeks do not count.
    EXPECT_EQ(q.host->delaiMinCells(), QStringList{q.w.st().detailGrid.lines.value(0).delai});
    q.w.st().detailGrid.lines[0].delai = QStringLiteral("x");
    EXPECT_EQ(q.host->delaiMinLabel(), QStringLiteral(" Délai minimum (semaines) : s"));
    q.w.st().detailGrid.lines.clear();
    EXPECT_EQ(q.host->productText(), QString());
    const auto p = pario::ParioQuotationProfile();
    EXPECT_TRUE(p.pdfWithoutArchiveCloses);
    EXPECT_FALSE(p.languageList);
}

// The Ecodesign box and its graph option as the installation presets them; a value that is
// not set reads false, so a new user's quotation carries no Ecodesign pages unless asked. The
// shipped machine settings offer the graph and preset no Ecodesign box.
TEST(ParioQuotation, EcodesignBoxAndGraphOnlyWhenPreset)
{
    Quotation q; // the machine settings hold only the compliance page's rows
    {
        auto f = q.form();
        EXPECT_FALSE(f->wwCheckBoxLOT6->isChecked());
        EXPECT_FALSE(f->RadioButtonAvecGraphLOT6->isEnabled());
        EXPECT_TRUE(f->RadioButtonSansGraphLOT6->isChecked());
    }
    q.w.tree.writeSampleMachineSettings();
    {
        auto f = q.form();
        EXPECT_FALSE(f->wwCheckBoxLOT6->isChecked());
        EXPECT_TRUE(f->RadioButtonAvecGraphLOT6->isEnabled());
        EXPECT_TRUE(f->RadioButtonAvecGraphLOT6->isChecked());
    }
    q.w.tree.writeMachineSettings(q.w.tree.sampleMachineSettings() +
                                  "\n[Kalvor Group\\PARIO DV Serie\\Customize]\nwwCheckBoxLOT6.Checked=True\n");
    auto g = q.form();
    EXPECT_TRUE(g->wwCheckBoxLOT6->isChecked());
    EXPECT_TRUE(g->RadioButtonAvecGraphLOT6->isEnabled());
    EXPECT_TRUE(g->RadioButtonAvecGraphLOT6->isChecked());
    EXPECT_TRUE(q.w.messages.isEmpty()) << q.w.messages.join("\n").toStdString();
}
