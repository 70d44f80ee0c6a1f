// VENTRA KM's CRM-linked quotation against a real server (PostgreSQL through its ODBC driver):
// the archive copy of the range's document for each kind, TotalNetCost by kind (the technical
// sheet and the order form carry no price: 0) and the model text of the first price line.
#include "CrmQuotationSession.h"
#include "VentraKmDocFixture.h"

#include <KvNumber.h>

TEST(VentraKmCrm, ArchiveRowsWithTheNetCostByKind) {
    kvtest::CrmQuotationSession crm;
    vkmtest::Docs d;
    crm.link(d.pr.dm(), d.pr.tree.programDir, "VENTRAKMcata");
    ventrakm::VentraKmQuotationHost host(*d.f, 1000.0);
    for (int kind : {0, 1, 2}) {
        auto f = crm.form(d.pr.dm(), host);
        ASSERT_TRUE(f);
        f->wwRadioGroup1->setItemIndex(kind);
        f->Edit5->setText("1000");
        f->Edit8->setText("2");
        f->Edit6->setText("25");
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted) << kind;
    }
    EXPECT_TRUE(crm.messages.isEmpty()) << crm.messages.join("\n").toStdString();
    EXPECT_EQ(QDir(crm.archive.path()).entryList(QDir::Files).size(), 3);
    const char* totals[] = {"1500,00", "0,00", "0,00"};
    auto t = crm.rows("TeFile01");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("Modele"), d.f->StringGridDetail->cell(1, 0));
        EXPECT_EQ(kv::floatToStrFixed(*t->real("TotalNetCost"), 10, 2), totals[i]) << i;
    }
    EXPECT_FALSE(t->next());
    auto sel = crm.rows("HsKVGSoftSelection01");
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "VENTRAKMcata");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
