// The menu forms of each catalogue program's main forms on the assembled run tree, inside
// the application loop and through input events only: every menu form of the start form and
// of a configuration form (with its coil page, where it has one) opened and closed by its
// button, its close box or Escape; after each the program runs, the form it came from is on
// top and shows what it showed before, and the options entered are kept.
#include "CatalogueMenus.h"
#include "CataloguePrograms.h"

#include <gtest/gtest.h>

using namespace catwalk;

class CatalogueMenus : public ::testing::TestWithParam<CatalogueProgram> {};

TEST_P(CatalogueMenus, EveryMenuFormOpenedAndClosed) {
    const CatalogueProgram& p = GetParam();
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const auto r = kvsuite::runInApplicationLoop([&](Walk& w) { walkMenuForms(w, s, p); });
    EXPECT_TRUE(r.ok()) << r.report();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueMenus, ::testing::ValuesIn(cataloguePrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
