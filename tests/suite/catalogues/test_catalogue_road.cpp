// The main road of each catalogue program on the assembled run tree, inside the application
// loop and through input events only: a size clicked on the model chart, the hand and a
// post-heating item chosen, an option's quantity typed on the options form, the quotation
// button, the real quotation form writing its PDF through Qt's save dialog, the PDF read back
// against the prices the screen showed, and back to the start form.
#include "CataloguePrograms.h"

#include <gtest/gtest.h>

using namespace catwalk;

class CatalogueRoad : public ::testing::TestWithParam<CatalogueProgram> {};

TEST_P(CatalogueRoad, ChartConfigurationOptionsQuotationPdf) {
    const CatalogueProgram& p = GetParam();
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = kvsuite::runInApplicationLoop([&](Walk& w) { walkMainRoad(w, s, p); });
    EXPECT_TRUE(r.ok()) << r.report();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueRoad, ::testing::ValuesIn(cataloguePrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
