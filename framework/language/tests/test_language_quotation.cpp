// The quotation form's "+" beside the payment terms opens the editor on its payment page,
// writable; a term added there is offered by the form's payment list afterwards.

#include "QuotationTestSupport.h"

#include <QuotationOpen.h>
#include <Src_Language.h>
#include <Src_Offert_a.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

TEST(TranslationEditorFromTheQuotationForm, NewPaymentTermIsOfferedByThePaymentList) {
    qtest::Program p;
    qtest::FakeHost host(*p.dm);
    qtest::Answers a;
    a.translationEditor = [&](QWidget* owner, int page) { openTranslationEditor(*p.dm, owner, page, true); };
    QStringList messages;
    p.dm->onMessage = [&](const QString& m) { messages << m; };
    auto base = quotation::createQuotationForm(*p.dm, host, a.ui());
    base->show();
    auto* form = dynamic_cast<quotation::TFrm_Offert_a*>(base.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->wwDBLookupCombo1->count(), 2);
    bool added = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFrm_language*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->page(), 5);
        EXPECT_EQ(f->TblRef1->tableName(), "payement01");
        QTest::mouseClick(f->wwDBNavigatorRef1Add, Qt::LeftButton);
        auto* m = f->model(0);
        ASSERT_GE(m->insertRow(), 0);
        EXPECT_EQ(m->cell(m->insertRow(), 0).toString(), "3");
        added = m->setData(m->index(m->insertRow(), 1), "60 days end of month");
        f->close(); // closing stores the new row
    });
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(added);
    ASSERT_EQ(form->wwDBLookupCombo1->count(), 3);
    EXPECT_EQ(form->wwDBLookupCombo1->itemText(2), "60 days end of month");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
